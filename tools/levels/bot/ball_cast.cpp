/*
 * Finds the first contact of a ball with the borders or the cells by moving its centre along a
 * ray. `CastBall` gives the borders to a `Sweep` first, then walks the rows in the direction of
 * flight and adds the cells within the swept columns. The sweep keeps the nearest contact so far,
 * and that distance also ends the walk early. `direction` must have length 1, since distances are
 * read straight off the ray.
 */
#include "levels/bot/ball_cast.h"

#include <algorithm>
#include <span>

namespace vorn::levels {
namespace {

constexpr float kHalf = kCellSize / 2;
constexpr float kLaserRadius = 29;
constexpr float kScatterRadius = 26;
/// Clockwise from the bottom left, and on, so that any three or four in a row are a shape.
constexpr Vec2 kCorners[] = {{-kHalf, -kHalf}, {-kHalf, kHalf},  {kHalf, kHalf},
                             {kHalf, -kHalf},  {-kHalf, -kHalf}, {-kHalf, kHalf}};

// Starting one corner later in `kCorners` turns the triangle by a quarter. RU takes top left, top
// right and bottom right, so its right angle is at the top right.
std::span<const Vec2> Outline(const BlockData& cell) {
    if (cell.mBlockType != BlockType::Triangle) return {kCorners, 4};
    switch (cell.mDirType) {
        case DirctionType::RU:
            return {kCorners + 1, 3};
        case DirctionType::RD:
            return {kCorners + 2, 3};
        case DirctionType::LD:
            return {kCorners + 3, 3};
        default:
            return {kCorners, 3};
    }
}

/// Keeps the nearest of the contacts that it is shown.
class Sweep {
public:
    Sweep(Vec2 from, Vec2 direction) : mFrom(from), mDirection(direction) {}

    const Contact& Nearest() const { return mNearest; }

    void Borders() {
        for (const int axis : {0, 1}) {
            if (mDirection[axis] == 0) continue;
            Vec2 normal(0);
            normal[axis] = mDirection[axis] < 0 ? 1 : -1;
            const float face = mDirection[axis] < 0 ? kBallRadius : kBoardSize[axis] - kBallRadius;
            // Clamped to 0, so that a ball slightly past the face still meets it; `Offer` would
            // drop a negative distance and let the ball out.
            Offer(std::max((face - mFrom[axis]) / mDirection[axis], 0.f), normal, {});
        }
    }

    void Cell(const BlockData& cell, Slot slot) {
        const Vec2 centre = slot.Centre();
        if (cell.mBlockType == BlockType::Laser) return Disc(centre, kLaserRadius, slot);
        if (cell.mBlockType == BlockType::Scatter) return Disc(centre, kScatterRadius, slot);
        const auto outline = Outline(cell);
        Vec2 previous = outline.back();
        for (const Vec2 corner : outline) {
            Edge(centre + previous, corner - previous, slot);
            Disc(centre + corner, 0, slot);
            previous = corner;
        }
    }

private:
    void Offer(float distance, Vec2 normal, Slot slot) {
        if (distance >= 0 && distance < mNearest.distance) mNearest = {distance, normal, slot};
    }

    // Grows the disc by the ball's radius and treats the ball as a point: a laser is met 29 + 18 =
    // 47 from its centre. Radius 0 makes a rounded corner.
    void Disc(Vec2 centre, float radius, Slot slot) {
        const float reach = radius + kBallRadius;
        const float aside = Cross(mDirection, centre - mFrom);
        if (std::abs(aside) >= reach) return;
        const float distance = glm::dot(centre - mFrom, mDirection) - std::sqrt(reach * reach - aside * aside);
        Offer(distance, (mFrom + mDirection * distance - centre) / reach, slot);
    }

    void Edge(Vec2 start, Vec2 run, Slot slot) {
        // Outlines run clockwise, so the normal points outwards. Edges that the ball leaves or
        // runs along are skipped, which also keeps the divisor below from being 0.
        if (Cross(run, mDirection) >= 0) return;
        const float length = glm::length(run);
        const Vec2 normal = Vec2(-run.y, run.x) / length;
        const float distance = (kBallRadius - glm::dot(mFrom - start, normal)) / glm::dot(mDirection, normal);
        const float along = glm::dot(mFrom + mDirection * distance - start, run) / length;
        // Past either end of the edge, the corner discs take over.
        if (along >= 0 && along <= length) Offer(distance, normal, slot);
    }

    Vec2 mFrom;
    Vec2 mDirection;
    Contact mNearest{.distance = 1e6f};
};

int ColumnAt(float x) {
    return std::clamp(static_cast<int>(x / kCellSize), 0, LevelData::kColumns - 1);
}

}  // namespace

Contact CastBall(const BoardModel& board, Vec2 from, Vec2 direction, const SlotSet& ignored) {
    Sweep sweep(from, direction);
    sweep.Borders();
    // Row by row in the direction of flight, and in each only the columns that the ball sweeps.
    const float climb = std::copysign(std::max(std::abs(direction.y), 1e-6f), direction.y);
    // Half a cell and a ball's radius, 78 units of height, as a distance along the path. A ball
    // rising straight from y = 36 is within reach of row 9, centred at 180, from 66 to 222.
    const float reach = (kHalf + kBallRadius) / std::abs(climb);
    for (int step = 0; step < BoardModel::kRows; ++step) {
        const int row = climb > 0 ? BoardModel::kFloorRow - step : step;
        const float toMiddle = (Slot{row, 0}.Centre().y - from.y) / climb;
        const float enters = std::max(toMiddle - reach, 0.f);
        const float leaves = std::min(toMiddle + reach, sweep.Nearest().distance);
        if (enters > sweep.Nearest().distance) break;
        if (leaves < 0) continue;
        // The braces matter: they choose the overload that returns values, where two plain
        // arguments would give references to dead temporaries.
        const auto [left, right] = std::minmax({from.x + direction.x * enters, from.x + direction.x * leaves});
        for (int column = ColumnAt(left - kBallRadius); column <= ColumnAt(right + kBallRadius); ++column) {
            const BlockData& cell = board.cells[row][column];
            const Slot slot{row, column};
            if (cell.mBlockType != BlockType::None && !ignored[slot.Index()]) sweep.Cell(cell, slot);
        }
    }
    return sweep.Nearest();
}

}  // namespace vorn::levels
