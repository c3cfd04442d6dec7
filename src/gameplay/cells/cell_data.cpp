/*
 * Translates a level's block into the data that a cell runs on. The block's kind picks the
 * aspects, its direction goes through a table, and its numbers are copied last.
 */
#include "gameplay/cells/cell_data.h"

#include <array>

namespace vorn {
namespace {

// Aspects that a case leaves out keep the defaults of `CellData`: a square shape, and `None` for
// the rest. A bomb, for example, is a square with brick armor that sinks and has a `Bomb`
// relation.
CellData AspectsOf(BlockType kind) {
    constexpr ArmorType kBrick = ArmorType::Brick;
    constexpr TransType kSink = TransType::Sink;
    switch (kind) {
        case BlockType::Normal:
            return {.armor = kBrick, .trans = kSink};
        case BlockType::Iron:
            return {.armor = ArmorType::Iron, .trans = TransType::Nail};
        case BlockType::Triangle:
            return {.shape = ShapeType::Triangle, .armor = kBrick, .trans = kSink};
        case BlockType::Door:
            return {.armor = ArmorType::Door, .trans = kSink};
        case BlockType::Door_Nail:
            return {.armor = ArmorType::Door, .trans = TransType::Nail};
        case BlockType::CoverIce:
            return {.armor = ArmorType::Ice, .trans = kSink};
        case BlockType::ContainIce:
            return {.armor = kBrick, .trans = kSink, .relGrid = GridRelType::AddIce};
        case BlockType::AddBall:
            return {.trans = kSink, .relBall = BallRelType::Add};
        case BlockType::ContainBall:
            return {.armor = ArmorType::Contain, .trans = kSink, .relBall = BallRelType::Contain};
        case BlockType::Bomb:
            return {.armor = kBrick, .trans = kSink, .relGrid = GridRelType::Bomb};
        case BlockType::Laser:
            return {.shape = ShapeType::Circle, .trans = kSink, .relGrid = GridRelType::Laser};
        case BlockType::Scatter:
            return {.shape = ShapeType::Circle, .trans = kSink, .relBall = BallRelType::Scatte};
        case BlockType::Pirsm:
            return {.trans = kSink, .relBall = BallRelType::Pirse};
        case BlockType::Lightning:
            return {.trans = kSink, .relGrid = GridRelType::Lightning};
        case BlockType::Fission:
            return {.armor = kBrick, .trans = kSink, .relGrid = GridRelType::Fission};
        case BlockType::Gold:
            return {.armor = kBrick, .trans = kSink, .relPack = PackRelType::Gold};
        // An unlisted kind gets no transport, so it neither enters the scene nor moves down.
        default:
            return {};
    }
}

DirType DirOf(DirctionType direction) {
    using enum DirType;
    // In the order of `DirctionType`.
    constexpr std::array kDirs{None,      LeftDown, Left,       LeftUp,   Up,    RightUp, Right,
                               RightDown, Down,     Horizontal, Vertical, Cross, Around};
    // The two enums differ in order, so a plain cast would go wrong: 2 means `Left` here, but is
    // `LeftUp` in `DirType`. A negative value turns into a huge index, and so ends as `None` too.
    const auto index = static_cast<size_t>(direction);
    return index < kDirs.size() ? kDirs[index] : None;
}

}  // namespace

CellData CellData::From(const BlockData& block) {
    // This sets the whole struct, numbers included, so it has to come before the lines below.
    CellData data = AspectsOf(block.mBlockType);
    data.dir = DirOf(block.mDirType);
    // `SetHP` changes `hp` alone, so `orighp` keeps the starting value however often the cell is
    // hit.
    data.hp = data.orighp = block.mHp;
    data.ice = block.mIceValue;
    data.ball = block.mBallValue;
    data.open = block.bOpen;
    return data;
}

}  // namespace vorn
