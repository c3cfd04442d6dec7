/*
 * Fills the callback slots of the lower layers with functions of the views, so that those layers
 * can open panels, pass on answers and ask about the screen without including any view's header.
 * Each helper serves one group of slots, and `ConnectScreenPorts` runs them all. Nothing is opened
 * while connecting; the lambdas act only when their slot is called.
 */
#include "app/screen_ports.h"

#include "activities/activity_ports.h"
#include "gameplay/battle_views.h"
#include "platform/local/host.h"
#include "server/ports.h"
#include "ui/battle/ui_fake_hand_panel.h"
#include "ui/core/ui_manager.h"
#include "ui/dialogs/ui_confirm_panel.h"
#include "ui/home/ui_home_panel.h"
#include "ui/menu/ui_logo.h"
#include "ui/settings/gift_code_part.h"
#include "ui/sign/sign_book.h"

namespace vorn {
namespace {

void ConnectBattle(BattleViews& views) {
    views.uiCamera = UIManager::UICamera;
    views.fakeHandPos = UIFakeHandPanel::OnFakeHandPos;
}

void ConnectActivities(ActivityPorts& ports) {
    ports.openCoinBank = [] { UIManager::OpenUI<UICoinBankPanel>(); };
    ports.openCoinBankShow = [](int stars) { UIManager::OpenUI<UICoinBankShowPanel>(stars); };
    ports.queueCoinBank = [](bool queued) {
        // The return ends the lambda here, so the removal below runs only for `false`.
        if (queued) return UIHomePanel::RegisterPop<UICoinBankPanel>(2, PopType::Always);
        UIHomePanel::UnRegisterPop<UICoinBankPanel>();
    };
}

void ConnectSession(ServerPorts::Screens& screens) {
    screens.hideLogo = UILogo::HideLogo;
    // Queued as `Once`, where the coin bank is queued as `Always`.
    screens.queueSignIn = [] { UIHomePanel::RegisterPop<UISignPanel>(1, PopType::Once); };
    screens.openWait = [] { UIManager::OpenUI<UINetWaitPanel>(); };
    screens.destroyWait = [] { UIManager::HideUI<UINetWaitPanel>(true); };
    screens.confirm = [](const std::string& text, Callback<> onConfirm) {
        // The callback arrives by value and is moved on, which spares a second copy.
        UIConfirmPanel::ShowConfirm(text, std::move(onConfirm));
    };
    screens.openMainMenu = [] { UIManager::OpenUI<UIMainPanel>(); };
    screens.destroyAllViews = [] { UIManager::HideAllUI(true); };
}

void ConnectAnswers(ServerPorts::Answers& answers) {
    // Wrapped in a lambda because `OnSignAnswer` needs an object; the book is looked up when an
    // answer comes.
    answers.sign = [](const PendingAnswer& answer) { SignBook::Instance().OnSignAnswer(answer); };
    answers.giftCode = GiftCodePart::PayAnswer;
}

// The last of the visible views counts as the front one. The test for an empty list must come
// first, since `back()` on an empty vector is undefined.
bool IsResultInFront() {
    const std::vector<const UIView*> views = UIManager::VisibleViews();
    return !views.empty() && views.back() == UIManager::GetPanelScript(kViewId<UIPlayResultPanel>);
}

}  // namespace

void ConnectScreenPorts() {
    ConnectBattle(BattleViews::Instance());
    ConnectActivities(ActivityPorts::Instance());
    ConnectSession(ServerPorts::Instance().screens);
    ConnectAnswers(ServerPorts::Instance().answers);
    // The function itself is stored, not its result, so the host gets the state of the moment at
    // which it asks.
    Host::Instance().hasRoomInCentre = IsResultInFront;
}

}  // namespace vorn
