/*
 * Drives the level map inside a running game and judges it by what is on screen: card positions in
 * world space, visible labels and open views. OpenMap sets up the record and rebuilds the menu.
 * The tests then swipe or tap, and ExpectWholeColumn measures the cards that Cards finds in the
 * node tree. Groups hold 15 levels and are numbered from 1, with higher groups further up, so a
 * test names the group it expects to be open and the helpers check the rest of the column against
 * it.
 */
#include <map>

#include "app/game_test.h"
#include "data/player/player_key.h"
#include "data/tables/table_manager.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/widget.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// These two go together: 200 groups of 15 levels make 3000.
constexpr int kLastGroup = 200;
constexpr int kLastLevel = 3000;
/// The lowest card's face rests there at the list's foot: the bottom of its clip, and its margin.
constexpr float kListFoot = -712;

class LevelMapTest : public GameTest {
protected:
    void SetUp() override { LaunchToHome(); }

    /// Builds the menu anew, as the way back from a battle does.
    void OpenMap(int levelsWon, int focus = 0) {
        // The order matters: the record and the focus must be in place before the page is built
        // from them. `levelsWon` is the last level won, not a number to add, and a `focus` of 0
        // asks for no level in particular.
        UIManager::HideAllUI(true);
        mDriver->Pass(levelsWon);
        Prefs::Instance().SetInt(PlayerKey::SelectLevel, focus);
        UIManager::OpenUI<UIMainPanel>(ePanelType::Map);
        mDriver->Seconds(0.5);
    }

    /// By group.
    static std::map<int, Node*> Cards() {
        // Sorted by group, so the first entry is the lowest card on the map and the last the
        // highest. The pointers belong to the menu's tree and are good only until it is rebuilt.
        std::map<int, Node*> cards;
        for (const auto& card : UIManager::UIRoot()->FindDescendant("UIMapPanel")->Find("List/Cards")->Children()) {
            // Inactive cards are spares that stand for no group at the moment. The number comes
            // from the node's name: "Group17" gives 17.
            if (card->IsActive()) cards[std::stoi(card->Name().substr(std::strlen("Group")))] = card.get();
        }
        return cards;
    }

    static std::vector<int> OpenGroups() {
        std::vector<int> open;
        for (const auto& [group, card] : Cards()) {
            // A card without a Detail node counts as closed.
            if (const Node* detail = card->Find("Detail"); detail && detail->IsActive()) open.push_back(group);
        }
        return open;
    }

    // Measures the face alone, without the detail that hangs below an open card.
    static Rect FaceOf(Node* card) { return card->World().Bounds(card->Find("Card")->Get<Widget>()->Box()); }

    /// A locked card's face reaches 10 into the gap on either side of it.
    static float Overlap(Node* card) { return card->FindDescendant("Locked")->IsActive() ? 10 : 0; }

    /// Consecutive groups, evenly spaced but for the room of the open one, fill the screen as far as the map goes.
    static void ExpectWholeColumn(int openGroup) {
        // Needs at least one active card, since the first and last entries are read unchecked.
        const std::map<int, Node*> cards = Cards();
        const auto [bottom, bottomCard] = *cards.begin();
        const auto [top, topCard] = *cards.rbegin();
        // The groups are distinct keys, so this count matches only if none between bottom and top
        // is missing. The lookups below rely on that.
        ASSERT_EQ(top - bottom + 1, std::ssize(cards));
        for (int group = bottom + 1; group <= top; ++group) {
            Node* upper = cards.at(group);
            Node* lower = cards.at(group - 1);
            const float gap = FaceOf(upper).min.y - FaceOf(lower).max.y;
            // The open card's detail hangs beneath it, so the wide gap is the one below
            // `openGroup`: 712 instead of 32. Two locked neighbours, each reaching 10 into the
            // gap, leave 32 - 20 = 12.
            const float spacing = (group == openGroup ? 712 : 32) - Overlap(upper) - Overlap(lower);
            EXPECT_NEAR(gap, spacing, 0.1) << "below group " << group;
        }
        // The column may stop short of a screen edge only at the map's own first or last group.
        EXPECT_TRUE(bottom == 1 || FaceOf(bottomCard).min.y < -kDesignSize.y / 2);
        EXPECT_TRUE(top == kLastGroup || FaceOf(topCard).max.y > kDesignSize.y / 2);
        // An open group that has scrolled out of the column has no card, so then none may be open.
        // Passing 0 as `openGroup` matches no group and expects all closed.
        EXPECT_EQ(OpenGroups(), cards.contains(openGroup) ? std::vector{openGroup} : std::vector<int>{});
    }

    /// Swipes until that label is on screen. `direction` is 1 towards higher levels and -1 towards lower.
    void SwipeTo(const std::string& label, float direction, int openGroup) {
        for (int swipes = 0; std::ranges::count(Driver::Labels(), label) == 0; ++swipes) {
            // Bounds the search, and gives up after the first swipe with a failed check instead of
            // repeating the failure. The map may still be coasting on return, so callers that
            // measure a resting place wait first.
            ASSERT_TRUE(swipes < 100 && !HasFailure()) << "on the way to " << label;
            // For direction 1 the finger goes from y 360 to 1560 in four steps of 300; for -1 it
            // goes back the same way.
            Vec2 finger(540, 960 - 600 * direction);
            mDriver->Down(finger);
            for (int step = 0; step < 4; ++step) {
                finger.y += 300 * direction;
                mDriver->Move(finger);
                // Checked during the drag too, since cards change groups while the list moves.
                ExpectWholeColumn(openGroup);
            }
            mDriver->Up(finger);
        }
    }
};

TEST_F(LevelMapTest, ScrollsToBothEndsWithADetailOpen) {
    // With 1500 levels won, 1501 is next, the first of group 101. That group stays open through
    // all the swipes below.
    OpenMap(1500);
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"Levels 1501-1515", "1501", "0/45"}));

    SwipeTo("Levels 2986-3000", 1, 101);
    mDriver->Seconds(1);
    EXPECT_NEAR(FaceOf(Cards().at(kLastGroup)).max.y, 736, 40);

    SwipeTo("Levels 1-15", -1, 101);
    mDriver->Seconds(1);
    EXPECT_NEAR(FaceOf(Cards().at(1)).min.y, kListFoot, 40);
    EXPECT_THAT(Driver::Labels(), Contains("45/45"));

    SwipeTo("1501", 1, 101);
    // Twelve cards serve all 200 groups.
    EXPECT_EQ(Cards().size(), 12);
}

TEST_F(LevelMapTest, OpensAtItsStartWhereThatShowsTheFocusLevelAndAroundItElse) {
    // The card at the list's foot: the group 30 levels below the focus. None (0) where the open card is the lowest
    // and its levels hang below it, or where near the end the column begins lower and its start leaves the focus out.
    for (const auto& [focus, foot] :
         {std::pair{1, 0}, {15, 0}, {16, 1}, {31, 1}, {100, 5}, {1500, 98}, {2900, 0}, {kLastLevel, 0}}) {
        SCOPED_TRACE(focus);
        OpenMap(kLastLevel, focus);
        // Rounds up to the level's group: 15 gives 1, 16 gives 2.
        ExpectWholeColumn((focus + 14) / 15);
        // The map uses the focus up, so the next opening does not return to it.
        EXPECT_EQ(Prefs::Instance().GetInt(PlayerKey::SelectLevel), 0);
        if (foot > 0) {
            EXPECT_NEAR(FaceOf(Cards().at(foot)).min.y, kListFoot, 0.1);
        }
        Tap("Level" + std::to_string(focus));
        EXPECT_EQ(TopView(), "UILevelReviewPanel");
    }

    // With all levels won and no focus there is no next level, so no card opens, yet the map still
    // shows its top end.
    OpenMap(kLastLevel);
    ExpectWholeColumn(0);
    EXPECT_THAT(Driver::Labels(), Contains("Levels 2986-3000"));
}

TEST_F(LevelMapTest, TheDetailMovesBetweenCardsAndStaysOnScreen) {
    for (const int first : {1, 50}) {
        // The focus is the first level of group `first` + 1 (16 is in group 2), so that card
        // starts open and none of the four taps hits the card already open.
        OpenMap(900, first * 15 + 1);
        for (const int group : {first, first + 1, first + 2, first + 1}) {
            SCOPED_TRACE(group);
            const std::string card = fmt::format("Group{}/Card/Unlocked/Chevron", group);
            Tap(card);
            mDriver->Seconds(0.5);
            ExpectWholeColumn(group);
            EXPECT_THAT(Driver::Labels(), IsSupersetOf({std::to_string(group * 15 - 14), std::to_string(group * 15)}));
        }
        // A tap on the open card's own chevron closes it.
        Tap(fmt::format("Group{}/Card/Unlocked/Chevron", first + 1));
        ExpectWholeColumn(0);
    }
}

TEST_F(LevelMapTest, OpeningACardFarFromTheOpenOneDoesNotMoveIt) {
    OpenMap(900);
    SwipeTo("Levels 301-315", -1, 61);
    mDriver->Seconds(3);
    const auto cards = Cards();
    // A face whose bottom is above 100 has over 812 units down to the list's foot at -712, enough
    // for the 712 gap of an open card, so the list has no need to scroll.
    const auto [group, card] =
        *std::ranges::find_if(cards, [](auto entry) { return FaceOf(entry.second).min.y > 100; });
    const Vec2 before = card->WorldPosition();

    Tap(fmt::format("Group{}/Card/Unlocked/Chevron", group));
    ExpectWholeColumn(group);
    EXPECT_NEAR(card->WorldPosition().y, before.y, 1);
}

TEST_F(LevelMapTest, OnlyUnlockedLevelsOpenTheirPreview) {
    // With 23 levels won, 24 is the highest open level. Group 3 has no chevron to tap, and a tap
    // on level 25 does nothing.
    OpenMap(23);
    EXPECT_THROW(mDriver->Tap("Group3/Card/Unlocked/Chevron"), DriveError);
    Tap("Level25");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));

    Tap("Level17");
    Tap("CloseButton");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));
    EXPECT_THAT(Driver::Labels(), Contains("Levels 16-30"));

    Tap("Level17");
    Tap("StartButton");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIBattlePanel"));
}

TEST_F(LevelMapTest, EveryOpenLevelShowsItsStarHolderOnAFullSizeTile) {
    OpenMap(23);
    for (const auto& [level, open] : {std::pair{23, true}, {24, true}, {25, false}}) {
        SCOPED_TRACE(level);
        Node& cell = *UIManager::UIRoot()->FindDescendant("Level" + std::to_string(level));
        EXPECT_EQ(cell.Find("Tile/Stars")->IsActive(), open);
        EXPECT_EQ(cell.Find("Tile")->Get<Widget>()->Size(), Vec2(open ? 190 : 158));
    }
    // Only the chevron opens and closes a card.
    EXPECT_THROW(mDriver->Tap("Group2/Card"), DriveError);
    Tap("Group2/Card/Unlocked/Chevron");
    EXPECT_THAT(OpenGroups(), IsEmpty());
}

TEST_F(LevelMapTest, CopesWithFewerGroupsThanCards) {
    // The menu goes before its table is replaced, so the map is built from the two new rows only.
    // Level 41, next after 40 wins, is in neither group, so no card starts open.
    UIManager::HideAllUI(true);
    TableManager::FillTable<Table_LevelGroup>(R"([{"ID": "1", "MinLevel": 1, "MaxLevel": 15},
                                                  {"ID": "2", "MinLevel": 16, "MaxLevel": 30}])");
    OpenMap(40);
    Tap("Group1/Card/Unlocked/Chevron");
    EXPECT_EQ(Cards().size(), 2);
    EXPECT_THAT(OpenGroups(), ElementsAre(1));
}

}  // namespace
}  // namespace vorn
