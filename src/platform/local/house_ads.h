#pragma once
#include "engine/scene/node.h"
#include "platform/mobile_ads.h"

namespace vorn {

/// What the stand-in's ads share: a load that takes a moment, and a card made from a template.
template <std::derived_from<Ad> Kind>
class HouseAd : public Kind, public Trackable {
public:
    explicit HouseAd(AdListener listener) : mListener(std::move(listener)) {}
    ~HouseAd() override { RemoveCard(); }

    void Load(const std::string& adUnitId, const AdRequest& request) override;
    bool IsLoaded() const override { return mLoaded; }
    std::string MediationAdapterClassName() const override { return mServed ? "com.pomvi.ad.HouseAdapter" : ""; }

protected:
    virtual void OnLoaded() {}
    void RemoveCard() {
        if (mCard) mCard->Destroy();
    }

    AdListener mListener;
    Handle<Node> mCard;
    bool mLoaded = false;

private:
    bool mServed = false;
};

/// An interstitial, or a rewarded video if its card counts down.
class HouseFullScreenAd final : public HouseAd<Ad> {
public:
    HouseFullScreenAd(std::string card, AdListener listener)
        : HouseAd(std::move(listener)), mCardName(std::move(card)) {}

    void Show() override;

private:
    void OnEnd(bool watchedToTheEnd);

    std::string mCardName;
};

/// The banner in the strip under the picture, or the rectangle in the centre.
class HouseBanner final : public HouseAd<BannerView> {
public:
    HouseBanner(bool inCentre, AdListener listener) : HouseAd(std::move(listener)), mInCentre(inCentre) {}

    void Show() override;
    void Hide() override;

private:
    void OnLoaded() override;

    bool mInCentre;
    bool mHidden = false;
};

}  // namespace vorn
