/*
 * Turns a stacked sketch into the cells of a level, by the theme chosen for it. Vary and Gap serve
 * while the composer stacks motifs, and leave sockets open. Dress comes last, when the sketch has
 * its final height: it fills the sockets from the bottom row up and then lays the theme's coat
 * over some rows. The count of special bricks runs on through all rows, so the lowest ones are
 * served first.
 */
#include "levels/design/dresser.h"

#include <algorithm>
#include <ranges>

#include "levels/design/curriculum.h"

namespace vorn::levels {
namespace {

constexpr Theme kThemes[] = {
    {"plenty", 1, "%&", ""},
    {"powder", 1, "", "*"},
    {"sweep", 1, "-", "="},
    {"shafts", 1, "|", "!"},
    {"beams", 1, "-|", ""},
    {"crossfire", 1, "x", "*"},
    {"demolition", 1, "", "*X="},
    {"fountains", 1, "S", ""},
    {"fireworks", 1, "S-", "*"},
    {"cages", kCageLevel, "", "C"},
    {"jailbreak", kCageLevel, "S", "C*"},
    {"iron", kIronLevel, "S", "*", glyph::kIron},
    {"foundry", kIronLevel, "-", "C", glyph::kIron},
    {"doors", kDoorLevel, "%", "*", glyph::kOpenDoor},
    {"shutters", kDoorLevel, "|", "C", glyph::kClosedDoor},
    {"tollgate", kNailedDoorLevel, "-", "*", glyph::kNailedDoor},
    {"frost", kIceLevel, "-x", "", glyph::kIce},
    {"thaw", kIceLevel, "S", "*", glyph::kIce},
};

/// What the weights 1 to 4 become.
constexpr std::string_view kPalettes[] = {"1234", "1234", "1324", "2143", "1243", "2314", "1423"};

/// With more bombs than this a level plays itself.
constexpr int kMostSpecialBricks = 6;
constexpr int kRowsPerCoat = 5;
/// Nailed doors hold up their columns, so there are only a few.
constexpr int kMostNailedDoors = 3;

bool IsSymmetric(const std::string& row) {
    return Mirrored({row}).front() == row;
}

}  // namespace

std::span<const Theme> Themes() {
    return kThemes;
}

Sketch Dresser::Vary(Sketch sketch, bool mayUpend) {
    const std::string_view palette = kPalettes[mRandom.Below(std::size(kPalettes))];
    if (mRandom.Below(2) == 0) sketch = Mirrored(std::move(sketch));
    if (mayUpend && mRandom.Below(3) == 0) sketch = UpsideDown(std::move(sketch));
    for (char& slot : std::views::join(sketch)) {
        // Each palette is a permutation, so bricks of different weight stay different: "2143"
        // turns 1 into 2 and 3 into 4.
        if (glyph::IsBrick(slot)) slot = palette[slot - '1'];
    }
    return sketch;
}

std::string Dresser::Gap() {
    std::string row(kColumns, glyph::kEmpty);
    // The two sockets mirror each other, and become one if the column is its own mirror.
    const int column = mRandom.Between(0, kColumns / 2);
    row[column] = row[kColumns - 1 - column] = glyph::kPickUpSocket;
    return row;
}

void Dresser::Dress(Draft& draft) {
    for (std::string& row : std::views::reverse(draft.sketch)) FillSockets(row);
    // Iron is no coat: for such themes the composer starts from an Ironwork motif instead.
    if (mTheme.coat != 0 && mTheme.coat != glyph::kIron) Coat(draft);
}

char Dresser::PickUp() {
    // Four rolls in ten take the theme's own pick-ups, five the common ones, and one leaves the
    // slot empty. A theme without pick-ups uses the common ones for nine.
    const int roll = mRandom.Below(10);
    if (roll < 4 && !mTheme.pickUps.empty()) return Pick(mTheme.pickUps);
    return roll < 9 ? Pick(mLevel < kIceLevel ? "+++%" : "++%%&") : glyph::kEmpty;
}

char Dresser::Brick(const std::string& row, int column) {
    if (!mTheme.bricks.empty() && mSpecialBricks < kMostSpecialBricks && mRandom.Below(4) > 0) {
        // Off the middle a brick counts twice, because FillSockets copies it to a matching twin.
        mSpecialBricks += column == kColumns / 2 ? 1 : 2;
        return Pick(mTheme.bricks);
    }
    // An ordinary brick takes the weight of its left neighbour, or else of its right one, to blend
    // in with the motif.
    for (const int beside : {column - 1, column + 1}) {
        if (beside >= 0 && beside < kColumns && glyph::IsBrick(row[beside])) return row[beside];
    }
    return '2';
}

void Dresser::FillSockets(std::string& row) {
    for (int column = 0; column < kColumns; ++column) {
        const char socket = row[column];
        if (glyph::IsCell(socket)) continue;
        char& twin = row[kColumns - 1 - column];
        // Must be read before the slot is overwritten, since in a middle column the twin is the
        // same slot.
        const bool paired = twin == socket;
        row[column] = socket == glyph::kPickUpSocket ? PickUp() : Brick(row, column);
        if (paired) twin = row[column];
    }
}

bool Dresser::CanCoat(const Draft& draft, int row) const {
    if (std::ranges::count_if(draft.sketch[row], glyph::IsBrick) < 2) return false;
    // A door or ice that starts low would be at the floor before it could be hit twice.
    if (mTheme.coat != glyph::kNailedDoor) return draft.EntryRow(row) <= kThawRow / 2;
    return draft.EntryRow(row) > 2;
}

void Dresser::Coat(Draft& draft) {
    const bool nailed = mTheme.coat == glyph::kNailedDoor;
    for (int row = static_cast<int>(draft.sketch.size()) - 1; row >= 0; --row) {
        if (!CanCoat(draft, row)) continue;
        std::string& slots = draft.sketch[row];
        const bool symmetric = IsSymmetric(slots);
        // The loop below needs two left, so it never coats half a pair. Of three nailed doors, one
        // goes to a middle brick and two to a pair; without a middle brick, the row can end with
        // two.
        int left = nailed ? kMostNailedDoors : kColumns;
        // From the middle outwards, and in pairs.
        for (int column = kColumns / 2; column >= 0 && left >= 2; --column) {
            for (const int side : {column, kColumns - 1 - column}) {
                if (!glyph::IsBrick(slots[side])) continue;
                // Closed doors alternate with open ones. In a symmetric row both sides go by the
                // same column, so the halves stay alike.
                const bool swing = !nailed && mTheme.coat == glyph::kClosedDoor && (symmetric ? column : side) % 2 == 0;
                slots[side] = swing ? glyph::kOpenDoor : mTheme.coat;
                --left;
            }
        }
        if (nailed) return;
        // The loop takes one more row off: after a coat on row 20 and a draw of 4, row 15 is tried
        // next.
        row -= mRandom.Between(kRowsPerCoat - 2, kRowsPerCoat);
    }
}

}  // namespace vorn::levels
