/*
 * Gives glyphs their meaning and turns a Draft into the cells of a level. The legend holds a
 * prototype for each glyph, with a weight in place of hit points; Draft::Build copies it, settles
 * triangles and ice by their place, and scales the weight by the row's strength. Mirrored and
 * UpsideDown work on the glyphs alone, before any of this.
 */
#include "levels/design/sketch.h"

#include <algorithm>
#include <ranges>

namespace vorn::levels {
namespace {

using enum BlockType;
using Dir = DirctionType;

// The greatest weight in the legend. LargestUnit divides by it, so a heavier glyph would need a
// higher value here to stay within kMostHitPoints.
constexpr int kHeaviest = 4;
constexpr int kMostIceLayers = 3;
constexpr int kCageBalls = 10;

/// A glyph and its cell, whose `mHp` is a weight here.
struct Legend {
    char glyph;
    BlockData cell;
};

// The weight of a triangle is only a fallback for TriangleWeight, and the layers of ice are left
// to Draft::Build.
constexpr Legend kLegend[] = {
    {'.', {}},
    {'1', {.mBlockType = Normal, .mHp = 1}},
    {'2', {.mBlockType = Normal, .mHp = 2}},
    {'3', {.mBlockType = Normal, .mHp = 3}},
    {'4', {.mBlockType = Normal, .mHp = 4}},
    {'p', {.mBlockType = Triangle, .mDirType = Dir::LU, .mHp = 2}},
    {'q', {.mBlockType = Triangle, .mDirType = Dir::RU, .mHp = 2}},
    {'b', {.mBlockType = Triangle, .mDirType = Dir::LD, .mHp = 2}},
    {'d', {.mBlockType = Triangle, .mDirType = Dir::RD, .mHp = 2}},
    {'+', {.mBlockType = AddBall, .mBallValue = 1}},
    {'%', {.mBlockType = AddBall, .mBallValue = 2}},
    {'&', {.mBlockType = AddBall, .mBallValue = 3}},
    {'*', {.mBlockType = Bomb, .mDirType = Dir::Around, .mHp = 2}},
    {'=', {.mBlockType = Bomb, .mDirType = Dir::Horizontal, .mHp = 2}},
    {'!', {.mBlockType = Bomb, .mDirType = Dir::Vertical, .mHp = 2}},
    {'X', {.mBlockType = Bomb, .mDirType = Dir::Cross, .mHp = 3}},
    {'-', {.mBlockType = Laser, .mDirType = Dir::Horizontal}},
    {'|', {.mBlockType = Laser, .mDirType = Dir::Vertical}},
    {'x', {.mBlockType = Laser, .mDirType = Dir::Cross}},
    {'S', {.mBlockType = Scatter}},
    {'C', {.mBlockType = ContainBall, .mHp = 1, .mBallValue = kCageBalls}},
    {'#', {.mBlockType = Iron}},
    {'O', {.mBlockType = Door, .bOpen = true, .mHp = 1}},
    {'D', {.mBlockType = Door, .mHp = 1}},
    {'N', {.mBlockType = Door_Nail, .bOpen = true, .mHp = 2}},
    {'I', {.mBlockType = CoverIce, .mHp = 1}},
};

const BlockData* Lookup(char glyph) {
    const auto* entry = std::ranges::find(kLegend, glyph, &Legend::glyph);
    // Null for sockets and unknown glyphs, so callers must check or know the glyph to be in the
    // legend.
    return entry != std::end(kLegend) ? &entry->cell : nullptr;
}

Sketch Swapped(Sketch sketch, std::string_view from, std::string_view to) {
    for (char& glyph : std::views::join(sketch)) {
        // Each glyph is replaced at most once, from its first value, so p and q can trade places
        // in one pass. `to` must be as long as `from`.
        if (const size_t index = from.find(glyph); index != from.npos) glyph = to[index];
    }
    return sketch;
}

/// A triangle takes after the bricks that its straight sides lean on, so that it rounds off their shape in their
/// colour.
int TriangleWeight(const Sketch& sketch, int row, int column, const BlockData& triangle) {
    // The corner names the straight sides: LU leans on the left and upper neighbours, RD on the
    // right and lower ones.
    const int across = triangle.mDirType == Dir::LU || triangle.mDirType == Dir::LD ? column - 1 : column + 1;
    const int along = triangle.mDirType == Dir::LU || triangle.mDirType == Dir::RU ? row - 1 : row + 1;
    // The neighbour at the side goes first: a 'p' with '3' to its left and '1' above weighs 3.
    // Without a plain brick on either side it keeps the 2 of the legend.
    for (const auto& [y, x] : {std::pair{row, across}, {along, column}}) {
        const bool inside = y >= 0 && y < std::ssize(sketch) && x >= 0 && x < kColumns;
        if (inside && glyph::IsBrick(sketch[y][x])) return Lookup(sketch[y][x])->mHp;
    }
    return triangle.mHp;
}

}  // namespace

bool glyph::IsCell(char glyph) {
    return Lookup(glyph) != nullptr;
}

bool glyph::HasHitPoints(char glyph) {
    return glyph == kBrickSocket || (IsCell(glyph) && Lookup(glyph)->mHp > 0);
}

Sketch Mirrored(Sketch sketch) {
    for (std::string& row : sketch) std::ranges::reverse(row);
    // Moving the glyphs does not turn the triangles, so left corners must also be swapped for
    // right ones.
    return Swapped(std::move(sketch), "pqbd", "qpdb");
}

Sketch UpsideDown(Sketch sketch) {
    std::ranges::reverse(sketch);
    return Swapped(std::move(sketch), "pqbd", "bdpq");
}

int Draft::EntryRow(int row) const {
    // In a sketch of 10 rows with 5 starting rows, row 9 enters on board row 5 and row 5 on row 1;
    // the rows above also enter on row 1.
    const int fromBottom = static_cast<int>(sketch.size()) - 1 - row;
    return std::max(startRows - fromBottom, 1);
}

LevelData Draft::Build(int unit) const {
    LevelData data{.mLevel = level, .mStartRow = startRows, .mStartBallCount = balls};
    for (int row = 0; row < std::ssize(sketch); ++row) {
        // Rounds to the nearest whole, but never to 0: unit 7 at 50 percent gives 4, and unit 1 at
        // 30 percent gives 1.
        const int rowUnit = std::max((unit * strength[row] + 50) / 100, 1);
        LevelData::Row& cells = data.mBlockDatas.emplace_back();
        for (int column = 0; column < kColumns; ++column) {
            BlockData& cell = cells[column] = *Lookup(sketch[row][column]);
            if (cell.mBlockType == Triangle) cell.mHp = TriangleWeight(sketch, row, column, cell);
            // Ice that enters on row 1 would have 5 layers and is held to 3; on row 4 it gets 2.
            if (cell.mBlockType == CoverIce) cell.mIceValue = std::clamp(kThawRow - EntryRow(row), 1, kMostIceLayers);
            // Comes after the triangle has its weight. Cells of weight 0 stay without hit points.
            cell.mHp *= rowUnit;
        }
    }
    return data;
}

int Draft::LargestUnit() const {
    // Dividing by the weight first leaves room for the rounding in Build. At 111 percent this
    // gives 24900 / 111 = 224 and at most 996 hit points; multiplying first would give 225, a row
    // unit of 250 and 1000 hit points. `strength` must not be empty.
    return kMostHitPoints / kHeaviest * 100 / std::ranges::max(strength);
}

}  // namespace vorn::levels
