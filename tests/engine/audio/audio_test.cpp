/*
 * Registers items with the shared `Audio` instance, plays them by name over engine time and checks
 * how many plays were counted and which music is current. Clips are generated in memory, so no
 * sound files are needed. Tests that depend on live instances or on decoding open a device first.
 * The mixer and the limiter are tested directly on samples.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/limiter.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

/// A WAV file of silence, in 8-bit mono at 11,025 Hz.
std::string Silence(uint32_t seconds) {
    const auto number = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const uint32_t samples = seconds * 11025;
    // One sample is one byte, so the sample rate and the byte rate are both 11025 and the data
    // size equals the sample count. Two 16-bit header fields are packed into each of 0x1'0001 and
    // 0x8'0001, low half first in little-endian order. The byte 0x80 is the midpoint of unsigned
    // 8-bit audio, hence silence.
    return "RIFF" + number(36 + samples) + "WAVEfmt " + number(16) + number(0x1'0001) + number(11025) + number(11025) +
           number(0x8'0001) + "data" + number(samples) + std::string(samples, '\x80');
}

class AudioTest : public EngineTest {
protected:
    void Add(AudioItem item, std::string file = Silence(1)) {
        item.clip = std::make_shared<AudioClip>(item.name + ".wav", std::move(file));
        mAudio.AddItem("SFX", std::move(item));
    }

    Audio& mAudio = Audio::Instance();
};

TEST_F(AudioTest, AStormOfCallsPlaysAtTheLeastInterval) {
    Add({.name = "hit", .minTimeBetweenPlay = 0.045f});
    for (int frame = 0; frame < 60; ++frame) {
        for (int call = 0; call < 4; ++call) mAudio.Play("hit");
        RunFrames();
    }
    // One play in three frames: at 60 frames per second, two frames (0.033 s) are shorter than the
    // interval and three (0.05 s) are longer.
    EXPECT_EQ(mAudio.PlayCount("hit"), 20);
}

TEST_F(AudioTest, ADelayedSoundWaitsAndCanBeCalledOff) {
    Add({.name = "late", .delay = 0.5f});
    mAudio.Play("late");
    RunSeconds(0.4);
    EXPECT_EQ(mAudio.PlayCount("late"), 0);
    mAudio.Play("late");
    RunSeconds(0.2);
    // The first call sounded at 0.5 s; the second, made at 0.4 s, is due at 0.9 s and is still
    // waiting at 0.6 s.
    mAudio.Stop("late");
    RunSeconds(1);
    EXPECT_EQ(mAudio.PlayCount("late"), 1);
}

TEST_F(AudioTest, EachItemHasItsOwnCapOnInstances) {
    mAudio.OpenDevice();
    // Looping keeps the instances alive, so their places stay taken until `Stop`.
    for (const char* name : {"hum", "buzz"}) Add({.name = name, .maxInstances = 2, .loop = true});
    for (const char* name : {"hum", "hum", "hum", "buzz", "buzz"}) mAudio.Play(name);
    EXPECT_EQ(mAudio.PlayCount("hum"), 2);

    mAudio.Stop("hum");
    for (const char* name : {"hum", "buzz"}) mAudio.Play(name);
    EXPECT_EQ(mAudio.PlayCount("hum"), 3);
    EXPECT_EQ(mAudio.PlayCount("buzz"), 2);
}

TEST_F(AudioTest, ThereIsOneMusicTrackAndItCanRestartWhileFadingOut) {
    mAudio.OpenDevice();
    for (const char* name : {"menu", "battle"}) Add({.name = name, .loop = true});
    mAudio.PlayMusic("menu");
    mAudio.PlayMusic("battle");
    mAudio.PlayMusic("battle");
    mAudio.Stop("menu");
    EXPECT_EQ(mAudio.Music(), "battle");
    // Asking for the track that is already current does not start it again, and stopping "menu"
    // leaves it alone.
    EXPECT_EQ(mAudio.PlayCount("battle"), 1);

    mAudio.Stop("battle");
    EXPECT_EQ(mAudio.Music(), "");
    mAudio.PlayMusic("battle");
    EXPECT_EQ(mAudio.Music(), "battle");
}

TEST_F(AudioTest, NoDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    mAudio.OpenDevice();
    // The variable belongs to the whole process, so it is set back at once for whichever test
    // opens a device next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // The text is no sound file; an attempt to decode it would log an error and fail the last
    // check.
    Add({.name = "tune", .loop = true}, "never decoded");
    mAudio.PlayMusic("tune");
    mAudio.Play("unknown");
    EXPECT_EQ(mAudio.Music(), "tune");
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST_F(AudioTest, AClipThatCannotBeDecodedIsReportedOnce) {
    mAudio.OpenDevice();
    Add({.name = "broken"}, "this is not a sound file");
    mAudio.Play("broken");
    mAudio.Play("broken");
    EXPECT_EQ(mAudio.PlayCount("broken"), 0);
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("broken.wav")));
}

TEST(MixerTest, AClipDecodesToStereoAtTheDeviceRate) {
    // The result holds two values per frame, so dividing by 2 * 44100 gives seconds: 176,400
    // values for 2 s.
    EXPECT_NEAR(Mixer().Decode(Silence(2)).size() / (2.0 * 44100), 2, 0.01);
}

TEST(LimiterTest, HoldsPeaksUnderTheCeilingAndThenLetsGo) {
    std::vector<float> samples(2 * 44100, 0.5f);
    samples[101] = -3;
    Limiter().Apply(samples);
    EXPECT_EQ(samples[99], 0.5f);
    EXPECT_FLOAT_EQ(samples[101], -Limiter::kCeiling);
    // The gain stays near 0.15 / 0.5 = 0.3 just after the peak and applies to the other channel
    // too, since even indices are one channel and odd ones the other. By the end of the second it
    // is back to exactly 1.
    EXPECT_NEAR(samples[102], 0.15f, 0.001f);
    EXPECT_EQ(samples.back(), 0.5f);
}

}  // namespace
}  // namespace vorn
