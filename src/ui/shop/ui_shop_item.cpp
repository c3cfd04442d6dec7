/*
 * Fills a place in the list from a shop row, building the row's template anew only when it differs
 * from the one already there.
 */
#include "ui/shop/ui_shop_item.h"

#include "data/tables/records.h"

namespace vorn {

VORN_COMPONENT(UIShopItem);

void UIShopItem::SetData(const Record_Shop* row) {
    if (!row) return Clear();
    GetNode().SetName(row->ID);
    // "A/B/Entry" gives "Entry". Without a slash, `rfind` returns `npos`, which plus 1 is 0, so
    // the whole path is the name.
    const std::string templateName = row->AssetPath.substr(row->AssetPath.rfind('/') + 1);
    if (!m_ShowObj || m_ShowObj->Name() != templateName) {
        Clear();
        m_ShowObj = AddEffect(row->AssetPath, GetNode());
    }
    if (m_ShowObj) m_ShowScript = m_ShowObj->Get<UIShopShow>();
    if (m_ShowScript) m_ShowScript->SetData(*row);
}

void UIShopItem::SetTagShow(bool show) {
    if (m_ShowScript) m_ShowScript->SetTagShow(show);
}

void UIShopItem::Clear() {
    if (m_ShowObj) m_ShowObj->Destroy();
}

}  // namespace vorn
