#include "engine/core/SegmentClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

double finiteOrLargest(float value) {
  constexpr double largest = std::numeric_limits<float>::max();
  return std::clamp(static_cast<double>(value), -largest, largest);
}

// Where the segment meets one side of the box: on `axis` at `value`, the fraction `t` of the way
// from the start and, worked out on its own, the fraction `rest` (1 - t) of the way back from the
// end. Near the end, t rounds to 1 and only `rest` still tells crossings apart.
struct Crossing {
  int axis;  // -1: an end of the segment itself, not a side
  double value;
  double t;
  double rest;
};

bool nearerTheEnd(const Crossing& a, const Crossing& b) {
  if (a.t <= 0.5 && b.t <= 0.5) return a.t > b.t;
  return a.rest < b.rest;
}

}  // namespace

std::optional<Segment> clipSegment(Vec2 from, Vec2 to, const Rect& box) {
  if (std::isnan(from.x) || std::isnan(from.y) || std::isnan(to.x) || std::isnan(to.y))
    return std::nullopt;
  const double start[2] = {finiteOrLargest(from.x), finiteOrLargest(from.y)};
  const double end[2] = {finiteOrLargest(to.x), finiteOrLargest(to.y)};
  const double low[2] = {box.getMinX(), box.getMinY()};
  const double high[2] = {box.getMaxX(), box.getMaxY()};

  Crossing entry{-1, 0, 0, 1}, exit{-1, 0, 1, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const double a = start[axis], b = end[axis], d = b - a;
    if (d == 0) {
      if (a < low[axis] || a > high[axis]) return std::nullopt;
      continue;
    }
    // Moving up the axis the segment enters at the low side and leaves at the high one.
    const double enterAt = d > 0 ? low[axis] : high[axis];
    const double leaveAt = d > 0 ? high[axis] : low[axis];
    const Crossing enters{axis, enterAt, (enterAt - a) / d, (b - enterAt) / d};
    const Crossing leaves{axis, leaveAt, (leaveAt - a) / d, (b - leaveAt) / d};
    if (nearerTheEnd(enters, entry)) entry = enters;
    if (nearerTheEnd(exit, leaves)) exit = leaves;
  }
  if (nearerTheEnd(entry, exit)) return std::nullopt;

  // The crossing's own coordinate is the side's; the other one is measured from the nearer end.
  const auto at = [&](const Crossing& c) {
    double p[2];
    for (int axis = 0; axis < 2; ++axis) {
      const double d = end[axis] - start[axis];
      const double v = axis == c.axis  ? c.value
                       : c.t <= c.rest ? start[axis] + c.t * d
                                       : end[axis] - c.rest * d;
      p[axis] = std::clamp(v, low[axis], high[axis]);
    }
    return Vec2{static_cast<float>(p[0]), static_cast<float>(p[1])};
  };
  return Segment{at(entry), at(exit)};
}

}  // namespace engine
