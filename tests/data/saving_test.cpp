#include <csignal>

#include "data_test.h"
#include "engine/core/notice.h"
#include "framework/modules/entry_helper.h"
#include "framework/modules/module_mngr.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SavingTest = DataTest;

/// One run of the game's data on a profile folder.
struct Session {
    explicit Session(const TempFolder& profile) {
        Prefs::Instance().Open(profile.Path());
        ModuleMngr::Register(GlobalData::Instance());
        EntryHelper::Run();
        while (!ModuleMngr::Instance().IsInited()) engine.RunFrame();
        GlobalData::LoadData();
    }

    Engine engine;
};

TEST(Restart, ThreeThousandLevelsSurviveInOneWrite) {
    const TempFolder profile;
    GameRecord before;
    {
        Session session(profile);
        int saves = 0;
        for (int level = 1; level <= 3000; ++level) GlobalData::UpdateLevel(level, level % 3 + 1, level * 977);
        GlobalData::AddBuyData("1", 2);
        GlobalData::UpdateAchi("é\n", 7);
        GameConfig::Instance().bUseAccountBook = true;
        DataPorts::Instance().accountBook.saveRecord = [&](const std::string&) { ++saves; };
        session.engine.RunFrame();
        session.engine.RunFrame();
        EXPECT_EQ(saves, 1);
        before = GlobalData::_GameRecord();
    }
    const Session session(profile);
    EXPECT_EQ(GlobalData::CurrentLevel(), 3001);
    EXPECT_TRUE(GlobalData::_GameRecord() == before);
}

TEST(RestartDeathTest, AKilledGameLeavesItsLastFinishedFrame) {
    const TempFolder profile;
    const auto playAndDie = [&] {
        Session session(profile);
        GlobalData::AddCoin(5, false);
        session.engine.RunFrame();
        GlobalData::AddCoin(70, false);
        GlobalData::Instance().LateUpdate();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    const Session session(profile);
    EXPECT_EQ(GlobalData::Coins(), 5);
}

TEST_F(SavingTest, ANewRecordIsWrittenOnlyOnceItChangesAndInTheStoredForm) {
    GlobalData::Instance().LateUpdate();
    EXPECT_FALSE(Prefs::Instance().HasKey("vorn_Record"));
    GlobalData::AddCoin(7, true);
    GlobalData::Instance().LateUpdate();
    EXPECT_EQ(Prefs::Instance().GetString("vorn_Record"),
              R"({"coin":7,"starData":[],"scoreData":[],"propData":[{"propId":"1003","ownNum":2},)"
              R"({"propId":"1005","ownNum":2},{"propId":"1006","ownNum":2},{"propId":"1004","ownNum":2}],)"
              R"("buyData":[],"ballData":["2001"],"achiData":[],"BrickNum":0,"UsePropNum":0,"BallShootNum":0,)"
              R"("FirstPassNum":0,"StarAwardStep":1})");
}

TEST_F(SavingTest, OnlineTheBookHoldsTheRecordAndKeysMayBeMissingOrUnknown) {
    GoOnlineWithEmptyRecord();
    Prefs::Instance().SetString("vorn_Record", R"({"coin":1})");
    DataPorts::Instance().accountBook.loadRecord = [] { return R"({"coin":9,"later":[1],"propData":null})"; };
    GlobalData::LoadData();
    EXPECT_TRUE(GlobalData::_GameRecord() == GameRecord{.coin = 9});
}

TEST_F(SavingTest, EveryDamagedRecordIsKeptOnceUnderAKeyOfItsOwn) {
    const std::vector<std::string> damaged = {
        R"({"coin":5,"starDa)",
        R"({"coin":"many"})",
        R"({"starData":[1,2],"scoreData":[1]})",
        R"({"starData":[4],"scoreData":[1]})",
        R"({"ballData":["2001","2001"]})",
        R"({"coin":-5})",
        R"({"propData":[{"propId":"1003","ownNum":-1}]})",
        R"({"propData":[{"propId":"1003"},{"propId":"1003"}]})",
        "[]",
    };
    for (const std::string& text : damaged) {
        Prefs::Instance().SetString("vorn_Record", text);
        GlobalData::LoadData();
        GlobalData::LoadData();
        EXPECT_TRUE(GlobalData::_GameRecord() == GlobalData::CreatNewRecord()) << text;
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(Prefs::Instance().GetString("vorn_Record_damaged_" + std::to_string(i + 1)), damaged[i]);
    }
    EXPECT_THAT(Log::Errors().back(), HasSubstr("vorn_Record_damaged_9"));
    EXPECT_TRUE(Notices::Instance().Take());
}

TEST_F(SavingTest, SettingsAreReadAtStartAndWrittenAtTheEndOfTheFrame) {
    Prefs& prefs = Prefs::Instance();
    prefs.SetInt("sound", 0);
    prefs.SetInt("curlan", 7);
    prefs.SetString("curball", "2003");
    GlobalData::Instance().Init();
    EXPECT_FALSE(GlobalData::SoundState());
    EXPECT_TRUE(GlobalData::MusicState());
    EXPECT_EQ(GlobalData::CurrentLan(), LanType::Japanese);
    EXPECT_EQ(GlobalData::UseBallName(), "Ball_03");

    GlobalData::SetCurrentLan(LanType::Korean);
    GlobalData::SetUseGoldLine(true);
    EXPECT_EQ(prefs.GetInt("curlan"), 7);
    GlobalData::Instance().LateUpdate();
    EXPECT_EQ(prefs.GetInt("curlan"), 9);
    EXPECT_EQ(prefs.GetInt("music"), 1);
    EXPECT_EQ(prefs.GetInt("UseGoldLine"), 1);
}

TEST_F(SavingTest, ALanguageOrBallThatDoesNotExistFallsBack) {
    Prefs::Instance().SetInt("curlan", 12);
    Prefs::Instance().SetString("curball", "1003");
    DataPorts::Instance().deviceLanguage = [] { return "de-AT"; };
    GlobalData::Instance().Init();
    EXPECT_EQ(Prefs::Instance().GetInt("curlan"), 2);
    EXPECT_EQ(GlobalData::CurrentBall(), "2001");
}

TEST_F(SavingTest, ClearingTheDataSavesANewRecordAtOnceAndQuietly) {
    Prefs& prefs = Prefs::Instance();
    GlobalData::AddCoin(10, false);
    GlobalData::SetCurrentBall("2005");
    prefs.SetInt("SignTimes", 4);
    TakeJournal();
    GlobalData::ClearData();
    EXPECT_THAT(TakeJournal(), ElementsAre("new player"));
    EXPECT_EQ(GameRecord::FromJson(prefs.GetString("vorn_Record")).coin, 0);
    EXPECT_EQ(GlobalData::CurrentBall(), "2001");
    EXPECT_EQ(prefs.GetString("curball"), "2001");
    EXPECT_EQ(prefs.GetInt("SignTimes"), 0);
}

}  // namespace
}  // namespace vorn
