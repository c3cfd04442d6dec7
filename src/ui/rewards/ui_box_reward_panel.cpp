/*
 * Plays the opening of a shop box: an effect and a sound, then the awards slot by slot. Show looks
 * up the Record_Shop and runs Reveal as a task. Reveal hides the slots and the close button, has
 * FillSlots bring out the parsed awards, and gives the button back at the end.
 */
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/layout.h"
#include "gameplay/sound/sound_manager.h"
#include "ui/core/ui_view.h"
#include "ui/rewards/ui_prop_effect_item.h"

namespace vorn {

/// Opens the box of a shop entry and reveals its awards one by one. They have already been granted.
class UIBoxRewardPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_ItemRoot", m_ItemRoot);
        fields.Require("mCloseButton", mCloseButton);
        fields.Require("m_ItemList", m_ItemList);
    }

    void Show() override {
        UIView::Show();
        const auto* id = Param<std::string>();
        // A reveal still under way is stopped, as two of them would switch the same slots and
        // button.
        mReveal.Stop();
        mReveal = StartRoutine(Reveal(id ? TableManager::GetRecord<Record_Shop>(*id) : nullptr));
    }

private:
    void OnCreate() override {
        AddButtonEvent(*mCloseButton, {this, &UIBoxRewardPanel::Close});
        m_ItemRoot->Reposition();  // every slot has its place, so that none moves as the others come out
    }

    // A null row skips the show: the slots are hidden and the close button comes straight back.
    // With three awards and enough slots, the button returns after 0.5 + 3 * 0.8 = 2.9 seconds.
    // The row is read again after a wait, so the record has to stay loaded.
    Routine Reveal(const Record_Shop* row) {
        mCloseButton->SetActive(false);
        for (UIPropEffectItem* slot : m_ItemList) slot->GetNode().SetActive(false);
        if (row) {
            if (!row->RewardEffect.empty()) AddEffect(row->RewardEffect, GetNode());
            SoundManager::Play("yxw09");
            co_await Wait(0.5f);
            if (!row->Award.empty()) co_await FillSlots(CommonTools::AnalysisAward(row->Award));
        }
        mCloseButton->SetActive(true);
    }

    // The awards are taken by value, so that the list lives on through the waits. Awards beyond
    // the number of slots are not shown, and slots beyond the awards stay hidden.
    Routine FillSlots(std::vector<AwardItem> awards) {
        for (size_t index = 0; index < m_ItemList.size(); ++index) {
            SoundManager::Play("yxw10");
            if (index >= awards.size()) continue;
            m_ItemList[index]->GetNode().SetActive(true);
            m_ItemList[index]->SetData(awards[index].propId, awards[index].propNum);
            co_await Wait(0.8f);
        }
    }

    Layout* m_ItemRoot = nullptr;
    Node* mCloseButton = nullptr;
    std::vector<UIPropEffectItem*> m_ItemList;
    Task mReveal;
};
VORN_COMPONENT(UIBoxRewardPanel);

}  // namespace vorn
