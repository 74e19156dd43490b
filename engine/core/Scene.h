#pragma once

#include "engine/core/Node.h"

namespace engine {

// The root of what the director shows. It covers the design area at the world origin.
class Scene : public Node {
 public:
  Scene();
  const char* className() const override { return "Scene"; }
  static Scene* create();
};

}  // namespace engine
