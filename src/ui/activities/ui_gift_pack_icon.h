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

    /// Queues the pack's panel to pop up once, or takes it out of the queue while no offer is shown.
    void PopUp() const;

private:
    void OnCreate() override;
    void Click() const;
    bool IsLargePack() const;

    Sprite* mIcon = nullptr;
    Label* m_Time = nullptr;
    std::string giftState;
    bool giftShow = false;
};

}  // namespace vorn
