/*
 * Pauses the battle and routes the player back into it or out of it. Show stores the level and
 * sends PauseGame; Resume closes the view and sends RestorGame. The home and return buttons go
 * through AskToLeave, which acts once the player confirms, while the ball and help buttons open
 * another view and send the scene nothing.
 */
#include "data/rules/common_tools.h"
#include "engine/widgets/label.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "ui/core/ui_manager.h"
#include "ui/dialogs/ui_confirm_panel.h"
#include "ui/results/battle_exit_view.h"

namespace vorn {

/// Halts the battle, and offers to go on, to start over or to go home.
class UIPausePanel : public BattleExitView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_BallButton", m_BallButton);
        fields.Require("m_HelpButton", m_HelpButton);
        fields.Require("m_HomeButton", m_HomeButton);
        fields.Require("m_ContinueButton", m_ContinueButton);
        fields.Require("m_ReturnButton", m_ReturnButton);
        fields.Require("m_CurrentLevel", m_CurrentLevel);
    }

    void Show() override {
        // Without a parameter the level and its label stay as they were.
        if (const int* played = Param<int>()) {
            level = *played;
            m_CurrentLevel->SetText(std::to_string(level));
        }
        UIView::Show();
        NotifyScene(SceneEvt::PauseGame);
    }

private:
    void OnCreate() override {
        BattleExitView::OnCreate();
        AddButtonEvent(*m_BallButton, {this, [] { UIManager::OpenUI<UIBallSelectPanel>(); }});
        AddButtonEvent(*m_HelpButton, {this, [] { UIManager::OpenUI<UIDescriptionPanel>(); }});
        AddButtonEvent(*m_ContinueButton, {this, &UIPausePanel::Resume});
        AddButtonEvent(*m_HomeButton, {this, [this] { AskToLeave("UI_Home_Text12", kViewId<UIMainPanel>, {}); }});
        AddButtonEvent(*m_ReturnButton,
                       {this, [this] { AskToLeave("UI_Home_Text13", kViewId<UILevelReviewPanel>, level); }});
    }

    void Resume() {
        Close();
        NotifyScene(SceneEvt::RestorGame);
    }

    // Asks first and leaves on a yes; a no does nothing here. `param` is moved into the answer
    // handler, but `next` is kept as a view of its text, so that text has to outlive this call.
    // `questionId` is used up before the call returns.
    void AskToLeave(std::string_view questionId, std::string_view next, std::any param) {
        const auto onAnswer = [this, next, param = std::move(param)](bool yes) {
            if (!yes) return;
            LeaveFor(level, next, param);
            AnalyticsThinkingdata& analytics = AnalyticsThinkingdata::Instance();
            // Leaving is reported like a loss: the result view passes false for a lost level too,
            // and true for a won one.
            analytics.TrackLevelWithState(false);
            analytics.TrackLevelDic();
        };
        UIConfirmPanel::ShowConfirm(CommonTools::FormatLan(questionId), Callback<bool>(this, onAnswer));
    }

    Node* m_BallButton = nullptr;
    Node* m_HelpButton = nullptr;
    Node* m_HomeButton = nullptr;
    Node* m_ContinueButton = nullptr;
    Node* m_ReturnButton = nullptr;
    Label* m_CurrentLevel = nullptr;
    int level = 0;
};
VORN_COMPONENT(UIPausePanel);

}  // namespace vorn
