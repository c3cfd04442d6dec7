#pragma once
#include <array>
#include <string>

#include "engine/core/singleton.h"
#include "ui/core/views.h"
#include "ui/results/battle_exit_view.h"

namespace vorn {

class Label;

/// A won or lost level with its stars and score, and the ways on from there.
class UIPlayResultPanel : public BattleExitView {
public:
    /// Null unless the view exists.
    static UIPlayResultPanel* instance();

    void Show() override;
    /// The stars make way for the rating prompt, and come back after it.
    void setStarState(bool shown);

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;

    /// Whether the level played was the furthest that the player had reached.
    bool IsNewestLevel() const { return mResultData.currentLevel == mResultData.maxLevel; }
    void Draw();
    void TrackResult() const;
    Routine ShowStars(int count);

    void OnRateReply(bool success, const std::string& payload, int64_t serverTime);
    void AskForRating();

    void ClickContinueButton();
    void ClickBackButton();
    void ClickHomeButton();
    void Leave(std::string_view next, std::any param = {}, bool countFirst = false) const;

    Node* m_ContinueButton = nullptr;
    Node* m_ReturnButton = nullptr;
    Node* m_HomeButton = nullptr;
    Label* m_Level = nullptr;
    Label* m_Score = nullptr;
    std::array<Node*, 3> m_Stars{};
    Node* m_Succes = nullptr;
    Node* m_Fail = nullptr;
    Node* mPigRankIcon = nullptr;

    ResultData mResultData;
    /// The seconds that the battle took.
    double endTime = 0;
};

}  // namespace vorn
