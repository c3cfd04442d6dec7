/*
 * Configures the crash agent in one call, with the unhashed device id as user id, the same id that
 * `AnalyticsWrapper::Init` identifies by.
 */
#pragma once
#include "platform/reporting.h"
#include "sdk/sdk_helper.h"

namespace vorn::BuglyManager {

/// Sets up the crash-report agent.
inline void InitBugly() {
    CrashSdk::Instance().Configure({.debugMode = false,
                                    .reportErrorLogs = true,
                                    .quitAfterError = false,
                                    .handleExceptions = true,
                                    .userId = SDKHelper::GetDeviceId(false)});
}

}  // namespace vorn::BuglyManager
