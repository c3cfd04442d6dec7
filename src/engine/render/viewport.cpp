/*
 * Fits the picture and its strip by the tighter axis, with corner and sizes rounded to whole
 * pixels.
 */
#include "engine/render/viewport.h"

#include <algorithm>

namespace vorn {

Viewport::Viewport(glm::ivec2 size, float bottomStrip) : mSize(glm::max(size, 1)) {
    const Vec2 whole = kDesignSize + Vec2(0, bottomStrip);
    const Vec2 fit = Vec2(mSize) / whole;
    const float scale = std::min(fit.x, fit.y);
    const Vec2 corner = glm::floor((Vec2(mSize) - glm::round(whole * scale)) / 2.f);
    // The design origin is the picture's centre, without the strip; y flips because pixels count
    // downwards.
    mDesignToPixels = {{scale, 0}, {0, -scale}, corner + kDesignSize * scale / 2.f};
    mPicture = {corner, corner + glm::round(kDesignSize * scale)};
    mPictureAndStrip = {corner, corner + glm::round(whole * scale)};
}

}  // namespace vorn
