#pragma once

#include "engine/core/Node.h"

namespace engine {

// A full-screen container. It covers the design area and is anchored at its centre, so that scaling
// a screen's root layer scales it about the middle of the design.
class Layer : public Node {
 public:
  Layer();
  const char* className() const override { return "Layer"; }
};

}  // namespace engine
