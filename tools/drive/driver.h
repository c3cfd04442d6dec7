#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/core/input.h"

namespace vorn {

class Renderer;
struct LevelData;

/// A command that could not be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole game without a window, at a fixed 1/60 s a frame, touched as a player would touch it.
/// Points are design units from the top left of the picture. Whatever fails throws `DriveError`.
class Driver {
public:
    struct Button {
        std::string path;
        Vec2 point;
    };

    explicit Driver(const LaunchOptions& options);
    ~Driver();

    void Frames(int count);
    void Seconds(double seconds);
    /// Runs frames until `done`, for at most that much game time, letting real time pass while a server reply is due.
    void RunUntil(const std::function<bool()>& done, double seconds, std::string_view what);
    /// Until that view is shown.
    void Wait(std::string_view view);

    // One step of a touch, and one frame.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    /// The centre of the topmost button whose path ends in `name`.
    static Vec2 PointOf(std::string_view name);
    /// Presses and releases at `PointOf(name)`, whatever lies in front.
    void Tap(std::string_view name);
    /// Into the selected input.
    void Type(std::string text);

    /// From the main menu or a battle: opens the battle view, without the tutorial, and runs until aiming begins.
    void Battle(int level);
    void Battle(LevelData level);
    /// Aims by touch (0 is right, 90 up) and releases.
    void Shoot(float degrees);
    /// Until aiming begins again or the battle is over.
    void Settle();

    /// Grants an award text, such as "1001:200,1003:1".
    void Grant(std::string_view award);
    /// Records the levels from 1 to `last` as won with three stars.
    void Pass(int last);

    void Screenshot(const std::filesystem::path& file);
    /// What is on screen, back to front.
    static std::vector<std::string> Views();
    static std::vector<std::string> Labels();
    static std::vector<Button> Buttons();

private:
    /// `RunUntil` without regard for the server.
    void HurryUntil(const std::function<bool()>& done, double seconds, std::string_view what);
    void Touch(TouchPhase phase, Vec2 point);
    static void LeaveForBattle();
    void OpenBattle(int level);

    Game mGame;
    glm::ivec2 mSize;
    std::unique_ptr<Renderer> mRenderer;
};

}  // namespace vorn
