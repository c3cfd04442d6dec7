/*
 * Switches between the parts of the settings and carries out what their buttons ask for. Most
 * buttons share `OnClick`, which finds the target part, web page or method by the node's name. The
 * rating and gift code components report back through callbacks set in `OnCreate`, and the panel
 * answers by changing the part. A language change or a local deletion rebuilds the views, and an
 * opening with a `RatingPrompt` goes straight to the rating and hands control back when that ends.
 */
#include <map>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "engine/widgets/label.h"
#include "framework/config/game_config.h"
#include "sdk/bridges/pomvi_native_util.h"
#include "sdk/bridges/web_pages.h"
#include "sdk/sdk_manager.h"
#include "ui/core/ui_manager.h"
#include "ui/settings/gift_code_part.h"
#include "ui/settings/gift_rewards_part.h"
#include "ui/settings/online_account.h"
#include "ui/settings/rating_part.h"
#include "ui/settings/ui_set_lan_select.h"

namespace vorn {

/// The settings: eight parts, shown one at a time. This class leads from part to part; those that do more than lead
/// on have a component of their own.
class UISetPanel : public UIView {
public:
    void Show() override;
    void Read(Fields& fields) override;

private:
    // Values count from 1 and follow the order of `m_Groups`: `Language` is 2 and stands at index
    // 1. A new part needs its place in both, and a larger array.
    enum class Part { Main = 1, Language, About, Data, OptOut, Rating, GiftCode, GiftRewards };

    void OnCreate() override;
    void SetPartShow(Part part);
    /// Acts by the button's name.
    void OnClick(Node& button);

    void Leave();
    void SelectLan(LanType language);
    void Rate();
    void OnHasRated(bool dataOk, const std::string& data, int64_t serverTime);
    void EndRating();
    void DeleteData();
    void OptOut();
    void ShowRewards(const std::vector<gift>& rewards);

    std::array<Node*, 8> m_Groups{};
    std::vector<Node*> m_GroupBtns;
    RatingPart* mRating = nullptr;
    GiftCodePart* mGiftCode = nullptr;
    GiftRewardsPart* mGiftRewards = nullptr;
    Label* mUserId = nullptr;
    Label* mUserName = nullptr;
    Label* mVer = nullptr;
    Node* dataManage = nullptr;
};

namespace {

/// Every view draws itself anew when it is next opened, from the language and the record as they are now.
void RebuildViews() {
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UISetPanel>();
}

}  // namespace

VORN_COMPONENT(UISetPanel);

void UISetPanel::Read(Fields& fields) {
    fields.Require("m_Groups", m_Groups);
    fields.Require("m_GroupBtns", m_GroupBtns);
    fields.Require("mRating", mRating);
    fields.Require("mGiftCode", mGiftCode);
    fields.Require("mGiftRewards", mGiftRewards);
    fields.Require("mUserId", mUserId);
    fields.Require("mUserName", mUserName);
    fields.Require("mVer", mVer);
    fields.Require("dataManage", dataManage);
}

void UISetPanel::OnCreate() {
    for (Node* button : m_GroupBtns) AddButtonEvent(*button, {this, &UISetPanel::OnClick});
    for (UISetLanSelect* entry : GetNode().GetAllInChildren<UISetLanSelect>(Search::All)) {
        entry->m_ClickCallBack = {this, &UISetPanel::SelectLan};
    }
    mRating->onSent = {this, &UISetPanel::EndRating};
    mGiftCode->onRevealed = {this, [this] { SetPartShow(Part::GiftCode); }};
    mGiftCode->onAccepted = {this, &UISetPanel::ShowRewards};
    // Decided once, when the panel is created: the entry to data management is active just where
    // the GDPR check says so.
    dataManage->SetActive(SDKManager::Instance().CheckIsGDPREnforcedCountry());
}

void UISetPanel::Show() {
    // The part is chosen anew at each opening, so a panel that was hidden but kept does not come
    // back on its last part.
    SetPartShow(Param<RatingPrompt>() ? Part::Rating : Part::Main);
    UIView::Show();
    const GlobalData& player = GlobalData::Instance();
    mUserId->SetText("UserId: " + player.UserId);
    mUserName->SetText(player.UserName);
    mVer->SetText("Ver " + PomviNativeUtil::Instance().getVersionName());
    SDKManager::Instance().HideBannerAd();
}

void UISetPanel::SetPartShow(Part part) {
    // Switching one part on switches the other seven off. For `Part::Rating`, which is 6, index 5
    // is the active one.
    for (size_t i = 0; i < m_Groups.size(); ++i) m_Groups[i]->SetActive(i + 1 == static_cast<size_t>(part));
}

void UISetPanel::OnClick(Node& button) {
    // The keys must match the node names letter for letter, "DataManagment" included. No name
    // stands in more than one of the three maps, so a press does one thing, and a name found in
    // none does nothing.
    static const std::map<std::string_view, Part> kLinks{
        {"Language", Part::Language}, {"About", Part::About},       {"DataManagment", Part::Data},
        {"OptOutOf", Part::OptOut},   {"Cancel", Part::Data},       {"GroupClose2", Part::Main},
        {"GroupClose3", Part::Main},  {"GroupClose4", Part::About}, {"GroupClose7", Part::Main},
        {"GroupClose8", Part::Main},  {"GetGiftBtn", Part::Main},
    };
    static const std::map<std::string_view, WebPage> kWebPages{
        {"TermsOfService", WebPage::TermsOfService},
        {"PrivacyPolicy", WebPage::PrivacyPolicy},
        {"ADChoice", WebPage::AdChoice},
    };
    static const std::map<std::string_view, void (UISetPanel::*)()> kActions{
        {"GroupClose1", &UISetPanel::Leave},     {"Rate", &UISetPanel::Rate},
        {"GroupClose6", &UISetPanel::EndRating}, {"DeleteMyDate", &UISetPanel::DeleteData},
        {"Confirm", &UISetPanel::OptOut},
    };

    const std::string& name = button.Name();
    if (kLinks.contains(name)) SetPartShow(kLinks.at(name));
    if (kWebPages.contains(name)) OpenWebPage(kWebPages.at(name));
    if (kActions.contains(name)) (this->*kActions.at(name))();
}

void UISetPanel::Leave() {
    Close();
    // The settings can be opened over the main panel or without it; this opens the main panel only
    // where it is not showing already.
    if (!UIManager::IsPanelShow<UIMainPanel>()) UIManager::OpenUI<UIMainPanel>();
}

void UISetPanel::SelectLan(LanType language) {
    // The language is stored before the rebuild, because the new views read it as they are drawn.
    GlobalData::SetCurrentLan(language);
    RebuildViews();
}

void UISetPanel::Rate() {
    // With the switch off, the rating part is passed over and the store opens directly. With it
    // on, the server is asked first whether this player has rated.
    if (!FunctionSwitch::RateSwitch) return SDKManager::Instance().DaRateUsAtGP();
    if (!RequireOnlineAccount()) return;

    HttpRequestIsRate request;
    request.userId = GlobalData::Instance().UserId;
    request.callback = {this, &UISetPanel::OnHasRated};
    SendHttpRequest("hadSaveEvluation", request);
}

void UISetPanel::OnHasRated(bool, const std::string& data, int64_t) {
    // A player who has rated goes to the store, one who has not goes to the rating part. Any other
    // answer changes nothing.
    if (data == "true") SDKManager::Instance().DaRateUsAtGP();
    if (data == "false") SetPartShow(Part::Rating);
}

// Reached both after sending and from the rating's close button. Opened from the settings, it
// returns to the main part; opened by a prompt, it hides the panel and calls the prompt's
// `onDone`.
void UISetPanel::EndRating() {
    SetPartShow(Part::Main);
    if (const auto* prompt = Param<RatingPrompt>()) {
        // Not destroyed: the answer to the rating is still to come.
        UIManager::HideUI<UISetPanel>(false);
        prompt->onDone();
    }
}

void UISetPanel::DeleteData() {
    // With an account book, deletion is left to the web page and the local record stays untouched.
    if (GameConfig::Instance().bUseAccountBook) return OpenWebPage(WebPage::DataOptOut);
    GlobalData::ClearData();
    SDKManager::Instance().SetClearAD();
    // The record is cleared before the views are rebuilt, so they show the emptied state. The
    // message must open after the rebuild, which hides every view, and from here on no member of
    // this panel is used.
    RebuildViews();
    UIManager::OpenUI<UIPromitPanel>(CommonTools::FormatLan("Settings_Deleted"));
}

void UISetPanel::OptOut() {
    SetPartShow(Part::Data);
    SDKManager::Instance().CloseSpecialAD();
}

void UISetPanel::ShowRewards(const std::vector<gift>& rewards) {
    // The slots are filled before their part appears, so the rewards of an earlier code are not
    // seen.
    mGiftRewards->SetRewards(rewards);
    SetPartShow(Part::GiftRewards);
}

}  // namespace vorn
