#include "levels/design/composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <set>

#include "levels/design/curriculum.h"
#include "levels/design/dresser.h"
#include "levels/design/level_rules.h"
#include "pack/pack_error.h"

namespace vorn::levels {
namespace {

using enum Family;

constexpr uint64_t kSeed = 0x766f726e;
constexpr int kMostAttempts = 200;
/// Fewer make a level too short, more too long.
constexpr int kFewestRows = 12;
constexpr int kMostRows = 27;
/// The levels after a new kind's first in which it comes back every other time.
constexpr int kPracticeLevels = 6;

/// The family of the lowest motif, then of the one that names the level. Pictures get every other level.
constexpr std::pair<Family, Family> kPlans[] = {
    {Funnel, Picture},  {Funnel, Chamber},   {Picture, Picture}, {Corridor, Corridor}, {Stairs, Picture},
    {Pattern, Chamber}, {Corridor, Picture}, {Stairs, Stairs},   {Picture, Picture},   {Chamber, Chamber},
    {Pattern, Picture}, {Funnel, Corridor},  {Chamber, Picture}, {Pattern, Pattern},
};
constexpr Family kFillers[] = {Chamber, Corridor, Stairs, Pattern};

/// Deals 0 to n - 1 in random order, again and again, always one of the third that has waited longest.
class Deck {
public:
    explicit Deck(size_t size = 0) : mCards(size) { std::iota(mCards.begin(), mCards.end(), 0); }

    size_t Draw(Random& random) {
        const auto card = mCards.begin() + random.Below(static_cast<int>(mCards.size() + 2) / 3);
        std::rotate(card, card + 1, mCards.end());
        return mCards.back();
    }

    void Shuffle(Random& random) {
        for (int i = static_cast<int>(mCards.size()); i > 1; --i) std::swap(mCards[i - 1], mCards[random.Below(i)]);
    }

private:
    std::vector<size_t> mCards;
};

int WeightOf(const Sketch& sketch) {
    int weight = 0;
    for (const char slot : std::views::join(sketch)) {
        weight += glyph::IsBrick(slot) ? slot - '0' : glyph::HasHitPoints(slot) ? 2 : 0;
    }
    return weight;
}

/// Sparse motifs get tougher bricks than dense ones, and later ones tougher than the first, as the balls multiply.
int StrengthOf(const Sketch& motif, int rowsBelow) {
    constexpr int kUsualRowWeight = 14;
    constexpr int kGrowthPerRow = 2;
    const int sparseness = 100 * kUsualRowWeight * static_cast<int>(motif.size()) / std::max(WeightOf(motif), 1);
    return std::clamp((100 + sparseness) / 2, 85, 125) * (100 + kGrowthPerRow * rowsBelow) / 100;
}

void PutOnTop(Draft& draft, const Sketch& motif) {
    draft.strength.insert(draft.strength.begin(), motif.size(),
                          StrengthOf(motif, static_cast<int>(draft.sketch.size())));
    draft.sketch.insert(draft.sketch.begin(), motif.begin(), motif.end());
}

/// The lowest motif is in view from the start, as far as that leaves time to clear it. Iron stands a row lower,
/// so that balls can pass above it.
int StartRowsFor(Family base, int height) {
    return std::clamp(height + (base == Ironwork ? 1 : 0), 4, 5);
}

/// Whatever stood above iron would rest on it for ever.
void ClearAboveIron(Sketch& sketch) {
    for (int column = 0; column < kColumns; ++column) {
        bool aboveIron = false;
        for (std::string& row : std::views::reverse(sketch)) {
            if (row[column] == glyph::kIron) {
                aboveIron = true;
            } else if (aboveIron) {
                row[column] = glyph::kEmpty;
            }
        }
    }
}

/// A last row with nothing to destroy would cost the player a shot at an empty board.
void TrimTop(Draft& draft) {
    while (draft.sketch.size() > 1 && std::ranges::none_of(draft.sketch.front(), glyph::HasHitPoints)) {
        draft.sketch.erase(draft.sketch.begin());
        draft.strength.erase(draft.strength.begin());
    }
}

class Composer {
public:
    explicit Composer(const Recipes& recipes) : mRecipes(recipes) {
        for (const auto& [family, motifs] : recipes.motifs) (mDecks[family] = Deck(motifs.size())).Shuffle(mRandom);
        mThemes.Shuffle(mRandom);
        for (const auto& [level, draft] : recipes.handmade) {
            const auto fail = [&](std::string_view why) {
                pack::Fail("handmade.txt", "level {}: {}", draft.level, why);
            };
            if (const auto problem = FindProblem(draft.Build(draft.hitPoints))) fail(*problem);
            if (!mLayouts.insert(LayoutOf(draft.sketch)).second) fail("another level has this layout");
        }
    }

    Draft Compose(int level) {
        if (const auto drawn = mRecipes.handmade.find(level); drawn != mRecipes.handmade.end()) return drawn->second;
        const Theme& theme = ChooseTheme(level);
        std::string problem;
        for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
            Draft draft = Attempt(level, theme);
            if (draft.sketch.size() < kFewestRows || draft.sketch.size() > kMostRows) continue;
            problem = FindProblem(draft.Build(1)).value_or("");
            if (problem.empty() && mLayouts.insert(LayoutOf(draft.sketch)).second) return draft;
        }
        pack::Fail("motifs", "they make no new level {}. {}", level, problem);
    }

private:
    const Theme& ChooseTheme(int level) {
        for (const Theme& theme : Themes()) {
            const int since = level - theme.firstLevel;
            if (since > 0 && since <= kPracticeLevels && since % 2 == 1) return theme;
        }
        while (true) {
            const Theme& theme = Themes()[mThemes.Draw(mRandom)];
            if (theme.firstLevel < level) return theme;
        }
    }

    Draft Attempt(int level, const Theme& theme) {
        Dresser dresser(theme, level, mRandom);
        Draft draft{.level = level, .balls = BallsAt(level) + mRandom.Between(-2, 2) * BallsAt(level) / 12};
        auto [base, face] = kPlans[level % std::size(kPlans)];
        if (theme.coat == glyph::kIron) std::tie(base, face) = std::pair(Ironwork, Filler());

        const int rows = std::max(RowsAt(level), kFewestRows + 1);
        const std::string first = Stack(draft, base, dresser);
        draft.startRows = StartRowsFor(base, static_cast<int>(draft.sketch.size()));
        // One picture is enough for a level; what follows it is only its backdrop.
        draft.name = base == Picture ? first : Stack(draft, face, dresser);
        while (std::ssize(draft.sketch) + 1 < rows) {
            Stack(draft, rows - std::ssize(draft.sketch) > 4 ? Filler() : Band, dresser);
        }
        draft.name = fmt::format("{} ({})", draft.name, theme.name);
        ClearAboveIron(draft.sketch);
        TrimTop(draft);
        dresser.Dress(draft);
        return draft;
    }

    Family Filler() { return kFillers[mRandom.Below(std::size(kFillers))]; }

    /// Puts a motif of the family on top, above a gap, and gives its name.
    std::string Stack(Draft& draft, Family family, Dresser& dresser) {
        const Motif& motif = mRecipes.motifs.at(family)[mDecks[family].Draw(mRandom)];
        if (!draft.sketch.empty()) PutOnTop(draft, {dresser.Gap()});
        if (family == Picture) {
            PutOnTop(draft, mRandom.Below(2) == 0 ? Mirrored(motif.sketch) : motif.sketch);
        } else {
            PutOnTop(draft, dresser.Vary(motif.sketch, family == Stairs || family == Pattern || family == Band));
        }
        return motif.name;
    }

    const Recipes& mRecipes;
    Random mRandom{kSeed};
    std::map<Family, Deck> mDecks;
    Deck mThemes{Themes().size()};
    std::set<std::string> mLayouts;
};

}  // namespace

std::vector<Draft> ComposeLevels(const Recipes& recipes) {
    Composer composer(recipes);
    std::vector<Draft> drafts;
    for (int level = 1; level <= kLevelCount; ++level) drafts.push_back(composer.Compose(level));
    return drafts;
}

std::string LayoutOf(const Sketch& sketch) {
    const auto shapes = [](const Sketch& rows) {
        constexpr std::string_view kOwnShape = "pqbd#";
        std::string text;
        for (const char slot : std::views::join(rows)) {
            text += kOwnShape.find(slot) != kOwnShape.npos ? slot : glyph::HasHitPoints(slot) ? '1' : glyph::kEmpty;
        }
        return text;
    };
    return std::min(shapes(sketch), shapes(Mirrored(sketch)));
}

}  // namespace vorn::levels
