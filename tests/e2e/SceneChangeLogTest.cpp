/*
 * Checks how a watcher turns scene changes into "scene" entries of the event log. The fixture
 * drives a director frame by frame, calls check() between frames and reads the entries back
 * through sceneLines(). Since the event log is one shared instance, the fixture empties it before
 * and after a test, so that entries from other tests are not counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/SceneChangeLog.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/EventLog.h"
#include "tests/support/Harness.h"

namespace {

class TitleLayer : public engine::Layer {
 public:
  const char* className() const override { return "TitleLayer"; }
};
class MapLayer : public engine::Layer {
 public:
  const char* className() const override { return "MapLayer"; }
};

std::vector<std::string> sceneLines() {
  std::vector<std::string> out;
  for (const auto& e : engine::EventLog::instance().entriesOfKind("scene")) out.push_back(e.words);
  return out;
}

class SceneChangeLogTest : public ::testing::Test {
 protected:
  testsupport::Harness h;
  desktop::SceneChangeLog log;

  SceneChangeLogTest() { engine::EventLog::instance().clear(); }
  ~SceneChangeLogTest() override { engine::EventLog::instance().clear(); }

  template <class L>
  static engine::Scene* sceneWith() {
    engine::Scene* s = engine::Scene::create();
    s->addChild(engine::make<L>());
    return s;
  }
};

TEST_F(SceneChangeLogTest, OneLinePerNewSceneNamingItsRootLayer) {
  EXPECT_FALSE(log.check());  // nothing running yet
  h.director().runWithScene(sceneWith<TitleLayer>());
  EXPECT_TRUE(log.check());
  // The same scene running on for three frames is no change, so check() must stay false and add no
  // line.
  h.step(3);
  EXPECT_FALSE(log.check());
  h.director().replaceScene(sceneWith<MapLayer>());
  EXPECT_FALSE(log.check());  // the replacement waits for the next frame
  h.step();
  EXPECT_TRUE(log.check());
  h.director().replaceScene(sceneWith<TitleLayer>());
  h.step();
  EXPECT_TRUE(log.check());
  EXPECT_THAT(sceneLines(), ::testing::ElementsAre("TitleLayer", "MapLayer", "TitleLayer"));
}

TEST_F(SceneChangeLogTest, RootClassIsTheFirstLayerElseTheFirstChildElseTheScene) {
  engine::Scene* s = engine::Scene::create();
  EXPECT_STREQ(desktop::rootClassName(*s), "Scene");
  s->addChild(engine::make<engine::Node>(), -1);
  EXPECT_STREQ(desktop::rootClassName(*s), "Node");
  // Node at z -1 still comes before MapLayer at z 5, so the name changes only because a layer is
  // preferred to an earlier plain child.
  s->addChild(engine::make<MapLayer>(), 5);
  EXPECT_STREQ(desktop::rootClassName(*s), "MapLayer");
  // No frame is stepped here, so the pool is drained by hand.
  engine::ReleasePool::instance().drain();
}

}  // namespace
