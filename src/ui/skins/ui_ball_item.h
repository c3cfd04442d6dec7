#pragma once
#include <string>

#include "ui/core/ui_view_son.h"

namespace vorn {

class Animation;
class Sprite;
struct Record_Ball;

/// One slot of the ball skins: empty, or a skin that a tap chooses.
class UIBallItem : public UIViewSon {
public:
    /// `row` is null for an empty slot. `callback` is given the skin's id. A new skin is unveiled.
    void SetData(const Record_Ball* row, Callback<const std::string&> callback, bool isNew);

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowInUse(bool inUse);
    Routine Unveil();
    void OnPress(Node& skin, bool down);

    Sprite* m_Ball = nullptr;
    Node* m_Use = nullptr;
    Animation* m_Ani = nullptr;
    Node* m_Base = nullptr;
    Node* m_Open = nullptr;
    Handle<Node> m_SelectEfft;

    Vec2 m_PressPos{0};
    Callback<const std::string&> CallBack;
    const Record_Ball* ball = nullptr;
    Task mUnveiling;
};

}  // namespace vorn
