/*
 * Answers from the platform bridge and the player's record, asking them anew on each call and
 * caching nothing here.
 */
#include "sdk/sdk_helper.h"

#include "data/player/global_data.h"
#include "framework/config/game_config.h"
#include "framework/resources/asset_utility.h"
#include "sdk/bridges/pomvi_native_util.h"

namespace vorn::SDKHelper {

std::string GetDeviceId(bool md5) {
    const std::string id = PomviNativeUtil::Instance().GetDeviceId();
    // The package name goes in front of the id, so one device has different digests under
    // different packages.
    return md5 ? AssetUtility::StringFormatToMD5(GameConfig::Instance().packageName + id) : id;
}

bool IsBuyADFree() {
    return GlobalData::PropCount(PropId::ADFree) > 0;
}

std::string GetVersionCode() {
    return PomviNativeUtil::Instance().getVersionCode();
}

}  // namespace vorn::SDKHelper
