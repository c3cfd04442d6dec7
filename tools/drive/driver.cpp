/*
 * Drives the game as a player would, by feeding touches and text and running frames for the game
 * to react. Callers count points from the top left with y downwards; they are converted to centred
 * coordinates with y upwards before use. Waiting means running frames until a condition holds, and
 * throwing DriveError when the time limit passes first. A battle starts in a fixed order: check
 * the request, leave the present battle and hide the views, settle which level data applies, then
 * open the battle panel and wait until it is ready.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "data/levels/level_data_manager.h"
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/ui_input.h"
#include "framework/helpers/helper.h"
#include "gameplay/battle_status.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "server/network_manager.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

// The size of screenshots when the launch options give none.
constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr double kWaitSeconds = 30;
constexpr double kSettleSeconds = 120;

// The top left corner (0, 0) becomes (-width/2, height/2), and the middle of the screen becomes
// (0, 0). ToTopLeft is the exact reverse.
Vec2 FromTopLeft(Vec2 point) {
    return {point.x - kDesignSize.x / 2, kDesignSize.y / 2 - point.y};
}

Vec2 ToTopLeft(Vec2 point) {
    return {point.x + kDesignSize.x / 2, kDesignSize.y / 2 - point.y};
}

/// Views are known by their own names, so a path starts below the root that they all share.
std::string ShortPath(const Node& node) {
    // "UIRoot/Shop/Buy" is shortened to "Shop/Buy"; a path that begins otherwise is kept whole.
    constexpr std::string_view kRoot = "UIRoot/";
    const std::string path = node.Path();
    return path.starts_with(kRoot) ? path.substr(kRoot.size()) : path;
}

/// A prop can win the level while the state is still that of aiming; the result then follows by itself.
bool IsSettled() {
    // No battle counts as settled too, so waiting outside one ends at once.
    const auto battle = BattleStatus::Current();
    if (!battle || UIManager::IsPanelShow<UIPlayResultPanel>()) return true;
    return battle->state == "AimState" && !GameCore::Instance().scene()->IsAllCellDie();
}

}  // namespace

Driver::Driver(const LaunchOptions& options) : mGame(options), mSize(options.size.value_or(kDefaultSize)) {
    Time::SetUnixMs(Time::UnixMs());
}

// Defined here, where the renderer's header is included, because destroying the held Renderer
// needs its full type.
Driver::~Driver() = default;

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Asked before each frame, so a quit during the last frame of a call is reported by the
        // next call that runs one.
        if (Device::Instance().quitRequested) throw DriveError("the game has quit");
        mGame.RunFrame();
    }
}

void Driver::Seconds(double seconds) {
    // Rounds to the nearest whole frame; less than half a frame runs none.
    Frames(static_cast<int>(std::lround(seconds / Engine::kFrameSeconds)));
}

void Driver::RunUntil(const std::function<bool()>& done, double seconds, std::string_view what) {
    // Frames can run far faster than real time, but a reply from the network cannot be hurried.
    // While one is due, this sleeps for a frame's length before each frame, so that the limit is
    // not used up in a burst. HurryUntil alone does not sleep.
    const auto doneOrPause = [&done] {
        if (done()) return true;
        if (NetworkManager::Instance().IsReplyDue()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Engine::kFrameSeconds));
        }
        return false;
    };
    HurryUntil(doneOrPause, seconds, what);
}

void Driver::HurryUntil(const std::function<bool()>& done, double seconds, std::string_view what) {
    const double deadline = Time::Now() + seconds;
    // The condition is asked before the deadline, so one that already holds costs no frame, and
    // one that comes true just at the limit still counts.
    while (!done()) {
        if (Time::Now() >= deadline) throw DriveError(fmt::format("waited {} s in vain for {}", seconds, what));
        Frames(1);
    }
}

void Driver::Wait(std::string_view view) {
    RunUntil([view] { return UIManager::IsPanelShow(view); }, kWaitSeconds, view);
}

void Driver::Touch(TouchPhase phase, Vec2 point) {
    Input::Instance().FeedTouch(0, phase, Device::Instance().DesignToScreen(FromTopLeft(point)));
    // Running a frame here keeps a press and its release in separate frames.
    Frames(1);
}

void Driver::Down(Vec2 point) {
    Touch(TouchPhase::Began, point);
}

void Driver::Move(Vec2 point) {
    Touch(TouchPhase::Moved, point);
}

void Driver::Up(Vec2 point) {
    Touch(TouchPhase::Ended, point);
}

Vec2 Driver::PointOf(std::string_view name) {
    const std::vector<Button> buttons = Buttons();
    // The slash on both sides makes whole parts of the path match: "Play" finds "Menu/Play" but
    // not "Menu/Replay", and a full path matches too. The search runs from the back, so the last
    // of several matches is taken.
    const std::string ending = fmt::format("/{}", name);
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(),
                                    [&](const Button& button) { return ("/" + button.path).ends_with(ending); });
    if (found == buttons.rend()) throw DriveError(fmt::format("no button \"{}\" on screen", name));
    return found->point;
}

void Driver::Tap(std::string_view name) {
    // Looked up once, so the release lands where the press did even if the press moves or hides
    // the button.
    const Vec2 point = PointOf(name);
    Down(point);
    Up(point);
}

void Driver::Type(std::string text) {
    const Node* selected = UiInput::Instance().Selected();
    if (!selected || !selected->Get<TextInput>()) throw DriveError("no input is selected");
    Input::Instance().FeedText(std::move(text));
    Frames(1);
}

void Driver::Battle(int level) {
    // Checked before anything is left or hidden, so a wrong number does not disturb the present
    // game.
    if (!LevelDataManager::ReadLevelFile(LevelDataManager::GetFullPath(level))) {
        throw DriveError(fmt::format("there is no level {}", level));
    }
    LeaveForBattle();
    // Drops the data that the other overload may have set for an earlier battle.
    LevelDataManager::Instance().ForgetLevelData();
    OpenBattle(level);
}

void Driver::Battle(LevelData level) {
    // Read now, because `level` has been moved from by the time the battle opens.
    const int number = level.mLevel;
    if (number < 1) throw DriveError("mLevel must be 1 or more");
    LeaveForBattle();
    LevelDataManager::Instance().SetLevelData(std::move(level));
    OpenBattle(number);
}

void Driver::LeaveForBattle() {
    // Both checks come before the first change, so a refusal leaves the views and the battle as
    // they were.
    if (!UIManager::IsPanelShow<UIMainPanel>() && !UIManager::IsPanelShow<UIBattlePanel>()) {
        throw DriveError("a battle starts from the main menu or from another battle");
    }
    if (!GameCore::Instance().scene()) throw DriveError("the battle's scene could not be loaded");
    GameCore::Instance().scene()->Notify(SceneEvt::LeaveGame);
    UIManager::HideAllUI(true);
}

void Driver::OpenBattle(int level) {
    UIManager::OpenUI<UIBattlePanel>(level);
    Settle();
}

void Driver::Shoot(float degrees) {
    if (!BattleStatus::Current()) throw DriveError("there is no battle");
    // A touch counts only on the board, and the launch point may be close to a wall.
    const GameScene& scene = *GameCore::Instance().scene();
    const Vec2 direction = Helper::Angle2Vec(degrees);
    // Halves the reach until the point fits, for instance from 360 to 180 to 90. The test looks
    // one unit further than the touch will go, which keeps the touch off the very edge. The
    // direction stays the same.
    float reach = kDesignSize.x / 2;
    while (reach > 1 && !scene.board().bound().Contains(scene.bulletStartPos() + direction * (reach + 1))) reach /= 2;

    const Vec2 point = ToTopLeft(scene.bulletStartPos() + direction * reach);
    Down(point);
    Up(point);
}

void Driver::Settle() {
    HurryUntil(IsSettled, kSettleSeconds, "the battle to settle");
}

void Driver::Grant(std::string_view award) {
    CommonTools::DispenseAward(award, true);
    Frames(1);
}

void Driver::Pass(int last) {
    // Records the levels in order from 1; with 0 nothing is recorded and just the frame runs.
    for (int level = 1; level <= last; ++level) GlobalData::UpdateLevel(level, 3, 0);
    Frames(1);
}

void Driver::Screenshot(const std::filesystem::path& file) {
    // Made for the first screenshot and kept for later ones, so a run without any does without a
    // renderer. No frame is run, so the picture shows the game as it stands.
    if (!mRenderer) mRenderer = std::make_unique<Renderer>();
    mRenderer->Draw(mSize).SavePng(file);
}

std::vector<std::string> Driver::Views() {
    std::vector<std::string> names;
    for (const UIView* view : UIManager::VisibleViews()) names.push_back(view->UIName());
    return names;
}

std::vector<std::string> Driver::Labels() {
    std::vector<std::string> texts;
    for (const Label* label : VisibleLabels()) texts.push_back(label->Text());
    return texts;
}

std::vector<Driver::Button> Driver::Buttons() {
    std::vector<Button> buttons;
    for (const Tappable& tappable : VisibleTappables()) {
        // Given in the form that callers use, so a path can go straight to Tap and a point to
        // Down.
        buttons.push_back({ShortPath(*tappable.node), ToTopLeft(tappable.centre)});
    }
    return buttons;
}

}  // namespace vorn
