/*
 * Presents the outcome of a level, reports it to analytics and sends the player on. Show takes the
 * ResultData, draws it, starts the star routine and tracks the result. Later steps read the same
 * mResultData, so it has to be in place before OnStart checks whether a rating is due. OnCreate
 * must have run before Show, as it fixes the duration that TrackResult sends. The three exit
 * buttons end in Leave, which hides the banner, changes the view and then clears the level's
 * analytics.
 */
#include "ui/results/ui_play_result_panel.h"

#include "activities/activity_manager.h"
#include "activities/activity_pig_rank.h"
#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/label.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "gameplay/sound/sound_manager.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "sdk/sdk_manager.h"
#include "ui/battle/ui_battle_panel.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

constexpr char kLossSound[] = "yxw02";
constexpr char kWinSound[] = "yxw03";
constexpr char kStarSound[] = "yxw04";
constexpr float kSecondsBetweenStars = 0.3f;
constexpr float kSecondsBeforeBank = 0.5f;
constexpr float kSecondsBeforeRating = 2;

}  // namespace

VORN_COMPONENT(UIPlayResultPanel);

UIPlayResultPanel* UIPlayResultPanel::instance() {
    return UIManager::GetPanelScript<UIPlayResultPanel>();
}

void UIPlayResultPanel::Read(Fields& fields) {
    fields.Require("m_ContinueButton", m_ContinueButton);
    fields.Require("m_ReturnButton", m_ReturnButton);
    fields.Require("m_HomeButton", m_HomeButton);
    fields.Require("m_Level", m_Level);
    fields.Require("m_Score", m_Score);
    fields.Require("m_Stars", m_Stars);
    fields.Require("m_Succes", m_Succes);
    fields.Require("m_Fail", m_Fail);
    fields.Require("mPigRankIcon", mPigRankIcon);
}

void UIPlayResultPanel::OnCreate() {
    BattleExitView::OnCreate();
    AddButtonEvent(*m_ContinueButton, {this, &UIPlayResultPanel::ClickContinueButton});
    AddButtonEvent(*m_ReturnButton, {this, &UIPlayResultPanel::ClickBackButton});
    AddButtonEvent(*m_HomeButton, {this, &UIPlayResultPanel::ClickHomeButton});
    AddButtonEvent(*mPigRankIcon, {this, [] { UIManager::OpenUI<UICoinBankPanel>(); }});
    mPigRankIcon->SetActive(false);
    // Taken once, when the view is created, so the time spent looking at the result is left out.
    // currentTime must hold a value by then.
    endTime = Time::Now() - *UIBattlePanel::currentTime;

    StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
    clicks.ShowCenterBannerAD(clicks.GetShowBannerNum());
}

void UIPlayResultPanel::Show() {
    // Without a parameter the result already held stays, and is shown and tracked.
    if (const auto* result = Param<ResultData>()) mResultData = *result;
    SoundManager::Play(mResultData.bSuc ? kWinSound : kLossSound);
    Draw();
    UIView::Show();
    StartRoutine(ShowStars(mResultData.star));
    TrackResult();
}

// Offers either one way on or two. With maxLevel 12, a win at level 12 shows the continue button;
// a win at level 7 or a loss at level 12 shows return and home instead. The score label is written
// for a win alone.
void UIPlayResultPanel::Draw() {
    const bool won = mResultData.bSuc;
    m_Succes->SetActive(won);
    m_Fail->SetActive(!won);

    m_Level->SetText(std::to_string(mResultData.currentLevel));
    if (won) m_Score->SetText(std::to_string(mResultData.score));

    const bool goesOn = won && IsNewestLevel();
    m_ContinueButton->SetActive(goesOn);
    m_ReturnButton->SetActive(!goesOn);
    m_HomeButton->SetActive(!goesOn);
}

void UIPlayResultPanel::TrackResult() const {
    AnalyticsThinkingdata& analytics = AnalyticsThinkingdata::Instance();
    analytics.TrackLevelWithState(mResultData.bSuc);
    analytics.TrackLevelWithSquareNum(GameCore::Instance().scene()->gameStatistics()._Brick());
    analytics.TrackLevelWithStar(mResultData.star);
    analytics.TrackLevelWithScore(mResultData.score);
    // Sent in whole seconds: 83.9 becomes 83.
    analytics.TrackLevelWithDuration(static_cast<int>(endTime));
}

// Lights the stars one after another, then brings in the coin bank. The count is capped at
// kMaxStars because m_Stars has a fixed size.
Routine UIPlayResultPanel::ShowStars(int count) {
    auto* bank = ActivityManager::GetActivity<Activity_PigRank>();
    // Asked before the first wait and whether or not the bank is open; the answer is used after
    // the stars.
    const bool bankGained = bank && bank->TakeNewCoins(mResultData.currentLevel);
    for (int i = 0; i < std::min(count, kMaxStars); ++i) {
        SoundManager::Play(kStarSound);
        AddEffect("UIEffect/Eff_Jiesuan", *m_Stars[i]);
        // The last possible star needs no pause after it. With kMaxStars at 3, two stars and three
        // stars both take 0.6 seconds, and one takes 0.3.
        if (i + 1 < kMaxStars) co_await Wait(kSecondsBetweenStars);
    }

    // Without a star the icon stays hidden. CheckOpenPanel is reached when the icon shows and this
    // level also brought the bank new coins.
    const bool showsBank = bank && bank->IsOpen() && count > 0;
    mPigRankIcon->SetActive(showsBank);
    if (!showsBank || !bankGained) co_return;
    co_await Wait(kSecondsBeforeBank);
    bank->CheckOpenPanel(count);
}

// Switches all three star nodes, whatever number was won; the won ones differ by the effect that
// ShowStars put on them.
void UIPlayResultPanel::setStarState(bool shown) {
    for (Node* star : m_Stars) star->SetActive(shown);
}

// A rating is due when the switch is on, the level is the newest, and ShouldRateLevel lists it.
// The server is asked first whether this player has rated already, and OnRateReply goes on from
// there.
void UIPlayResultPanel::OnStart() {
    const auto& levels = GameCore::config().ShouldRateLevel;
    const bool isDue = IsNewestLevel() && std::ranges::find(levels, mResultData.currentLevel) != levels.end();
    if (!FunctionSwitch::RateSwitch || !isDue) return;

    HttpRequestIsRate request;
    request.userId = GlobalData::Instance().UserId;
    request.callback = {this, &UIPlayResultPanel::OnRateReply};
    SendHttpRequest("hadSaveEvluation", request);
}

// Decides by the text of the payload and ignores the success flag. "false" leads to the prompt
// after 2 seconds, "true" is just logged, and anything else, such as an empty reply, does nothing.
void UIPlayResultPanel::OnRateReply(bool, const std::string& payload, int64_t) {
    if (payload == "false") DelayCall(kSecondsBeforeRating, {this, &UIPlayResultPanel::AskForRating});
    if (payload == "true") Log::Error("已经评价过了");
}

void UIPlayResultPanel::AskForRating() {
    setStarState(false);
    UIManager::OpenUI<UISetPanel>(RatingPrompt{{this, [this] { setStarState(true); }}});
}

// The star count is stored before leaving, so that it is in Prefs by the time the main view opens.
void UIPlayResultPanel::ClickContinueButton() {
    Prefs::Instance().SetInt(PlayerKey::LevelPassStar, mResultData.star);
    Leave(kViewId<UIMainPanel>);
}

void UIPlayResultPanel::ClickBackButton() {
    Leave(kViewId<UILevelReviewPanel>, mResultData.currentLevel);
}

void UIPlayResultPanel::ClickHomeButton() {
    // Counted before the menu opens, so that the banner that the menu asks for knows of this click.
    if (IsNewestLevel()) return Leave(kViewId<UIMainPanel>, {}, true);
    // A level below the furthest one is stored as the selected level before the main view is
    // opened with the map as its parameter.
    Prefs::Instance().SetInt(PlayerKey::SelectLevel, mResultData.currentLevel);
    Leave(kViewId<UIMainPanel>, ePanelType::Map, true);
}

void UIPlayResultPanel::Leave(std::string_view next, std::any param, bool countFirst) const {
    SDKManager::Instance().HideBannerAd();
    LeaveFor(mResultData.currentLevel, next, std::move(param), countFirst);
    AnalyticsThinkingdata& analytics = AnalyticsThinkingdata::Instance();
    analytics.ClearLevelDicAndTract();
    analytics.ClearPropDic();
}

}  // namespace vorn
