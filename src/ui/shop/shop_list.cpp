/*
 * Builds one entry for each row of the shop table and lays them out by ID. `Draw` must run before
 * `ShowFirst`, which works on the entries made there.
 */
#include "ui/shop/shop_list.h"

#include "data/rules/type_extend.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/layout.h"

namespace vorn {
namespace {

bool HasLowerNumber(const Node& first, const Node& second) {
    // IDs are compared as numbers, so "9" comes before "10"; as text it would come after. The node
    // names are the IDs that `UIShopItem::SetData` assigns.
    return TypeExtend::TryInt64(first.Name()) < TypeExtend::TryInt64(second.Name());
}

}  // namespace

void ShopList::Read(Fields& fields) {
    fields.Require("m_ShopItem", m_ShopItem);
    fields.Require("m_Table", m_Table);
}

void ShopList::Draw() {
    // Has to stay a reference: the entries keep pointers to these rows.
    const std::vector<Record_Shop>& rows = TableManager::GetTable<Table_Shop>()->m_DataList;
    while (m_ItemList.size() < rows.size()) m_ItemList.push_back(Copy(m_Table->GetNode(), *m_ShopItem));
    for (size_t i = 0; i < rows.size(); ++i) m_ItemList[i]->SetData(&rows[i]);
    m_Table->SetSort(HasLowerNumber);
    Reposition();
}

void ShopList::ShowFirst(size_t count) {
    // Counts in the table's row order, since the sort belongs to the layout and leaves
    // `m_ItemList` as it is.
    for (size_t i = 0; i < m_ItemList.size(); ++i) m_ItemList[i]->SetShow(i < count);
    Reposition();
}

void ShopList::Reposition() {
    // A tag sticks out of its entry, and must not push the others apart.
    for (UIShopItem* item : m_ItemList) item->SetTagShow(false);
    m_Table->Reposition();
    for (UIShopItem* item : m_ItemList) item->SetTagShow(true);
}

}  // namespace vorn
