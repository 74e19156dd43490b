/*
 * Hands every caller a reference to one static factory templated on the frame and texture
 * canvases.
 */
#include "engine/render/gles/GlesCanvasFactory.h"

#include "engine/render/gles/GlesFrameCanvas.h"
#include "engine/render/gles/GlesTextureCanvas.h"

namespace engine {

const CanvasFactory& glesCanvasFactory() {
  static const CanvasFactoryOf<GlesFrameCanvas, GlesTextureCanvas> factory{};
  return factory;
}

}  // namespace engine
