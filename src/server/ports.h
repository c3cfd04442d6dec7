#pragma once
#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/singleton.h"
#include "server/requests/pending_requests.h"

namespace vorn {

/// What the session needs from the floors above. The application connects these; until then they do nothing.
class ServerPorts : public Singleton<ServerPorts> {
public:
    struct Screens {
        /// Lets the start logo go, which in turn calls `NetworkManager::BeginLogin`.
        std::function<void()> hideLogo = [] {};
        std::function<void()> openWait = [] {};
        std::function<void()> destroyWait = [] {};
        /// A dialog with one button. The text is already in the player's language.
        std::function<void(const std::string& text, Callback<> onConfirm)> confirm = [](auto&, auto) {};
        std::function<void()> openMainMenu = [] {};
        std::function<void()> destroyAllViews = [] {};
        /// Puts the sign-in view into the home page's pop-up queue: once, with weight 1.
        std::function<void()> queueSignIn = [] {};
    } screens;

    /// Answers that pay, at whatever start they arrive. Each pays once: when it first arrives.
    struct Answers {
        /// "doSign": grants the day of the request's `signIndex` and shows it.
        std::function<void(const PendingAnswer&)> sign = [](const PendingAnswer&) {};
        /// "activityCode": grants what an accepted code gives, and shows it unless the screen that asked does.
        std::function<void(const PendingAnswer&)> giftCode = [](const PendingAnswer&) {};
    } answers;

    struct Activities {
        /// The server's user data or its activity list has arrived.
        std::function<void()> dataChange = [] {};
    } activities;
};

}  // namespace vorn
