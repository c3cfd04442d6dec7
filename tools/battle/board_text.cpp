/*
 * Converts boards to rows of short words and back, with one table of letter codes for both
 * directions. Reading cuts a word into letters, a number and a part after a slash, and builds the
 * level's rows from the results. Writing asks the living cell for its present hit points and ice,
 * finds the code that fits its block data and joins the words. Empty slots and rows at the end are
 * dropped on the way out.
 */
#include "battle/board_text.h"

#include <fmt/format.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "gameplay/board/board.h"
#include "gameplay/cells/cell.h"

namespace vorn {
namespace {

struct Code {
    std::string_view letters;
    BlockType kind;
    DirctionType dir = DirctionType::None;
    bool open = false;
};

using enum DirctionType;
// The empty code is what makes "12" a brick: with no letters before the digits, the look-up
// searches for "" and finds Normal.
constexpr auto kCodes = std::to_array<Code>({
    {".", BlockType::None},
    {"", BlockType::Normal},
    {"BL", BlockType::Triangle, LD},
    {"TL", BlockType::Triangle, LU},
    {"TR", BlockType::Triangle, RU},
    {"BR", BlockType::Triangle, RD},
    {"I", BlockType::Iron},
    {"O", BlockType::Door, None, true},
    {"S", BlockType::Door},
    {"NO", BlockType::Door_Nail, None, true},
    {"NS", BlockType::Door_Nail},
    {"F", BlockType::CoverIce},
    {"C", BlockType::ContainBall},
    {"BH", BlockType::Bomb, Horizontal},
    {"BV", BlockType::Bomb, Vertical},
    {"BC", BlockType::Bomb, Cross},
    {"BA", BlockType::Bomb, Around},
    {"LH", BlockType::Laser, Horizontal},
    {"LV", BlockType::Laser, Vertical},
    {"LC", BlockType::Laser, Cross},
    {"+", BlockType::AddBall},
    {"*", BlockType::Scatter},
    {"G", BlockType::Gold},
    {"A", BlockType::ContainIce},
    {"X", BlockType::Fission},
    {"P", BlockType::Pirsm},
    {"Z", BlockType::Lightning},
});

// Splits at the first digit: "F9/2" gives the code F, 9 hit points and 2 layers of ice. A slash
// needs a number before it, since "F/2" would be looked up as "F/" and refused.
BlockData BlockOf(const std::string& word) {
    const size_t digits = std::min(word.find_first_of("0123456789"), word.size());
    const auto code = std::ranges::find(kCodes, word.substr(0, digits), &Code::letters);
    if (code == kCodes.end()) throw std::invalid_argument("no cell is written \"" + word + "\"");

    BlockData block{code->kind, code->dir, code->open};
    // `stoi` stops at the slash, so "C9/25" yields 9 here and 25 below.
    if (digits < word.size())
        (block.mBlockType == BlockType::AddBall ? block.mBallValue : block.mHp) = std::stoi(word.substr(digits));
    if (const size_t slash = word.find('/'); slash != std::string::npos) {
        (block.mBlockType == BlockType::CoverIce ? block.mIceValue : block.mBallValue) =
            std::stoi(word.substr(slash + 1));
    }
    return block;
}

std::string WordOf(const Cell* cell) {
    if (!cell || cell->isDie()) return ".";
    const BlockData& block = cell->blockData();
    const auto code = std::ranges::find_if(kCodes, [&](const Code& candidate) {
        return candidate.kind == block.mBlockType && candidate.dir == block.mDirType && candidate.open == block.bOpen;
    });
    // A combination that the table lacks is written "?", which BlockOf refuses to read back.
    std::string word(code == kCodes.end() ? "?" : code->letters);
    const int number = block.mBlockType == BlockType::AddBall ? block.mBallValue : cell->HP();
    // Zero is left out, so a laser without hit points is plain "LH".
    if (number != 0) word += std::to_string(number);
    if (block.mBlockType == BlockType::CoverIce) word += fmt::format("/{}", cell->Ice());
    if (block.mBlockType == BlockType::ContainBall) word += fmt::format("/{}", block.mBallValue);
    return word;
}

}  // namespace

LevelData LevelFromText(const BoardText& rows, int balls, int startRows) {
    // With 0 for `startRows`, a text of five rows starts with all five on the board.
    LevelData level{
        .mLevel = 1, .mStartRow = startRows ? startRows : static_cast<int>(rows.size()), .mStartBallCount = balls};
    for (const std::string& line : rows) {
        LevelData::Row& row = level.mBlockDatas.emplace_back();
        std::istringstream words(line);
        size_t column = 0;
        for (std::string word; words >> word;) row.at(column++) = BlockOf(word);
    }
    return level;
}

BoardText TextOf(const Board& board) {
    BoardText rows;
    // Board row 1 becomes the first line of text; row 0 is left out.
    for (int y = 1; y < KQ::ROW; ++y) {
        std::vector<std::string> words;
        words.reserve(KQ::COL);
        for (int x = 0; x < KQ::COL; ++x) words.push_back(WordOf(board.GetGrid(y, x)->cell()));
        while (!words.empty() && words.back() == ".") words.pop_back();
        // An empty row between others stays as an empty string, so the rows below it keep their
        // places.
        rows.push_back(fmt::to_string(fmt::join(words, " ")));
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

}  // namespace vorn
