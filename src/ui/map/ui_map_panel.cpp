#include <deque>

#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/tables/table_manager.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/map/ui_map_group_item.h"
#include "ui/map/ui_map_level_item.h"

namespace vorn {
namespace {

constexpr int kCardCount = 12;
constexpr float kCardGap = 32;
/// The column starts with the group of the level this far before the one in focus.
constexpr int kLevelsBeforeFocus = 30;
constexpr Vec2 kDetailPosition{0, -280};
constexpr int kCellCount = 15;
constexpr int kRowLength = 5;

/// The level of a cell of the grid, which is filled from the top: a path that winds upward from the bottom row's left.
int LevelOfCell(const Record_LevelGroup& group, int cell) {
    if (cell < kRowLength) return group.MinLevel + 2 * kRowLength + cell;
    if (cell < 2 * kRowLength) return group.MaxLevel - cell;
    return group.MinLevel + cell - 2 * kRowLength;
}

const std::vector<Record_LevelGroup>& Groups() {
    return TableManager::GetTable<Table_LevelGroup>()->m_DataList;
}

/// The position in the table of the group that holds the level; beyond the last level, that of the last group.
int GroupIndexOf(int level) {
    const auto found = std::ranges::lower_bound(Groups(), level, {}, &Record_LevelGroup::MaxLevel);
    return static_cast<int>(std::min(found, Groups().end() - 1) - Groups().begin());
}

int TakeFocusLevel() {
    const int selected = Prefs::Instance().GetInt(PlayerKey::SelectLevel);
    if (selected <= 0) return GlobalData::CurrentLevel();
    Prefs::Instance().SetInt(PlayerKey::SelectLevel, 0);
    return selected;
}

/// From the centre of one card to that of the card above it.
float Pitch(const UIMapGroupItem& lower, const UIMapGroupItem& upper) {
    return lower.GetHeight(false) + kCardGap + upper.GetHeight(true);
}

}  // namespace

/// The level map: a column of cards, lowest levels at the bottom, of which one may be open to show its levels.
/// Twelve cards stand for all the groups: as the column scrolls, the card at one end moves to the other.
class UIMapPanel : public UIViewSon {
public:
    void Read(Fields& fields) override;

private:
    using Card = UIMapGroupItem;

    void OnCreate() override;
    void Update() override;

    void CreateCells();
    void InitPanel();
    /// Opens the list at its start, or where the focus card is in sight if the start leaves it out.
    void ShowFocus(const Card& card);
    void ResetGroupItem(Card& card, int groupIndex);
    void UpdateDetailParent(Card* card);
    void SetDetailState(bool show, Card& card);
    void StackAround(const Card& card, float y);
    void MoveUp();
    void MoveDown();
    float HeightInColumn(const Node& marker) const;
    bool IsAbove(const Card& card, const Node& marker) const { return card.RestY() > HeightInColumn(marker); }

    Card* m_GroupItem = nullptr;
    UIMapLevelItem* m_LevelItem = nullptr;
    Node* m_Detail = nullptr;
    GridLayout* m_Grid = nullptr;
    ScrollView* mScrollView = nullptr;
    /// The column is kept reaching past both of these, as long as there are groups.
    Node* mBasePosTop = nullptr;
    Node* mBasePosBottom = nullptr;
    /// With the bottom card above this, the foot of the column is too near to be pulled up when a card closes.
    Node* m_Base2 = nullptr;
    /// A card that opens below this rises to it, so that its levels have room on screen.
    Node* m_Base3 = nullptr;

    /// The id of the open group, whether or not a card shows it now; empty for none.
    std::string mDetailId;
    /// Bottom first. They show consecutive groups, from the one at `mBottomGroup` in the table.
    std::deque<Card*> m_GroupList;
    int mBottomGroup = 0;
    std::vector<UIMapLevelItem*> m_LevelList;
};
VORN_COMPONENT(UIMapPanel);

void UIMapPanel::Read(Fields& fields) {
    fields.Require("m_GroupItem", m_GroupItem);
    fields.Require("m_LevelItem", m_LevelItem);
    fields.Require("m_Detail", m_Detail);
    fields.Require("m_Grid", m_Grid);
    fields.Require("mScrollView", mScrollView);
    fields.Require("mBasePosTop", mBasePosTop);
    fields.Require("mBasePosBottom", mBasePosBottom);
    fields.Require("m_Base2", m_Base2);
    fields.Require("m_Base3", m_Base3);
}

void UIMapPanel::OnCreate() {
    CreateCells();
    if (!Groups().empty()) InitPanel();
}

void UIMapPanel::CreateCells() {
    for (int i = 0; i < kCellCount; ++i) {
        m_LevelList.push_back(i == 0 ? m_LevelItem : Copy(m_Grid->GetNode(), *m_LevelItem));
        m_LevelList.back()->SetIndex(i);
    }
    m_Grid->Reposition();
}

void UIMapPanel::InitPanel() {
    const int focus = TakeFocusLevel();
    const int focusGroup = GroupIndexOf(focus);
    if (focus <= Groups()[focusGroup].MaxLevel) mDetailId = Groups()[focusGroup].ID;

    // Near the map's end the column starts lower, so that no card is left without a group.
    const int groupCount = static_cast<int>(Groups().size());
    const int cardCount = std::min(kCardCount, groupCount);
    mBottomGroup = std::min(GroupIndexOf(focus - kLevelsBeforeFocus), groupCount - cardCount);

    m_GroupItem->GetNode().SetActive(true);
    for (int i = 0; i < cardCount; ++i) {
        Card& card = i == 0 ? *m_GroupItem : *Copy(mScrollView->Content(), *m_GroupItem);
        ResetGroupItem(card, mBottomGroup + i);
        card.JumpTo(i == 0 ? 0 : m_GroupList.back()->RestY() + Pitch(*m_GroupList.back(), card));
        m_GroupList.push_back(&card);
    }
    ShowFocus(*m_GroupList[focusGroup - mBottomGroup]);
}

void UIMapPanel::ShowFocus(const Card& card) {
    // Placed now, before the first frame's recycling lengthens the column below and so moves its start.
    mScrollView->ScrollToStart();
    // Starting 30 levels below the focus keeps its card in sight there; near the map's end the column starts lower.
    const Vec2 centre = card.GetNode().WorldPosition();
    if (!mScrollView->Shows(centre)) mScrollView->CentreOn(centre - Vec2(0, Card::detailOffset / 2));
}

void UIMapPanel::ResetGroupItem(Card& card, int groupIndex) {
    card.SetData(Groups()[groupIndex], {this, &UIMapPanel::SetDetailState});
    const bool open = card.Group().ID == mDetailId;
    card.SetOpenState(open);
    if (open || m_Detail->Parent() == &card.GetNode()) UpdateDetailParent(open ? &card : nullptr);
}

void UIMapPanel::UpdateDetailParent(Card* card) {
    m_Detail->SetActive(false);
    m_Detail->SetParent(card ? card->GetNode() : GetNode());
    if (!card) return;
    m_Detail->SetPosition(kDetailPosition);
    for (int i = 0; i < kCellCount; ++i) m_LevelList[i]->SetData(LevelOfCell(card->Group(), i));
    m_Detail->SetActive(true);
}

void UIMapPanel::SetDetailState(bool show, Card& card) {
    float y = card.RestY();
    if (show) y = std::max(y, HeightInColumn(*m_Base3));
    if (!show && IsAbove(*m_GroupList.front(), *m_Base2)) y -= Card::detailOffset;

    mDetailId = show ? card.Group().ID : "";
    UpdateDetailParent(show ? &card : nullptr);
    for (Card* each : m_GroupList) each->SetOpenState(show && each == &card);
    StackAround(card, y);
}

void UIMapPanel::StackAround(const Card& card, float y) {
    for (size_t i = 0; m_GroupList[i] != &card; ++i) y -= Pitch(*m_GroupList[i], *m_GroupList[i + 1]);
    for (size_t i = 0; i < m_GroupList.size(); ++i) {
        if (i > 0) y += Pitch(*m_GroupList[i - 1], *m_GroupList[i]);
        m_GroupList[i]->GlideTo(y);
    }
}

void UIMapPanel::Update() {
    if (m_GroupList.empty()) return;
    while (mBottomGroup > 0 && IsAbove(*m_GroupList.front(), *mBasePosBottom)) MoveUp();
    while (mBottomGroup + m_GroupList.size() < Groups().size() && !IsAbove(*m_GroupList.back(), *mBasePosTop)) {
        MoveDown();
    }
}

void UIMapPanel::MoveUp() {
    Card& card = *m_GroupList.back();
    const Card& bottom = *m_GroupList.front();
    ResetGroupItem(card, --mBottomGroup);
    card.JumpTo(bottom.RestY() - Pitch(card, bottom));
    m_GroupList.pop_back();
    m_GroupList.push_front(&card);
}

void UIMapPanel::MoveDown() {
    Card& card = *m_GroupList.front();
    const Card& top = *m_GroupList.back();
    ResetGroupItem(card, mBottomGroup++ + static_cast<int>(m_GroupList.size()));
    card.JumpTo(top.RestY() + Pitch(top, card));
    m_GroupList.pop_front();
    m_GroupList.push_back(&card);
}

float UIMapPanel::HeightInColumn(const Node& marker) const {
    return marker.WorldPosition().y - mScrollView->Content().WorldPosition().y;
}

}  // namespace vorn
