#pragma once
#include <curl/curl.h>

#include <memory>
#include <stop_token>

#include "http/client.h"

namespace vexl {

/// Carries out requests with libcurl, and keeps their connections for the next ones.
class Transfer {
public:
    Transfer();

    /// Blocks until the reply is in, the time is up or `stop` is requested. A failure is reported to the core.
    HttpReply Perform(const HttpRequest& request, const std::stop_token& stop);

private:
    CURLcode Run(CURL* easy, const std::stop_token& stop);

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{nullptr, curl_multi_cleanup};
};

}  // namespace vexl
