#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"

// Pictures not in use are parked far outside the visible area rather than removed, so that the
// screen keeps its pointers and can bring them back. Hit tests never reach a parked picture.
inline constexpr engine::Vec2 kParkedPosition{999999.0f, 999999.0f};

inline void park(engine::Node* node) {
  node->setPosition(kParkedPosition);
}

inline bool isParked(const engine::Node* node) {
  return node->getPosition() == kParkedPosition;
}
