#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Segment {
  Vec2 from;
  Vec2 to;
};

// The part of the segment from `from` to `to` that lies inside `box` (edges included), in the
// same direction, or nullopt when the segment misses the box or has a coordinate that is not a
// number. Infinite coordinates count as the largest finite ones. Each end of the result is worked
// out from the nearer end of the segment, so a segment from the box to 1e30 still gives the
// crossing to within a rounding, and the result never leaves the box.
std::optional<Segment> clipSegment(Vec2 from, Vec2 to, const Rect& box);

}  // namespace engine
