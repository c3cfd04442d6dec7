/*
 * Gives the attribution SDK its key, then the package name as app id, and returns true in every
 * case.
 */
#include "sdk/bridges/af_manager.h"

#include "framework/config/game_config.h"
#include "platform/reporting.h"

namespace vorn {

bool AFManager::Init() {
    const GameConfig& config = GameConfig::Instance();
    AttributionSdk::Instance().Init(config.attributionKey);
    AttributionSdk::Instance().SetAppId(config.packageName);
    return true;
}

}  // namespace vorn
