#pragma once
#include <gmock/gmock.h>
#include <httplib.h>

#include <string>
#include <thread>
#include <vector>

#include "support/wait_until.h"
#include "vexl/core.h"

namespace vorn {

/// A test with the core running, whose reports are collected.
class StartedCore : public testing::Test {
protected:
    static inline std::vector<std::string> sReports;

    StartedCore() {
        sReports.clear();
        const VexlCoreCallbacks table{
            [](int, const char* name, const char* data) { sReports.push_back(std::string(name) + " " + data); }};
        vexlcore_init("vorn", 1, &table, sizeof table);
    }
    ~StartedCore() override { vexlcore_destroy(); }

    template <class Condition>
    [[nodiscard]] static bool TickUntil(Condition isDone) {
        return WaitUntil([] { vexlcore_tick(0); }, isDone);
    }
};

/// Runs an HTTP server of the test's own making, for as long as this lives.
class Serving {
public:
    explicit Serving(httplib::Server& server) : mServer(server), mPort(server.bind_to_any_port("127.0.0.1")) {
        server.set_keep_alive_max_count(1);
        mThread = std::jthread([&server] { server.listen_after_bind(); });
        EXPECT_TRUE(WaitUntil([] {}, [&] { return server.is_running(); }));
    }
    ~Serving() { mServer.stop(); }

    std::string Url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(mPort);
    }

private:
    httplib::Server& mServer;
    int mPort;
    std::jthread mThread;
};

}  // namespace vorn
