/*
 * Compares the director's running scene with the one remembered from the last check and logs its
 * root class name when they differ. Without a running scene nothing is logged and the remembered
 * scene stays.
 */
#include "desktop/SceneChangeLog.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/platform/EventLog.h"

namespace desktop {

const char* rootClassName(const engine::Node& scene) {
  for (std::size_t i = 0; i < scene.getChildrenCount(); ++i)
    if (dynamic_cast<const engine::Layer*>(scene.childAt(i)) != nullptr)
      return scene.childAt(i)->className();
  if (scene.getChildrenCount() > 0) return scene.childAt(0)->className();
  return scene.className();
}

bool SceneChangeLog::check() {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr || last_.lock().get() == scene) return false;
  last_ = scene->shared_from_this();
  engine::EventLog::instance().write("scene", rootClassName(*scene));
  return true;
}

}  // namespace desktop
