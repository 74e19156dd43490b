#pragma once

#include "engine/core/Math.h"

namespace desktop {

// Where the drawing surface appears inside a window of another size: scaled as large as fits
// with its shape kept, centred, with black bands on the two remaining sides. Both the picture
// (in the renderer's output pixels) and the mouse (in window coordinates) go through it, so a
// click lands on the surface pixel drawn under the pointer however the window is resized.
struct SurfaceFit {
  float x = 0, y = 0;           // top-left of the surface in the window, y down
  float width = 0, height = 0;  // size of the surface on screen

  static SurfaceFit compute(engine::Size surface, engine::Size window);

  // Whether a window point lies on the picture (edges included). Presses on the bands are not
  // touches.
  bool contains(engine::Vec2 window) const;

  // Window point (y down) to surface pixel (y down), clamped onto the surface so that a drag
  // that leaves the picture keeps moving along its edge.
  engine::Vec2 windowToSurface(engine::Vec2 window, engine::Size surface) const;
};

}  // namespace desktop
