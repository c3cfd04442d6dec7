#pragma once
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "server/network_manager.h"
#include "support/temp_folder.h"
#include "ui/core/ui_manager.h"

namespace vorn {

/// A whole game on a profile of its own, played through the driver. It fails when the game logs an error,
/// unless the test has taken that with `TakeErrors`.
class GameTest : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Starts the game, or starts it again on the same profile. `settings` is the text of a --config file.
    void Launch(std::string_view settings = "{}", StartScene scene = StartScene::Game) {
        Quit();
        mDriver.emplace(LaunchOptions{.config = {mFolder.Write("settings.json", settings)},
                                      .profile = mFolder.Path() / "profile",
                                      .scene = scene});
    }

    /// The same, on to a home page that takes taps.
    void LaunchToHome(std::string_view settings = "{}") {
        Launch(settings);
        mDriver->Wait("UIMainPanel");
        mDriver->Seconds(1.5);
    }

    void Quit() {
        if (!mDriver) return;
        mDriver.reset();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        mErrorsTaken = 0;
    }

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors = Log::Errors();
        errors.erase(errors.begin(), errors.begin() + static_cast<ptrdiff_t>(mErrorsTaken));
        mErrorsTaken += errors.size();
        return errors;
    }

    /// Taps, and gives whatever opens or slides the time to come to rest.
    void Tap(std::string_view button) {
        mDriver->Tap(button);
        mDriver->Seconds(0.4);
    }

    /// Until the server has answered all that was sent or saved.
    void AwaitServer() {
        mDriver->Frames(2);
        mDriver->RunUntil([] { return !NetworkManager::Instance().IsReplyDue(); }, 30, "the server");
    }

    /// Clears the main menu of what opens by itself after a login.
    void SkipPopUps() {
        // Twice: the sign-in view that the login brings up then asks for its reward.
        for (int round = 0; round < 2; ++round) {
            AwaitServer();
            mDriver->Seconds(4);
        }
        while (Driver::Views().size() > 1) UIManager::HideUI(TopView(), true);
    }

    static std::string TopView() { return Driver::Views().empty() ? "" : Driver::Views().back(); }

    TempFolder mFolder;
    std::optional<Driver> mDriver;

private:
    size_t mErrorsTaken = 0;
};

}  // namespace vorn
