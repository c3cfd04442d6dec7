/*
 * Spreads the game's calls over three members, for analytics, attribution and ads, which `Init`
 * starts and `Fini` stops in that same order. Consent answers enter through `GDPRAgreedStatus`,
 * which keeps them here and passes them on to the ads side.
 */
#include "sdk/sdk_manager.h"

#include "sdk/ads/sdk_ads_manager.h"
#include "sdk/bridges/pomvi_native_util.h"
#include "sdk/consent/gdpr_manager.h"

namespace vorn {

bool SDKManager::Init() {
    // The three results are dropped, so one member that returns false holds up neither the others
    // nor this module.
    mAnalytics.Init();
    af_manager.Init();
    ad_manager.Init();
    return true;
}

void SDKManager::Fini() {
    mAnalytics.Fini();
    af_manager.Fini();
    ad_manager.Fini();
}

void SDKManager::ShowInterstitialAd(int64_t scene1, int cid, int completion, int retry_show) {
    ad_manager.ShowInterstitialAd({scene1, cid, completion, retry_show});
}

void SDKManager::ShowRewardedAd(int64_t scene1, int cid, int completion, int retry_show) {
    ad_manager.ShowRewardedAd({scene1, cid, completion, retry_show});
}

void SDKManager::ShowBannerAd(int64_t scene1, int cid, int completion, int retry_show) {
    ad_manager.ShowBannerAd({scene1, cid, completion, retry_show});
}

bool SDKManager::IsRewardedVideoReady() const {
    return SDKAdsManager::IsRewardedVideoReady();
}

// `GDPRManager` calls this with the player's answer, which can come before `Init`, so it must not
// rely on anything that `Init` starts.
void SDKManager::GDPRAgreedStatus(bool agreed) {
    gdprAgreedStatus = agreed;
    SDKAdsManager::SetGDPRAgreedStaus(agreed);
}

bool SDKManager::CheckIsGDPREnforcedCountry() const {
    return GDPRManager::CheckIsGDPREnforcedCountry();
}

// Leaves `gdprAgreedStatus` alone, so `GDPRAgreedStatus()` can still return true after the player
// has opted out here.
void SDKManager::CloseSpecialAD() {
    SDKAdsManager::SetGDPRAgreedStaus(false);
    GDPRManager::SetGDPRAgreedAdStayInformed(false);
}

void SDKManager::DaRateUsAtGP() {
    PomviNativeUtil::Instance().doRateUsAtGP();
}

}  // namespace vorn
