#pragma once
#include <vector>

#include "data/rules/achi_progress.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
class ProgressBar;
class Sprite;

/// One achievement on the page: the steps claimed, the way to the next, and the button that claims it.
class UIAchiItem : public UIViewSon {
public:
    /// Told of a tap, and whether that claimed a step.
    using ClickCallback = Callback<const Record_Achi&, bool>;

    void SetData(const Record_Achi& row, ClickCallback callback);

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    /// `step` is that of the next goal, from 1.
    void SetStepState(int step);
    void DrawBar();
    void ClickItem();
    void ClickClaim();

    Node* m_IconBg = nullptr;
    ProgressBar* m_PressBar = nullptr;
    Label* m_Press = nullptr;
    Node* m_Comp = nullptr;
    Label* m_Flag = nullptr;
    Node* m_Button = nullptr;
    std::vector<Node*> mSteps;
    Sprite* mBgEff = nullptr;
    Sprite* mBadge = nullptr;

    const Record_Achi* record_Achi = nullptr;
    AchiProgress mProgress;
    ClickCallback CallBack;
};

}  // namespace vorn
