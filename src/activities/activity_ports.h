#pragma once
#include <functional>

#include "engine/core/singleton.h"

namespace vorn {

/// What the activities need from the views. The application connects these; until then they do nothing.
class ActivityPorts : public Singleton<ActivityPorts> {
public:
    std::function<void()> openCoinBank = [] {};
    /// Shows the stars of a level flying into the bank.
    std::function<void(int stars)> openCoinBankShow = [](int) {};
    /// Puts the coin bank's panel into the home page's pop-up queue, or takes it out.
    std::function<void(bool queued)> queueCoinBank = [](bool) {};
};

}  // namespace vorn
