#pragma once
#include "engine/core/singleton.h"
#include "ui/core/ui_view.h"

namespace vorn {

/// The tutorial: a hand that sways over the board and makes the battle aim at it, until the player presses.
class UIFakeHandPanel : public UIView {
public:
    /// Where the hand points, in screen pixels.
    static Vec2 OnFakeHandPos();

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override { NotifyScene(SceneEvt::FakeHandPos); }

    void ClickBg(Node& button, bool pressed);
    void ClickCloseButton();

    static inline PerRun<Handle<Node>> m_hand;
    Node* m_CloseButton = nullptr;
    Node* m_FakeHand = nullptr;
    Node* m_Bg = nullptr;
    Node* m_TopBg = nullptr;
    Node* m_BottomBg = nullptr;
};

}  // namespace vorn
