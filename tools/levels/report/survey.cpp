/*
 * Plays levels with three kinds of bot and shows the results as a text table and an SVG chart.
 * `Survey` fills one `Tally` for each skill, and tallies of several levels can be added together
 * into a `Stretch`. The table and the chart read them back by the same index, the value of
 * `Skill`, and both follow the order of `kSeries`.
 */
#include "levels/report/survey.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "levels/bot/tuner.h"

namespace vorn::levels {
namespace {

struct Series {
    Skill skill;
    const char* name;
    const char* colour;
};

// Each skill is cast to an index into `Tallies`, so the values must stay within 0 to 2.
constexpr Series kSeries[] = {
    {Skill::Random, "random", "#ff6180"}, {Skill::Casual, "casual", "#ffb340"}, {Skill::Expert, "expert", "#3ddbb0"}};

/// Games that the tuning has not seen, so that it cannot flatter itself.
constexpr int kFirstAttempt = 100;

constexpr int kPlotLeft = 90;
constexpr int kPlotWidth = 720;
constexpr int kPlotBottom = 370;
constexpr int kPixelsPerPercent = 3;

// In SVG, y grows downwards: 0 percent lies at 370 and 100 percent at 370 - 300 = 70.
int HeightOf(int percent) {
    return kPlotBottom - percent * kPixelsPerPercent;
}

// The middle of the index-th of `count` equal columns. Three stretches lie at 90 + 120 = 210, then
// 450 and 690. `count` must not be 0.
int PlaceOf(size_t index, size_t count) {
    return kPlotLeft + static_cast<int>(kPlotWidth * (2 * index + 1) / (2 * count));
}

std::string NameOf(const Stretch& stretch) {
    return stretch.first == stretch.last ? std::to_string(stretch.first)
                                         : fmt::format("{}-{}", stretch.first, stretch.last);
}

std::string Text(int x, int y, std::string_view text, std::string_view colour = "#97a1d6") {
    return fmt::format("<text x=\"{}\" y=\"{}\" fill=\"{}\">{}</text>\n", x, y, colour, text);
}

std::string Curve(const std::vector<Stretch>& stretches, const Series& series) {
    std::string points;
    // Keeps the height of the last point, so that the name stands level with the end of its line.
    int y = 0;
    for (size_t i = 0; i < stretches.size(); ++i) {
        y = HeightOf(stretches[i].tallies[static_cast<size_t>(series.skill)].WinPercent());
        points += fmt::format("{},{} ", PlaceOf(i, stretches.size()), y);
    }
    return fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"4\"/>\n", points,
                       series.colour) +
           Text(kPlotLeft + kPlotWidth + 36, y + 4, series.name, series.colour);
}

}  // namespace

// A lost game counts only in `games`; its shots are left out. `StarsOf` must give 0 to 3, as it
// indexes the array.
void Tally::Add(const ShippedLevel& level, const Outcome& outcome) {
    ++games;
    if (!outcome.won) return;
    shotsInWins += outcome.shots;
    ++stars[level.StarsOf(outcome.score)];
}

Tally& Tally::operator+=(const Tally& other) {
    games += other.games;
    shotsInWins += other.shotsInWins;
    std::ranges::transform(stars, other.stars, stars.begin(), std::plus());
    return *this;
}

int Tally::Wins() const {
    return std::accumulate(stars.begin(), stars.end(), 0);
}

std::string Tally::Summary() const {
    // At least 1, so that a player without wins shows zeros instead of dividing by zero. The
    // shares round down and leave out wins without stars, so they need not add up to 100: one win
    // of two stars and two of three give 0/33/66.
    const int wins = std::max(Wins(), 1);
    return fmt::format("won {:3}%, {:4.1f} shots, stars {:3}/{:3}/{:3}%", WinPercent(), 1.0 * shotsInWins / wins,
                       100 * stars[1] / wins, 100 * stars[2] / wins, 100 * stars[3] / wins);
}

Tallies Survey(const ShippedLevel& level, int games) {
    Tallies tallies;
    for (const Series& series : kSeries) {
        // Every skill plays the same attempt numbers, 100 to 119 for 20 games, so the kinds are
        // compared on equal terms.
        for (int game = 0; game < games; ++game) {
            tallies[static_cast<size_t>(series.skill)].Add(level,
                                                           PlayReal(level.data, series.skill, kFirstAttempt + game));
        }
    }
    return tallies;
}

std::string SurveyTable(const std::vector<Stretch>& stretches) {
    std::string table;
    for (const Stretch& stretch : stretches) {
        table += fmt::format("{:>9}", NameOf(stretch));
        for (const Series& series : kSeries) {
            table += fmt::format(" | {} {}", series.name, stretch.tallies[static_cast<size_t>(series.skill)].Summary());
        }
        table += '\n';
    }
    return table;
}

std::string DifficultyPlot(const std::vector<Stretch>& stretches) {
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="420" font-family="Manrope, sans-serif" )"
        R"(font-weight="700" font-size="13" text-anchor="middle" stroke-linejoin="round">)"
        "\n<rect width=\"100%\" height=\"100%\" fill=\"#0c1024\"/>\n";
    svg += Text(kPlotLeft + kPlotWidth / 2, 36, "Games won without props, by level", "#f4f6ff");
    for (int percent = 0; percent <= 100; percent += 25) {
        svg += fmt::format("<path d=\"M{},{} h{}\" stroke=\"#2c3670\"/>\n", kPlotLeft, HeightOf(percent), kPlotWidth);
        svg += Text(kPlotLeft - 36, HeightOf(percent) + 4, fmt::format("{}%", percent));
    }
    for (size_t i = 0; i < stretches.size(); ++i) {
        svg += Text(PlaceOf(i, stretches.size()), kPlotBottom + 28, NameOf(stretches[i]));
    }
    // SVG paints in document order, so the curves come last to lie over the grid.
    for (const Series& series : kSeries) svg += Curve(stretches, series);
    return svg + "</svg>\n";
}

}  // namespace vorn::levels
