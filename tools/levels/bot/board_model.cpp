/*
 * Plays one imagined shot on a `BoardModel`, changing it in place. `Shot::Play` flies the launched
 * balls, then those freed from cages, and `EndRound` makes the changes that wait until all have
 * landed. In flight, `Fly` asks `CastBall` for the next contact and `Touch` applies it, with all
 * loss of hit points going through `Damage`. That records the wear by which `Repeat` can skip
 * balls that would fly the same path.
 */
#include "levels/bot/board_model.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "framework/helpers/helper.h"
#include "levels/bot/ball_cast.h"

namespace vorn::levels {
namespace {

using enum BlockType;

constexpr float kLaunchHeight = 36;
constexpr float kLeastBounceDegrees = 3;
constexpr int kFanDirections = 10;
constexpr int kMostBounces = 400;

/// How balls leave a scatter cell or a cage.
Vec2 Fan(int index) {
    // Ten directions 17.4 degrees apart, from 3 to 159.6; the eleventh ball starts over at 3.
    return Helper::Angle2Vec(17.4f * static_cast<float>(index % kFanDirections) + 3);
}

// Keeps a ball from leaving closer than 3 degrees to the normal, or it could go back and forth on
// one line between two facing surfaces. A ball that hits a ceiling head on comes down 3 degrees
// aside.
Vec2 Bounced(Vec2 direction, Vec2 normal) {
    static const Vec2 kLeast = Helper::Angle2Vec(kLeastBounceDegrees);
    const Vec2 out = glm::reflect(direction, normal);
    if (glm::dot(out, normal) <= kLeast.x) return out;
    return normal * kLeast.x + Vec2(-normal.y, normal.x) * std::copysign(kLeast.y, Cross(normal, out));
}

bool Reaches(DirctionType reach, Slot from, Slot to) {
    const bool inRow = from.row == to.row;
    const bool inColumn = from.column == to.column;
    if (reach == DirctionType::Around)
        return std::abs(from.row - to.row) <= 1 && std::abs(from.column - to.column) <= 1;
    // Any other direction reaches both the row and the column.
    return (inRow && reach != DirctionType::Vertical) || (inColumn && reach != DirctionType::Horizontal);
}

template <class F>
void ForEachSlot(F&& visit) {
    for (int row = 0; row < BoardModel::kRows; ++row) {
        for (int column = 0; column < LevelData::kColumns; ++column) visit(Slot{row, column});
    }
}

class Shot {
public:
    Shot(BoardModel& board, Random& random) : mBoard(board), mRandom(random) {}

    int Play(float degrees) {
        const Vec2 launch{mBoard.launchX + kBoardSize.x / 2, kLaunchHeight};
        for (int left = mBoard.balls; left > 0; --left) {
            mWear = {};
            mPathChanged = false;
            Fly(launch, Helper::Angle2Vec(degrees));
            // With 50 balls and nothing close to breaking, one is flown and the other 49 are
            // counted off here.
            if (!mPathChanged) left -= Repeat(left - 1);
        }
        // By index, because a ball in flight can break another cage and add to `mFreed`, which
        // would invalidate iterators.
        for (size_t i = 0; i < mFreed.size(); ++i) Fly(mFreed[i], Fan(static_cast<int>(i)));
        EndRound();
        return mDestroyed;
    }

private:
    BlockData& At(Slot slot) { return mBoard.cells[slot.row][slot.column]; }

    /// The balls behind the last one take the same path for as long as no cell breaks. Gives how many did.
    int Repeat(int balls) {
        ForEachSlot([&](Slot slot) {
            // Leaves each worn cell at least one hit point: with 10 left and a wear of 3, (10 - 1)
            // / 3 = 3 more balls fit. The ball that breaks a cell has to be flown.
            if (const int wear = mWear[slot.Index()]) balls = std::min(balls, (At(slot).mHp - 1) / wear);
        });
        ForEachSlot([&](Slot slot) { At(slot).mHp -= balls * mWear[slot.Index()]; });
        return balls;
    }

    void Fly(Vec2 position, Vec2 direction) {
        SlotSet passed;
        for (int bounce = 0; bounce < kMostBounces; ++bounce) {
            const auto [distance, normal, slot] = CastBall(mBoard, position, direction, passed);
            // The battle turns a ball one radius short of what it meets.
            position += direction * (distance > kBallRadius ? distance - kBallRadius : distance);
            if (!slot.IsOnBoard() && normal.y > 0) break;
            // Read before `Touch`, which may empty the cell. A border counts as iron, so it simply
            // turns the ball.
            const BlockType kind = slot.IsOnBoard() ? At(slot).mBlockType : Iron;
            if (slot.IsOnBoard()) Touch(slot);
            if (kind == AddBall || kind == Laser) {
                // Ignored until the next turn, or the ball would meet the same cell again while
                // passing through it.
                passed.set(slot.Index());
            } else if (kind == Scatter) {
                position = slot.Centre();
                direction = Fan(mRandom.Below(kFanDirections));
                passed.reset().set(slot.Index());
            } else {
                direction = Bounced(direction, normal);
                passed.reset();
            }
        }
        // The first ball down decides the next launch point. One that runs out of bounces counts
        // as landing where it stopped.
        if (!mLanding) mLanding = position.x;
    }

    void Touch(Slot slot) {
        BlockData& cell = At(slot);
        if (cell.mBlockType == AddBall) {
            mGained += std::exchange(cell, {}).mBallValue;
        } else if (cell.mBlockType == Laser) {
            mSpent.set(slot.Index());
            Strike(slot, cell.mDirType, 1);
        } else if (cell.mBlockType == Scatter) {
            mSpent.set(slot.Index());
            mPathChanged = true;
        } else if (cell.mIceValue == 0) {
            Damage(slot, 1);
        }
    }

    void Strike(Slot from, DirctionType reach, int damage) {
        ForEachSlot([&](Slot slot) {
            if (Reaches(reach, from, slot)) Damage(slot, damage);
        });
    }

    void Damage(Slot slot, int damage) {
        BlockData& cell = At(slot);
        const bool closed = (cell.mBlockType == Door || cell.mBlockType == Door_Nail) && !cell.bOpen;
        if (cell.mHp <= 0 || closed) return;
        if (cell.mHp > damage) {
            cell.mHp -= damage;
            mWear[slot.Index()] += damage;
            return;
        }
        // Emptied before the bomb strikes, so that two bombs in reach of each other cannot set
        // each other off without end.
        const BlockData broken = std::exchange(cell, {});
        ++mDestroyed;
        mPathChanged = true;
        if (broken.mBlockType == Bomb) Strike(slot, broken.mDirType, std::numeric_limits<int>::max());
        if (broken.mBlockType == ContainBall) mFreed.insert(mFreed.end(), broken.mBallValue, slot.Centre());
    }

    void EndRound() {
        ForEachSlot([&](Slot slot) {
            BlockData& cell = At(slot);
            if (mSpent[slot.Index()]) cell = {};
            if (cell.mIceValue > 0) --cell.mIceValue;
            // Flipped on all cells, though `Damage` reads it for doors alone.
            cell.bOpen = !cell.bOpen;
        });
        mBoard.balls += mGained;
        if (mLanding) mBoard.launchX = *mLanding - kBoardSize.x / 2;
    }

    BoardModel& mBoard;
    Random& mRandom;
    /// What the last ball did to the cells that it left standing, and whether the next may take another path.
    std::array<int, SlotSet().size()> mWear{};
    bool mPathChanged = false;
    /// Lasers and scatter cells that go at the end of the round.
    SlotSet mSpent;
    /// Where each ball from a cage starts.
    std::vector<Vec2> mFreed;
    std::optional<float> mLanding;
    int mGained = 0;
    int mDestroyed = 0;
};

}  // namespace

int BoardModel::Shoot(float degrees, Random& random) {
    return Shot(*this, random).Play(degrees);
}

}  // namespace vorn::levels
