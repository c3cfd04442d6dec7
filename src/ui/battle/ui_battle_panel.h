#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "ui/core/ui_view.h"
#include "ui/core/views.h"

namespace vorn {

class Animation;
class GridLayout;
class Label;
class ProgressBar;
class Sprite;
class TweenAlpha;
class UIBattlePropItem;

/// The bars above and below the board. It starts the battle, shows how it stands, posts the player's buttons to it,
/// and stores a win.
class UIBattlePanel : public UIView {
public:
    /// The game time at which the view was made.
    static inline PerRun<double> currentTime;

    void Show() override;
    void HideWarning() { m_JingGao->SetActive(false); }

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void ListenToBattle();

    bool StartLevel(int level);
    void ResetStarPos();
    void SetBackdrop(Node& effect) const;
    void DrawScore(int score, int destroyed);
    int StarsOf(int score) const;
    ResultData Outcome(bool won) const;

    void UpdateProp();
    void UpdateGoldLine();
    void ClickPropCallBack(const std::string& propId);
    void ClickAimButton();
    void ClickDropButton() { NotifyScene(SceneEvt::CoverBullet); }
    void ClickPauseButton();

    void OnScoreChange();
    void OnGameOver();
    void OnGameSucces();
    void OnDelayGameSucces();
    void OnSpeedUp();
    void HideSpeedUp() { m_JiaSu->SetActive(false); }
    void OnWarning();
    void ShowProp();
    void ShowRecycle();
    void OnRoundBeg();
    void PropUseResult(const EvtArgs& args);

    Node* m_PauseButton = nullptr;
    Label* m_Level = nullptr;
    Label* m_Score = nullptr;
    Label* m_Progress = nullptr;
    ProgressBar* m_ScoreProgress = nullptr;
    UIBattlePropItem* m_Prop = nullptr;
    GridLayout* m_Grid = nullptr;
    Node* m_Drop = nullptr;
    Node* m_JingGao = nullptr;
    Node* m_JiaSu = nullptr;
    Node* m_TopEff = nullptr;
    /// Their parents are the marks on the bar.
    std::array<Node*, 3> m_Stars{};
    Animation* m_ScoreAni = nullptr;
    TweenAlpha* mTweenAlpha = nullptr;
    Sprite* mAim = nullptr;
    /// Holds the chapter's backdrop.
    Node* mEffBack = nullptr;

    int m_currentLevel = 0;
    int m_allHpBrick = 0;
    int mGoalScore = 0;
    std::vector<UIBattlePropItem*> m_PropList;
};

}  // namespace vorn
