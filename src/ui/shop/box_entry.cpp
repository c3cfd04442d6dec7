/*
 * Draws a shop row with several awards, each in its own slot, and an optional effect behind the
 * box. The slots are made in `OnCreate` and reused by `SetData`, so they must exist before the
 * first row arrives. The effect is remembered by its path, so that drawing the same row again
 * leaves it running.
 */
#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "ui/shop/ui_shop_show.h"

namespace vorn {

/// A shop entry of several awards in a box.
class UIShopItemTypeFive : public UIShopShow {
public:
    void Read(Fields& fields) override {
        UIShopShow::Read(fields);
        fields.Require("m_Icon", m_Icon);
        fields.Require("m_AwardDemo", m_AwardDemo);
        fields.Require("m_Table", m_Table);
    }

    void SetData(const Record_Shop& row) override {
        // The base call stores the row that `Awards` reads, so it has to come first.
        UIShopShow::SetData(row);
        SetBoxEffect(row.Effect);
        const std::vector<AwardItem> awards = Awards();
        for (size_t i = 0; i < mSlots.size(); ++i) {
            // Two awards leave slots 0 and 1 on and 2 to 4 off. A sixth award would have no slot
            // and is not drawn.
            mSlots[i]->SetActive(i < awards.size());
            if (i < awards.size()) DrawAward(awards[i], *mSlots[i]);
        }
        m_Table->Reposition();
    }

private:
    static constexpr size_t kSlots = 5;

    void OnCreate() override {
        // The template itself serves as the first slot, and four copies follow it.
        mSlots = {m_AwardDemo};
        while (mSlots.size() < kSlots) mSlots.push_back(Copy(m_Table->GetNode(), *m_AwardDemo));
        SetTag("DragPart");
    }

    void OnStart() override { AddEffectAsync("UIEffect/Eff-Shader_shangdian", GetNode()); }

    void SetBoxEffect(const std::string& path) {
        // `std::exchange` stores the new path and returns the old one. An equal path ends here; a
        // different one removes the old effect, even if no new one follows.
        if (std::exchange(mBoxEffectPath, path) == path) return;
        if (m_BoxEffect) m_BoxEffect->Destroy();
        if (path.empty()) return;
        // A node of its own, so that destroying it also calls off a load that is under way.
        m_BoxEffect = &m_Icon->AddChild("Effect");
        AddEffectAsync(path, *m_BoxEffect);
    }

    static void DrawAward(const AwardItem& award, Node& slot) {
        const Record_Prop* prop = TableManager::GetProp(award.propId);
        if (!prop) return;
        Sprite& icon = *slot.GetInChildren<Sprite>();
        icon.SetSprite(prop->Icon);
        icon.MakePixelPerfect();
        // The scale works on the size just set by `MakePixelPerfect`: a coin icon 100 wide appears
        // 62 wide, another prop's 80.
        icon.GetNode().SetScale(prop->Type == PropType::Coin ? 0.62f : 0.8f);
        slot.GetInChildren<Label>()->SetText(std::to_string(award.propNum));
    }

    Node* m_Icon = nullptr;
    Node* m_AwardDemo = nullptr;
    Layout* m_Table = nullptr;

    std::vector<Node*> mSlots;
    Handle<Node> m_BoxEffect;
    std::string mBoxEffectPath;
};
VORN_COMPONENT(UIShopItemTypeFive);

}  // namespace vorn
