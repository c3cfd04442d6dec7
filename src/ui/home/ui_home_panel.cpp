/*
 * Runs the menu's home page: its buttons, the sign-in point, the activity icons and the moment
 * when the pop-up queue may open. `OnCreate` locks the page, and `UnLock` lifts the lock after a
 * delay and opens the queue. `Refresh` either redraws the star chest or starts the flight of stars
 * left by a won level. `Update` keeps the icon columns at the screen's edges and the icons' times
 * current.
 */
#include "ui/home/ui_home_panel.h"

#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/rules/common_tools.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/progress_bar.h"
#include "framework/config/game_config.h"
#include "ui/activities/activity_icon.h"
#include "ui/core/ui_manager.h"
#include "ui/menu/ui_main_panel.h"
#include "ui/sign/sign_book.h"

namespace vorn {
namespace {

constexpr float kLockSeconds = 1;
constexpr double kTickSeconds = 1;

}  // namespace

VORN_COMPONENT(UIHomePanel);

void UIHomePanel::Read(Fields& fields) {
    fields.Require("m_StartButton", m_StartButton);
    fields.Require("m_Level", m_Level);
    fields.Require("m_SignButton", m_SignButton);
    fields.Require("mRedPoint", mRedPoint);
    fields.Require("mGm", mGm);
    fields.Require("m_StarReward", m_StarReward);
    fields.Require("m_StarButton", m_StarButton);
    fields.Require("mChestShake", mChestShake);
    fields.Require("m_progress", m_progress);
    fields.Require("m_progressBar", m_progressBar);
    fields.Require("m_Stars", m_Stars);
    fields.Require("mTopRight", mTopRight);
    fields.Require("mTopLeft", mTopLeft);
    fields.Require("mLeftTable", mLeftTable);
    fields.Require("mRightTable", mRightTable);
}

void UIHomePanel::OnCreate() {
    // Locked before anything else, so that views registered during the set-up wait in the queue.
    Lock();
    AddButtonEvent(*m_StartButton, {this, &UIHomePanel::ClickStartButton});
    AddButtonEvent(*m_SignButton, {this, &UIHomePanel::ClickSignButton});
    AddButtonEvent(*m_StarButton, {this, &UIHomePanel::ClickStarButton});
    AddButtonEvent(*mGm, {this, &UIHomePanel::ClickGmButton});
    mGm->SetActive(GameConfig::Instance().developer);
    ShowLevel(GlobalData::CurrentLevel());

    AddMessageListener(DataEvt::SignState, {this, &UIHomePanel::UpdateSignRedpoint});
    for (const DataEvt evt : {DataEvt::ActivityOpen, DataEvt::ActivityClose, DataEvt::ActivityChange}) {
        AddMessageListener(evt, {this, &UIHomePanel::OnActivityStateChange});
    }
    UpdateSignRedpoint();
    // The icons must be collected before the first activity update, which walks `mIcons`.
    CollectIcons();
    PlaceColumns();
    DelayCall(kLockSeconds, {this, &UIHomePanel::UnLock});
}

void UIHomePanel::OnStart() {
    AddEffectAsync("UIEffect/Eff_GLINTOR", GetNode());
}

void UIHomePanel::Refresh() {
    // A refresh during a flight would hide the flying stars; the flight draws the final figures
    // itself.
    if (mFlight.IsRunning()) return;
    for (Node* star : m_Stars) star->SetActive(false);
    // Capped at the stars the page has: 5 stored with 3 nodes gives 3, which keeps the indexing in
    // `FlyStars` in range.
    const int starNum = std::min(Prefs::Instance().GetInt(PlayerKey::LevelPassStar), static_cast<int>(m_Stars.size()));
    if (starNum <= 0) return UpdateStarReward();
    // Cleared before the flight starts, so that the same stars do not fly again on the next
    // refresh.
    Prefs::Instance().SetInt(PlayerKey::LevelPassStar, 0);
    mFlight = StartRoutine(FlyStars(starNum));
}

void UIHomePanel::Update() {
    // Done every frame, so the columns follow a change of screen width.
    PlaceColumns();
    // The icons' times are updated about once a second, not every frame.
    if (Time::Real() - mLastCall < kTickSeconds) return;
    mLastCall = Time::Real();
    for (ActivityIcon* icon : mIcons) icon->UpdateTime();
}

void UIHomePanel::UnLock() {
    *bLock = false;
    // The lock has to be off by now, as `PopPanel` returns at once while it is set.
    PopPanel();
}

void UIHomePanel::ClickStartButton() {
    if (!*bLock) UIManager::OpenUI<UILevelReviewPanel>(GlobalData::CurrentLevel());
}

void UIHomePanel::ClickSignButton() {
    if (!*bLock) UIManager::OpenUI<UISignPanel>();
}

void UIHomePanel::ClickGmButton() {
    UIManager::OpenUI<UIGMPanel>();
}

void UIHomePanel::ShowLevel(int level) {
    m_Level->SetText(CommonTools::FormatLan("UI_Home_Button2", {std::to_string(level)}));
}

void UIHomePanel::ShowProgress() {
    ShowLevel(GlobalData::CurrentLevel());
    UpdateStarReward();
}

void UIHomePanel::UpdateSignRedpoint() {
    const std::optional<SignProgress> progress = SignBook::Progress();
    // The point also shows when there is no progress to read, not only when days are waiting to be
    // signed.
    mRedPoint->SetActive(!progress || progress->cansignDay > 0);
}

void UIHomePanel::CollectIcons() {
    for (Node* column : {mTopRight, mTopLeft}) {
        for (ActivityIcon* icon : column->GetAllInChildren<ActivityIcon>()) {
            icon->Init();
            mIcons.push_back(icon);
        }
    }
    OnActivityStateChange();
}

void UIHomePanel::OnActivityStateChange() {
    for (ActivityIcon* icon : mIcons) icon->UpdateState();
    // The tables are laid out only after every icon has updated its state.
    mLeftTable->Reposition();
    mRightTable->Reposition();
}

void UIHomePanel::PlaceColumns() {
    // Positions count from the middle of the screen: a width of 1080 puts the columns at x 540 and
    // -540.
    const int edge = *UIMainPanel::screenWidth / 2;
    mTopRight->SetPosition({edge, mTopRight->Position().y});
    mTopLeft->SetPosition({-edge, mTopRight->Position().y});
}

}  // namespace vorn
