#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "server/catalog.h"
#include "server/store.h"

namespace vorn::server {

/// One request, as its handler sees it. It runs alone, inside a transaction.
struct Call {
    Store& store;
    const Catalog& catalog;
    int64_t now;
    std::string user;  ///< Proven by the request's token. A `userId` in the body is not believed.
    nlohmann::json body;
};

/// Returns the reply's data. Throws `Refusal`, or the JSON reader's error for a body of the wrong shape.
using Handler = nlohmann::json (*)(const Call& call);

}  // namespace vorn::server
