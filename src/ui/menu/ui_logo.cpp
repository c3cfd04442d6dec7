/*
 * Counts the time the logo has been up and, once HideLogo has released it and mDelay has passed,
 * starts the fade and the login together. A release that comes early is remembered in mCanHide.
 */
#include "ui/menu/ui_logo.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/helpers/helper.h"
#include "server/network_manager.h"

namespace vorn {

VORN_COMPONENT(UILogo);

void UILogo::Create() {
    Helper::InstancePrefab("UI/UIPrefab/UILogo");
}

void UILogo::HideLogo() {
    if (UILogo* logo = Instance->Get()) logo->mCanHide = true;
}

void UILogo::Read(Fields& fields) {
    fields.Require("mLogo", mLogo);
    fields.Require("mDelay", mDelay);
    fields.Require("mHideDelay", mHideDelay);
}

void UILogo::Update() {
    // Its first update follows the frame that first drew it.
    if (!std::exchange(mSeen, true)) Log::Info("The logo is up");
    const bool wasHeld = mTimeDif < mDelay;
    mTimeDif += Time::Delta();
    if (wasHeld && mTimeDif >= mDelay) Log::Info("The logo's hold has ended");
    if (!mCanHide || mTimeDif < mDelay) return;
    // Updates can go on during the fade, so the flag is cleared to start fade and login only once.
    mCanHide = false;
    Tween::Alpha(*mLogo, 0, mHideDelay, {.done = {this, &UILogo::ReailHide}});
    NetworkManager::Instance().BeginLogin();
}

}  // namespace vorn
