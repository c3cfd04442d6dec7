/*
 * Looks the prop up in the prop table and draws its icon with a count. `SetData` relies on the two
 * widgets that `Read` fills, so reading comes first.
 */
#include "ui/rewards/ui_prop_effect_item.h"

#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace vorn {

VORN_COMPONENT(UIPropEffectItem);

void UIPropEffectItem::Read(Fields& fields) {
    fields.Require("m_Icon", m_Icon);
    fields.Require("m_Num", m_Num);
}

void UIPropEffectItem::SetData(std::string_view propId, int num) {
    // A count of 3 is drawn as "x3".
    const Record_Prop* prop = TableManager::GetProp(propId);
    if (!prop) return;
    m_Icon->SetSprite(prop->Icon);
    m_Icon->MakePixelPerfect();
    m_Num->SetText("x" + std::to_string(num));
}

}  // namespace vorn
