/*
 * Plays the part of an ad network with cards made from templates. Load waits a moment, lets
 * LocalAds accept or refuse the request, and tells the listener; Show then puts up a card. A
 * full-screen ad spends its load on one showing and finishes in OnEnd, while a banner keeps its
 * load and can be hidden and shown again. Listener calls go through LocalAds::CallBack.
 */
#include "platform/local/house_ads.h"

#include "platform/local/full_screen_card.h"
#include "platform/local/host.h"
#include "platform/local/local_ads.h"

namespace vorn {
namespace {

/// Keeps a card out of sight while the screen in front has no room for it.
class CentreGuard : public Component {
    void OnCreate() override { StartRoutine(Watch()); }
    void LateUpdate() override { Refresh(); }

    // An inactive node gets no updates, but its routines go on.
    Routine Watch() {
        while (true) {
            Refresh();
            co_await NextFrame();
        }
    }

    void Refresh() { GetNode().SetActive(Host::Instance().hasRoomInCentre()); }
};

}  // namespace

template <std::derived_from<Ad> Kind>
void HouseAd<Kind>::Load(const std::string&, const AdRequest& request) {
    CallAfter(*this, LocalAds::kLoadSeconds, [this, request] {
        LocalAds& ads = LocalAds::Get();
        const std::string refusal = ads.Serve(request);
        // Show clears mLoaded on a full-screen ad but not mServed, so the adapter's name can still
        // be read afterwards.
        mLoaded = mServed = refusal.empty();
        if (!mLoaded) return ads.CallBack(mListener.onFailedToLoad, {.message = refusal});
        OnLoaded();
        ads.CallBack(mListener.onLoaded);
    });
}

template class HouseAd<Ad>;
template class HouseAd<BannerView>;

void HouseFullScreenAd::Show() {
    // One load is good for one showing; another Show without a new Load does nothing.
    if (!std::exchange(mLoaded, false)) return;
    RemoveCard();
    LocalAds::Get().CallBack(mListener.onOpening);
    mCard = Host::Instance().Instantiate(mCardName);
    // Without a card the listener still gets onClosed after onOpening, but no reward.
    if (!mCard) return OnEnd(false);
    mCard->Get<FullScreenCard>()->onEnd.Add({this, &HouseFullScreenAd::OnEnd});
    LocalAds::Get().CallBack(mListener.onStarted);
}

void HouseFullScreenAd::OnEnd(bool watchedToTheEnd) {
    RemoveCard();
    LocalAds& ads = LocalAds::Get();
    const auto pay = [this, &ads] { ads.CallBack(mListener.onRewarded, {.type = "reward", .amount = 1}); };
    // With rewardLateBy at 2, onClosed goes out now and onRewarded two seconds later; at 0 the
    // reward comes before the close.
    if (watchedToTheEnd && ads.script.rewardLateBy > 0) {
        CallAfter(*this, ads.script.rewardLateBy, pay);
    } else if (watchedToTheEnd) {
        pay();
    }
    ads.CallBack(mListener.onClosed);
}

void HouseBanner::OnLoaded() {
    // A Hide made during the load is respected: the card then waits for the next Show.
    if (!mHidden) Show();
}

void HouseBanner::Show() {
    mHidden = false;
    // Showing a banner that already has its card must not make a second one.
    if (!mLoaded || mCard) return;
    mCard = Host::Instance().Instantiate(mInCentre ? "RectangleAd" : "BannerAd");
    if (!mCard) return;
    if (mInCentre) {
        mCard->Add<CentreGuard>();
    } else {
        LocalAds::Get().OpenStrip();
    }
}

void HouseBanner::Hide() {
    mHidden = true;
    RemoveCard();
}

}  // namespace vorn
