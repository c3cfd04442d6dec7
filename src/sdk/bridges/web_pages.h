#pragma once

namespace vorn {

enum class WebPage { TermsOfService, PrivacyPolicy, AdChoice, DataOptOut };

/// Opens the page in the player's browser. Its address is a setting; where there is none, the player is told so.
void OpenWebPage(WebPage page);

}  // namespace vorn
