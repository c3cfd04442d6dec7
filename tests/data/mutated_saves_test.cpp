/*
 * Feeds randomly changed saves, settings and preferences to the loading code and checks that what
 * comes out can still be used. Mutator makes the variants from a few good seeds. A record must
 * load repaired or be replaced by a new one, a settings file must apply or throw a DataError
 * naming it, and preferences must lead to a ball that exists. The refusals and repairs are
 * counted, so a run whose changes damaged nothing fails.
 */
#include "data_test.h"
#include "engine/core/notice.h"
#include "support/mutator.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using MutatedSaves = DataTest;

/// A record never holds less than nothing, whatever it was loaded from.
void ExpectNothingNegative(const GameRecord& record, const std::string& text) {
    // The text is added to each check so that a failure shows the save that caused it. Scores are
    // left out on purpose: a record may hold a negative score.
    EXPECT_GE(record.coin, 0) << text;
    for (const PropItem& prop : record.propData) EXPECT_GE(prop.ownNum, 0) << text;
    for (const int stars : record.starData) EXPECT_TRUE(stars >= 0 && stars <= 3) << text;
}

TEST_F(MutatedSaves, ARecordIsSetRightOrKeptAsideForANewOne) {
    // The seed gets stars, scores, coins, a purchase and an achievement, so that a change can
    // strike any of these lists.
    GlobalData::UpdateLevel(1, 3, 900);
    GlobalData::UpdateLevel(2, 1, 100);
    GlobalData::AddCoin(250, false);
    GlobalData::AddBuyData("3", 1);
    GlobalData::UpdateAchi("101", 2);
    const std::vector<std::string> seeds = {GlobalData::_GameRecord().ToJson()};

    Mutator mutator;
    int refused = 0;
    int repaired = 0;
    for (int mutation = 0; mutation < Mutator::Count(300); ++mutation) {
        const std::string text = mutator.Mutate(seeds);
        Prefs::Instance().SetString("vorn_Record", text);
        GlobalData::LoadData();
        const GameRecord& loaded = GlobalData::_GameRecord();
        ExpectNothingNegative(loaded, text);
        EXPECT_EQ(loaded.starData.size(), loaded.scoreData.size()) << text;
        // A refused save is known by its outcome, since loading then gives exactly the record of a
        // new player.
        if (loaded == GlobalData::CreatNewRecord()) ++refused;
        // Take must stand first. It also clears the notice of a refused save, which would
        // otherwise be counted as a repair in a later round.
        if (Notices::Instance().Take() && loaded != GlobalData::CreatNewRecord()) ++repaired;
        // What was loaded saves and loads again as it is, with nothing left to set right.
        Repairs again;
        // Saving what was loaded and reading it back must give the same record and an empty list
        // of repairs. If a repair left a value that itself needs one, this fails.
        EXPECT_TRUE(GameRecord::FromJson(loaded.ToJson(), &again) == loaded) << text;
        EXPECT_THAT(again, testing::IsEmpty()) << text;
    }
    RecordProperty("refused", refused);
    RecordProperty("repaired", repaired);
    // Without these two checks the test could pass on changes that reached neither path.
    EXPECT_GT(refused, 0);
    EXPECT_GT(repaired, 0);
}

TEST_F(MutatedSaves, MutatedSettingsAreRefusedByName) {
    const TempFolder folder;
    const std::vector<std::string> seeds = {
        R"({"bulletSpeed": 2.2, "emit100Time": 3, "country": "DE", "developer": false})",
        R"({"bUseAccountBook": true, "baseLoginUrl": "http://127.0.0.1:1", "deviceId": "device"})",
    };
    Mutator mutator;
    int refused = 0;
    for (int mutation = 0; mutation < Mutator::Count(300); ++mutation) {
        const std::string text = mutator.Mutate(seeds);
        try {
            // Overlay may accept the text, as a change can leave it valid. If it throws, it must
            // be a DataError; another kind of exception fails the test.
            GameConfig::Instance().Overlay(folder.Write("settings.json", text));
        } catch (const DataError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("settings.json")) << text;
            ++refused;
        }
    }
    RecordProperty("refused", refused);
    EXPECT_GT(refused, 0);
}

TEST_F(MutatedSaves, MutatedPreferencesFallBackToWhatExists) {
    // The seeds mix switches, language numbers, ball IDs and a language tag, and go to any key, so
    // a key often gets a value meant for another.
    const std::vector<std::string> seeds = {"0", "1", "7", "2001", "2005", "de-AT", ""};
    Mutator mutator;
    for (int mutation = 0; mutation < Mutator::Count(300); ++mutation) {
        Prefs& prefs = Prefs::Instance();
        for (const char* key : {"sound", "music", "curlan", "UseGoldLine", "SignTimes"}) {
            prefs.SetInt(key, std::atoi(mutator.Mutate(seeds).c_str()));
        }
        prefs.SetString("curball", mutator.Mutate(seeds));
        GlobalData::Instance().Init();
        // Whatever "curball" held, the ball in use after Init must have a row in the ball table.
        EXPECT_TRUE(TableManager::GetRecord<Record_Ball>(GlobalData::CurrentBall())) << GlobalData::CurrentBall();
    }
}

}  // namespace
}  // namespace vorn
