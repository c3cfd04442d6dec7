#pragma once
#include "ui/shop/ui_shop_show.h"

namespace vorn {

/// One place in a list of the shop's entries. It builds whichever template its row names.
class UIShopItem : public UIViewSon {
public:
    /// Null empties it.
    void SetData(const Record_Shop* row);
    void SetTagShow(bool show);
    void SetShow(bool show) { GetNode().SetActive(show); }

private:
    void Clear();

    Handle<Node> m_ShowObj;
    Handle<UIShopShow> m_ShowScript;
};

}  // namespace vorn
