#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

namespace vorn {

/// One thing to tell the player.
struct Notice {
    /// A whole English sentence, for it may have to show before any asset can be read. It also serves as a text id
    /// once the translations are there. "{0}", "{1}", ... stand for the arguments, which are shown as they are.
    std::string text;
    std::vector<std::string> arguments;
};

/// Trouble that the player must hear of, such as a save that cannot be written, waiting to be put on screen.
class Notices : public Singleton<Notices> {
public:
    void Post(std::string_view text, std::vector<std::string> arguments = {}) {
        mWaiting.push_back({std::string(text), std::move(arguments)});
    }

    std::optional<Notice> Take() {
        if (mWaiting.empty()) return std::nullopt;
        Notice notice = std::move(mWaiting.front());
        mWaiting.pop_front();
        return notice;
    }

private:
    std::deque<Notice> mWaiting;
};

}  // namespace vorn
