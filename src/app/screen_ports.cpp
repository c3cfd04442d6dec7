#include "app/screen_ports.h"

#include "gameplay/battle_views.h"
#include "server/ports.h"
#include "ui/battle/ui_fake_hand_panel.h"
#include "ui/core/ui_manager.h"
#include "ui/dialogs/ui_confirm_panel.h"

namespace vorn {
namespace {

void ConnectBattle(BattleViews& views) {
    views.uiCamera = UIManager::UICamera;
    views.fakeHandPos = UIFakeHandPanel::OnFakeHandPos;
}

void ConnectSession(ServerPorts::Screens& screens) {
    screens.openWait = [] { UIManager::OpenUI<UINetWaitPanel>(); };
    screens.destroyWait = [] { UIManager::HideUI<UINetWaitPanel>(true); };
    screens.confirm = [](const std::string& text, Callback<> onConfirm) {
        UIConfirmPanel::ShowConfirm(text, std::move(onConfirm));
    };
    screens.openMainMenu = [] { UIManager::OpenUI<UIMainPanel>(); };
    screens.destroyAllViews = [] { UIManager::HideAllUI(true); };
}

}  // namespace

void ConnectScreenPorts() {
    ConnectBattle(BattleViews::Instance());
    ConnectSession(ServerPorts::Instance().screens);
}

}  // namespace vorn
