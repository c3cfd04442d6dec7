/*
 * Draws the rewards of a gift code into the slots that already stand in the grid. `SetRewards`
 * hands each reward to the slot of the same index through `SetGiftData` and clears the remaining
 * slots, so nothing stays from an earlier code.
 */
#include "ui/settings/gift_rewards_part.h"

#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"

namespace vorn {

VORN_COMPONENT(UISetGiftItem);
VORN_COMPONENT(GiftRewardsPart);

void UISetGiftItem::Read(Fields& fields) {
    fields.Require("m_Icon1", m_Icon1);
    fields.Require("m_Icon2", m_Icon2);
    fields.Require("m_Num", m_Num);
}

void UISetGiftItem::SetGiftData(const std::string& propId, int count) {
    const Record_Prop* row = TableManager::GetProp(propId);
    // The large picture and the table's icon exclude each other: `PropId::ADFree` gets
    // "shop_icon_ad" in `m_Icon2`, while an ordinary prop gets its row's icon in `m_Icon1`.
    const std::string_view large = !row                          ? ""
                                   : propId == PropId::ADFree    ? "shop_icon_ad"
                                   : propId == PropId::GoldenAim ? "shop_icon_aim"
                                                                 : "";
    m_Icon1->SetSprite(row && large.empty() ? row->Icon : "");
    m_Icon2->SetSprite(large);
    m_Num->SetText(row ? "x" + std::to_string(count) : "x");
}

void UISetGiftItem::hideAllobj() {
    m_Icon1->SetSprite("");
    m_Icon2->SetSprite("");
    m_Num->SetText("");
}

void GiftRewardsPart::Read(Fields& fields) {
    fields.Require("grid", grid);
}

void GiftRewardsPart::SetRewards(const std::vector<gift>& rewards) {
    const auto slots = grid->GetNode().GetAllInChildren<UISetGiftItem>(Search::All);
    // With five slots and three rewards, slots 0 to 2 are filled and 3 and 4 cleared. Rewards
    // beyond the last slot are not drawn.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i < rewards.size()) {
            slots[i]->SetGiftData(rewards[i].itemid, rewards[i].value);
        } else {
            slots[i]->hideAllobj();
        }
    }
    grid->Reposition();
}

}  // namespace vorn
