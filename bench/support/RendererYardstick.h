#pragma once

// The yardstick of each renderer, as drawing benchmarks report against it: with cairo the raw
// cairo composite of FullSurfaceComposite.h; with OpenGL ES one textured quad of the same
// opaque 1024 x 768 picture stretched over the whole surface, timed until the device has
// finished it (the least a frame costs on a GPU: every screen of the game draws at least its
// background).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/FullSurfaceComposite.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace bench {

inline double yardstickSeconds(engine::RenderBackend backend, int width, int height) {
  if (backend == engine::RenderBackend::Cairo) return fullSurfaceCompositeSeconds(width, height);
  const engine::RenderBackend before = engine::currentRenderBackend();
  std::string error;
  if (!engine::useRenderBackend(backend, error)) throw std::runtime_error(error);
  double seconds = 0;
  {
    // The colour cairo's yardstick paints (0.4, 0.5, 0.6), opaque.
    const engine::Texture picture("bg", 1024, 768,
                                  std::vector<std::uint32_t>(1024 * 768, 0xff668099u));
    engine::CanvasRenderer renderer(width, height);
    seconds = secondsPerCall([&] { renderer.compositeFullSurface(picture); }, 30);
  }
  engine::useRenderBackend(before, error);
  return seconds;
}

}  // namespace bench
