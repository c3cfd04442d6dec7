/*
 * While enabled, it posts FakeHandPos to the scene on every update, and OnFakeHandPos supplies the
 * matching screen position from a node shared through a static handle.
 */
#include "ui/battle/ui_fake_hand_panel.h"

#include "engine/render/camera.h"
#include "engine/widgets/pointer_listener.h"
#include "ui/core/ui_manager.h"

namespace vorn {

VORN_COMPONENT(UIFakeHandPanel);

// Gives (0, 0) when the hand's node or the UI camera is gone, so it can be called without the view
// being open.
Vec2 UIFakeHandPanel::OnFakeHandPos() {
    const Node* hand = (*m_hand).Get();
    const Camera* camera = UIManager::UICamera();
    return hand && camera ? camera->WorldToScreen(hand->WorldPosition()) : Vec2(0);
}

void UIFakeHandPanel::Read(Fields& fields) {
    fields.Require("m_CloseButton", m_CloseButton);
    fields.Require("m_FakeHand", m_FakeHand);
    fields.Require("m_Bg", m_Bg);
    fields.Require("m_TopBg", m_TopBg);
    fields.Require("m_BottomBg", m_BottomBg);
}

void UIFakeHandPanel::OnCreate() {
    AddButtonEvent(*m_CloseButton, {this, &UIFakeHandPanel::ClickCloseButton});
    PointerListener::Of(*m_CloseButton).onPress.Add({this, &UIFakeHandPanel::ClickBg});
    *m_hand = GetNode().FindDescendant("FakeHandPos");
}

void UIFakeHandPanel::ClickBg(Node&, bool pressed) {
    if (!pressed) return;
    for (Node* part : {m_FakeHand, m_Bg, m_TopBg, m_BottomBg}) part->SetActive(false);
    // Hiding the parts is not enough: disabling the component is what ends the posts from Update.
    SetEnabled(false);
}

void UIFakeHandPanel::ClickCloseButton() {
    m_FakeHand->SetActive(false);
    m_Bg->SetActive(false);
}

}  // namespace vorn
