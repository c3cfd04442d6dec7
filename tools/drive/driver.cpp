#include "drive/driver.h"

#include <chrono>
#include <thread>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/ui_input.h"
#include "server/network_manager.h"

namespace vorn {
namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};

Vec2 FromTopLeft(Vec2 point) {
    return {point.x - kDesignSize.x / 2, kDesignSize.y / 2 - point.y};
}

Vec2 ToTopLeft(Vec2 point) {
    return {point.x + kDesignSize.x / 2, kDesignSize.y / 2 - point.y};
}

/// Views are known by their own names, so a path starts below the root that they all share.
std::string ShortPath(const Node& node) {
    constexpr std::string_view kRoot = "UIRoot/";
    const std::string path = node.Path();
    return path.starts_with(kRoot) ? path.substr(kRoot.size()) : path;
}

}  // namespace

Driver::Driver(const LaunchOptions& options) : mGame(options), mSize(options.size.value_or(kDefaultSize)) {
    Time::SetUnixMs(Time::UnixMs());
}

Driver::~Driver() = default;

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (Device::Instance().quitRequested) throw DriveError("the game has quit");
        mGame.RunFrame();
    }
}

void Driver::Seconds(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / Engine::kFrameSeconds)));
}

void Driver::RunUntil(const std::function<bool()>& done, double seconds, std::string_view what) {
    const double deadline = Time::Now() + seconds;
    while (!done()) {
        if (Time::Now() >= deadline) throw DriveError(fmt::format("waited {} s in vain for {}", seconds, what));
        Frames(1);
    }
}

void Driver::Await(const std::function<bool()>& done, std::string_view what) {
    constexpr double kPatience = 30;
    const auto doneOrPause = [&] {
        if (done()) return true;
        if (NetworkManager::Instance().IsReplyDue()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Engine::kFrameSeconds));
        }
        return false;
    };
    RunUntil(doneOrPause, kPatience, what);
}

void Driver::Touch(TouchPhase phase, Vec2 point) {
    Input::Instance().FeedTouch(0, phase, Device::Instance().DesignToScreen(FromTopLeft(point)));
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

void Driver::Tap(std::string_view name) {
    const std::vector<Button> buttons = Buttons();
    const std::string ending = fmt::format("/{}", name);
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(),
                                    [&](const Button& button) { return ("/" + button.path).ends_with(ending); });
    if (found == buttons.rend()) throw DriveError(fmt::format("no button \"{}\" on screen", name));
    Down(found->point);
    Up(found->point);
}

void Driver::Type(std::string text) {
    const Node* selected = UiInput::Instance().Selected();
    if (!selected || !selected->Get<TextInput>()) throw DriveError("no input is selected");
    Input::Instance().FeedText(std::move(text));
    Frames(1);
}

void Driver::Grant(std::string_view award) {
    CommonTools::DispenseAward(award, true);
    Frames(1);
}

void Driver::Pass(int last) {
    for (int level = 1; level <= last; ++level) GlobalData::UpdateLevel(level, 3, 0);
    Frames(1);
}

void Driver::Screenshot(const std::filesystem::path& file) {
    if (!mRenderer) mRenderer = std::make_unique<Renderer>();
    mRenderer->Draw(mSize).SavePng(file);
}

std::vector<std::string> Driver::Labels() {
    std::vector<std::string> texts;
    for (const Label* label : VisibleLabels()) texts.push_back(label->Text());
    return texts;
}

std::vector<Driver::Button> Driver::Buttons() {
    std::vector<Button> buttons;
    for (const Tappable& tappable : VisibleTappables()) {
        buttons.push_back({ShortPath(*tappable.node), ToTopLeft(tappable.centre)});
    }
    return buttons;
}

}  // namespace vorn
