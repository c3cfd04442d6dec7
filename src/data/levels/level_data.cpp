#include "data/levels/level_data.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/fields.h"

namespace vorn {
namespace {

/// By name, where `names` are in the order of the values, or by number. The battle takes an unknown number for none.
template <class E>
void ReadKind(Fields& fields, std::string_view key, E& kind, std::initializer_list<std::string_view> names) {
    const auto field = fields.Find(key);
    if (!field) return;
    kind = field->IsString() ? static_cast<E>(field->OneOf(names)) : field->As<E>();
}

/// Far above any level's, and low enough that no sum of them overflows.
constexpr int kMostHp = 99'999;
constexpr int kMostIceOrBalls = 999;

void ReadCount(Fields& fields, std::string_view key, int& count, int most = std::numeric_limits<int>::max()) {
    fields(key, count);
    if (count < 0) fields.Find(key)->Fail("must not be negative");
    if (count > most) fields.Find(key)->Fail(fmt::format("must be {} at most", most));
}

}  // namespace

void BlockData::Read(Fields& fields) {
    ReadKind(fields, "mBlockType", mBlockType,
             {"None", "Normal", "Iron", "Triangle", "Door", "Door_Nail", "CoverIce", "ContainIce", "AddBall",
              "ContainBall", "Bomb", "Laser", "Scatter", "Pirsm", "Lightning", "Fission", "Gold"});
    ReadKind(fields, "mDirType", mDirType,
             {"None", "LD", "L", "LU", "U", "RU", "R", "RD", "D", "Horizontal", "Vertical", "Cross", "Around"});
    fields("bOpen", bOpen);
    ReadCount(fields, "mHp", mHp, kMostHp);
    ReadCount(fields, "mIceValue", mIceValue, kMostIceOrBalls);
    ReadCount(fields, "mBallValue", mBallValue, kMostIceOrBalls);
}

LevelData LevelData::Parse(std::string file, std::string_view json) {
    return Document(std::move(file), json).Root().As<LevelData>();
}

void LevelData::Read(Fields& fields) {
    fields("mLevel", mLevel);
    ReadCount(fields, "mStartRow", mStartRow);
    ReadCount(fields, "mStartBallCount", mStartBallCount, kMostIceOrBalls);
    fields("mSpeedRatio", mSpeedRatio);
    fields("mNextBallDelayRatio", mNextBallDelayRatio);
    fields("mBlockDatas", mBlockDatas);
    // Rows enter from the start row up, so a start beyond the last row would bring none, and the battle never ends.
    const int startRow = mStartRow > 0 ? mStartRow : kDefaultStartRow;
    if (startRow > GridY()) fields.Fail(fmt::format("starts at row {} of {}", startRow, GridY()));
}

}  // namespace vorn
