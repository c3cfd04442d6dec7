#pragma once
#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
class ProgressBar;
class Sprite;
struct Record_LevelGroup;

/// One card of the map: a group of levels with the stars won in it. An unlocked card's chevron opens and closes it.
class UIMapGroupItem : public UIViewSon {
public:
    /// The room that the levels of an open card take below it.
    static constexpr float detailOffset = 680;

    /// Also names the node "Group" + the row's id. `onToggle` is told whether the card asks to be open.
    void SetData(const Record_LevelGroup& group, Callback<bool, UIMapGroupItem&> onToggle);
    const Record_LevelGroup& Group() const { return *record_LevelGroup; }
    void SetOpenState(bool state);

    /// From the card's centre to its top edge, or to the bottom of all that hangs below it, as the column spaces it.
    float GetHeight(bool below) const;

    /// The height in the column at which it rests, or will once it has stopped gliding.
    float RestY() const { return mRestY; }
    void JumpTo(float y);
    void GlideTo(float y);

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowStars();

    Sprite* m_OpenButton = nullptr;
    Sprite* m_Icon = nullptr;
    Sprite* m_IconBg = nullptr;
    Sprite* m_Bg = nullptr;
    Label* m_Progress = nullptr;
    Label* m_Levellock = nullptr;
    Label* m_Level = nullptr;
    ProgressBar* m_ProgressBar = nullptr;
    Sprite* m_ProgressBg = nullptr;
    Node* m_OpenState = nullptr;
    Node* m_LockState = nullptr;
    Node* m_SaoGuang = nullptr;
    Node* m_PassEff = nullptr;

    bool showDetail = false;
    bool mLocked = false;
    const Record_LevelGroup* record_LevelGroup = nullptr;
    Callback<bool, UIMapGroupItem&> OpenCallBack;
    float mRestY = 0;
};

}  // namespace vorn
