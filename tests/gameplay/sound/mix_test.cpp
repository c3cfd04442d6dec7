#include <fmt/format.h>

#include <cstdio>
#include <limits>

#include "battle/board_text.h"
#include "battle/headless_battle.h"
#include "data/tables/table_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/limiter.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/cells/cell.h"
#include "gameplay/sound/offline_mix.h"
#include "gameplay/states/shoot_state.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

constexpr double kFrame = Engine::kFrameSeconds;
std::vector<const Record_Sound*> Effects() {
    std::vector<const Record_Sound*> effects;
    for (const Record_Sound& sound : TableManager::GetTable<Table_Sound>()->m_DataList) {
        if (sound.Type == 1) effects.push_back(&sound);
    }
    return effects;
}

double Decibels(float level) {
    return 20 * std::log10(level);
}

/// Puts the music's loudest moment in the middle of a mix.
void PlayMusicAtItsLoudest(OfflineMix& mix, double seconds) {
    mix.PlayMusic(std::max(0.0, mix.MusicPeakAt() - seconds / 2));
}

class MixTest : public EngineTest {
protected:
    MixTest() {
        ResMngr::Instance().Init();
        TableManager::Instance().Init();
    }
};

/// Sounds that can start in the same frame, each called at every frame, so that their first peaks meet.
struct Pileup {
    const char* what;
    std::vector<std::string> ids;
};

// In flight: hits and lasers, and a bomb that takes cages and add-ball cells with it. A prop is used while aiming,
// and what it breaks sounds with it.
const Pileup kPileups[] = {
    {"a flight", {"yxn01", "yxn02", "yxn03", "yxn04", "yxn05"}},
    {"a missile", {"yxn06", "yxn02", "yxn03", "yxn05"}},
    {"a cleared row", {"yxn07", "yxn02", "yxn03", "yxn05"}},
    {"a shield", {"yxn10"}},
    {"bought balls", {"yxn11"}},
    {"the start", {"yxn12"}},
    {"the warning", {"yxn13"}},
    {"a second chance", {"yxn08"}},
};

// The worst that the caps allow: each sound starts as often as its least interval and its cap let it, all from
// the same instant, over the music's loudest moment.
TEST_F(MixTest, TheWorstPileupThatTheCapsAllowStaysUnderTheLimiter) {
    constexpr double kSeconds = 3;
    for (const auto& [what, ids] : kPileups) {
        SCOPED_TRACE(what);
        OfflineMix mix(kSeconds);
        PlayMusicAtItsLoudest(mix, kSeconds);
        int starts = 0;
        for (const std::string& id : ids) {
            const double interval =
                std::max<double>(TableManager::GetRecord<Record_Sound>(id)->MinTimeBetweenPlay, kFrame);
            for (double at = 0; at < kSeconds; at += interval) starts += mix.Play(id, at);
        }
        std::printf("%s at the caps: %d starts in %g s, peak %.3f (%.1f dBFS)\n", what, starts, kSeconds, mix.Peak(),
                    Decibels(mix.Peak()));
        EXPECT_LT(mix.Peak(), Limiter::kCeiling);
        EXPECT_EQ(mix.LimiterGain(), 1);
    }
}

/// A shot of 300 balls that never ends, among bricks that never break and two lasers, with lanes between them.
class StormTest : public testing::Test, public HeadlessBattle {
protected:
    static constexpr int kBalls = 300;

    StormTest() {
        LevelData level =
            LevelFromText({"1 1 . 1 1 1 . 1 1", "1 1 . 1 1 1 . 1 1", ". . . . . . . . .", "LH . 1 1 . 1 1 . 1",
                           "1 . 1 1 . 1 1 . LV", ". . . . . . . . .", "1 1 . 1 1 1 . 1 1", "1 1 . 1 1 1 . 1 1"},
                          kBalls);
        for (LevelData::Row& row : level.mBlockDatas) {
            for (BlockData& block : row) block.mHp *= 900'000'000;
        }
        Start(std::move(level));
        scene().board().RaiseShield(std::numeric_limits<int>::max());
        Shoot(62);
    }

    int Flying() const { return State<ShootState>() ? State<ShootState>()->aliveBulletCount() : 0; }

    /// Every hit takes one point.
    int64_t HitPoints() const {
        int64_t sum = 0;
        scene().board().ForeachGrid([&](const Grid& grid) {
            if (grid.cell()) sum += grid.cell()->HP();
        });
        return sum;
    }
};

TEST_F(StormTest, ThreeHundredBallsPatterWithoutClipping) {
    constexpr double kSeconds = 4;
    // Balls speed up the longer a shot lasts: by then they are at their fastest.
    Frames(15 * 60);
    while (Flying() < kBalls) Frames(1);

    OfflineMix mix(kSeconds);
    PlayMusicAtItsLoudest(mix, kSeconds);
    const std::vector<const Record_Sound*> effects = Effects();
    std::map<std::string, int> played;
    for (const Record_Sound* sound : effects) played[sound->ID] = Audio::Instance().PlayCount(sound->ID);
    const int64_t pointsBefore = HitPoints();
    std::map<std::string, int> calls;
    int starts = 0;
    for (double at = 0; at < kSeconds; at += kFrame) {
        Frames(1);
        for (const Record_Sound* sound : effects) {
            for (const int now = Audio::Instance().PlayCount(sound->ID); played[sound->ID] < now; ++played[sound->ID]) {
                ++calls[sound->ID];
                starts += mix.Play(sound->ID, at);
            }
        }
    }
    const double hitsPerSecond = static_cast<double>(pointsBefore - HitPoints()) / kSeconds;
    std::string heard;
    for (const auto& [id, count] : calls) heard += fmt::format(" {} {:.0f}/s", id, count / kSeconds);
    std::printf("%d balls: %.0f hits/s; past the least intervals%s; %.0f/s past the caps; peak %.3f (%.1f dBFS)\n",
                Flying(), hitsPerSecond, heard.c_str(), starts / kSeconds, mix.Peak(), Decibels(mix.Peak()));

    EXPECT_EQ(Flying(), kBalls);
    EXPECT_GT(hitsPerSecond, 200);
    EXPECT_LT(mix.Peak(), Limiter::kCeiling);
    EXPECT_EQ(mix.LimiterGain(), 1);
}

}  // namespace
}  // namespace vorn
