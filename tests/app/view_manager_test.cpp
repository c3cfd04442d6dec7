/*
 * Checks how views stack, blur the background and pass on touches when they are opened and hidden
 * through UIManager. A test begins three seconds after launch with the views hidden, so that
 * nothing from the start screen counts. It then opens or hides views, or taps a button, and reads
 * the outcome from panel depths, from the Blur on the UI camera's node, or from the views and
 * labels that Driver lists.
 */
#include "app/game_test.h"
#include "engine/render/camera.h"
#include "engine/render/panel.h"
#include "ui/core/ui_manager.h"
#include "ui/dialogs/ui_confirm_panel.h"
#include "ui/dialogs/ui_warning_panel.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ViewManagerTest : public GameTest, public Trackable {
protected:
    void SetUp() override {
        Launch();
        mDriver->Seconds(3);
        UIManager::HideAllUI(true);
    }

    static bool IsBlurred() { return UIManager::UICamera()->GetNode().Get<Blur>()->IsEnabled(); }
    static int PanelDepth(std::string_view view) {
        return UIManager::GetPanelScript(view)->GetNode().Get<Panel>()->Depth();
    }
};

TEST_F(ViewManagerTest, EachOpeningGoesOnTopButStaysUnderTheWaitView) {
    UIManager::OpenUI<UINetWaitPanel>();
    UIManager::OpenUI<UIPromitPanel>(std::string("first"));
    UIManager::OpenUI<UIWarningPanel>();
    EXPECT_EQ(PanelDepth("UIPromitPanel"), 10);
    EXPECT_EQ(PanelDepth("UIWarningPanel"), 20);

    // The prompt is already open at depth 10, under the warning at 20. Opening it again has to
    // lift it above the warning, while the wait panel, though opened first, still ends the list.
    UIManager::OpenUI<UIPromitPanel>(std::string("second"));
    mDriver->Frames(1);
    EXPECT_THAT(Driver::Views(), ElementsAre("UIWarningPanel", "UIPromitPanel", "UINetWaitPanel"));
    EXPECT_THAT(Driver::Labels(), Contains("second"));
}

TEST_F(ViewManagerTest, TheBlurLastsWhileAnyDialogIsShown) {
    UIManager::OpenUI<UIPromitPanel>();
    UIManager::OpenUI<UIWarningPanel>();
    UIManager::HideUI<UIWarningPanel>(true);
    // The prompt is still open, so hiding the warning alone must not end the blur.
    EXPECT_TRUE(IsBlurred());

    // Hiding with false keeps the script, so the next opening has to give back this same pointer
    // rather than a new view.
    const UIView* prompt = UIManager::GetPanelScript("UIPromitPanel");
    UIManager::HideUI<UIPromitPanel>(false);
    EXPECT_FALSE(IsBlurred());
    UIManager::OpenUI<UIPromitPanel>();
    EXPECT_EQ(UIManager::GetPanelScript("UIPromitPanel"), prompt);

    UIManager::HideAllUI(false);
    EXPECT_FALSE(IsBlurred());
    EXPECT_THAT(Driver::Views(), IsEmpty());
}

TEST_F(ViewManagerTest, AViewWithoutARowDoesNotOpen) {
    UIManager::OpenUI("UINobodyPanel");
    EXPECT_THAT(TakeErrors(), ElementsAre("the panel confige not found Id is UINobodyPanel"));
    EXPECT_THAT(Driver::Views(), IsEmpty());
}

TEST_F(ViewManagerTest, AnAnswerMayAskTheNextQuestion) {
    std::optional<bool> answer;
    // Kept outside the first callback, which refers to it and runs only when Confirm is tapped.
    const Callback<bool> onSecond(this, [&](bool yes) { answer = yes; });
    UIConfirmPanel::ShowConfirm("first", Callback<>(this, [&] { UIConfirmPanel::ShowConfirm("second", onSecond); }));
    Tap("Confirm");
    EXPECT_THAT(Driver::Labels(), Contains("second"));
    Tap("NoButton");
    // The optional tells a "no" from no answer: an empty one does not equal false.
    EXPECT_EQ(answer, false);
    EXPECT_THAT(Driver::Views(), IsEmpty());
}

TEST_F(ViewManagerTest, ADialogInFrontTakesTheTouch) {
    bool answered = false;
    UIWarningPanel::ShowWarning("behind", {this, [&] { answered = true; }});
    UIManager::OpenUI<UINetWaitPanel>();
    // The full path picks the button of the covered warning. The wait panel lies in front, so the
    // tap must not reach it.
    Tap("UIWarningPanel/Card/Answers/OkButton");
    EXPECT_FALSE(answered);

    UIManager::HideUI<UINetWaitPanel>(true);
    Tap("OkButton");
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace vorn
