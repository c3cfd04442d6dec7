#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/singleton.h"
#include "server/requests/http_respond.h"
#include "server/requests/pending_requests.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
class TextInput;

/// The settings' hidden entry for gift codes, which five quick taps on the title bring up.
class GiftCodePart : public UIViewSon {
public:
    void Read(Fields& fields) override;

    /// Grants what an accepted code gives, once, at whatever start its answer comes.
    static void PayAnswer(const PendingAnswer& answer);

    Callback<> onRevealed;
    /// The rewards are the player's already.
    Callback<const std::vector<gift>&> onAccepted;

private:
    void OnCreate() override;
    void ClickTitle();
    void GiftInputSelect(Node& input, bool selected);
    void Send();
    void ShowAnswer(const HttpRespondGiftData& answer);

    /// The taps count on across openings of the settings, until five seconds pass after one.
    static inline PerRun<int> BtnClickCount;
    /// Owns the timers of the taps, which outlive the view.
    static inline PerRun<Trackable> sTapTimers;

    Node* mTitle = nullptr;
    TextInput* GiftCodeInpit = nullptr;
    Label* GiftCodeStatusLable = nullptr;
    Node* mSendButton = nullptr;
};

}  // namespace vorn
