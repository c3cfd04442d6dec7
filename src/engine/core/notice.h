#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace vorn {

/// Trouble that the player must hear of, such as a save that cannot be written, waiting to be put on screen.
class Notices : public Singleton<Notices> {
public:
    /// `text` is a whole English sentence, for it may have to show before any asset can be read.
    /// It also serves as a text id once the translations are there.
    void Post(std::string_view text) { mWaiting.emplace_back(text); }

    std::optional<std::string> Take() {
        if (mWaiting.empty()) return std::nullopt;
        std::string text = std::move(mWaiting.front());
        mWaiting.pop_front();
        return text;
    }

private:
    std::deque<std::string> mWaiting;
};

}  // namespace vorn
