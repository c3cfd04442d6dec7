#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/core/singleton.h"

namespace vorn {

using PropertyValue = std::variant<int, bool, double, std::string>;
using Properties = std::map<std::string, PropertyValue>;

/// The analytics SDK. It starts when its settings object is put into the scene; what it is given before that waits
/// in memory.
class AnalyticsSdk : public Singleton<AnalyticsSdk> {
public:
    virtual ~AnalyticsSdk() = default;
    static std::unique_ptr<AnalyticsSdk> CreateInstance();

    virtual void Identify(const std::string& deviceId) = 0;
    virtual void Login(const std::string& accountId) = 0;
    virtual void Track(const std::string& eventName, const Properties& properties) = 0;
    virtual void UserSet(const Properties& properties) = 0;
    virtual void UserSetOnce(const Properties& properties) = 0;
    virtual void UserAdd(const Properties& properties) = 0;
    virtual void Flush() = 0;
};

/// The SDK that learns where an installation came from.
class AttributionSdk : public Singleton<AttributionSdk> {
public:
    virtual ~AttributionSdk() = default;
    static std::unique_ptr<AttributionSdk> CreateInstance();

    virtual void Init(const std::string& developerKey) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
};

/// The crash-report agent.
class CrashSdk : public Singleton<CrashSdk> {
public:
    struct Options {
        bool debugMode = false;
        /// Every line logged as an error becomes a report.
        bool reportErrorLogs = false;
        bool quitAfterError = false;
        bool handleExceptions = false;
        std::string userId;
    };

    virtual ~CrashSdk() = default;
    static std::unique_ptr<CrashSdk> CreateInstance();

    virtual void Configure(const Options& options) = 0;
};

}  // namespace vorn
