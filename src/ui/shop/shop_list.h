#pragma once
#include <vector>

#include "ui/shop/ui_shop_item.h"

namespace vorn {

class Layout;

/// The shop table as a list of entries in the order of their ids, for both the shop page and the store.
class ShopList {
public:
    /// From the fields of its page or view.
    void Read(Fields& fields);

    /// Gives each row an entry, reusing those that it has.
    void Draw();
    size_t Count() const { return m_ItemList.size(); }
    /// Hides the entries after the first `count`.
    void ShowFirst(size_t count);

private:
    void Reposition();

    UIShopItem* m_ShopItem = nullptr;
    Layout* m_Table = nullptr;
    std::vector<UIShopItem*> m_ItemList;
};

}  // namespace vorn
