#pragma once
#include <string>
#include <vector>

#include "data/levels/level_data.h"

/// Boards as text: a line for each row, top first, and a word for each slot. A short row ends in empty slots.
///
///     .                empty                      12               a brick, by its hit points
///     BL9 TL9 TR9 BR9  triangles, by right angle  I  I5            iron, without and with hit points
///     O9 S9            doors, open and shut       NO9 NS9          nailed doors
///     F9/2             two layers of ice          C9/25            a cage with 25 balls
///     BH9 BV9 BC9 BA9  bombs                      LH LV LC         lasers
///     +2               adds balls                 *                scatters
///     G9 A9 X9         gold, add-ice, fission     P Z              prism, lightning
namespace vorn {

class Board;

using BoardText = std::vector<std::string>;

/// A level whose last `startRows` rows are on the board at the start; 0 for all of them.
/// Throws `std::invalid_argument` for a word that is not listed above.
LevelData LevelFromText(const BoardText& rows, int balls, int startRows = 0);

/// The living cells, from the board's first playing row down to the last that has any.
BoardText TextOf(const Board& board);

}  // namespace vorn
