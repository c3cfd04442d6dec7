#pragma once
#include "engine/core/math.h"

namespace vorn {

/// Where the picture, with the strip under it, lies in a window or an image: whole, centred and as large as fits.
/// Pixels count from the top left.
class Viewport {
public:
    Viewport(glm::ivec2 size, float bottomStrip);

    glm::ivec2 Size() const { return mSize; }
    /// Pixels to a design unit.
    float Scale() const { return mDesignToPixels.x.x; }
    const Affine& DesignToPixels() const { return mDesignToPixels; }
    /// Both in whole pixels.
    const Rect& Picture() const { return mPicture; }
    const Rect& PictureAndStrip() const { return mPictureAndStrip; }

private:
    glm::ivec2 mSize;
    Affine mDesignToPixels;
    Rect mPicture;
    Rect mPictureAndStrip;
};

}  // namespace vorn
