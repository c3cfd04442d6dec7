/*
 * Renders drawings by running `rsvg-convert` and reading the PNG from its output, and reads the
 * slice borders out of the SVG text. Renderings pass through the cache, so the program runs only
 * for content that has no stored result.
 */
#include "pack/svg.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include "pack/files.h"
#include "pack/pack_error.h"

namespace vorn::pack {
namespace {

// Single quotes keep the shell from interpreting anything but a single quote itself, which is
// closed, escaped and reopened: it's.svg becomes 'it'\''s.svg'.
std::string ShellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char letter : text) quoted += letter == '\'' ? std::string(R"('\'')") : std::string(1, letter);
    return quoted + "'";
}

std::string RunRenderer(const std::filesystem::path& file) {
    const std::string command = "rsvg-convert -- " + ShellQuoted(file.string());
    // The "e" closes the pipe in programs started later, as other threads may start renderers at
    // the same time.
    std::FILE* pipe = popen(command.c_str(), "re");
    if (!pipe) Fail(file.string(), "cannot start rsvg-convert");

    std::string png;
    std::array<char, BUFSIZ> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe)) png.append(block.data(), count);
    // The exit status is known only after the output has been read to its end.
    if (pclose(pipe) != 0) Fail(file.string(), "rsvg-convert cannot render it");
    return png;
}

}  // namespace

std::string RenderSvg(const std::filesystem::path& file, Cache& cache) {
    // The key is the drawing's content, not its path: a renamed file keeps its picture, and equal
    // files share one.
    return cache.Get(ReadFile(file), [&] {
        Bitmap bitmap = Bitmap::FromPng(RunRenderer(file));
        bitmap.BleedColour();
        return bitmap.ToPng();
    });
}

Slice ReadSlice(const std::filesystem::path& file, const Bitmap& rendering) {
    constexpr std::string_view kAttribute = "data-slice=";
    const std::string svg = ReadFile(file);
    const std::size_t start = svg.find(kAttribute);
    if (start == std::string::npos) return {};

    Slice slice;
    char openingQuote = 0, closingQuote = 0;
    std::istringstream value(svg.substr(start + kAttribute.size()));
    value >> openingQuote >> slice.left >> slice.top >> slice.right >> slice.bottom >> closingQuote;
    // Either kind of quote will do if both ends match. A fifth number fails too, as its first
    // digit is read as the closing quote.
    if (!value || closingQuote != openingQuote || std::min({slice.left, slice.top, slice.right, slice.bottom}) < 0) {
        Fail(file.string(), "data-slice: must be four whole numbers: left top right bottom");
    }
    // Borders may meet but not overlap: 8 and 8 fit a width of 16, not 15.
    if (slice.left + slice.right > rendering.Width() || slice.top + slice.bottom > rendering.Height()) {
        Fail(file.string(), "data-slice: the borders do not fit in {} x {}", rendering.Width(), rendering.Height());
    }
    return slice;
}

}  // namespace vorn::pack
