/*
 * Builds a cell's collider in `Init` and takes it away in `Fini`, with the outline left to each
 * shape.
 */
#include "gameplay/cells/shapes.h"

#include <array>

#include "engine/widgets/sprite.h"
#include "gameplay/board/kq.h"

namespace vorn {
namespace {

/// A cell's corners, clockwise from the bottom left.
constexpr std::array<Vec2, 4> V{
    {{-KQ::HalfX, -KQ::HalfY}, {-KQ::HalfX, KQ::HalfY}, {KQ::HalfX, KQ::HalfY}, {KQ::HalfX, -KQ::HalfY}}};
// Shares its index with `V` and `kCornerTurns`, so the three must keep one order.
constexpr std::array kCornerDirs{DirType::LeftDown, DirType::LeftUp, DirType::RightUp, DirType::RightDown};
/// The art has its right angle at the top left.
constexpr std::array kCornerTurns{90.f, 0.f, 270.f, 180.f};

}  // namespace

void ShapeBase::Init() {
    CellAction::Init();
    mCollider = &BuildCollider2D();
}

void ShapeBase::Fini() {
    DestoryCollider2D(*std::exchange(mCollider, nullptr));
    CellAction::Fini();
}

Collider& ShapeSquare::BuildCollider2D() {
    return mCell.trans().Add<BoxCollider>(KQ::Size);
}

Collider& ShapeTriangle::BuildCollider2D() {
    auto& collider = mCell.trans().Add<PolygonCollider>();
    // Gives 4 for a direction that is no corner, which skips the points and the turn.
    const size_t corner = std::ranges::find(kCornerDirs, Data().dir) - kCornerDirs.begin();
    if (corner < V.size()) {
        // The corner with its two neighbours; adding 3 steps back one without going below zero.
        // `LeftUp` is 1, and takes corners 0, 1 and 2.
        collider.SetPoints({V[(corner + 3) % V.size()], V[corner], V[(corner + 1) % V.size()]});
        Parts().baseImg->GetNode().SetRotation(kCornerTurns[corner]);
    }
    return collider;
}

void ShapeTriangle::DestoryCollider2D(Collider& collider) {
    // Removing the collider would leave the sprite turned.
    Parts().baseImg->GetNode().SetRotation(0);
    collider.Remove();
}

// Other relations leave the radius at 0.
Collider& ShapeCircle::BuildCollider2D() {
    float radius = 0;
    if (Data().relBall == BallRelType::Scatte) radius = KQ::radiusScatte;
    if (Data().relGrid == GridRelType::Laser) radius = KQ::radiusIron;
    return mCell.trans().Add<CircleCollider>(radius);
}

}  // namespace vorn
