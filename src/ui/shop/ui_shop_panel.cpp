#include "engine/widgets/sprite.h"
#include "ui/shop/shop_list.h"

namespace vorn {

/// The main menu's shop page: the first few entries, and a button for the rest.
class UIShopPanel : public UIViewSon {
public:
    void Read(Fields& fields) override {
        mList.Read(fields);
        fields.Require("m_MoreButton", m_MoreButton);
        fields.Require("m_ButtonDric", m_ButtonDric);
    }

private:
    static constexpr size_t kShownAtFirst = 4;

    void OnCreate() override {
        AddButtonEvent(*m_MoreButton, {this, &UIShopPanel::ClickMore});
        SetTag("DragPart");
        mList.Draw();
        if (mList.Count() > kShownAtFirst) mList.ShowFirst(kShownAtFirst);
    }

    /// The list opens once a visit: the button goes with its first press, even when there was nothing more to show.
    void ClickMore() {
        if (mList.Count() > kShownAtFirst) {
            showOther = !showOther;
            mList.ShowFirst(showOther ? mList.Count() : kShownAtFirst);
            m_ButtonDric->SetFlip(false, showOther);
        }
        m_MoreButton->SetActive(false);
    }

    ShopList mList;
    Node* m_MoreButton = nullptr;
    /// Points down while there is more below, up once it is all out.
    Sprite* m_ButtonDric = nullptr;
    bool showOther = false;
};
VORN_COMPONENT(UIShopPanel);

}  // namespace vorn
