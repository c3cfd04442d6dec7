/*
 * Draws pictures through a mask chosen from a list by level. `SetMask` only notes the path;
 * loading and masking wait for the next `Draw`. `GradeMask` watches its own `level` and hands the
 * mask to the picture on its node.
 */
#include "ui/widgets/grade_mask.h"

#include "engine/render/canvas.h"

namespace vorn {
namespace {

std::string MaskAt(const std::vector<std::string>& masks, int index) {
    // The cast makes a negative index huge, so one comparison covers both ends: with two masks, -1
    // and 2 both give an empty path, which draws the picture unmasked.
    return static_cast<size_t>(index) < masks.size() ? masks[index] : "";
}

}  // namespace

VORN_COMPONENT(MaskedPicture);
VORN_COMPONENT(UIGradeMaskTexture);
VORN_COMPONENT(GradeMask);

void MaskedPicture::SetMask(std::string path) {
    mMask = std::move(path);
    mMasked.reset();
    mMaskedPath.clear();
}

void MaskedPicture::Read(Fields& fields) {
    Picture::Read(fields);
    fields.Named(Reference::Texture, "mask", mMask);
}

void MaskedPicture::Draw(Canvas& canvas) {
    if (mMask.empty() || !GetTexture()) return Picture::Draw(canvas);
    // Masks again only after the picture's texture has changed or `SetMask` has cleared the path.
    if (std::exchange(mMaskedPath, TexturePath()) != TexturePath()) {
        const auto mask = AssetSource::Instance().Load<Texture>(mMask);
        mMasked = mask ? Texture::Masked(GetTexture(), mask) : GetTexture();
    }
    canvas.Draw(TextureRegion::Whole(mMasked), Box());
}

void UIGradeMaskTexture::level(int index) {
    if (index == mLevel) return;
    mLevel = static_cast<size_t>(index) <= mTexList.size() ? index : 0;
    SetMask(MaskAt(mTexList, index));
}

void UIGradeMaskTexture::Read(Fields& fields) {
    MaskedPicture::Read(fields);
    fields.Named(Reference::Texture, "mTexList", mTexList);
}

void GradeMask::Read(Fields& fields) {
    fields("level", level);
    fields.Named(Reference::Texture, "texList", texList);
}

void GradeMask::Update() {
    if (std::exchange(mLastLevel, level) == level) return;
    if (auto* picture = GetNode().Get<MaskedPicture>()) picture->SetMask(MaskAt(texList, level));
}

}  // namespace vorn
