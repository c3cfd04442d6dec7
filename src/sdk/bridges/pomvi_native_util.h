#pragma once
#include <string>

#include "engine/core/singleton.h"
#include "platform/java_side.h"

namespace vorn {

/// The bridge to what the platform knows of the device and the app.
class PomviNativeUtil : public Singleton<PomviNativeUtil> {
public:
    std::string GetDeviceId() const { return JavaSide::Instance().getAndroidId(); }
    /// Such as "de".
    std::string GetLanguage() const { return JavaSide::Instance().getLanguage(); }
    /// Such as "10000".
    std::string getVersionCode() const { return JavaSide::Instance().getVersionCode(); }
    /// Such as "1.0.0".
    std::string getVersionName() const { return JavaSide::Instance().getVersionName(); }
    /// Opens the store's rating page.
    void doRateUsAtGP() const { JavaSide::Instance().doRateUsAtGP(); }
};

}  // namespace vorn
