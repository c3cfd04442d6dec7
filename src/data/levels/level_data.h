#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class Fields;

/// The kinds of cell. Level files hold these numbers.
enum class BlockType {
    None,
    Normal,
    Iron,
    Triangle,
    Door,
    Door_Nail,
    CoverIce,
    ContainIce,
    AddBall,
    ContainBall,
    Bomb,
    Laser,
    Scatter,
    Pirsm,
    Lightning,
    Fission,
    Gold,
};

/// Corners and sides (Left, Up, Right, Down), then the reaches of bombs and lasers. Level files hold these numbers.
enum class DirctionType { None, LD, L, LU, U, RU, R, RD, D, Horizontal, Vertical, Cross, Around };

/// One slot of a level.
struct BlockData {
    BlockType mBlockType = BlockType::None;
    DirctionType mDirType = DirctionType::None;
    bool bOpen = false;  ///< a door's first state
    int mHp = 0;
    int mIceValue = 0;
    int mBallValue = 0;

    void Read(Fields& fields);
    bool operator==(const BlockData&) const = default;
};

/// One level file.
struct LevelData {
    static constexpr int kColumns = 9;
    /// What a start row of 0 stands for.
    static constexpr int kDefaultStartRow = 4;
    using Row = std::array<BlockData, kColumns>;

    int mLevel = 0;
    int mStartRow = 1;  ///< rows on the board at the start
    int mStartBallCount = 1;
    float mSpeedRatio = 1;
    float mNextBallDelayRatio = 1;
    std::vector<Row> mBlockDatas;  ///< top row first

    /// Throws a `DataError` that names `file` and the place.
    static LevelData Parse(std::string file, std::string_view json);
    void Read(Fields& fields);

    int GridX() const { return kColumns; }
    int GridY() const { return static_cast<int>(mBlockDatas.size()); }
    bool isValidRow(int idx) const { return idx >= 0 && idx < GridY(); }
    /// Counted from the bottom, which is the order in which rows enter the board.
    const Row& GetRow(int idx) const { return mBlockDatas.at(GridY() - 1 - idx); }

    bool operator==(const LevelData&) const = default;
};

}  // namespace vorn
