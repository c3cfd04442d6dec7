#pragma once
#include "data/levels/level_data.h"

namespace vorn {

enum class ShapeType { Square, Triangle, Circle, Prefab, Count };
enum class ArmorType { None, Brick, Iron, Ice, Door, Contain, Rebound, Count };
enum class TransType { None, Nail, Sink, Count };
enum class GridRelType { None, Bomb, Laser, Lightning, AddIce, Fission, Count };
enum class BallRelType { None, Add, Contain, Scatte, Pirse, Count };
enum class PackRelType { None, Gold };

/// A triangle's right angle, a side, or the reach of a bomb or laser.
enum class DirType {
    None,
    LeftDown,
    LeftUp,
    RightUp,
    RightDown,
    Up,
    Down,
    Left,
    Right,
    Horizontal,
    Vertical,
    Cross,
    Around,
    Count,
};

/// A cell taken apart into its six aspects, each of which becomes a behaviour, and its numbers.
struct CellData {
    static CellData From(const BlockData& block);

    ShapeType shape = ShapeType::Square;
    ArmorType armor = ArmorType::None;
    TransType trans = TransType::None;
    GridRelType relGrid = GridRelType::None;
    BallRelType relBall = BallRelType::None;
    PackRelType relPack = PackRelType::None;

    DirType dir = DirType::None;
    int hp = 0;
    /// The level's hit points, which are what the cell scores.
    int orighp = 0;
    /// Rounds of ice left.
    int ice = 0;
    /// Balls held or added.
    int ball = 0;
    /// A door's state in the first round.
    bool open = false;
};

}  // namespace vorn
