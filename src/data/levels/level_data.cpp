#include "data/levels/level_data.h"

#include <fmt/format.h>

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

}  // namespace

void BlockData::Read(Fields& fields) {
    ReadKind(fields, "mBlockType", mBlockType,
             {"None", "Normal", "Iron", "Triangle", "Door", "Door_Nail", "CoverIce", "ContainIce", "AddBall",
              "ContainBall", "Bomb", "Laser", "Scatter", "Pirsm", "Lightning", "Fission", "Gold"});
    ReadKind(fields, "mDirType", mDirType,
             {"None", "LD", "L", "LU", "U", "RU", "R", "RD", "D", "Horizontal", "Vertical", "Cross", "Around"});
    fields("bOpen", bOpen);
    fields.Count("mHp", mHp, kMostHp);
    fields.Count("mIceValue", mIceValue, kMostIceOrBalls);
    fields.Count("mBallValue", mBallValue, kMostIceOrBalls);
}

LevelData LevelData::Parse(std::string file, std::string_view json) {
    return Document(std::move(file), json).Root().As<LevelData>();
}

void LevelData::Read(Fields& fields) {
    fields("mLevel", mLevel);
    fields.Count("mStartRow", mStartRow);
    fields.Count("mStartBallCount", mStartBallCount, kMostIceOrBalls);
    fields("mSpeedRatio", mSpeedRatio);
    fields("mNextBallDelayRatio", mNextBallDelayRatio);
    fields("mBlockDatas", mBlockDatas);
    // Rows enter from the start row up, so a start beyond the last row would bring none, and the battle never ends.
    const int startRow = mStartRow > 0 ? mStartRow : kDefaultStartRow;
    if (startRow > GridY()) fields.Fail(fmt::format("starts at row {} of {}", startRow, GridY()));
}

}  // namespace vorn
