/*
 * Takes one button's rewarded video from press to outcome. A press shows a video that is ready or
 * waits in `Loading`; after that the events of the observer in `SDKManager` move the state on, and
 * the listener hears of the changes.
 */
#include "ui/widgets/rewarded_video.h"

#include <utility>

#include "sdk/sdk_manager.h"

namespace vorn {

void RewardedVideo::Watch() {
    if (!IsIdle()) return;
    // `exchange` returns the old value, so the handlers are bound at the first press and not
    // again.
    if (!std::exchange(mListening, true)) Listen();
    if (SDKManager::Instance().IsRewardedVideoReady()) {
        Show();
    } else {
        Enter(State::Loading);
    }
}

void RewardedVideo::StopWaiting() {
    if (IsLoading()) Enter(State::Idle);
}

// Every button hears of every video, so each handler first asks whether this one is its own.
void RewardedVideo::Listen() {
    Observer<SDKEvent>& ads = SDKManager::Instance().mObserver;
    ads.BindEvt(SDKEvent::RewardBasedVideoLoaded, {this, &RewardedVideo::OnLoaded});
    ads.BindEvt(SDKEvent::RewardVideoOnAdRewarded, {this, &RewardedVideo::OnRewarded});
    ads.BindEvt(SDKEvent::RewardVideoOnAdClosed, {this, &RewardedVideo::OnClosed});
}

void RewardedVideo::Enter(State state) {
    mState = state;
    mListener.onChange();
}

void RewardedVideo::Show() {
    Enter(State::Showing);
    SDKManager::Instance().ShowRewardedAd(0, 0, 0, 0);
}

void RewardedVideo::OnLoaded() {
    if (!IsLoading()) return;
    if (mWhenLoaded == WhenLoaded::Show) {
        Show();
    } else {
        Enter(State::Idle);
    }
}

void RewardedVideo::OnRewarded() {
    if (mState != State::Showing) return;
    // Set without `Enter`, as neither `IsIdle` nor `IsLoading` changes. A repeated reward event
    // now fails the check above.
    mState = State::Rewarded;
    mListener.onRewarded();
}

void RewardedVideo::OnClosed() {
    if (IsIdle() || IsLoading()) return;
    // Read before `Enter` overwrites the state. Being idle by the time `onClosed` runs, the button
    // can take a new `Watch` from inside it.
    const bool rewarded = mState == State::Rewarded;
    Enter(State::Idle);
    mListener.onClosed(rewarded);
}

}  // namespace vorn
