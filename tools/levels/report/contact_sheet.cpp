/*
 * Draws levels side by side as one SVG image, a chapter to a line. ContactSheet sets the positions
 * and hands each level to a Sheet, which places its cells as references to named sprites and
 * remembers the names. Svg must come last, for it reads just those sprites from their folder and
 * defines each of them once, however often it is used.
 */
#include "levels/report/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <set>
#include <utility>

#include "levels/design/curriculum.h"
#include "pack/files.h"

namespace vorn::levels {
namespace {

using enum BlockType;

// In units of the view box, like the sizes below. Sheet::Add turns sprites about (60, 60), the
// middle of a cell of this size.
constexpr int kCell = 120;
constexpr int kBoardWidth = kCell * LevelData::kColumns;
constexpr int kMargin = 140;
// Must leave room for the level's number, which Sheet::Add writes 160 below the board.
constexpr int kCaption = 220;
// Divides only the outer size of the image; the view box keeps the full units, so no detail is
// lost.
constexpr int kShrink = 9;

/// The colour steps part the hit points near a row into four, as the battle does with those on the board.
int ColourStep(const LevelData& level, int row, int hp) {
    constexpr int kRowsInSight = 4;
    int lowest = hp, highest = hp;
    // Looks at four rows above, the row itself and three below, cut off at the edges of the level.
    for (int near = std::max(row - kRowsInSight, 0); near < std::min(row + kRowsInSight, level.GridY()); ++near) {
        for (const BlockData& cell : level.mBlockDatas[near]) {
            if (cell.mHp > 0) lowest = std::min(lowest, cell.mHp);
            highest = std::max(highest, cell.mHp);
        }
    }
    // The 1 added to the spread keeps the step at 4 or less and avoids dividing by 0 where all are
    // equal. Between 1 and 8 hit points, a cell of 8 gets 1 + 28 / 8 = 4, and a cell of 1 gets
    // step 1.
    return 1 + (hp - lowest) * 4 / (highest - lowest + 1);
}

std::string SpriteOf(const BlockData& cell, int step) {
    // Picks a letter by counting from Horizontal, so it relies on Horizontal, Vertical, Cross and
    // Around following one another in the enum. It is a lambda so that it runs only for bombs and
    // lasers; other directions could fall outside the four letters.
    const auto reach = [&] {
        return "HVCA"[static_cast<int>(cell.mDirType) - static_cast<int>(DirctionType::Horizontal)];
    };
    switch (cell.mBlockType) {
        case Triangle:
            return fmt::format("B_Triangle{}", step);
        case Iron:
            return "B_Iron";
        case Door:
            return cell.bOpen ? "B_Door_Open" : "B_Door_Close";
        case Door_Nail:
            return "B_Door_Nail_Open";
        case CoverIce:
            return "B_Frost";
        case AddBall:
            return fmt::format("B_AddBall{}", cell.mBallValue);
        case ContainBall:
            return "B_Cage";
        case Bomb:
            return fmt::format("B_Bomb{}", reach());
        case Laser:
            return fmt::format("B_Laser{}", reach());
        case Scatter:
            return "B_Scatte";
        default:
            return fmt::format("B_Square{}", step);
    }
}

int TurnOf(const BlockData& cell) {
    if (cell.mBlockType != Triangle) return 0;
    // The sprite is drawn for the corner LU, and each step of the enum from there turns it by 45
    // degrees. Renumbering the corners would turn triangles wrongly.
    return (static_cast<int>(cell.mDirType) - static_cast<int>(DirctionType::LU)) * 45;
}

class Sheet {
public:
    void Add(const LevelData& level, int left, int bottom) {
        // Boards are placed by their lower edge, so levels of different height in a line stand on
        // the same base.
        const int top = bottom - level.GridY() * kCell;
        mBody += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="40" fill="#1e2650"/>)", left - 20,
                             top - 20, kBoardWidth + 40, bottom - top + 40);
        mBody += fmt::format(R"(<text x="{}" y="{}">{}</text>)", left + kBoardWidth / 2, bottom + 160, level.mLevel);
        for (int row = 0; row < level.GridY(); ++row) {
            for (int column = 0; column < LevelData::kColumns; ++column) {
                const BlockData& cell = level.mBlockDatas[row][column];
                if (cell.mBlockType == None) continue;
                // Inserting a name that is already there yields the existing entry, so each sprite
                // is kept once.
                const auto& sprite = *mSprites.insert(SpriteOf(cell, ColourStep(level, row, cell.mHp))).first;
                // The sprite is turned about its own middle first and then moved into place. The
                // raw string needs its own delimiter because the text contains a bracket followed
                // by a quote.
                mBody += fmt::format(R"svg(<use href="#{}" transform="translate({} {}) rotate({} 60 60)"/>)svg", sprite,
                                     left + column * kCell, top + row * kCell, TurnOf(cell));
            }
        }
    }

    std::string Svg(int width, int height, const std::filesystem::path& spriteFolder) const {
        std::string definitions;
        for (const std::string& sprite : mSprites) {
            // Each sprite names its gradients as it likes.
            std::string svg = pack::ReadFile(spriteFolder / (sprite + ".svg"));
            // All sprites end up in one document, where equal ids would clash. Putting the
            // sprite's name before both the id and its uses keeps them matched: in B_Iron, an id
            // "a" and url(#a) become "B_Irona" and url(#B_Irona).
            for (const std::string_view mark : {" id=\"", "url(#"}) {
                for (size_t at = svg.find(mark); at != svg.npos; at = svg.find(mark, at + 1)) {
                    svg.insert(at + mark.size(), sprite);
                }
            }
            definitions += fmt::format(R"(<g id="{}">{}</g>)", sprite, svg);
        }
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">)"
            R"(<defs>{}</defs><rect width="100%" height="100%" fill="#0c1024"/>)"
            R"(<g font-family="Manrope" font-weight="800" font-size="130" text-anchor="middle" fill="#97a1d6">)"
            "{}</g></svg>\n",
            width / kShrink, height / kShrink, width, height, definitions, mBody);
    }

private:
    std::string mBody;
    std::set<std::string> mSprites;
};

}  // namespace

std::string ContactSheet(std::span<const LevelData> levels, const std::filesystem::path& spriteFolder) {
    Sheet sheet;
    int bottom = 0;
    while (!levels.empty()) {
        const auto line = levels.first(std::min<size_t>(levels.size(), kChapterLength));
        // Makes room for the tallest level of the line: with 10 rows at most, the first line ends
        // at 140 + 1200 = 1340. The loop's condition ensures that there is a level to measure.
        bottom += kMargin + std::ranges::max(line | std::views::transform(&LevelData::GridY)) * kCell;
        int left = kMargin;
        // Passes the current left edge and moves it on by a board and a margin for the next level.
        for (const LevelData& level : line) sheet.Add(level, std::exchange(left, left + kBoardWidth + kMargin), bottom);
        bottom += kCaption;
        levels = levels.subspan(line.size());
    }
    // The width is that of a full chapter, even if the lines hold fewer levels.
    return sheet.Svg(kMargin + kChapterLength * (kBoardWidth + kMargin), bottom + kMargin / 2, spriteFolder);
}

}  // namespace vorn::levels
