/*
 * Connects lower layers to this one through values and callbacks, so that they can use the SDK
 * classes without naming them. The settings are read once, when `ConnectSdkPorts` runs, while the
 * lambdas look up their singletons each time they are called. `Host` gets the settings and two
 * callbacks, and `DataPorts` gets the device language and the analytics notes.
 */
#include "sdk/sdk_ports.h"

#include "data/ports.h"
#include "engine/scene/template.h"
#include "framework/config/game_config.h"
#include "framework/resources/res_mngr.h"
#include "platform/local/host.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "sdk/bridges/pomvi_native_util.h"
#include "sdk/sdk_manager.h"

namespace vorn {
namespace {

void ConnectHost() {
    const GameConfig& config = GameConfig::Instance();
    Host& host = Host::Instance();
    host.country = config.country;
    host.deviceId = config.deviceId;
    host.cloudAdSection = config.cloudAdSection;
    host.ratingUrl = config.ratingUrl;
    host.loadTemplate = [](const std::string& path) { return ResMngr::LoadAsset<Template>(path); };
    // Evaluated at each call, so a change of the ad-free state during the run is seen.
    host.expectsBanners = [] { return !SDKManager::Instance().GetClearAdStatus(); };
}

void ConnectPlayerData() {
    DataPorts& ports = DataPorts::Instance();
    ports.deviceLanguage = [] { return PomviNativeUtil::Instance().GetLanguage(); };
    ports.analytics.newPlayer = [] { AnalyticsThinkingdata::Instance().TrackLogin(); };
    // One note from the player's data goes to two trackers, and the sender needs to know of
    // neither. `firstPurchase` below works the same way.
    ports.analytics.propPaidWithCoins = [](bool paidCoins) {
        AnalyticsThinkingdata::Instance().TrackLevelWithUseCoin(paidCoins);
        AnalyticsThinkingdata::Instance().TrackUseItemWithUseCoin(paidCoins);
    };
    ports.analytics.firstPurchase = [](bool first) {
        AnalyticsThinkingdata::Instance().TrackBuyWithFirstBuy(first);
        AnalyticsThinkingdata::Instance().TrackPayWithFirstBuy(first);
    };
}

}  // namespace

void ConnectSdkPorts() {
    ConnectHost();
    ConnectPlayerData();
}

}  // namespace vorn
