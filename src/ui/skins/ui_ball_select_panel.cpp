#include "ui/core/ui_view.h"
#include "ui/skins/ball_shelf.h"

namespace vorn {

/// The choice of a ball skin during a battle, whose balls change at once.
class UIBallSelectPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("mShelf", mShelf);
        fields.Require("m_CloseButton", m_CloseButton);
    }

private:
    void OnCreate() override {
        AddButtonEvent(*m_CloseButton, {this, &UIBallSelectPanel::Close});
        mShelf->onChosen.Add({this, [] { NotifyScene(SceneEvt::ChangeUseBall); }});
    }

    BallShelf* mShelf = nullptr;
    Node* m_CloseButton = nullptr;
};
VORN_COMPONENT(UIBallSelectPanel);

}  // namespace vorn
