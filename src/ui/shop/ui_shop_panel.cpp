#include "engine/widgets/scroll_view.h"
#include "ui/shop/shop_list.h"

namespace vorn {

/// The main menu's shop page: the first few entries, and a button for the rest.
class UIShopPanel : public UIViewSon {
public:
    void Read(Fields& fields) override {
        mList.Read(fields);
        fields.Require("m_MoreButton", m_MoreButton);
        fields.Require("mScrollView", mScrollView);
    }

private:
    static constexpr size_t kShownAtFirst = 4;

    void OnCreate() override {
        AddButtonEvent(*m_MoreButton, {this, &UIShopPanel::ClickMore});
        SetTag("DragPart");
        mList.Draw();
        mList.ShowFirst(kShownAtFirst);
        m_MoreButton->SetActive(mList.Count() > kShownAtFirst);
    }

    void ClickMore() {
        mList.ShowFirst(mList.Count());
        m_MoreButton->SetActive(false);
        mScrollView->Reveal(*mScrollView->Content().Children().back());
    }

    ShopList mList;
    Node* m_MoreButton = nullptr;
    ScrollView* mScrollView = nullptr;
};
VORN_COMPONENT(UIShopPanel);

}  // namespace vorn
