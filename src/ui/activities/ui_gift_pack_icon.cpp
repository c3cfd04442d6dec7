/*
 * Shows the gift pack's icon while an offer has an end time, and opens the large or small panel
 * for it. `UpdateState` settles visibility and the current pack; the offer's tick runs it again
 * before writing the clock, and a purchase triggers it too.
 */
#include "ui/activities/ui_gift_pack_icon.h"

#include "activities/activity_gift_pack.h"
#include "activities/activity_manager.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "ui/core/ui_manager.h"

namespace vorn {

VORN_COMPONENT(UIGiftPackIcon);

void UIGiftPackIcon::Read(Fields& fields) {
    fields.Require("mIcon", mIcon);
    fields.Require("m_Time", m_Time);
}

void UIGiftPackIcon::OnCreate() {
    AddButtonEvent(GetNode(), {this, &UIGiftPackIcon::Click});
    AddMessageListenerN(DataEvt::ShowGift, {this, &UIGiftPackIcon::ShowGift});
    AddMessageListenerN(DataEvt::HadBuyGift, {this, &UIGiftPackIcon::UpdateState});
}

void UIGiftPackIcon::Init() {
    ActivityId = Activity_GiftPack::kId;
    UpdateState();
}

void UIGiftPackIcon::UpdateState() {
    const auto* pack = ActivityManager::GetActivity<Activity_GiftPack>();
    giftShow = pack && pack->OfferEnd();
    GetNode().SetActive(giftShow);
    // Runs before the early return, so the column closes the gap when the icon hides as well.
    if (auto* column = GetNode().GetInParents<Layout>()) column->Reposition();
    if (!giftShow) return;

    giftState = pack->GiftState();
    // A pack missing from the table leaves the previous picture in place.
    if (const auto* gift = TableManager::GetRecord<Record_Gift>(giftState)) mIcon->SetSprite(gift->Icon);
}

void UIGiftPackIcon::ShowGift(const EvtArgs& args) {
    UpdateState();
    // Event argument 0 is the offer's end, and the server's time is taken from it.
    if (giftShow) m_Time->SetText(CommonTools::FormaRemaintTime(args.Get<int64_t>(0) - CommonTools::ServerNow()));
}

bool UIGiftPackIcon::IsLargePack() const {
    constexpr int kSmallPacks = 2;
    // Packs "1" and "2" open the small panel, "3" and above the large one.
    return TypeExtend::TryInt64(giftState) > kSmallPacks;
}

void UIGiftPackIcon::Click() const {
    UIManager::OpenUI(IsLargePack() ? kViewId<UIGiftPackPanel> : kViewId<UIGiftPackSmallPanel>, giftState);
}

}  // namespace vorn
