/*
 * Tests sound playback through the engine's play counts, and the shipped clips through their
 * decoded samples. Playback tests start a sound, let frames pass so that loading can finish, and
 * read how often it was really played. The remaining tests go through the sound table, the source
 * tree and the music track, looking for shared or badly levelled clips, ids without a row and an
 * audible seam in the loop.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/widgets/pointer_listener.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/sound/audio_play.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

constexpr const char* kMissile = "yxn06";

float Peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The lowest sample is negated so that a deep trough counts as much as a high crest: -0.7 and
    // 0.5 give 0.7. The span must not be empty.
    return std::max(-low, high);
}

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        ResMngr::Instance().Init();
        TableManager::Instance().Init();
    }

    /// Long enough for a clip to arrive, and for a sound's least interval to pass.
    void Settle() {
        for (int frame = 0; frame < 15; ++frame) {
            ResMngr::Instance().Update();
            RunFrames();
        }
    }

    static std::string_view FileOf(const std::string& id) {
        const auto* sound = TableManager::GetRecord<Record_Sound>(id);
        const auto clip = sound ? ResMngr::LoadAsset<AudioClip>(sound->AssetPath) : nullptr;
        if (!clip) throw DataError("no clip for " + id);
        return clip->Bytes();
    }

    Audio& mAudio = Audio::Instance();
};

TEST_F(SoundTest, OnlyTheFirstPlayWaitsForTheClip) {
    SoundManager::Play(kMissile);
    EXPECT_EQ(mAudio.PlayCount(kMissile), 0);
    Settle();
    EXPECT_EQ(mAudio.PlayCount(kMissile), 1);
    SoundManager::Play(kMissile);
    EXPECT_EQ(mAudio.PlayCount(kMissile), 2);

    // PlaySync has the clip loaded before it returns, so the play is counted without a frame in
    // between.
    SoundManager::PlaySync(SoundManager::kClick);
    EXPECT_EQ(mAudio.PlayCount(SoundManager::kClick), 1);

    // Ids without a row are ignored by all three calls, and leave no error in the log.
    SoundManager::Play("unknown");
    SoundManager::PlaySync("unknown");
    SoundManager::Stop("unknown");
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST_F(SoundTest, EffectsAndMusicEachObeyTheirOwnSwitch) {
    const auto playBoth = [&](bool effects, bool music) {
        GlobalData::SetSoundState(effects);
        GlobalData::SetMusicState(music);
        // Music from the previous call must be stopped first, or it could be mistaken for music
        // started under the new switches. Init then starts the track by itself if its switch is
        // on.
        SoundManager::Stop(SoundManager::kMusic);
        SoundManager::Instance().Init();
        SoundManager::Play(kMissile);
        Settle();
    };
    playBoth(false, true);
    EXPECT_EQ(mAudio.PlayCount(kMissile), 0);
    EXPECT_EQ(mAudio.Music(), SoundManager::kMusic);

    playBoth(true, false);
    // The count runs on from the first call, which added nothing, so 1 means exactly this play.
    EXPECT_EQ(mAudio.PlayCount(kMissile), 1);
    EXPECT_EQ(mAudio.Music(), "");

    EXPECT_EQ(mAudio.CategoryOf(kMissile), "SFX");
    EXPECT_EQ(mAudio.CategoryOf(SoundManager::kMusic), "Music");
}

TEST_F(SoundTest, MusicStoppedWhileItLoadsStaysOff) {
    SoundManager::Play(SoundManager::kMusic);
    SoundManager::Stop(SoundManager::kMusic);
    // The clip has time to arrive here, and its arrival must not start music that was stopped
    // meanwhile.
    Settle();
    EXPECT_EQ(mAudio.Music(), "");
}

TEST_F(SoundTest, AnAudioPlayAnswersItsOwnTriggerAndNoOther) {
    const std::string triggers[] = {"OnCreate",  "OnShow",  "OnFirstFrame", "OnPress",
                                    "OnRelease", "OnClick", "OnHide",       "None"};
    // Loads the clip up front. Otherwise the first triggered play would be counted some frames
    // later, in the wrong step or in none.
    SoundManager::PlaySync(kMissile);
    for (const std::string& trigger : triggers) {
        Node* node = nullptr;
        std::vector<std::string> heard;
        const auto step = [&](const char* name, const std::function<void()>& action) {
            // Comparing the count before and after the action ties a play to its step, whatever
            // was played earlier.
            const int before = mAudio.PlayCount(kMissile);
            action();
            if (mAudio.PlayCount(kMissile) > before) heard.emplace_back(name);
        };
        Settle();
        step("OnCreate", [&] {
            // The node is built inactive, so that creating and showing it are separate steps. The
            // raw string stops inside the trigger's quotes, and the tail closes them and both
            // braces.
            node = &Build(R"({"active": false, "AudioPlay": {"AudioName": "yxn06", "trigger": ")" + trigger + "\"}}");
        });
        step("OnShow", [&] { node->SetActive(true); });
        step("OnFirstFrame", [&] { RunFrames(); });
        step("OnPress", [&] { PointerListener::Of(*node).onPress(*node, true); });
        step("OnRelease", [&] { PointerListener::Of(*node).onPress(*node, false); });
        step("OnClick", [&] { PointerListener::Of(*node).onClick(*node); });
        step("OnHide", [&] { node->SetActive(false); });
        EXPECT_EQ(heard, trigger == "None" ? std::vector<std::string>() : std::vector{trigger});
    }
}

TEST_F(SoundTest, EveryEffectHasItsOwnClipThatNeitherClipsNorEndsAbruptly) {
    const Mixer mixer;
    std::set<std::string_view> files;
    for (const Record_Sound& sound : TableManager::GetTable<Table_Sound>()->m_DataList) {
        if (sound.Type != 1) continue;
        const std::string& id = sound.ID;
        SCOPED_TRACE(id);
        // A string_view compares contents, so two ids fail here even if the same bytes lie under
        // different paths.
        EXPECT_TRUE(files.insert(FileOf(id)).second);
        const Mixer::Samples samples = mixer.Decode(FileOf(id));
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.5f), testing::Lt(0.8f)));
        // The last 16 samples are 8 stereo pairs. Ending them near zero avoids a click when the
        // clip stops.
        EXPECT_LT(Peak(std::span(samples).last(16)), 0.002f);
    }
    EXPECT_GE(files.size(), 20);
}

TEST_F(SoundTest, EverySoundThatTheCodeNamesHasARow) {
    // Templates are checked by the packer; these are the ids written into the code.
    const std::regex id(R"re("((?:yx[nw]|yy)[0-9]{2})")re");
    std::set<std::string> named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORN_SOURCES)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        for (auto match = std::sregex_iterator(text.begin(), text.end(), id); match != std::sregex_iterator(); ++match)
            named.insert((*match)[1]);
    }
    // Keeps the test from passing on nothing if the directory or the pattern stops matching.
    EXPECT_GE(named.size(), 20);
    for (const std::string& name : named) EXPECT_TRUE(TableManager::GetRecord<Record_Sound>(name)) << name;
}

TEST_F(SoundTest, TheMusicsEndLeadsIntoItsBeginning) {
    constexpr size_t kSamplesPerSecond = 2 * 44100;
    const Mixer::Samples music = Mixer().Decode(FileOf(SoundManager::kMusic));
    ASSERT_GE(music.size(), 60 * kSamplesPerSecond);

    // An encoder's padding would show as silence at either end.
    EXPECT_GT(Peak(std::span(music).first(200)), 0.01f);
    EXPECT_GT(Peak(std::span(music).last(200)), 0.01f);
    // Samples alternate left and right, so the last pair sits at size - 2 and size - 1. Each is
    // compared with its own channel in the first pair, which limits the jump where the track loops
    // to 0.02.
    EXPECT_NEAR(music[0], music[music.size() - 2], 0.02f);
    EXPECT_NEAR(music[1], music[music.size() - 1], 0.02f);
}

}  // namespace
}  // namespace vorn
