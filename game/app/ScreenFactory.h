#pragma once

#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"

// Every screen's createScene(): a new scene holding one new screen layer, built by its init().
template <class Screen>
engine::Scene* sceneWithScreen() {
  engine::Scene* scene = engine::Scene::create();
  auto* screen = engine::make<Screen>();
  scene->addChild(screen);
  screen->init();
  return scene;
}
