#pragma once
#include <functional>
#include <map>
#include <set>

#include "platform/java_side.h"
#include "platform/local/journal.h"
#include "platform/local/local_consent.h"

namespace vorn {

/// The Java side on a desktop. Nothing leaves the machine but the web pages that the player asks for.
class LocalJavaSide final : public JavaSide {
public:
    LocalJavaSide();
    static LocalJavaSide& Get() { return static_cast<LocalJavaSide&>(Instance()); }

    /// The house ads need no real network, so there is one unless this says otherwise.
    void SetNetworkReachable(bool reachable);
    /// Hands an address to the desktop, and answers whether it was taken.
    std::function<bool(const std::string& address)> browse;

    bool IsPromotionRunning() const { return mPromotionStarted && mPromotionReady; }
    bool AdmobConsentStatus() const { return mAdmobConsent; }
    /// Life-cycle events begin before consent, so they are only counted, in memory.
    int CountOf(const std::string& dataEvent) const;

    bool checkIsGDPREnforcedCountry() override { return LocalConsent::IsEnforced(); }
    bool checkIfGDPRAgreedAdStayInformed() override { return LocalConsent::AllowsPersonalisedAds(); }
    void setGDPRAgreedAdStayInformed(bool agreed) override { LocalConsent::SetPersonalisedAds(agreed); }
    void showGDPRDialog(const std::string& objectName) override { mConsent.Ask(objectName); }

    std::string getAndroidId() override;
    std::string getLanguage() override;
    std::string getVersionCode() override;
    std::string getVersionName() override { return VORN_VERSION; }
    void doRateUsAtGP() override;

    void initPromotionSdk() override { mPromotionStarted = true; }
    void setPromotionReady(bool ready) override { mPromotionReady = ready; }
    void unInitPromotionSdk() override { mPromotionStarted = false; }

    void dataEvent(std::string_view eventName) override { ++mDataEvents[std::string(eventName)]; }
    std::string getData(int function, std::string_view section) override;
    void reportData(const std::string& table, const std::string& record) override;
    void setAdmobConsentStatus(bool agreed) override { mAdmobConsent = agreed; }
    std::string getTestDevice() override { return {}; }
    void registeredNetWorkChangeReceiver(const std::string& objectName) override {
        mNetworkReceivers.insert(objectName);
    }

    bool IsNetworkReachable() override { return mReachable; }
    void OpenURL(const std::string& address) override;

private:
    LocalConsent mConsent;
    Journal mAdReports{"ads"};
    std::map<std::string, int> mDataEvents;
    std::set<std::string> mNetworkReceivers;
    bool mPromotionStarted = false;
    bool mPromotionReady = false;
    bool mAdmobConsent = false;
    bool mReachable = true;
};

}  // namespace vorn
