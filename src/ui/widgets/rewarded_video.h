#pragma once
#include "engine/core/callback.h"

namespace vorn {

/// What lies behind a "watch a video" button: it shows the video, or waits for one to load, and reports the outcome.
/// Keep it as a member; it stops listening when it is destroyed.
class RewardedVideo : public Trackable {
public:
    /// What becomes of a press that had to wait, once the video is there.
    enum class WhenLoaded { Show, OfferAgain };

    struct Listener {
        /// `IsLoading` or `IsIdle` has changed: time to redraw the button.
        Callback<> onChange;
        /// At most once a video, while it is still on screen.
        Callback<> onRewarded;
        /// Told whether the video paid.
        Callback<bool> onClosed;
    };

    RewardedVideo(WhenLoaded whenLoaded, Listener listener) : mWhenLoaded(whenLoaded), mListener(std::move(listener)) {}

    /// The press. Ignored unless idle.
    void Watch();
    /// Gives up a video that has not loaded yet.
    void StopWaiting();

    bool IsIdle() const { return mState == State::Idle; }
    bool IsLoading() const { return mState == State::Loading; }

private:
    enum class State { Idle, Loading, Showing, Rewarded };

    void Listen();
    void Enter(State state);
    void Show();
    void OnLoaded();
    void OnRewarded();
    void OnClosed();

    WhenLoaded mWhenLoaded;
    Listener mListener;
    State mState = State::Idle;
    bool mListening = false;
};

}  // namespace vorn
