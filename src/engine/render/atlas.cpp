/*
 * Answers sprite names with texture regions out of an index that is loaded the first time one is
 * asked for. Both lookups go through `EnsureLoaded`, which fetches the index asset and hands it to
 * `Read`. `Read` loads the pages before it turns any sprite into a region, since each region
 * shares ownership of its page.
 */
#include "engine/render/atlas.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vorn {
namespace {

using Pages = std::vector<std::shared_ptr<const Texture>>;

TextureRegion ReadSprite(const Field& field, const Pages& pages) {
    int page = 0;
    std::array<float, 4> rect{};
    std::array<float, 4> slice{};
    Fields fields(field);
    fields("page", page);
    fields.Require("rect", rect);
    fields("slice", slice);
    // An omitted "page" means 0, so this also catches an index whose list of pages is empty.
    if (page < 0 || page >= std::ssize(pages)) field.Fail("no such page");

    const Vec2 corner(rect[0], rect[1]);
    // "rect" holds a corner and a size: 10, 20, 30, 40 becomes the corners (10, 20) and (40, 60).
    return {pages[page], {corner, corner + Vec2(rect[2], rect[3])}, {slice[0], slice[1], slice[2], slice[3]}};
}

}  // namespace

const TextureRegion* Atlas::Find(std::string_view name) {
    if (name.empty() || !EnsureLoaded()) return nullptr;
    if (const auto found = mSprites.find(name); found != mSprites.end()) return &found->second;
    if (mReported.emplace(name).second) Log::Error("The atlas has no sprite \"{}\"", name);
    return nullptr;
}

bool Atlas::Has(std::string_view name) {
    return EnsureLoaded() && mSprites.contains(name);
}

bool Atlas::EnsureLoaded() {
    if (mLoaded || Time::Frame() < mNextTryFrame || !AssetSource::Instance().load) return mLoaded;
    // Set before the attempt, so that however many sprites are asked for in a frame, a missing
    // index is looked for once.
    mNextTryFrame = Time::Frame() + 1;
    const auto index = AssetSource::Instance().Load<DataAsset>(std::string(kPath));
    if (!index) return false;

    // Set before reading, so that a malformed index is reported once instead of every frame.
    // Sprites read before the error stay available.
    mLoaded = true;
    try {
        Read(index->Data());
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return true;
}

void Atlas::Read(const Document& index) {
    Fields fields(index.Root());
    std::vector<std::string> paths;
    fields.Require("pages", paths);
    Pages pages;
    for (const std::string& path : paths) {
        pages.push_back(AssetSource::Instance().Load<Texture>(path));
        if (!pages.back()) fields.Fail("cannot load the page \"" + path + "\"");
    }

    const auto sprites = fields.Find("sprites");
    if (!sprites) fields.Fail("\"sprites\" is missing");
    sprites->ForEachMember(
        [&](const std::string& name, const Field& sprite) { mSprites.emplace(name, ReadSprite(sprite, pages)); });
}

}  // namespace vorn
