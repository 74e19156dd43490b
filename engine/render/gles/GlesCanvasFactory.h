#pragma once

#include "engine/render/Canvas.h"

namespace engine {

// The OpenGL ES backend's canvases: frames and render textures drawn on the device of the
// process's one context (GlesContext must be ready before they draw).
const CanvasFactory& glesCanvasFactory();

}  // namespace engine
