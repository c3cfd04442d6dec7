/*
 * Draws a whole texture over the widget's box, loading it when its size or its picture is first
 * asked for.
 */
#include "engine/widgets/picture.h"

#include "engine/render/canvas.h"

namespace vorn {

VORN_COMPONENT(Picture);

void Picture::Read(Fields& fields) {
    Widget::Read(fields);
    fields.Named(Reference::Texture, "texture", mPath);
}

void Picture::SetTexturePath(std::string path) {
    if (path == mPath) return;
    mPath = std::move(path);
    // An empty optional means "not tried yet", unlike a held null, so the next `GetTexture` loads
    // the new path.
    mTexture.reset();
}

const std::shared_ptr<const Texture>& Picture::GetTexture() const {
    if (!mTexture) mTexture = mPath.empty() ? nullptr : AssetSource::Instance().Load<Texture>(mPath);
    return *mTexture;
}

void Picture::SetTexture(std::shared_ptr<const Texture> texture) {
    // The path must be read before the pointer is moved away.
    mPath = texture ? texture->Path() : "";
    mTexture = std::move(texture);
}

Vec2 Picture::NaturalSize() const {
    return GetTexture() ? GetTexture()->Size() : Vec2(0);
}

void Picture::Draw(Canvas& canvas) {
    if (GetTexture()) canvas.Draw(TextureRegion::Whole(GetTexture()), Box());
}

}  // namespace vorn
