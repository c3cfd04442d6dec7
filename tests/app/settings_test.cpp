/*
 * Drives the settings panel by pressing named buttons and then reading labels, open views, the
 * player's record and a local server's database. A base fixture launches the game, gets past the
 * pop-ups and opens the panel; derived fixtures add what consent, gift codes and ratings need.
 * Tests without a LocalServer play offline, while the others hand the server's settings to the
 * launch and let its answers arrive before they check the outcome.
 */
#include "app/battle_game_test.h"
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "sdk/consent/pomvi_gdpr_utils.h"
#include "sdk/sdk_manager.h"
#include "support/local_server.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

using CommonTools::FormatLan;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// What the player is told in place of a web page, since the tests set no addresses.
constexpr char kPageAskedFor[] = "This version of the game has no address for that page.";

class SettingsTest : public BattleGameTest {
protected:
    // The switch is static and outlives a test, and RatingTest turns it on in its constructor.
    // Clearing it in the base's destructor undoes that even when a test fails halfway.
    ~SettingsTest() override { FunctionSwitch::RateSwitch = false; }

    void LaunchPastPopUps(std::string_view settings = "{}") {
        LaunchToHome(settings);
        SkipPopUps();
    }

    void OpenSettings(std::string_view settings = "{}") {
        LaunchPastPopUps(settings);
        Tap("SetButton");
    }

    // The answer is awaited before the 0.4 seconds pass, so the labels checked next are those the
    // answer brought, not those from the moment of the press.
    void TapAndAwait(std::string_view button) {
        mDriver->Tap(button);
        AwaitServer();
        mDriver->Seconds(0.4);
    }

    void TapTitle(int times) {
        for (int i = 0; i < times; ++i) Tap("title");
    }

    void EnterCode(const std::string& code) {
        TapTitle(5);
        Tap("input");
        mDriver->Type(code);
    }
};

TEST_F(SettingsTest, ALanguageRebuildsTheViewsAndIsKept) {
    OpenSettings();
    // The row is the test's own, so "Optionen" on the panel shows that the title was read again
    // from the table in the new language.
    TableManager::FillTable<Table_Language>(
        R"([{"ID": "Settings_Title", "English": "Settings", "German": "Optionen"}])");

    Tap("Language");
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"Deutsch", "Русский", "日本語", "한국어"}));
    Tap("German");

    EXPECT_THAT(Driver::Views(), ElementsAre("UISetPanel"));
    EXPECT_THAT(Driver::Labels(), Contains("Optionen"));
    Tap("GroupClose1");
    EXPECT_THAT(Driver::Views(), ElementsAre("UIMainPanel"));
    // A second launch shows that the choice was stored and not just held by the open views.
    LaunchToHome();
    EXPECT_EQ(GlobalData::CurrentLan(), LanType::Deutsch);
}

TEST_F(SettingsTest, DataManagementIsOnlyForCountriesThatAskForConsent) {
    OpenSettings(R"({"country": "US"})");
    Tap("About");
    // Finding the privacy button proves that the part "About" is open; without that, the absence
    // of the next button would prove nothing.
    EXPECT_TRUE(CanTap("PrivacyPolicy"));
    EXPECT_FALSE(CanTap("DataManagment"));
}

/// In a country that asks for consent, and on the part "Your data".
class DataSettingsTest : public SettingsTest {
protected:
    // Launches twice with the same settings: the first run stops at the question of consent and
    // agrees, the second goes on to the home view with that answer kept.
    void Consent(std::string_view settings) {
        Launch(settings);
        mDriver->RunUntil([] { return CanTap("Agree"); }, 10, "the question of consent");
        mDriver->Seconds(0.4);
        Tap("Agree");
        LaunchPastPopUps(settings);
    }

    void OpenDataPart() {
        for (const char* button : {"SetButton", "About", "DataManagment"}) Tap(button);
    }
};

TEST_F(DataSettingsTest, DeletingLeavesNothingOfTheOldRecordOnAnyScreen) {
    Consent(R"({"country": "DE"})");
    // Four passed levels, a balance of 4321, a ball other than the first and the 1008 that turns
    // off ads give the checks below something that deleting must remove.
    mDriver->Pass(4);
    mDriver->Grant("1001:4321,2003:1,1008:1");
    GlobalData::SetCurrentBall("2003");
    OpenDataPart();

    for (const char* button : {"DeleteMyDate", "UIPromitPanel/Card/OkButton", "GroupClose1"}) Tap(button);

    EXPECT_EQ(GlobalData::_GameRecord(), GlobalData::CreatNewRecord());
    EXPECT_EQ(GlobalData::CurrentBall(), kFirstBall);
    EXPECT_FALSE(SDKManager::Instance().GetClearAdStatus());
    EXPECT_THAT(Driver::Labels(), Contains("Level 1"));
    EXPECT_THAT(Driver::Labels(), Not(Contains("4321")));
}

TEST_F(DataSettingsTest, OnlineDeletingLeadsToTheWebPageAndKeepsTheRecord) {
    const LocalServer server({}, LocalServer::kQuiet);
    // Index 1 is just behind the opening brace, so {"a": 1} becomes {"country": "DE","a": 1}. The
    // inserted text ends in a comma and so needs at least one entry after it.
    Consent(server.GameSettings().insert(1, R"("country": "DE",)"));
    mDriver->Pass(4);
    OpenDataPart();

    Tap("DeleteMyDate");

    EXPECT_THAT(Driver::Labels(), Contains(kPageAskedFor));
    EXPECT_EQ(GlobalData::CurrentLevel(), 5);
}

TEST_F(DataSettingsTest, OptingOutTakesAConfirmation) {
    Consent(R"({"country": "DE"})");
    OpenDataPart();

    // The refusal comes first: once the opt-out is confirmed, the test could no longer tell
    // whether Cancel leaves the consent alone.
    for (const char* button : {"OptOutOf", "Cancel"}) Tap(button);
    EXPECT_TRUE(PomviGDPRUtils::checkIfGDPRAgreedAdStayInformed());
    for (const char* button : {"OptOutOf", "Confirm"}) Tap(button);
    EXPECT_FALSE(PomviGDPRUtils::checkIfGDPRAgreedAdStayInformed());
}

class GiftCodeTest : public SettingsTest {
protected:
    /// More rewards than there are slots, one of them unknown.
    static constexpr char kCatalog[] = R"({"activities": [], "giftCodes": {"PLENTY": {"reward": [
        {"itemid": "1001", "value": 512}, {"itemid": "7777", "value": 1}, {"itemid": "2004", "value": 1},
        {"itemid": "1008", "value": 1}, {"itemid": "1009", "value": 1}, {"itemid": "1003", "value": 1},
        {"itemid": "1002", "value": 6}]}}})";
};

TEST_F(GiftCodeTest, TakesFiveQuickTapsAcrossOpeningsAndTheOnlineAccount) {
    OpenSettings();
    EXPECT_THAT(Driver::Labels(), Contains("UserId: ")) << "no id offline";
    // Eight taps in all, but in two groups of four with six seconds between them, so no five count
    // together.
    TapTitle(4);
    mDriver->Seconds(6);
    TapTitle(4);
    EXPECT_FALSE(CanTap("input"));

    // The taps' timers run on while the settings are closed.
    Tap("GroupClose1");
    mDriver->Seconds(6);
    Tap("SetButton");
    TapTitle(1);
    EXPECT_FALSE(CanTap("input"));
    // The one tap above and these three make four. The fifth follows after the panel was closed
    // and opened again, so the count has to outlast the closing.
    TapTitle(3);
    Tap("GroupClose1");
    Tap("SetButton");
    TapTitle(1);

    Tap("AchieveBtn");

    EXPECT_THAT(Driver::Labels(), Contains(FormatLan("Settings_NeedsAccount")));
}

TEST_F(GiftCodeTest, PaysEveryRewardOnce) {
    const LocalServer server({}, kCatalog);
    OpenSettings(server.GameSettings());
    const int coins = GlobalData::Coins();
    EnterCode("PLENTY");
    TapAndAwait("AchieveBtn");
    EXPECT_THAT(Driver::Labels(), IsSupersetOf({"x512", "x"})) << "the unknown prop shows its x alone";
    Tap("GetGiftBtn");

    // The part keeps what was typed into it.
    TapTitle(5);
    // The same code a second time gets the text for a used code. With an X typed, it is a code the
    // catalog lacks, and the answer is a different text.
    TapAndAwait("AchieveBtn");
    EXPECT_THAT(Driver::Labels(), Contains(FormatLan("UI_Gift_Text3")));
    mDriver->Tap("input");
    mDriver->Type("X");
    TapAndAwait("AchieveBtn");
    EXPECT_THAT(Driver::Labels(), Contains(FormatLan("UI_Gift_Text2")));

    EXPECT_THAT(Driver::Labels(), Contains(std::to_string(coins + 512))) << "the title bar follows";
    EXPECT_THAT(GlobalData::BallData(), ElementsAre("2001", "2004"));
    EXPECT_EQ(GlobalData::PropCount(PropId::Rollback), 6);
    EXPECT_EQ(GlobalData::GetProp("7777"), nullptr);
    EXPECT_TRUE(SDKManager::Instance().GetClearAdStatus());
}

TEST_F(GiftCodeTest, PaysEvenIfTheSettingsAreGoneBeforeTheAnswer) {
    const LocalServer server({}, kCatalog);
    OpenSettings(server.GameSettings());
    const int coins = GlobalData::Coins();
    EnterCode("PLENTY");

    mDriver->Tap("AchieveBtn");
    // Hidden between the press and the answer, so the reward has to be paid without the panel that
    // asked for it.
    UIManager::HideUI<UISetPanel>(true);
    AwaitServer();

    EXPECT_EQ(GlobalData::Coins(), coins + 512);
}

class RatingTest : public SettingsTest {
protected:
    RatingTest() { FunctionSwitch::RateSwitch = true; }

    // Joins both columns into one string: 3 stars with "More lasers" read "3:More lasers". In SQL
    // a NULL text would make the whole value NULL, so "5:" also proves that an empty text was
    // stored.
    static constexpr char kRatings[] = "SELECT stars || ':' || text FROM ratings";
};

TEST_F(RatingTest, OfflineItIsTheStorePageOrNothing) {
    OpenSettings();
    Tap("Rate");
    EXPECT_THAT(Driver::Labels(), Contains(FormatLan("Settings_NeedsAccount")));
    UIManager::HideUI<UIPromitPanel>(true);

    FunctionSwitch::RateSwitch = false;
    Tap("Rate");
    EXPECT_THAT(Driver::Labels(), Contains(kPageAskedFor));
}

TEST_F(RatingTest, ALowOneSendsItsCommentAndIsNotAskedForAgain) {
    const LocalServer server({}, LocalServer::kQuiet);
    OpenSettings(server.GameSettings());
    TapAndAwait("Rate");
    EXPECT_FALSE(CanTap("OKBtn"));

    Tap("star3");
    Tap("Comment");
    mDriver->Type("More lasers");
    TapAndAwait("OKBtn");

    EXPECT_EQ(server.Sql(kRatings), "3:More lasers");
    EXPECT_THAT(Driver::Labels(), Not(Contains(kPageAskedFor)));
    TapAndAwait("Rate");
    EXPECT_THAT(Driver::Labels(), Contains(kPageAskedFor));
}

TEST_F(RatingTest, AHighOneAfterAWinOpensTheStorePageAndReturnsToTheResult) {
    const LocalServer server({}, LocalServer::kQuiet);
    LaunchPastPopUps(server.GameSettings().insert(1, R"("ShouldRateLevel": [1],)"));
    Begin({". . . . 1"});
    Play();
    mDriver->Wait("UISetPanel");
    mDriver->Seconds(0.4);

    // A low choice with a comment comes first, so that the change to five stars has a text to
    // drop.
    Tap("star2");
    Tap("Comment");
    mDriver->Type("Never mind");
    Tap("star5");
    TapAndAwait("OKBtn");

    EXPECT_EQ(server.Sql(kRatings), "5:");
    EXPECT_THAT(Driver::Labels(), Contains(kPageAskedFor));
    EXPECT_THAT(Driver::Views(), Contains("UIPlayResultPanel"));
    EXPECT_THAT(Driver::Views(), Not(Contains("UISetPanel")));
}

}  // namespace
}  // namespace vorn
