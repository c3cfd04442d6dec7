/*
 * Passes when the configuration uses the account book; otherwise opens a prompt and returns false,
 * so callers just stop.
 */
#include "ui/settings/online_account.h"

#include "data/rules/common_tools.h"
#include "framework/config/game_config.h"
#include "ui/core/ui_manager.h"

namespace vorn {

bool RequireOnlineAccount() {
    if (GameConfig::Instance().bUseAccountBook) return true;
    UIManager::OpenUI<UIPromitPanel>(CommonTools::FormatLan("Settings_NeedsAccount"));
    return false;
}

}  // namespace vorn
