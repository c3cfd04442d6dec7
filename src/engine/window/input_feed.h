#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/math.h"

union SDL_Event;

namespace vorn {

class Viewport;

/// Passes SDL's events on to `Input`, in screen pixels. Mouse events that SDL makes up from touches, and the other
/// way round, are left out.
class InputFeed {
public:
    /// `viewport` is in the window's points.
    void Feed(const SDL_Event& event, const Viewport& viewport);
    void CancelTouches();

private:
    struct Finger {
        /// SDL's numbers for the device and the finger.
        std::pair<int64_t, int64_t> id;
        Vec2 position{0};
    };

    void FeedFinger(const SDL_Event& event, const Viewport& viewport);

    /// A finger's place here is its id in the game. One more than fits is ignored.
    std::array<std::optional<Finger>, 10> mFingers;
};

}  // namespace vorn
