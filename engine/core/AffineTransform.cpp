/*
 * Builds clockwise rotations, inverts transforms and finds the box around a transformed rectangle,
 * all on the same six-number matrix.
 */
#include "engine/core/AffineTransform.h"

#include <numbers>

namespace engine {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const auto cs = static_cast<float>(std::cos(radians));
  const auto sn = static_cast<float>(std::sin(radians));
  // Clockwise in a y-up frame: (1,0) goes to (cos, -sin).
  return {cs, -sn, sn, cs, 0, 0};
}

AffineTransform AffineTransform::inverted() const {
  const float det = a * d - b * c;
  if (det == 0.0f) return {0, 0, 0, 0, -tx, -ty};  // degenerate: collapse everything to a point
  const float inv = 1.0f / det;
  // The new shift is the inverse linear part applied to the negated offset: scale 2 with tx 10
  // gives det 4, scale 0.5 and tx -5.
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
  const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                     apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
  // Seeded from a real corner, since starting at zero would stretch the box to the origin.
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
