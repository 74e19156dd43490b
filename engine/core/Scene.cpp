/*
 * Sizes scenes and layers from the director's window size, read at construction.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"

namespace engine {

Scene::Scene() {
  setContentSize(Director::instance().getWinSize());
}

Scene* Scene::create() {
  return make<Scene>();
}

Layer::Layer() {
  const Size win = Director::instance().getWinSize();
  setContentSize(win);
  setAnchorPoint({0.5f, 0.5f});
  // Cancels the centre anchor: at width 480, x = 240 − 0.5 × 480 puts the left edge at 0.
  setPosition(win.width * 0.5f, win.height * 0.5f);
}

}  // namespace engine
