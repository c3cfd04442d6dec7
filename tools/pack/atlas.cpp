/*
 * Renders a folder of SVG drawings and packs them into PNG pages with a JSON index. Names are
 * checked first, then the drawings are loaded in parallel, placed on pages by one thread, and the
 * pages drawn in parallel. `Arrange` writes each sprite's page and position, which both the
 * drawing and the index then read, so it must run between the two parallel steps. Places are
 * worked out in cells and stored in pixels.
 */
#include "pack/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "pack/json_file.h"
#include "pack/pack_error.h"
#include "pack/parallel.h"
#include "pack/svg.h"

namespace vorn::pack {
namespace {

namespace fs = std::filesystem;

constexpr int kPageSize = 2048;
/// Sprites lie on a grid of this many pixels, with a cell of their edge pixels repeated all round,
/// so that no sprite mixes with its neighbour in a page of half or a quarter the size.
constexpr int kCell = 4;
constexpr int kPageCells = kPageSize / kCell;

struct Sprite {
    std::string name;
    Bitmap bitmap;
    Slice slice;
    int page = 0, x = 0, y = 0;
};

/// The cells that a side of this many pixels takes, both margins included.
int CellsFor(int pixels) {
    // Rounds up to whole cells and adds one at each end: 10 pixels take 3 + 2 = 5 cells.
    return (pixels + kCell - 1) / kCell + 2;
}

// The folder is not part of a sprite's name, so a/x.svg and b/x.svg clash. Without this check one
// would replace the other in the index.
void RequireUniqueNames(const std::vector<fs::path>& files) {
    std::map<fs::path, fs::path> fileByName;
    for (const fs::path& file : files) {
        const auto [first, isNew] = fileByName.emplace(file.stem(), file);
        if (!isNew) Fail(file.string(), "the sprite name is taken by {}", first->second.string());
    }
}

Sprite LoadSprite(const fs::path& file, Cache& cache) {
    Bitmap bitmap = Bitmap::FromPng(RenderSvg(file, cache));
    // The longest side that fits is 510 cells, or 2040 pixels. A larger sprite must stop here,
    // because `Arrange` would try to place it for ever.
    if (CellsFor(std::max(bitmap.Width(), bitmap.Height())) > kPageCells) {
        Fail(file.string(), "{} x {} is too large for a sprite; make it a texture", bitmap.Width(), bitmap.Height());
    }
    const Slice slice = ReadSlice(file, bitmap);
    return {file.stem().string(), std::move(bitmap), slice};
}

/// Gives every sprite its place, and returns the height that each page needs.
std::vector<int> Arrange(std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(sprites.size());
    for (int index = 0; const Sprite& sprite : sprites) {
        // The id is the sprite's index, which still finds it once others have been erased from the
        // list.
        waiting.push_back({.id = index++, .w = CellsFor(sprite.bitmap.Width()), .h = CellsFor(sprite.bitmap.Height())});
    }

    std::vector<int> heights;
    // One node for each column of cells lets the packer place at full precision.
    std::vector<stbrp_node> nodes(kPageCells);
    // Each round fills one page, and what did not fit waits for the next. It ends because any
    // single sprite fits on an empty page.
    while (!waiting.empty()) {
        stbrp_context context;
        stbrp_init_target(&context, kPageCells, kPageCells, nodes.data(), kPageCells);
        stbrp_pack_rects(&context, waiting.data(), int(waiting.size()));

        int height = 0;
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            Sprite& sprite = sprites[rect.id];
            // The page is added to `heights` only after this loop, so its present size is the
            // number of this page.
            sprite.page = int(heights.size());
            // One cell in, past the margin, so the position is that of the picture itself.
            sprite.x = (rect.x + 1) * kCell;
            sprite.y = (rect.y + 1) * kCell;
            // A page is cut off below its lowest sprite instead of taking the full 2048 rows.
            height = std::max(height, (rect.y + rect.h) * kCell);
        }
        heights.push_back(height);
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return heights;
}

void DrawWithMargin(const Sprite& sprite, Bitmap& page) {
    const int width = sprite.bitmap.Width();
    const int height = sprite.bitmap.Height();
    const int right = (CellsFor(width) - 1) * kCell;
    const int bottom = (CellsFor(height) - 1) * kCell;
    // Clamping repeats the edge pixels through the margin and the rest of the last cell. For a
    // width of 10, x runs from -4 to 15, and 10 to 15 all repeat column 9.
    for (int y = -kCell; y < bottom; ++y) {
        for (int x = -kCell; x < right; ++x) {
            page.At(sprite.x + x, sprite.y + y) =
                sprite.bitmap.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
}

std::string DrawPage(const std::vector<Sprite>& sprites, int number, int height, Cache& cache) {
    Bitmap page(kPageSize, height);
    for (const Sprite& sprite : sprites) {
        if (sprite.page == number) DrawWithMargin(sprite, page);
    }
    // The bytes serve as the cache key without the size. That is enough, as every page has the
    // same width and the length therefore gives the height.
    return cache.Get(page.Bytes(), [&] { return page.ToPng(); });
}

Json Describe(const Sprite& sprite) {
    return {{"page", sprite.page},
            {"rect", {sprite.x, sprite.y, sprite.bitmap.Width(), sprite.bitmap.Height()}},
            {"slice", {sprite.slice.left, sprite.slice.top, sprite.slice.right, sprite.slice.bottom}}};
}

}  // namespace

FileSet PackAtlas(const fs::path& folder, Cache& cache) {
    const std::vector<fs::path> files = ListFiles(folder, ".svg");
    RequireUniqueNames(files);
    // Sized beforehand, so that each task writes its own element and needs no lock.
    std::vector<Sprite> sprites(files.size());
    InParallel(files.size(), [&](std::size_t index) { sprites[index] = LoadSprite(files[index], cache); });

    const std::vector<int> heights = Arrange(sprites);
    std::vector<std::string> pages(heights.size());
    InParallel(pages.size(),
               [&](std::size_t page) { pages[page] = DrawPage(sprites, int(page), heights[page], cache); });

    FileSet atlas;
    Json index = {{"pages", Json::array()}, {"sprites", Json::object()}};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string path = fmt::format("{}{}", kAtlasPath, page);
        // The index names a page without its extension, while the file itself has one.
        index["pages"].push_back(path);
        atlas[path + ".png"] = std::move(pages[page]);
    }
    for (const Sprite& sprite : sprites) index["sprites"][sprite.name] = Describe(sprite);
    atlas[fmt::format("{}.asset", kAtlasPath)] = index.dump();
    return atlas;
}

}  // namespace vorn::pack
