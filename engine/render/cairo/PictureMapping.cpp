/*
 * Composes scale, offset and flips into one matrix, and rejects matrices too degenerate to draw
 * through.
 */
#include "engine/render/cairo/PictureMapping.h"

#include <cmath>

namespace engine {

AffineTransform sourceToNode(const TextureDraw& d) {
  const float kx = d.size.width / d.source.size.width;
  const float ky = d.size.height / d.source.size.height;
  AffineTransform s;
  if (d.flippedX) {
    s.a = -kx;
    s.tx = d.size.width + kx * d.source.origin.x;
  } else {
    s.a = kx;
    s.tx = -kx * d.source.origin.x;
  }
  if (d.flippedY) {
    s.d = ky;
    s.ty = -ky * d.source.origin.y;
  } else {
    // Height 10 from 20 source rows starting at row 4: ty is 12, row 4 lands at 10, row 24 at 0.
    s.d = -ky;
    s.ty = d.size.height + ky * d.source.origin.y;
  }
  return s;
}

bool isUsable(const AffineTransform& t) {
  // Doubles hold these float products exactly.
  const double det = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
  return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
         std::isfinite(t.tx) && std::isfinite(t.ty) && std::abs(det) > 1e-12;
}

}  // namespace engine
