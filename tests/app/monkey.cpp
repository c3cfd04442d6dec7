/*
 * Plays the game with random gestures and writes down what goes wrong as text, so that one fault
 * does not end the run. Play repeats Step, which draws a gesture; gestures move the game mainly
 * through Touch and Run, and both count frames and call Check, so faults are looked for between
 * the phases of a touch too. Check also follows the top view, and the touches spent on it decide
 * when Step turns from random play to Escape. A restart changes the driver behind mDriver and
 * clears what was tracked of the old game, while faults, views seen and the frame count carry on.
 */
#include "app/monkey.h"

#include <fmt/core.h>

#include <array>

#include "data/player/global_data.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/ui_input.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

/// What a player may stay on for as long as they like.
bool IsHome(const std::string& view) {
    // An empty name counts as home, so touches made before the first view is known, or just after
    // a restart, do not bring Escape nearer.
    return view.empty() || view == "UIMainPanel" || view == "UIBattlePanel" || view == "UIFakeHandPanel";
}

std::string TopView() {
    const std::vector<std::string> views = Driver::Views();
    return views.empty() ? "" : views.back();
}

bool IsNotice(const Tappable& tappable) {
    return tappable.node->Path().starts_with("Notices/");
}

std::vector<Tappable> UncoveredTappables() {
    std::vector<Tappable> found = VisibleTappables();
    std::erase_if(found, [](const Tappable& tappable) { return tappable.covered; });
    return found;
}

// Awkward input on purpose: blanks, a number too large for 64 bits, characters outside ASCII,
// format specifiers, and bytes that are not valid UTF-8.
constexpr std::array kTexts{"a",       "Vorn",     "  ",    "9999999999999999999999",
                            "球球球",  "🦊🦊", "\t\n",  "'; DROP TABLE x;--",
                            "%s%n%x",  "\xff\xfe", "ÄÖÜ ß", "\u200b",
                            "VIP2024", "gift"};

}  // namespace

// The first game is started here. mRelaunch must stay declared before mDriver in the class,
// because members are initialised in that order and mDriver calls it.
Monkey::Monkey(uint64_t seed, Relaunch relaunch)
    : mRandom(seed), mRelaunch(std::move(relaunch)), mDriver(&mRelaunch()) {}

void Monkey::Play(int64_t frames) {
    const int64_t end = mFrames + frames;
    while (mFrames < end) Step();
}

void Monkey::Step() {
    try {
        if (mTouchesOnTop > kTouchesToLeave) return Escape();
        // The bounds add up, so each branch's share is its bound less the one before: 45% tap a
        // control, 12% tap anywhere, 0.2% turn the clock, 0.02% restart. A roll of 75.1 turns the
        // clock; from 75.22 on it is a pause.
        const float roll = mRandom.Range(0, 100);
        if (roll < 45) {
            TapControl();
        } else if (roll < 57) {
            TapAnywhere();
        } else if (roll < 70) {
            Drag();
        } else if (roll < 74) {
            TypeSomething();
        } else if (roll < 75) {
            SecondFinger();
        } else if (roll < 75.2f) {
            TurnTheClock();
        } else if (roll < 75.22f) {
            StartAgain();
        } else {
            Pause();
        }
    } catch (const DriveError&) {
        // The player declined what the game cannot go on without, and it quit.
        if (!Device::Instance().quitRequested) throw;
        StartAgain();
    }
}

void Monkey::TapControl(std::string_view within) {
    std::vector<Tappable> controls = UncoveredTappables();
    // Notices pass the filter although they lie outside the view's path, since one may have to be
    // tapped away first.
    std::erase_if(controls, [&](const Tappable& tappable) {
        return !within.empty() && tappable.node->Path().find(within) == std::string::npos && !IsNotice(tappable);
    });
    if (controls.empty()) return Pause();
    const Vec2 centre = controls[mRandom.Below(static_cast<int>(controls.size()))].centre;
    // Centres are measured from the middle of the picture with y upwards, touches from its top
    // left corner with y downwards. A centre 100 above the middle thus gives y = half the height -
    // 100.
    const Vec2 point{centre.x + kDesignSize.x / 2, kDesignSize.y / 2 - centre.y};
    Touch(&Driver::Down, point.x, point.y);
    Touch(&Driver::Up, point.x, point.y);
}

/// The monkey has wandered long on one screen. Now it taps only that screen's own controls, which must lead out.
void Monkey::Escape() {
    // A copy, because Check changes mTopView while the taps below run. The slashes on both sides
    // keep a view with a longer name from matching.
    const std::string stuck = mTopView;
    const std::string within = "/" + stuck + "/";
    for (size_t tap = 0; tap < kTapsToEscape; ++tap) {
        TapControl(within);
        Run(mRandom.Between(1, 30));
        if (mTopView != stuck) return;
    }
    std::string controls;
    for (const Tappable& tappable : UncoveredTappables()) controls += " " + tappable.node->Path();
    Fault(fmt::format("no way out of {} in {} taps; on screen:{}", stuck, kTapsToEscape, controls));
    // The restart also clears mTouchesOnTop; otherwise the next Step would go straight back to
    // Escape.
    StartAgain();
}

void Monkey::TapAnywhere() {
    // A little beyond the picture too, as a window's edge allows.
    const float x = mRandom.Range(-40, kDesignSize.x + 40), y = mRandom.Range(-40, kDesignSize.y + 40);
    Touch(&Driver::Down, x, y);
    Run(mRandom.Chance(0.2f) ? mRandom.Between(1, 90) : 0);
    Touch(&Driver::Up, x, y);
}

void Monkey::Drag() {
    float x = mRandom.Range(0, kDesignSize.x), y = mRandom.Range(0, kDesignSize.y);
    Touch(&Driver::Down, x, y);
    for (int moves = mRandom.Between(1, 30); moves > 0; --moves) {
        x += mRandom.Range(-120, 120);
        y += mRandom.Range(-120, 120);
        Touch(&Driver::Move, x, y);
    }
    Touch(&Driver::Up, x, y);
}

void Monkey::TypeSomething() {
    const Node* selected = UiInput::Instance().Selected();
    if (!selected || !selected->Get<TextInput>()) return TapControl();
    if (mRandom.Chance(0.2f)) {
        // Of the keys, 60% are Backspace; the other 40% are split evenly, 20% Enter and 20%
        // Escape.
        const Key key = mRandom.Chance(0.6f) ? Key::Backspace : (mRandom.Chance(0.5f) ? Key::Enter : Key::Escape);
        Input::Instance().FeedKey(key, true);
        Run(1);
        Input::Instance().FeedKey(key, false);
    } else {
        mDriver->Type(kTexts[mRandom.Below(kTexts.size())]);
        // Type goes through neither Run nor Touch, so its frame is counted by hand.
        ++mFrames;
    }
    Run(1);
}

void Monkey::Pause() {
    Run(mRandom.Chance(0.1f) ? mRandom.Between(60, 900) : mRandom.Between(1, 40));
}

/// A second finger comes down and goes up while the first stays.
void Monkey::SecondFinger() {
    const float x = mRandom.Range(0, kDesignSize.x), y = mRandom.Range(0, kDesignSize.y);
    Touch(&Driver::Down, x, y);
    // The second finger is fed to Input directly, which takes screen coordinates, so the point is
    // converted first.
    const Vec2 other = Device::Instance().DesignToScreen({mRandom.Range(-500, 500), mRandom.Range(-900, 900)});
    Input::Instance().FeedTouch(1, TouchPhase::Began, other);
    Run(mRandom.Between(1, 10));
    Input::Instance().FeedTouch(1, TouchPhase::Ended, other);
    Run(1);
    Touch(&Driver::Up, x, y);
}

/// Players set their clocks by hand, both ways, to get at the daily gifts.
void Monkey::TurnTheClock() {
    constexpr int64_t kDay = 86'400'000;
    Time::SetUnixMs(Time::UnixMs() + mRandom.Between(-2, 3) * kDay + mRandom.Between(0, 1000));
    Run(1);
}

/// Quits as the window's close would, and starts on the same profile: the record must come back as it was.
void Monkey::StartAgain() {
    // Record and quit flag are read before the relaunch, which replaces the game they describe.
    const std::string before = GlobalData::_GameRecord().ToJson();
    const bool quit = Device::Instance().quitRequested;
    mDriver = &mRelaunch();
    ++mRestarts;
    mTopView.clear();
    mTouchesOnTop = mErrorsSeen = 0;
    mBareSeconds = 0;
    // Consent, when it is asked for, stands before the main menu.
    try {
        mDriver->Wait("UIMainPanel");
    } catch (const DriveError&) {
        return;
    }
    // The comparison is skipped for a game that had quit by itself, and, by the return above, for
    // one that does not reach the main menu.
    if (!quit && GlobalData::_GameRecord().ToJson() != before) {
        Fault("the record changed over a restart: " + before + " became " + GlobalData::_GameRecord().ToJson());
    }
}

void Monkey::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        mDriver->Frames(1);
        ++mFrames;
        Check();
    }
}

void Monkey::Touch(void (Driver::*phase)(Vec2), float x, float y) {
    (mDriver->*phase)({x, y});
    ++mFrames;
    // Phases are counted, not gestures: a tap is two, so the limit of 300 is passed after about
    // 150 taps.
    if (!IsHome(mTopView)) ++mTouchesOnTop;
    Check();
}

void Monkey::Check() {
    const GameRecord& record = GlobalData::_GameRecord();
    if (record.coin < 0) Fault(fmt::format("{} coins", record.coin));
    for (const PropItem& prop : record.propData) {
        if (prop.ownNum < 0) Fault(fmt::format("{} of prop {}", prop.ownNum, prop.propId));
    }
    const std::vector<std::string> errors = Log::Errors();
    // The log is read whole each time; mErrorsSeen marks how far it was reported, so with two seen
    // and three logged only the third is added.
    for (size_t i = mErrorsSeen; i < errors.size(); ++i) Fault("logged: " + errors[i]);
    mErrorsSeen = errors.size();

    if (const std::string top = TopView(); top != mTopView) {
        mTopView = top;
        mTouchesOnTop = 0;
        mViewsSeen.insert(top);
    }
    mBareSeconds = UncoveredTappables().empty() ? mBareSeconds + Engine::kFrameSeconds : 0;
    if (mBareSeconds > kSecondsWithoutControls) {
        Fault(fmt::format("nothing to tap on {} for {} s", mTopView, kSecondsWithoutControls));
        // Starting from zero again means that a screen that stays bare is reported once a minute,
        // not in every frame.
        mBareSeconds = 0;
    }
}

void Monkey::Fault(const std::string& what) {
    constexpr size_t kMostFaults = 50;
    // The first faults are kept and later ones dropped, as a lasting one, such as a negative
    // count, comes back with every Check.
    if (mFaults.size() < kMostFaults) mFaults.push_back(fmt::format("frame {}: {}", mFrames, what));
}

}  // namespace vorn
