#include "sdk/ads/ad_manager.h"

#include "sdk/sdk_helper.h"

namespace vorn {

bool ADManager::Init() {
    return true;
}
void ADManager::Fini() {}
void ADManager::SetClearAD() {
    clear_ad = SDKHelper::IsBuyADFree();
}
void ADManager::PreBannerAd() {}
void ADManager::PreCenterBannerAd() {}
void ADManager::ShowInterstitialAd(const AdContext&) {}
void ADManager::ShowRewardedAd(const AdContext&) {}
void ADManager::ShowBannerAd(const AdContext&) {}
void ADManager::HideBannerAd() {}

}  // namespace vorn
