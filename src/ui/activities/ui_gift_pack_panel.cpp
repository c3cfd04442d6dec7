/*
 * Shows a gift pack's title, awards and remaining time in two panels that differ only in their
 * number of slots. The pack's id comes as the view's parameter, and `Show` looks up its record and
 * fills the slots made in `OnCreate`. A ball is drawn on the large separate icon and not in a
 * slot. The clock is written on the offer's tick, not by `Show`.
 */
#include "activities/activity_gift_pack.h"
#include "activities/activity_manager.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "ui/core/ui_view.h"

namespace vorn {

/// What a gift pack holds, and how long its offer runs.
class GiftPackView : public UIView {
public:
    // Only stores the count; the slots are made in `OnCreate`, once the template has been read.
    explicit GiftPackView(size_t slots) : mSlotCount(slots) {}

    void Read(Fields& fields) override {
        fields.Require("m_LittleTitle", m_LittleTitle);
        fields.Require("m_AwardDemo", m_AwardDemo);
        fields.Require("m_Table", m_Table);
        fields.Require("m_BallIcon", m_BallIcon);
        fields.Require("m_Time", m_Time);
        fields.Require("m_CloseButton", m_CloseButton);
    }

    void Show() override {
        UIView::Show();
        const auto* id = Param<std::string>();
        const auto* gift = id ? TableManager::GetRecord<Record_Gift>(*id) : nullptr;
        // With no id or an unknown one, the view keeps its earlier contents.
        if (!gift) return;
        m_LittleTitle->languagetext(gift->LanText);
        const std::vector<AwardItem> awards = CommonTools::AnalysisAward(gift->Award);
        m_BallIcon->GetNode().SetActive(false);  // a pack without a ball shows none
        if (awards.empty()) return;
        // The slots are the limit: with five slots, a sixth award is not drawn, and with three
        // awards the last two slots are hidden.
        for (size_t i = 0; i < mSlots.size(); ++i) {
            mSlots[i]->SetActive(i < awards.size());
            if (i < awards.size()) DrawAward(awards[i], *mSlots[i]);
        }
        // Waits until all slots are settled, since `DrawAward` may hide one that the loop has just
        // shown.
        m_Table->Reposition();
    }

private:
    void OnCreate() override {
        // The template is the first slot, so a panel of seven makes six copies.
        mSlots = {m_AwardDemo};
        while (mSlots.size() < mSlotCount) mSlots.push_back(Copy(m_Table->GetNode(), *m_AwardDemo));
        AddButtonEvent(*m_CloseButton, {this, &GiftPackView::Close});
        AddMessageListenerN(DataEvt::ShowGift, {this, &GiftPackView::DrawTime});
    }

    void OnStart() override { AddEffectAsync("UIEffect/Eff_XHLB_xiaoxiu", m_BallIcon->GetNode()); }

    void DrawAward(const AwardItem& award, Node& slot) {
        const Record_Prop* prop = TableManager::GetProp(award.propId);
        if (!prop) return;
        const bool isBall = prop->Type == PropType::Ball;
        if (isBall) m_BallIcon->GetNode().SetActive(true);
        // A ball borrows the large icon, while other awards use the sprite inside their own slot.
        Sprite& icon = isBall ? *m_BallIcon : *slot.GetInChildren<Sprite>();
        icon.SetSprite(prop->Icon);
        icon.MakePixelPerfect();
        // The scale is set on every draw, since a slot may hold a coin at 0.8 for one pack and
        // another prop at 1 for the next.
        icon.GetNode().SetScale(isBall ? 1.2f : (prop->Type == PropType::Coin ? 0.8f : 1));
        slot.GetInChildren<Label>()->SetText(std::to_string(award.propNum));
        // Overrides the `SetActive` in `Show`: a ball's slot is turned off, so a pack of one ball
        // and two props leaves two slots for the layout.
        slot.SetActive(!isBall);
    }

    void DrawTime() {
        const auto* pack = ActivityManager::GetActivity<Activity_GiftPack>();
        // Without a pack or an offer the end counts as 0, so the remaining time passed on is
        // negative.
        const int64_t end = pack ? pack->OfferEnd().value_or(0) : 0;
        m_Time->SetText(CommonTools::FormaRemaintTime(end - CommonTools::ServerNow()));
    }

    Label* m_LittleTitle = nullptr;
    Node* m_AwardDemo = nullptr;
    Layout* m_Table = nullptr;
    Sprite* m_BallIcon = nullptr;
    Label* m_Time = nullptr;
    Node* m_CloseButton = nullptr;
    // Fixed by the derived panel and counts the template too.
    size_t mSlotCount;
    std::vector<Node*> mSlots;
};

// The panel that `UIGiftPackIcon` opens for packs above its small ones.
class UIGiftPackPanel : public GiftPackView {
public:
    UIGiftPackPanel() : GiftPackView(7) {}
};
VORN_COMPONENT(UIGiftPackPanel);

class UIGiftPackSmallPanel : public GiftPackView {
public:
    UIGiftPackSmallPanel() : GiftPackView(5) {}
};
VORN_COMPONENT(UIGiftPackSmallPanel);

}  // namespace vorn
