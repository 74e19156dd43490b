/*
 * Works out where the surface lies in the window and carries window points back to surface pixels
 * by the same rectangle.
 */
#include "desktop/SurfaceFit.h"

#include <algorithm>

namespace desktop {

SurfaceFit SurfaceFit::compute(engine::Size surface, engine::Size window) {
  if (surface.width <= 0 || surface.height <= 0 || window.width <= 0 || window.height <= 0)
    return {0, 0, window.width, window.height};
  // The smaller ratio fits both ways: 800x600 in 1600x900 gives min(2, 1.5), so 1200x900 at x 200,
  // y 0.
  const float scale = std::min(window.width / surface.width, window.height / surface.height);
  const float w = surface.width * scale;
  const float h = surface.height * scale;
  return {(window.width - w) * 0.5f, (window.height - h) * 0.5f, w, h};
}

bool SurfaceFit::contains(engine::Vec2 window) const {
  return window.x >= x && window.x <= x + width && window.y >= y && window.y <= y + height;
}

engine::Vec2 SurfaceFit::windowToSurface(engine::Vec2 window, engine::Size surface) const {
  // An empty rectangle would mean dividing by zero below.
  if (width <= 0 || height <= 0) return {};
  const float sx = std::clamp((window.x - x) / width, 0.0f, 1.0f);
  const float sy = std::clamp((window.y - y) / height, 0.0f, 1.0f);
  return {sx * surface.width, sy * surface.height};
}

}  // namespace desktop
