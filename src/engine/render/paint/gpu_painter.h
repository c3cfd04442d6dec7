#pragma once
#include <memory>

#include "engine/render/paint/painter.h"

struct SDL_Renderer;

namespace vorn {

/// A painter that sends each batch to `renderer` in one call. The renderer must outlive it, and is not presented.
std::unique_ptr<Painter> MakeGpuPainter(SDL_Renderer& renderer);

}  // namespace vorn
