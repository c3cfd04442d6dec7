/*
 * Builds random levels as text and plays them with random shots and props until enough shots are
 * fired or something fails. While a shot lasts, Fire steps the game frame by frame, checks where
 * the balls are, then throws in stray events. A shot that outlasts its deadline is recalled and
 * counted, and the test finally limits the share of such shots. The choices share one generator,
 * so their order matters.
 */
#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "gameplay/balls/trans_road.h"
#include "gameplay/battle_test.h"
#include "gameplay/states/shoot_state.h"

namespace vorn {
namespace {

/// Plays random boards of every kind of cell as no sane player would. VORN_RANDOM_SHOTS and VORN_RANDOM_SEED
/// make a longer or another run of it.
class RandomPlayer : public BattleTest {
protected:
    static int Setting(const char* name, int fallback) {
        const char* text = std::getenv(name);
        return text ? std::atoi(text) : fallback;
    }

    void PlayLevel() {
        Start(RandomLevel());
        scene().Notify(mRandom.Chance(0.5f) ? SceneEvt::UseGoldLine : SceneEvt::UseNormalLine);
        for (int turn = 0; turn < 30 && !IsWon() && !HasFailure(); ++turn) {
            if (mRandom.Chance(0.25f)) {
                Use(Pick(kAimEvents));
            } else {
                Fire();
            }
        }
        if (mRandom.Chance(0.5f)) scene().Notify(SceneEvt::LeaveGame);
    }

    // The seed fixes the sequence of draws, so a failing run can be repeated. A draw added
    // anywhere shifts what later choices receive.
    Random mRandom{static_cast<uint64_t>(Setting("VORN_RANDOM_SEED", 1))};
    int mShots = 0;
    /// Shots that had to be recalled because their balls were caught among cells that do not break.
    int mEndless = 0;

private:
    static constexpr double kPatience = 40;
    static constexpr std::array kAimEvents{SceneEvt::PropAddBall,    SceneEvt::PropMissile, SceneEvt::PropClearLine1,
                                           SceneEvt::PropClearLine3, SceneEvt::PropRebound, SceneEvt::PropBackRound,
                                           SceneEvt::ChangeUseBall};
    static constexpr std::array kShotEvents{SceneEvt::CoverBullet, SceneEvt::PropBackRound, SceneEvt::ChangeUseBall,
                                            SceneEvt::PauseGame, SceneEvt::PropMissile};

    template <class T, size_t N>
    T Pick(const std::array<T, N>& choices) {
        return choices[mRandom.Below(N)];
    }

    std::string RandomWord() {
        const std::string hp = std::to_string(mRandom.Between(1, Pick(std::array{3, 12, 60})));
        // These chances apply in turn to what the earlier ones left: 30% end here, 0.7 * 0.15 =
        // 10.5% become F or C, 23.8% plain hit points and the remaining 35.7% a lettered brick. An
        // entry listed twice is twice as likely.
        if (mRandom.Chance(0.3f)) return Pick(std::array{"LH", "LV", "LC", "+1", "+3", "*", "*", "I", "P", "Z"});
        if (mRandom.Chance(0.15f))
            return Pick(std::array{"F", "C"}) + hp + "/" + std::to_string(mRandom.Between(0, 12));
        if (mRandom.Chance(0.4f)) return hp;
        return Pick(std::array{"BL", "TL", "TR", "BR", "BL", "TL", "TR", "BR", "I", "O",
                               "S",  "NO", "NS", "BH", "BV", "BC", "BA", "G",  "A", "X"}) +
               hp;
    }

    LevelData RandomLevel() {
        const float density = mRandom.Range(0.1f, 0.8f);
        BoardText rows(mRandom.Between(2, 14));
        for (std::string& row : rows) {
            for (int x = 0; x < KQ::COL; ++x) row += (mRandom.Chance(density) ? RandomWord() : ".") + " ";
        }
        return LevelFromText(rows, mRandom.Between(1, 50), mRandom.Between(1, std::min<int>(rows.size(), 8)));
    }

    void Fire() {
        ++mShots;
        Shoot(mRandom.Chance(0.2f) ? Pick(std::array{1.f, 45.f, 90.f, 135.f, 179.f}) : mRandom.Range(2, 178));
        double deadline = Time::Now() + kPatience;
        bool recalled = false;
        // A failed ASSERT returns from the helper it stands in and no further, so the loops here
        // and in PlayLevel must ask HasFailure themselves to stop.
        while (State<ShootState>() && !HasFailure()) {
            CheckBalls();
            Meddle();
            Frames(1, mRandom.Chance(0.1f) ? mRandom.Range(0, 0.1f) : Engine::kFrameSeconds);
            if (Time::Now() < deadline) continue;
            // The exchange returns the old flag and sets it. The first overrun passes, recalls the
            // balls and grants another 40 seconds; a second one finds the flag set and fails.
            ASSERT_FALSE(std::exchange(recalled, true)) << "the recall did not end the shot";
            ++mEndless;
            scene().Notify(SceneEvt::CoverBullet);
            deadline += kPatience;
        }
        if (!HasFailure()) {
            ASSERT_TRUE(Settle(1));
        }
    }

    void Meddle() {
        // A pause sent by the line below is lifted with a chance of 0.2 a frame, so it lasts about
        // five frames on average.
        if (scene().isPause() && mRandom.Chance(0.2f)) scene().Notify(SceneEvt::RestorGame);
        if (mRandom.Chance(0.002f)) scene().Notify(Pick(kShotEvents));
    }

    void CheckBalls() {
        // The state pointer is used unchecked: Fire has just tested it, and calls this before
        // Meddle, whose events may end the shot.
        for (const auto& ball : State<ShootState>()->bullets()) {
            const Vec2 place = ball->trans().WorldPosition();
            ASSERT_TRUE(scene().board().bound().Contains(place)) << ball->transRoad().road()->ToString();
            // The road home goes through everything.
            if (ball->transRoad().road()->normal() == Vec2(0)) continue;
            const Cell* cell = SolidCellAt(place);
            // A ball may have been launched from inside a cell that has sunk to the floor.
            ASSERT_TRUE(!cell || IsAroundLaunchPoint(*cell))
                << "shot " << mShots << ": a ball is inside " << cell->grid()->ToString() << " on "
                << ball->transRoad().road()->ToString() << testing::PrintToString(Cells());
        }
    }

    static const Cell* SolidCellAt(Vec2 place) {
        // Up to four overlaps are looked at. Slots that stay null are handed to FindCell too, so
        // it has to accept null.
        std::array<Collider*, 4> found{};
        Physics::Instance().OverlapCircle(place, 12, {"Cell"}, found);
        for (const Collider* collider : found) {
            const Cell* cell = Board::FindCell(collider);
            if (cell && cell->data().shape != ShapeType::Circle && cell->data().relBall != BallRelType::Add)
                return cell;
        }
        return nullptr;
    }

    bool IsAroundLaunchPoint(const Cell& cell) const {
        return Rect::Around(cell.trans().WorldPosition(), KQ::Size + 36.f).Contains(scene().bulletStartPos());
    }
};

TEST_F(RandomPlayer, BallsStayOutOfSolidCellsAndEveryShotEnds) {
    const int shots = Setting("VORN_RANDOM_SHOTS", 120);
    while (mShots < shots && !HasFailure()) PlayLevel();
    RecordProperty("endless", mEndless);
    // PlayLevel may run past the requested number, so the limit follows the shots really fired. At
    // 120 shots it is 24, and 23 recalls still pass.
    EXPECT_LT(mEndless, mShots / 5);
}

}  // namespace
}  // namespace vorn
