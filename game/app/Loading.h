#pragma once

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

// The loading screen between two screens, and in its first appearance of the process the splash.
// The splash stays 1.0 s without a text; every later one stays 4.0 s with an animated "Loading."
// text. Either then calls NextScene1(). It takes no touches or keys: the player cannot skip it.
class Loading : public engine::Layer {
 public:
  const char* className() const override { return "Loading"; }

  // A new scene holding one Loading layer.
  static engine::Scene* createScene();

  // Builds the screen; the form follows isSplashScreen, which the splash clears.
  bool init();

  static constexpr float kSplashSeconds = 1.0f;
  static constexpr float kStaySeconds = 4.0f;
  // Each text of the "Loading." cycle shows this long.
  static constexpr float kTextStepSeconds = 0.4f;

 private:
  void addAnimatedLabel();
};
