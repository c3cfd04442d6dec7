/*
 * Walks through a list of stops, once per language, and inspects what is then on screen. For each
 * stop the screen is cleared, a view is opened through a plain function and given time to settle;
 * then the visible labels and the logged errors are examined. SetUp fixes the language and the
 * player's progress and reads the language table into three sets, against which the labels are
 * judged. A further view needs just an entry in kStops, while a further language needs both a test
 * value and a name.
 */
#include <set>

#include "app/battle_game_test.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/label.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "ui/core/ui_manager.h"
#include "ui/dialogs/ui_confirm_panel.h"
#include "ui/dialogs/ui_warning_panel.h"

namespace vorn {
namespace {

using testing::IsEmpty;

/// Every view and page, opened in one language: none may log an error, show a text id, cut a text or cover one.
class TourTest : public BattleGameTest, public testing::WithParamInterface<LanType>, public Trackable {
protected:
    /// A view as the player meets it, and the view that is then on top.
    struct Stop {
        std::string_view name;
        std::string_view top;
        // A plain function pointer, so the lambdas in the list can capture nothing. What they need
        // of the running test reaches them as the argument.
        void (*open)(TourTest&);
    };

    static const std::vector<Stop> kStops;

    void SetUp() override {
        LaunchToHome();
        GlobalData::SetCurrentLan(GetParam());
        // Numbers as wide as a regular player's.
        mDriver->Grant("1001:1240");
        // Makes 24 the current level, the one that OpenBattle, the pause view and the results use.
        mDriver->Pass(23);
        ReadTexts();
    }

    void Visit(const Stop& stop) {
        // A battle left over from the previous stop is ended before its views are hidden. Together
        // with the frame that follows, this lets a stop begin without regard to the one before it.
        if (BattleStatus::Current()) GameCore::Instance().scene()->Notify(SceneEvt::LeaveGame);
        UIManager::HideAllUI(true);
        mDriver->Frames(1);
        stop.open(*this);
        // Long enough for dialogs to scale in and pages to slide.
        mDriver->Seconds(0.8);
    }

    void OpenMenu(ePanelType page = ePanelType::Main) {
        UIManager::OpenUI<UIMainPanel>(page);
        mDriver->Seconds(0.6);
    }

    /// A level with a few kinds of cells, the main menu below it.
    void OpenBattle() {
        OpenMenu();
        mDriver->Battle(24);
    }

    void Tap(std::string_view button) { GameTest::Tap(button); }

    /// What a label shows that is no translated text, or the empty string.
    std::string Untranslated(const Label& label) const {
        // Take an id Settings_Title with "Settings" in English and "Optionen" in German. In the
        // German run a label reading "Settings_Title" fails the first check and one reading
        // "Settings" the last, unless some German text is that same word. Text found in none of
        // the sets, such as a bare number, passes.
        const std::string& text = label.Text();
        // Some ids are their own English text, as "OK" is.
        if (mIds.contains(text) && !mTexts.contains(text)) return "shows its text id";
        // The id is looked up apart from the text, so a mistyped one is found even if the label
        // shows something readable.
        if (!label.languagetext().empty() && !mIds.contains(label.languagetext())) {
            return "has the unknown text id " + label.languagetext();
        }
        // In the English run mEnglish stays empty, so this check never applies there.
        if (!mTexts.contains(text) && mEnglish.contains(text)) return "is left in English";
        return "";
    }

    /// Every fault of the labels on screen, one line each.
    std::vector<std::string> Faults() {
        // Faults are gathered instead of stopping at the first, so a single run lists what is
        // wrong with a whole view.
        std::vector<std::string> faults;
        const std::vector<Label*> labels = VisibleLabels();
        std::vector<std::pair<const Label*, Rect>> placed;
        for (const Label* label : labels) {
            const std::string where = fmt::format("\"{}\" at {}", label->Text(), label->GetNode().Path());
            if (const std::string fault = Untranslated(*label); !fault.empty()) faults.push_back(where + " " + fault);
            if (label->IsCramped()) faults.push_back(where + " does not fit its box");
            const Rect seen = OnScreen(*label);
            // The union equals the screen only if the text lies wholly within it. If the screen
            // ended at x = 540 and a text at 550, the union would reach 550 and differ.
            if (seen.Union(kScreen) != kScreen) faults.push_back(where + " runs off the screen");
            placed.emplace_back(label, seen);
        }
        // Starting at i + 1 takes each pair once and never a label with itself: three labels give
        // 0-1, 0-2 and 1-2.
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j) {
                if (Overlap(placed[i], placed[j])) {
                    faults.push_back(fmt::format("\"{}\" at {} overlaps \"{}\" at {}", placed[i].first->Text(),
                                                 placed[i].first->GetNode().Path(), placed[j].first->Text(),
                                                 placed[j].first->GetNode().Path()));
                }
            }
        }
        return faults;
    }

private:
    // Centred on the origin, with the edges at plus and minus half the design size. The rectangles
    // from OnScreen are compared with it, so they must be in the same coordinates.
    static constexpr Rect kScreen{-kDesignSize / 2.f, kDesignSize / 2.f};

    void ReadTexts() {
        for (const auto& row : TableManager::GetTable<Table_Language>()->m_DataList) {
            mIds.insert(row.ID);
            // A missing or empty translation is not added. English shown in its place is then
            // found in mEnglish alone and reported.
            if (const std::string* text = row.In(GetParam()); text && !text->empty()) mTexts.insert(*text);
            if (GetParam() != LanType::English) mEnglish.insert(row.English);
        }
    }

    /// Around the text as it is seen, in design units.
    static Rect OnScreen(const Label& label) {
        // Measures the text itself, not the node's box, and cuts it to the clip, so the part of a
        // text that its surroundings hide counts neither as off the screen nor as an overlap. The
        // camera then turns the world rectangle into the units of kScreen.
        const Placement placement = PlacementOf(label.GetNode());
        const Rect world = label.GetNode().World().Bounds(label.TextBounds()).Intersection(placement.clip);
        return placement.camera->View().Bounds(world);
    }

    /// Two texts of one view that share more than a sliver. Texts of different views lie on different layers.
    static bool Overlap(const std::pair<const Label*, Rect>& a, const std::pair<const Label*, Rect>& b) {
        constexpr float kSliver = 2;
        if (a.first->GetNode().GetInParents<UIView>() != b.first->GetNode().GetInParents<UIView>()) return false;
        // Both sides of the shared area must exceed kSliver: a strip of 40 by 1.5 is let pass, one
        // of 40 by 3 is a fault.
        const Rect shared = a.second.Intersection(b.second);
        return !shared.IsEmpty() && shared.Size().x > kSliver && shared.Size().y > kSliver;
    }

    std::set<std::string, std::less<>> mIds;
    std::set<std::string, std::less<>> mTexts;
    std::set<std::string, std::less<>> mEnglish;
};

// Serves the two result stops and the offer to play on. A win has 2 stars and a loss none; level
// and score are the same for both.
ResultData Result(bool won) {
    return {.bSuc = won, .maxLevel = 24, .currentLevel = 24, .score = 6420, .star = won ? 2 : 0};
}

// The order of the stops is free, as Visit clears the screen before each. Stops such as
// "languages" and "about" expect UISetPanel on top, because they are parts of that panel and not
// views of their own.
const std::vector<TourTest::Stop> TourTest::kStops{
    {"home", "UIMainPanel", [](TourTest& t) { t.OpenMenu(ePanelType::Main); }},
    {"shop", "UIMainPanel", [](TourTest& t) { t.OpenMenu(ePanelType::shop); }},
    {"balls", "UIMainPanel", [](TourTest& t) { t.OpenMenu(ePanelType::Balls); }},
    {"map", "UIMainPanel", [](TourTest& t) { t.OpenMenu(ePanelType::Map); }},
    {"goals", "UIMainPanel", [](TourTest& t) { t.OpenMenu(ePanelType::Achi); }},
    {"preview", "UILevelReviewPanel",
     [](TourTest& t) {
         t.OpenMenu(ePanelType::Map);
         UIManager::OpenUI<UILevelReviewPanel>(7);
     }},
    {"testers' panel", "UIGMPanel", [](TourTest&) { UIManager::OpenUI<UIGMPanel>(); }},
    {"battle", "UIBattlePanel", [](TourTest& t) { t.OpenBattle(); }},
    {"tutorial hand", "UIFakeHandPanel",
     [](TourTest& t) {
         t.OpenBattle();
         UIManager::OpenUI<UIFakeHandPanel>();
     }},
    {"pause", "UIPausePanel",
     [](TourTest& t) {
         t.OpenBattle();
         UIManager::OpenUI<UIPausePanel>(24);
     }},
    {"help", "UIDescriptionPanel",
     [](TourTest& t) {
         t.OpenBattle();
         UIManager::OpenUI<UIDescriptionPanel>();
     }},
    {"win", "UIPlayResultPanel",
     [](TourTest& t) {
         t.OpenBattle();
         UIManager::OpenUI<UIPlayResultPanel>(Result(true));
     }},
    {"loss", "UIPlayResultPanel",
     [](TourTest& t) {
         t.OpenBattle();
         UIManager::OpenUI<UIPlayResultPanel>(Result(false));
     }},
    {"play on", "UISubductionPanel",
     [](TourTest& t) {
         t.OpenBattle();
         UIManager::OpenUI<UISubductionPanel>(Result(false));
     }},
    {"goal", "UIAchiDetailPanel",
     [](TourTest& t) {
         t.OpenMenu(ePanelType::Achi);
         // Points into the table's own list, so the table must not be filled again while the view
         // may still use the row.
         const Record_Achi* row = &TableManager::GetTable<Table_Achi>()->m_DataList.front();
         UIManager::OpenUI<UIAchiDetailPanel>(row);
     }},
    {"ball skin", "UIBallSelectPanel",
     [](TourTest& t) {
         t.OpenMenu(ePanelType::Balls);
         UIManager::OpenUI<UIBallSelectPanel>();
     }},
    {"settings", "UISetPanel", [](TourTest&) { UIManager::OpenUI<UISetPanel>(); }},
    {"languages", "UISetPanel",
     [](TourTest& t) {
         UIManager::OpenUI<UISetPanel>();
         t.Tap("Language");
     }},
    {"about", "UISetPanel",
     [](TourTest& t) {
         UIManager::OpenUI<UISetPanel>();
         t.Tap("About");
     }},
    {"rating", "UISetPanel", [](TourTest&) { UIManager::OpenUI<UISetPanel>(RatingPrompt{}); }},
    {"store", "UIStorePanel", [](TourTest&) { UIManager::OpenUI<UIStorePanel>(); }},
    {"sign-in", "UISignPanel",
     [](TourTest& t) {
         t.OpenMenu();
         UIManager::OpenUI<UISignPanel>();
     }},
    {"rewards", "UINormalRewardPanel",
     [](TourTest&) {
         UIManager::OpenUI<UINormalRewardPanel>(std::vector<AwardItem>{{"1003", 2}, {"2017", 1}});
     }},
    {"coins", "UICoinRewardPanel", [](TourTest&) { UIManager::OpenUI<UICoinRewardPanel>(120); }},
    {"double", "UIDoubleRewardPanel",
     [](TourTest&) { UIManager::OpenUI<UIDoubleRewardPanel>(DoubleAwardData{.awards = "1001:100,1004:1"}); }},
    {"chest", "UIBoxRewardPanel", [](TourTest&) { UIManager::OpenUI<UIBoxRewardPanel>(std::string("3")); }},
    {"star reward", "UIStarAwardPanel",
     [](TourTest& t) {
         t.OpenMenu();
         UIManager::OpenUI<UIStarAwardPanel>();
     }},
    {"gift pack", "UIGiftPackPanel", [](TourTest&) { UIManager::OpenUI<UIGiftPackPanel>(std::string("3")); }},
    {"small gift pack", "UIGiftPackSmallPanel",
     [](TourTest&) { UIManager::OpenUI<UIGiftPackSmallPanel>(std::string("1")); }},
    {"coin bank", "UICoinBankPanel", [](TourTest&) { UIManager::OpenUI<UICoinBankPanel>(); }},
    {"coin bank filling", "UICoinBankShowPanel", [](TourTest&) { UIManager::OpenUI<UICoinBankShowPanel>(2); }},
    {"coin bank help", "UICoinBankHelpPanel", [](TourTest&) { UIManager::OpenUI<UICoinBankHelpPanel>(); }},
    {"question", "UIConfirmPanel",
     [](TourTest& t) {
         // The callback is bound to the test, which is a Trackable, and does nothing, since the
         // question is only looked at and never answered.
         UIConfirmPanel::ShowConfirm(CommonTools::FormatLan("Settings_DeleteWarning"), Callback<>(&t, [] {}));
     }},
    {"warning", "UIWarningPanel",
     [](TourTest& t) {
         UIWarningPanel::ShowWarning(CommonTools::FormatLan("Net_Text1"), Callback<bool>(&t, [](bool) {}));
     }},
    {"prompt", "UIPromitPanel",
     [](TourTest&) { UIManager::OpenUI<UIPromitPanel>(CommonTools::FormatLan("Settings_NeedsAccount")); }},
    {"waiting", "UINetWaitPanel", [](TourTest&) { UIManager::OpenUI<UINetWaitPanel>(); }},
};

TEST_P(TourTest, EveryViewShowsItsTextsWholeAndApart) {
    for (const Stop& stop : kStops) {
        // Puts the stop's name into the message of a failure below. The checks are EXPECT and not
        // ASSERT, so the tour goes on to the remaining stops after a fault.
        SCOPED_TRACE(stop.name);
        Visit(stop);
        EXPECT_EQ(TopView(), stop.top);
        EXPECT_THAT(Faults(), IsEmpty());
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

std::string LanguageName(const testing::TestParamInfo<LanType>& info) {
    // Indexed by the number of the enum value, so the names must follow the order of LanType: 2
    // gives "German". A language added to the values below needs its name here too. GoogleTest
    // wants these names unique and free of spaces.
    constexpr std::string_view kNames[] = {"Chinese", "English", "German",     "TraditionalChinese",
                                           "French",  "Italian", "Portuguese", "Japanese",
                                           "Spanish", "Korean",  "Russian",    "Indonesian"};
    return std::string(kNames[static_cast<int>(info.param)]);
}

// An instance then goes by a name such as
// EveryLanguage/TourTest.EveryViewShowsItsTextsWholeAndApart/German, so a filter can run one
// language alone.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, TourTest,
                         testing::Values(LanType::Chinese, LanType::English, LanType::Deutsch,
                                         LanType::Chinese_Traditional, LanType::Francais, LanType::InItaliano,
                                         LanType::Portugues, LanType::Japanese, LanType::Elespanol, LanType::Korean,
                                         LanType::Russian, LanType::Bahasaindonesia),
                         LanguageName);

}  // namespace
}  // namespace vorn
