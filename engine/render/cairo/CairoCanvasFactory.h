#pragma once

#include "engine/render/Canvas.h"

namespace engine {

// The cairo backend's canvases: frames and render textures drawn on the CPU in their own memory.
const CanvasFactory& cairoCanvasFactory();

}  // namespace engine
