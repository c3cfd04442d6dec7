/*
 * Reads the hand-drawn motifs and levels from text files. Paragraphs splits a text into headings
 * with their rows, and Boards checks those rows and cuts them into sketches. ParseMotifs and
 * ParseHandmade differ in how they read the heading: the first takes it as a list of names, one
 * for each board, the second as the settings of a single level. Each line carries its place from
 * the start, so that an error at any later step can point to it.
 */
#include "levels/design/recipes.h"

#include <iterator>
#include <sstream>

#include "pack/files.h"
#include "pack/pack_error.h"

namespace vorn::levels {
namespace {

// Recipes::Load fills its map from this list alone, so a new Family needs an entry here to get any
// motifs.
constexpr std::pair<Family, const char*> kMotifFiles[] = {
    {Family::Picture, "pictures.txt"}, {Family::Chamber, "chambers.txt"},   {Family::Corridor, "corridors.txt"},
    {Family::Stairs, "stairs.txt"},    {Family::Pattern, "patterns.txt"},   {Family::Funnel, "funnels.txt"},
    {Family::Band, "bands.txt"},       {Family::Ironwork, "ironworks.txt"},
};

struct Line {
    std::string place;
    std::string text;

    // Splits at any run of white space, so boards may be set apart by as many spaces as look good.
    std::vector<std::string> Words() const {
        std::istringstream stream(text);
        return {std::istream_iterator<std::string>(stream), {}};
    }
};

/// A heading and the rows below it, up to the next empty line.
struct Paragraph {
    Line heading;
    std::vector<Line> rows;
};

std::vector<Paragraph> Paragraphs(const std::string& file, const std::string& text) {
    std::vector<Paragraph> paragraphs;
    std::istringstream stream(text);
    bool open = false;
    int number = 0;
    for (Line line; std::getline(stream, line.text);) {
        // Counted before comments are skipped, so that the number matches the line in the file.
        line.place = fmt::format("{}:{}", file, ++number);
        // Skipped before the test for emptiness: a comment inside a paragraph neither ends it nor
        // becomes one of its rows.
        if (line.text.starts_with("//")) continue;
        const bool empty = line.Words().empty();
        if (!empty && open) paragraphs.back().rows.push_back(line);
        if (!empty && !open) paragraphs.push_back({line});
        // An empty line closes the paragraph, and further empty lines change nothing. An empty row
        // within a board must be drawn with dots, or the row after it would be read as a heading.
        open = !empty;
    }
    return paragraphs;
}

/// The `count` boards that stand side by side in a paragraph.
std::vector<Sketch> Boards(const Paragraph& paragraph, size_t count, bool allowSockets) {
    if (paragraph.rows.empty()) pack::Fail(paragraph.heading.place, "a board must follow its heading");
    std::vector<Sketch> boards(count);
    for (const Line& line : paragraph.rows) {
        const auto rows = line.Words();
        // Each row must have a word for each board, or the slots of one board would slip into its
        // neighbour.
        if (rows.size() != count) pack::Fail(line.place, "expected {} boards side by side", count);
        for (size_t i = 0; i < count; ++i) {
            if (rows[i].size() != kColumns) pack::Fail(line.place, "\"{}\" is not {} slots wide", rows[i], kColumns);
            for (const char slot : rows[i]) {
                const bool socket = slot == glyph::kPickUpSocket || slot == glyph::kBrickSocket;
                // Draft::Build looks up each glyph without a check, so an unknown one has to be
                // stopped here. Sockets pass only where the caller allows them, since they stand
                // for no cell until they are filled.
                if (socket ? !allowSockets : !glyph::IsCell(slot)) pack::Fail(line.place, "'{}' is no cell", slot);
            }
            boards[i].push_back(rows[i]);
        }
    }
    return boards;
}

// The words between the numbers are read and compared too, which catches a number that is missing
// or out of order.
Draft ReadHeading(const Line& heading) {
    Draft draft;
    std::string balls, hp, start;
    std::istringstream stream(heading.text);
    stream >> draft.level >> draft.name >> balls >> draft.balls >> hp >> draft.hitPoints >> start >> draft.startRows;
    // Hit points of 0 are refused because in a Draft they mean that the tuning decides.
    if (!stream || balls != "balls" || hp != "hp" || start != "start" || draft.hitPoints < 1) {
        pack::Fail(heading.place, "expected a heading such as \"7 sweetheart balls 20 hp 3 start 5\"");
    }
    return draft;
}

}  // namespace

std::vector<Motif> ParseMotifs(const std::string& file, const std::string& text) {
    std::vector<Motif> motifs;
    for (const Paragraph& paragraph : Paragraphs(file, text)) {
        const auto names = paragraph.heading.Words();
        const auto boards = Boards(paragraph, names.size(), true);
        // The n-th name belongs to the n-th board from the left.
        for (size_t i = 0; i < names.size(); ++i) motifs.push_back({names[i], boards[i]});
    }
    if (motifs.empty()) pack::Fail(file, "holds no motif");
    return motifs;
}

std::map<int, Draft> ParseHandmade(const std::string& file, const std::string& text) {
    std::map<int, Draft> drafts;
    for (const Paragraph& paragraph : Paragraphs(file, text)) {
        Draft draft = ReadHeading(paragraph.heading);
        draft.sketch = Boards(paragraph, 1, false).front();
        // At 100 percent in each row, Draft::Build uses the level's unit unchanged throughout.
        draft.strength.assign(draft.sketch.size(), 100);
        // The map keeps the first draft of a level and reports the second, which would otherwise
        // be lost in silence.
        if (!drafts.emplace(draft.level, draft).second) {
            pack::Fail(paragraph.heading.place, "level {} is drawn twice", draft.level);
        }
    }
    return drafts;
}

Recipes Recipes::Load(const std::filesystem::path& folder) {
    Recipes recipes;
    for (const auto& [family, name] : kMotifFiles) {
        const auto file = folder / "motifs" / name;
        recipes.motifs[family] = ParseMotifs(file.string(), pack::ReadFile(file));
    }
    const auto file = folder / "handmade.txt";
    recipes.handmade = ParseHandmade(file.string(), pack::ReadFile(file));
    return recipes;
}

}  // namespace vorn::levels
