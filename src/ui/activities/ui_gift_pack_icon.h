#pragma once
#include <string>

#include "ui/activities/activity_icon.h"

namespace vorn {

class Label;
class Sprite;

/// The gift pack on the home page, with its countdown, for as long as an offer is shown.
class UIGiftPackIcon : public ActivityIcon {
public:
    void Read(Fields& fields) override;
    void Init() override;
    void UpdateState() override;

private:
    void OnCreate() override;
    /// The offer's tick, with its end: the only writer of the clock.
    void ShowGift(const EvtArgs& args);
    void Click() const;
    bool IsLargePack() const;

    Sprite* mIcon = nullptr;
    Label* m_Time = nullptr;
    std::string giftState;
    bool giftShow = false;
};

}  // namespace vorn
