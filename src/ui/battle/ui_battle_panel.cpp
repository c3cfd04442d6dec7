/*
 * Runs one level's battle view. Show starts the level through GameCore, and from then on the
 * listeners bound in OnCreate turn battle events into redrawn scores, moved widgets and result
 * panels. Clicks go the other way, as SceneEvt posts to the scene or as newly opened panels.
 * StartLevel sets the level number, brick total and goal score, and the later drawing, star rating
 * and saving depend on those three.
 */
#include "ui/battle/ui_battle_panel.h"

#include "data/levels/level_data_manager.h"
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/animation/animation.h"
#include "engine/animation/tweener.h"
#include "engine/core/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/states/props.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "ui/battle/ui_battle_prop_item.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

constexpr char kStartSound[] = "yxn12";
constexpr char kWarningSound[] = "yxn13";
/// Lets the effect of the prop that won the level play out.
constexpr float kPropWinSeconds = 0.8f;
// How long m_JiaSu stays up after a BulletSpeedUp event.
constexpr float kSpeedUpSeconds = 0.3f;
/// Where on the bar the first two stars stand, unless the level has scores for them and a goal to share.
constexpr float kOneStarShare = 0.25f;
constexpr float kTwoStarShare = 0.75f;

// Needs a running battle, as the scene pointer is dereferenced at once.
const GameScene& Battle() {
    return *GameCore::Instance().scene();
}

}  // namespace

VORN_COMPONENT(UIBattlePanel);

void UIBattlePanel::Read(Fields& fields) {
    fields.Require("m_PauseButton", m_PauseButton);
    fields.Require("m_Level", m_Level);
    fields.Require("m_Score", m_Score);
    fields.Require("m_Progress", m_Progress);
    fields.Require("m_ScoreProgress", m_ScoreProgress);
    fields.Require("m_Prop", m_Prop);
    fields.Require("m_Grid", m_Grid);
    fields.Require("m_Drop", m_Drop);
    fields.Require("m_JingGao", m_JingGao);
    fields.Require("m_JiaSu", m_JiaSu);
    fields.Require("m_TopEff", m_TopEff);
    fields.Require("m_Stars", m_Stars);
    fields.Require("m_ScoreAni", m_ScoreAni);
    // The one optional field here: it may stay null, and OnSpeedUp checks for that.
    fields("mTweenAlpha", mTweenAlpha);
    fields.Require("mAim", mAim);
    fields.Require("mEffBack", mEffBack);
}

void UIBattlePanel::OnCreate() {
    AddButtonEvent(*m_PauseButton, {this, &UIBattlePanel::ClickPauseButton});
    AddButtonEvent(*m_Drop, {this, &UIBattlePanel::ClickDropButton});
    AddButtonEvent(mAim->GetNode(), {this, &UIBattlePanel::ClickAimButton});
    AddMessageListener(DataEvt::PropChange, {this, &UIBattlePanel::UpdateProp});
    ListenToBattle();

    // The button laid out in the template becomes entry 0 and is copied until there is one button
    // for each of kBattleProps. Both lists then share an index, which UpdateProp relies on.
    // Reposition comes last, when all the copies are in the grid.
    m_PropList = {m_Prop};
    while (m_PropList.size() < kBattleProps.size()) m_PropList.push_back(Copy(m_Grid->GetNode(), *m_Prop));
    m_Grid->Reposition();

    ShowProp();
    HideWarning();
    HideSpeedUp();
    *currentTime = Time::Now();
}

// These bindings take plain handlers that read the state they need from the scene. PropUseResult
// alone is bound with the N variant, as its handler needs the event's arguments.
void UIBattlePanel::ListenToBattle() {
    AddMessageListener(UIEvt::ScoreChange, {this, &UIBattlePanel::OnScoreChange});
    AddMessageListener(UIEvt::GameOver, {this, &UIBattlePanel::OnGameOver});
    AddMessageListener(UIEvt::ClearAll, {this, &UIBattlePanel::OnGameSucces});
    AddMessageListener(UIEvt::ClearAllDelay, {this, &UIBattlePanel::OnDelayGameSucces});
    AddMessageListener(UIEvt::BulletSpeedUp, {this, &UIBattlePanel::OnSpeedUp});
    AddMessageListener(UIEvt::Warning, {this, &UIBattlePanel::OnWarning});
    AddMessageListener(UIEvt::ShowProp, {this, &UIBattlePanel::ShowProp});
    AddMessageListener(UIEvt::ShowRecycle, {this, &UIBattlePanel::ShowRecycle});
    AddMessageListener(UIEvt::RoundBeg, {this, &UIBattlePanel::OnRoundBeg});
    AddMessageListenerN(UIEvt::PropUseResult, {this, &UIBattlePanel::PropUseResult});
}

void UIBattlePanel::Show() {
    // Without an int parameter no level is started and the view is shown as it stands. When the
    // start fails, the view closes and hands over to the main panel before UIView::Show is
    // reached.
    if (const int* level = Param<int>(); level && !StartLevel(*level)) {
        Close();
        return UIManager::OpenUI<UIMainPanel>();
    }
    UIView::Show();
    // The effect arrives later, so SetBackdrop picks the picture by the level that is current at
    // that time.
    AddEffectAsync("UIEffect/Eff_Beijing", *mEffBack, {this, &UIBattlePanel::SetBackdrop});
    StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
    clicks.ShowBottomBannerAD(clicks.GetShowBannerNum());
}

// The order matters: the index is set before StartGame, and the level data is read only after the
// start has succeeded. The totals come before DrawScore, which divides by them, and m_currentLevel
// comes before ResetStarPos, which looks up its row.
bool UIBattlePanel::StartLevel(int level) {
    m_currentLevel = level;
    GameCore::Instance().SetLevelIdx(level);
    if (!GameCore::Instance().StartGame()) return false;

    const LevelData& data = *LevelDataManager::Instance().levelData();
    m_allHpBrick = CommonTools::AllHpBrickOfLevel(data);
    mGoalScore = CommonTools::GoalScoreOfLevel(data, std::to_string(level));

    m_Level->SetText(std::to_string(level));
    DrawScore(0, 0);
    ResetStarPos();
    UpdateProp();
    SoundManager::Play(kStartSound);
    return true;
}

// Puts the first two marks where their scores fall on the bar; the third stays where the layout
// has it. With 600 points for a star and a goal of 2000 the share is 0.3, so on a bar from x =
// -200 to 200 the mark stands at -80. A missing row, a zero score or a zero goal gives the usual
// share.
void UIBattlePanel::ResetStarPos() {
    const Rect bar = m_ScoreProgress->GetNode().Get<Widget>()->Box();
    const auto shareOf = [&](int score, float usualShare) {
        return score > 0 && mGoalScore > 0 ? static_cast<float>(score) / mGoalScore : usualShare;
    };
    const auto place = [&](const Node& star, float share) {
        // The parent is moved, not the star, because DrawScore switches the star itself on and off
        // while its mark stays.
        Node& mark = *star.Parent();
        mark.SetPosition({std::lerp(bar.min.x, bar.max.x, share), mark.Position().y});
    };
    const auto* row = TableManager::GetRecord<Record_Level>(std::to_string(m_currentLevel));
    place(*m_Stars[0], shareOf(row ? row->OneStarScore : 0, kOneStarShare));
    place(*m_Stars[1], shareOf(row ? row->TwoStarScore : 0, kTwoStarShare));
}

void UIBattlePanel::SetBackdrop(Node& effect) const {
    auto* picture = effect.GetInChildren<Picture>();
    if (!picture) return;
    for (const Record_LevelGroup& group : TableManager::GetTable<Table_LevelGroup>()->m_DataList) {
        // Both ends of a group's range count. The loop runs on after a match, so of two
        // overlapping groups the later one wins, and with no match the picture keeps its texture.
        if (group.MinLevel <= m_currentLevel && m_currentLevel <= group.MaxLevel) {
            picture->SetTexturePath("UI/UITexture/" + group.IconFlag);
        }
    }
}

void UIBattlePanel::DrawScore(int score, int destroyed) {
    m_Score->SetText(std::to_string(score));
    m_ScoreProgress->SetValue(mGoalScore > 0 ? static_cast<float>(score) / mGoalScore : 0);
    // Multiplying before the integer division keeps the percentage: 7 of 30 gives 700 / 30 = 23,
    // whereas 7 / 30 would already be 0. A level with no brick total shows 0%.
    m_Progress->SetText(std::to_string(m_allHpBrick > 0 ? destroyed * 100 / m_allHpBrick : 0) + "%");
    const int stars = score > 0 ? StarsOf(score) : 0;
    // Lights the stars from the left: with 2 stars, indices 0 and 1 are on and 2 is off.
    for (int i = 0; i < std::ssize(m_Stars); ++i) m_Stars[i]->SetActive(i < stars);
}

int UIBattlePanel::StarsOf(int score) const {
    return CommonTools::StarsOfScore(std::to_string(m_currentLevel), score, mGoalScore);
}

// A lost battle reports 0 stars whatever its score.
ResultData UIBattlePanel::Outcome(bool won) const {
    const int score = Battle().gameStatistics()._Score();
    return {.bSuc = won,
            .maxLevel = GlobalData::CurrentLevel(),
            .currentLevel = Battle()._currentLevel(),
            .score = score,
            .star = won ? StarsOf(score) : 0};
}

// Runs at the start of a level and again on each PropChange event, so stock, price and the aim
// button follow the player's data.
void UIBattlePanel::UpdateProp() {
    for (size_t i = 0; i < m_PropList.size(); ++i) {
        m_PropList[i]->SetData(kBattleProps[i].id, {this, &UIBattlePanel::ClickPropCallBack});
    }
    UpdateGoldLine();
}

// Derives both the button's picture and the scene's line from the stored flag, so it has to run
// after every change of that flag.
void UIBattlePanel::UpdateGoldLine() {
    const bool gold = GlobalData::UseGoldLine();
    mAim->SetSprite(gold ? "Btn_Glod_p" : "Btn_Glod_n");
    NotifyScene(gold ? SceneEvt::UseGoldLine : SceneEvt::UseNormalLine);
}

void UIBattlePanel::ClickPropCallBack(const std::string& propId) {
    if (GlobalData::PropCount(propId) <= 0) {
        const Record_Prop* row = TableManager::GetProp(propId);
        if (!row) return;
        // Only checks that the price can be met; no coins are taken here. Coins equal to the price
        // are enough: with 100 coins and a price of 100 the prop is still posted to the scene.
        if (GlobalData::Coins() < row->BuyCost) {
            UIManager::OpenUI<UIStorePanel>();
            return AnalyticsThinkingdata::Instance().TrackBuyWithInLevel(true);
        }
    }
    // The search result is used unchecked, so propId must be one of the ids in kBattleProps, which
    // are the ones UpdateProp hands to the buttons.
    const SceneEvt use = std::ranges::find(kBattleProps, propId, &BattleProp::id)->use;
    NotifyScene(use);
    // Taking back a round changes the tally, so the score is drawn again here without waiting for
    // a ScoreChange event.
    if (use == SceneEvt::PropBackRound) OnScoreChange();
}

// Toggles the golden line without using up a prop. With none in stock the flag stays as it was and
// the store opens.
void UIBattlePanel::ClickAimButton() {
    if (GlobalData::PropCount(PropId::GoldenAim) <= 0) return UIManager::OpenUI<UIStorePanel>();
    GlobalData::SetUseGoldLine(!GlobalData::UseGoldLine());
    UpdateGoldLine();
}

void UIBattlePanel::ClickPauseButton() {
    UIManager::OpenUI<UIPausePanel>(m_currentLevel);
}

void UIBattlePanel::OnScoreChange() {
    m_ScoreAni->Play();
    const GameStatistics& tally = Battle().gameStatistics();
    DrawScore(tally._Score(), tally._Brick());
}

void UIBattlePanel::OnGameOver() {
    UIManager::OpenUI<UISubductionPanel>(Outcome(false));
}

void UIBattlePanel::OnGameSucces() {
    // ClearAll and the delayed call can both end up here for one win. The check keeps the second
    // from storing the result and opening the panel again.
    if (UIManager::IsPanelShow<UIPlayResultPanel>()) return;
    // Taken before UpdateLevel, so maxLevel is the value from before this win was stored.
    const ResultData result = Outcome(true);
    GlobalData::UpdateLevel(m_currentLevel, result.star, result.score);
    UIManager::OpenUI<UIPlayResultPanel>(result);
}

void UIBattlePanel::OnDelayGameSucces() {
    DelayCall(kPropWinSeconds, {this, &UIBattlePanel::OnGameSucces});
}

void UIBattlePanel::OnSpeedUp() {
    m_JiaSu->SetActive(true);
    if (mTweenAlpha) mTweenAlpha->Restart();
    DelayCall(kSpeedUpSeconds, {this, &UIBattlePanel::HideSpeedUp});
}

void UIBattlePanel::OnWarning() {
    m_JingGao->Restart();
    SoundManager::Play(kWarningSound);
}

// The prop grid and the m_Drop button take turns: this and ShowRecycle each switch one on and the
// other off.
void UIBattlePanel::ShowProp() {
    m_Grid->GetNode().SetActive(true);
    m_Drop->SetActive(false);
}

void UIBattlePanel::ShowRecycle() {
    m_Grid->GetNode().SetActive(false);
    m_Drop->SetActive(true);
}

void UIBattlePanel::OnRoundBeg() {
    m_TopEff->Restart();
    // Undoes what PropUseResult switched off during the last round.
    for (UIBattlePropItem* button : m_PropList) button->Recover();
}

void UIBattlePanel::PropUseResult(const EvtArgs& args) {
    if (args.empty()) return;
    // Every button gets the id and reacts only if it is its own.
    for (UIBattlePropItem* button : m_PropList) button->DeailUse(args.Get<std::string>(0));
}

}  // namespace vorn
