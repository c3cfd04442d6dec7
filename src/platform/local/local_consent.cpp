/*
 * Decides whether the player must be asked for consent, asks, and keeps the outcome in Prefs. Ask
 * either answers "true" without a dialog or queues the object's name and opens one dialog for all
 * askers; OnChoice closes it and answers them together. Only agreement is stored, so after a
 * refusal the next Ask puts the question again.
 */
#include "platform/local/local_consent.h"

#include "engine/core/notice.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/pointer_listener.h"
#include "platform/java_side.h"
#include "platform/local/host.h"
#include "platform/local/system_locale.h"

namespace vorn {
namespace {

constexpr std::string_view kAgreedKey = "gdprAgreed";
constexpr std::string_view kPersonalisedAdsKey = "gdprPersonalisedAds";

/// The European Economic Area, the United Kingdom and Switzerland.
constexpr std::string_view kEnforcingCountries[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                    "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                                    "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

void Answer(const std::string& objectName, bool agreed) {
    SendToObject(objectName, "onGDPRAgree", agreed ? "true" : "false");
}

/// The question with its two buttons. Fields: "agree", "decline".
class ConsentDialog : public Component {
public:
    Signal<bool> onChoice;

    void Read(Fields& fields) override {
        fields.Require("agree", mAgree);
        fields.Require("decline", mDecline);
    }

private:
    void OnCreate() override {
        PointerListener::Of(*mAgree).onClick.Add({this, [this] { onChoice(true); }});
        PointerListener::Of(*mDecline).onClick.Add({this, [this] { onChoice(false); }});
    }

    Node* mAgree = nullptr;
    Node* mDecline = nullptr;
};
VORN_COMPONENT(ConsentDialog);

}  // namespace

bool LocalConsent::IsEnforced() {
    const std::string& setting = Host::Instance().country;
    // A country set in Host overrides the system's. The match is exact, so "DE" is enforced but
    // "de" would not be.
    return std::ranges::count(kEnforcingCountries, setting.empty() ? SystemLocale::Current().country : setting) > 0;
}

bool LocalConsent::AllowsPersonalisedAds() {
    // Until a choice is stored the default follows the country: 0 where consent is enforced, 1
    // elsewhere.
    return Prefs::Instance().GetInt(kPersonalisedAdsKey, !IsEnforced()) != 0;
}

void LocalConsent::SetPersonalisedAds(bool allowed) {
    Prefs::Instance().SetInt(kPersonalisedAdsKey, allowed);
}

void LocalConsent::Ask(const std::string& objectName) {
    if (!IsEnforced() || Prefs::Instance().GetInt(kAgreedKey) != 0) {
        // Sent through CallAfter even with no delay, because the answer is due in a later frame
        // and not from inside this call.
        CallAfter(*this, 0, [objectName] { Answer(objectName, true); });
        return;
    }
    // Queued before the dialog is checked, so an Ask made while the question is open shares its
    // answer.
    mAskers.push_back(objectName);
    if (!mDialog) OpenDialog();
}

void LocalConsent::OpenDialog() {
    mDialog = Host::Instance().Instantiate("ConsentDialog");
    if (!mDialog)
        return Notices::Instance().Post("The game's files are missing or damaged. Please install the game again.");
    mDialog->Get<ConsentDialog>()->onChoice.Add({this, &LocalConsent::OnChoice});
}

void LocalConsent::OnChoice(bool agreed) {
    mDialog->Destroy();
    // A refusal writes nothing: the agreed key stays unset and the setting for personalised ads is
    // left as it was.
    if (agreed) {
        Prefs::Instance().SetInt(kAgreedKey, 1);
        SetPersonalisedAds(true);
    }
    // The list is emptied before the first answer goes out, so a receiver that calls Ask again
    // from its handler joins a new list and does not change the one being walked.
    for (const std::string& objectName : std::exchange(mAskers, {})) Answer(objectName, agreed);
}

}  // namespace vorn
