#pragma once
#include "engine/render/frame_builder.h"
#include "engine/render/paint/software_painter.h"

namespace vorn {

/// Draws the scene without a window, for screenshots and tests. It keeps its textures from one picture to the next.
class Renderer {
public:
    /// The scene as it stands, as a window of that size would show it: `Draw({540, 960}).SavePng(file)`.
    /// The image holds until the next call.
    const Image& Draw(glm::ivec2 size);

    /// What the last picture would have cost on a graphics card, not counting the blur.
    int DrawCalls() const { return mDrawCalls; }

private:
    FrameBuilder mBuilder;
    SoftwarePainter mPainter;
    int mDrawCalls = 0;
};

}  // namespace vorn
