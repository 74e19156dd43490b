/*
 * Pairs the frame canvas and texture canvas types in one shared factory.
 */
#include "engine/render/cairo/CairoCanvasFactory.h"

#include "engine/render/cairo/CairoFrameCanvas.h"
#include "engine/render/cairo/CairoTextureCanvas.h"

namespace engine {

const CanvasFactory& cairoCanvasFactory() {
  // Built on the first call, so the returned reference outlives it.
  static const CanvasFactoryOf<CairoFrameCanvas, CairoTextureCanvas> factory{};
  return factory;
}

}  // namespace engine
