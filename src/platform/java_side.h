#pragma once
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/scene/component.h"

namespace vorn {

/// A component that the Java side reaches by the name of its top-level node. Messages arrive on the main thread.
class JavaReceiver : public Component {
public:
    virtual void OnJavaMessage(std::string_view method, const std::string& text) = 0;
};

/// Delivers a message of the Java side. One to an object that does not exist is logged and dropped.
void SendToObject(std::string_view objectName, std::string_view method, const std::string& text);

/// The maker's services on the platform's side of the app, grouped by the Java class that offers them on a phone.
class JavaSide : public Singleton<JavaSide> {
public:
    virtual ~JavaSide() = default;
    static std::unique_ptr<JavaSide> CreateInstance();

    // com.pomvi.policy.gdpr.GDPRController

    virtual bool checkIsGDPREnforcedCountry() = 0;
    virtual bool checkIfGDPRAgreedAdStayInformed() = 0;
    virtual void setGDPRAgreedAdStayInformed(bool agreed) = 0;
    /// Asks the player if it must. Exactly one "onGDPRAgree", "true" or "false", follows in a later frame.
    virtual void showGDPRDialog(const std::string& objectName) = 0;

    // com.pomvi.internalpush.PomviNativeUtil

    virtual std::string getAndroidId() = 0;
    virtual std::string getLanguage() = 0;
    virtual std::string getVersionCode() = 0;
    virtual std::string getVersionName() = 0;
    virtual void doRateUsAtGP() = 0;

    // com.pomvi.internalpush.PomviPromotionUtils

    virtual void initPromotionSdk() = 0;
    virtual void setPromotionReady(bool ready) = 0;
    virtual void unInitPromotionSdk() = 0;

    /// com.pomvi.data.report: "onResume", "onPause" or "onGameExit".
    virtual void dataEvent(std::string_view eventName) = 0;
    /// com.pomvi.internalpush.CloudHeplerProxy: a section of the cloud configuration, or nothing.
    virtual std::string getData(int function, std::string_view section) = 0;
    /// com.pomvi.internalpush.PomviReportUtils
    virtual void reportData(const std::string& table, const std::string& record) = 0;
    /// com.pomvi.CJavaBridge
    virtual void setAdmobConsentStatus(bool agreed) = 0;
    /// com.pomvi.base.util.SystemProperty
    virtual std::string getTestDevice() = 0;
    /// com.pomvi.ad.AdUtils: "onNetWorkAviable" goes to the object whenever the network returns.
    virtual void registeredNetWorkChangeReceiver(const std::string& objectName) = 0;

    // The system itself

    virtual bool IsNetworkReachable() = 0;
    /// Opens an http or https address in the browser. With any other, or none, the player is told so.
    virtual void OpenURL(const std::string& address) = 0;
};

}  // namespace vorn
