/*
 * Opens a page by using the `WebPage` value as an index into a table of settings members, so both
 * must keep the same order.
 */
#include "sdk/bridges/web_pages.h"

#include "framework/config/game_config.h"
#include "platform/java_side.h"

namespace vorn {

void OpenWebPage(WebPage page) {
    // `PrivacyPolicy`, for example, is 1 and picks `&GameConfig::privacyPolicyUrl`.
    constexpr std::array kAddresses{&GameConfig::termsOfServiceUrl, &GameConfig::privacyPolicyUrl,
                                    &GameConfig::adChoiceUrl, &GameConfig::dataOptOutUrl};
    JavaSide::Instance().OpenURL(GameConfig::Instance().*kAddresses[static_cast<size_t>(page)]);
}

}  // namespace vorn
