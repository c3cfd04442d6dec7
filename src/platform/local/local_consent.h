#pragma once
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace vorn {

class Node;

/// Asks for consent where the law wants it, until it is given. A refusal ends the game and so is not remembered.
class LocalConsent : public Trackable {
public:
    static bool IsEnforced();
    static bool AllowsPersonalisedAds();
    static void SetPersonalisedAds(bool allowed);

    /// The object gets one answer, in a later frame.
    void Ask(const std::string& objectName);

private:
    void OpenDialog();
    void OnChoice(bool agreed);

    Handle<Node> mDialog;
    /// The objects that wait for the open dialog's answer.
    std::vector<std::string> mAskers;
};

}  // namespace vorn
