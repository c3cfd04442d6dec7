/*
 * Exercises the bridges between the game and its platform: life cycle, device identity, locale,
 * web pages, crash reports and consent. Settings go into GameConfig or the local Java side, and
 * the tests look at the calls, notices and journal entries that result.
 */
#include "engine/core/notice.h"
#include "sdk/bridges/bugly_manager.h"
#include "sdk/bridges/pomvi_native_util.h"
#include "sdk/bridges/pomvi_utils.h"
#include "sdk/bridges/web_pages.h"
#include "sdk/consent/pomvi_gdpr_utils.h"
#include "sdk/sdk_test.h"

namespace vorn {
namespace {

using namespace testing;
using BridgesTest = SdkTest;

// The second Initialize() must add no second listener. One onResume comes from initializing and
// one from the end of the pause, which makes 2; Clear() counts as leaving the game and stops the
// promotion.
TEST_F(BridgesTest, ThePlatformHearsOfEachTurnOfTheAppsLifeOnce) {
    const LocalJavaSide& java = LocalJavaSide::Get();
    PomviUtils::Initialize();
    PomviUtils::Initialize();
    EXPECT_TRUE(java.IsPromotionRunning());
    Scene::Instance().SetPaused(true);
    Scene::Instance().SetPaused(false);
    Scene::Instance().Clear();
    EXPECT_EQ(java.CountOf("onResume"), 2);
    EXPECT_EQ(java.CountOf("onPause"), 1);
    EXPECT_EQ(java.CountOf("onGameExit"), 1);
    EXPECT_FALSE(java.IsPromotionRunning());
}

TEST_F(BridgesTest, TheDeviceIdIsKeptAndHashedWithThePackageName) {
    EXPECT_THAT(SDKHelper::GetDeviceId(false), AllOf(SizeIs(16), Eq(SDKHelper::GetDeviceId(false))));

    // The package name and the id join to "abc", whose MD5 sum is a well-known test value.
    GameConfig::Instance().packageName = "a";
    GameConfig::Instance().deviceId = "bc";
    ConnectSdkPorts();
    EXPECT_EQ(SDKHelper::GetDeviceId(true), "900150983cd24fb0d6963f7d28e17f72");
}

// Indonesian is given as "in", the older code that Java uses, not "id". For de_AT the country
// decides about GDPR, not the language, and the C locale has neither.
TEST_F(BridgesTest, TheLocaleGivesLanguageAndCountry) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"id_ID.UTF-8", "in", false}, {"de_AT@euro", "de", true}, {"C.UTF-8", "", false}, {"en_US.UTF-8", "en", false}};
    for (const auto& [locale, language, enforced] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(PomviNativeUtil::Instance().GetLanguage(), language);
        EXPECT_EQ(Sdk().CheckIsGDPREnforcedCountry(), enforced) << locale;
    }
}

TEST_F(BridgesTest, OnlyWebAddressesAreOpened) {
    Lines opened;
    // The comma expression notes the address and then reports success, so a notice can only come
    // from an address that was turned down before this point.
    LocalJavaSide::Get().browse = [&opened](const std::string& address) { return opened.push_back(address), true; };
    GameConfig::Instance().privacyPolicyUrl = "https://example.org/privacy";
    GameConfig::Instance().adChoiceUrl = "file:///etc/passwd";

    OpenWebPage(WebPage::PrivacyPolicy);
    EXPECT_FALSE(Notices::Instance().Take());
    OpenWebPage(WebPage::AdChoice);
    EXPECT_TRUE(Notices::Instance().Take());
    // No address is set for rating in this test, so this too ends in a notice and opens nothing.
    Sdk().DaRateUsAtGP();
    EXPECT_TRUE(Notices::Instance().Take());
    EXPECT_EQ(opened, Lines{"https://example.org/privacy"});
}

// Errors reach the crash journal through the log, so InitBugly() has to come first. The warning
// must not add a report.
TEST_F(BridgesTest, LoggedErrorsBecomeCrashReports) {
    BuglyManager::InitBugly();
    Log::Warning("harmless");
    Log::Error("broken");
    const auto reports = ReadJournal("crashes");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0]["message"], "broken");
    EXPECT_EQ(reports[0]["user"], SDKHelper::GetDeviceId(false));
}

TEST_F(BridgesTest, EachRequestForConsentGetsOneAnswer) {
    GameConfig::Instance().country = "FR";
    ConnectSdkPorts();
    int answers = 0;
    PomviGDPRUtils::Initialize();
    // Adds 1 for an agreement and 0 for a refusal, so the totals below count agreements.
    PomviGDPRUtils::onGDPRAgreeEvent->Add({this, [&answers](bool agreed) { answers += agreed; }});
    PomviGDPRUtils::showGDPRDialog("PomviGDPRUtils");
    PomviGDPRUtils::showGDPRDialog("PomviGDPRUtils");
    // Two requests share one dialog, and a single click answers both.
    Click("Agree");
    EXPECT_EQ(answers, 2);

    // The choice is known by now: no dialog opens, and the answer follows within a few frames. A
    // message sent by name reaches the same event.
    PomviGDPRUtils::showGDPRDialog("PomviGDPRUtils");
    EXPECT_FALSE(IsUp("ConsentDialog"));
    RunFrames(5);
    EXPECT_EQ(answers, 3);
    SendToObject("PomviGDPRUtils", "onGDPRAgree", "True");
    EXPECT_EQ(answers, 4);
}

}  // namespace
}  // namespace vorn
