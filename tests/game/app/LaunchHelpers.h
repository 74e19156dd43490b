#pragma once

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "game/app/AppDelegate.h"

namespace gametest {

// Launches the game as a host would, with a new application object.
inline bool launchGame() {
  AppDelegate app;
  return app.applicationDidFinishLaunching();
}

// The screen's root layer: the first child of the running (or, failing that, pending) scene.
inline engine::Node* rootLayer() {
  engine::Director& d = engine::Director::instance();
  engine::Scene* scene = d.getPendingScene() != nullptr ? d.getPendingScene() : d.getRunningScene();
  if (scene == nullptr || scene->getChildrenCount() == 0) return nullptr;
  return scene->childAt(0);
}

}  // namespace gametest
