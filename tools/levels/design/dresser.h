#pragma once
#include <span>
#include <string_view>

#include "engine/core/random.h"
#include "levels/design/sketch.h"

namespace vorn::levels {

/// The few special cells that give a level its character. A level with everything in it has none.
struct Theme {
    std::string_view name;
    int firstLevel = 1;
    std::string_view pickUps;  ///< for the "?" sockets, besides add-ball cells
    std::string_view bricks;   ///< for the "@" sockets
    char coat = 0;             ///< iron, a door or ice, worked into the level's shapes
};

std::span<const Theme> Themes();

/// Turns bare motifs into the parts of one level. What is symmetric stays so.
class Dresser {
public:
    Dresser(const Theme& theme, int level, Random& random) : mTheme(theme), mLevel(level), mRandom(random) {}

    /// Mirrors, perhaps upends, and recolours a motif that is no picture.
    Sketch Vary(Sketch sketch, bool mayUpend);
    /// A row that parts two motifs: nothing but a few sockets.
    std::string Gap();
    /// Fills the sockets of the whole level and gives it the theme's coat.
    void Dress(Draft& draft);

private:
    char Pick(std::string_view glyphs) { return glyphs[mRandom.Below(static_cast<int>(glyphs.size()))]; }
    char PickUp();
    char Brick(const std::string& row, int column);
    void FillSockets(std::string& row);
    void Coat(Draft& draft);
    bool CanCoat(const Draft& draft, int row) const;

    const Theme& mTheme;
    int mLevel;
    Random& mRandom;
    int mSpecialBricks = 0;
};

}  // namespace vorn::levels
