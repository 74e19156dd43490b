#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Node.h"

namespace engine {

// Opacity arithmetic that saturates instead of wrapping: an 8-bit opacity that passes 255 or 0
// would otherwise turn a fully shown picture transparent, or a faded one opaque.
constexpr std::uint8_t clampedOpacity(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Adds `delta` (negative to fade) to the node's opacity, clamped to 0..255; returns the result.
inline std::uint8_t addOpacity(Node* node, int delta) {
  const std::uint8_t result = clampedOpacity(static_cast<int>(node->getOpacity()) + delta);
  node->setOpacity(result);
  return result;
}

}  // namespace engine
