/*
 * Appends a record to a local journal for logged errors and for exceptions that reach
 * std::terminate. Configure chooses which of the two sources to hook, and can be called again
 * because it first undoes the earlier hooks. Both routes end in Report, which adds the user,
 * version and time to the message.
 */
#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/local/journal.h"
#include "platform/reporting.h"

namespace vorn {
namespace {

std::string DescribeCurrentException() {
    try {
        // Rethrowing gives the catch clauses below the exception's type, and so its message. The
        // pointer is null when std::terminate was called with no exception in flight.
        if (const std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
        return "terminated";
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown exception";
    }
}

/// Writes logged errors and uncaught exceptions to a journal, from whichever thread they come.
class LocalCrashes final : public CrashSdk {
public:
    ~LocalCrashes() override { Unhook(); }

    void Configure(const Options& options) override {
        Unhook();
        mUserId = options.userId;
        if (options.reportErrorLogs) Log::ListenToErrors([this](std::string_view text) { Report("error", text); });
        // A terminate handler is a plain function pointer and cannot capture this object, so
        // OnTerminate finds it again through Instance().
        if (options.handleExceptions) mEarlierHandler = std::set_terminate(OnTerminate);
    }

private:
    [[noreturn]] static void OnTerminate() {
        auto& self = static_cast<LocalCrashes&>(Instance());
        self.Report("exception", DescribeCurrentException());
        // The record is written first, because the earlier handler is expected to end the process.
        // The abort covers one that returns.
        self.mEarlierHandler();
        std::abort();
    }

    void Unhook() {
        Log::ListenToErrors({});
        // The exchange leaves null behind, so the destructor does not restore the same handler a
        // second time.
        if (mEarlierHandler) std::set_terminate(std::exchange(mEarlierHandler, nullptr));
    }

    void Report(std::string_view kind, std::string_view message) {
        // The engine's clock belongs to the main thread.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        mJournal.Append({{"kind", kind},
                         {"message", message},
                         {"user", mUserId},
                         {"version", VORN_VERSION},
                         {"time", now / std::chrono::milliseconds(1)}});
    }

    Journal mJournal{"crashes"};
    std::string mUserId;
    std::terminate_handler mEarlierHandler = nullptr;
};

}  // namespace

std::unique_ptr<CrashSdk> CrashSdk::CreateInstance() {
    return std::make_unique<LocalCrashes>();
}

}  // namespace vorn
