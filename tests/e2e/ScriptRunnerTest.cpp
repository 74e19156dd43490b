/*
 * Runs parsed scripts against a director and checks the touches, keys and files that come out,
 * with the frame each belongs to. A test builds a runner from script text with runner() and hands
 * it to run(), which alternates prepareFrame() and one director step until the script ends.
 * Listeners set up by listenOn() store what arrives, and the two writers store their calls. Frames
 * are counted rather than timed, so results do not depend on the machine's speed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desktop/ScriptRunner.h"
#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

using desktop::ScriptRunner;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Seen {
  engine::TouchPhase phase;
  Vec2 world;
  std::uint64_t frame;
};

// A running scene whose root layer is scaled like a wide-screen game screen, with a listener
// that records every touch and key in world units and the frame it arrived in.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  // Must stay declared before scene: members are initialised in order of declaration, and scene is
  // made from h.
  testsupport::Harness h{{1920, 1080}};
  engine::Scene* scene = h.runEmptyScene();
  engine::Layer* layer = engine::make<engine::Layer>();
  std::vector<Seen> touches;
  std::vector<std::uint64_t> backKeys;
  std::vector<std::string> written;

  ScriptRunnerTest() {
    layer->setScale(0.75f, 1.0f);
    scene->addChild(layer);
    listenOn(layer);
  }

  void listenOn(engine::Node* node) {
    // Builds a handler for one phase, holding the phase by value so that it outlives this call.
    // Began is written out separately because its handler has to return a bool.
    auto record = [this](engine::TouchPhase phase) {
      return [this, phase](engine::Touch* t) {
        touches.push_back({phase, t->getLocation(), h.director().frameNumber()});
      };
    };
    auto l = engine::TouchListener::create();
    l->onTouchBegan = [this](engine::Touch* t) {
      touches.push_back({engine::TouchPhase::Began, t->getLocation(), h.director().frameNumber()});
      return true;
    };
    l->onTouchMoved = record(engine::TouchPhase::Moved);
    l->onTouchEnded = record(engine::TouchPhase::Ended);
    h.director().eventDispatcher().addListener(l, node);
    auto k = engine::KeyListener::create();
    k->onKeyReleased = [this](engine::KeyCode key) {
      if (key == engine::KeyCode::Back) backKeys.push_back(h.director().frameNumber());
    };
    h.director().eventDispatcher().addListener(k, node);
  }

  // The writers touch no disk: each adds a line such as "shot a.png @3" to written, with the frame
  // number at the time of the call. With writersSucceed false they still add it, then fail with
  // "disk full".
  ScriptRunner runner(const std::string& text, bool writersSucceed = true) {
    std::istringstream in(text);
    auto writer = [this, writersSucceed](const char* what) {
      return [this, what, writersSucceed](const std::filesystem::path& f, std::string& error) {
        written.push_back(std::string(what) + " " + f.string() + " @" +
                          std::to_string(h.director().frameNumber()));
        if (!writersSucceed) error = "disk full";
        return writersSucceed;
      };
    };
    return ScriptRunner(desktop::parseScript(in, "s.txt"), "s.txt", writer("shot"), writer("dump"));
  }

  // Runs the script to its end; returns the number of frames it took.
  int run(ScriptRunner& r) {
    // Commands that take no frame are carried out inside prepareFrame(), even in the last call,
    // which returns false. The count is therefore of director steps, and a script of shots alone
    // gives 0.
    int frames = 0;
    while (r.prepareFrame(testsupport::Harness::kDt)) {
      h.step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(ScriptRunnerTest, PointsAreInTheRootLayersDesignUnits) {
  ScriptRunner r = runner("tap 100 200\n");
  EXPECT_EQ(run(r), 2);
  ASSERT_EQ(touches.size(), 2u);
  const Vec2 expected = layer->convertToWorldSpace({100, 200});
  // Guards the test itself: were the two points equal, the checks below would pass even without a
  // conversion.
  EXPECT_NE(expected, Vec2(100, 200));
  EXPECT_FLOAT_EQ(touches[0].world.x, expected.x);
  EXPECT_FLOAT_EQ(touches[0].world.y, expected.y);
  EXPECT_EQ(touches[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(touches[1].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(touches[1].frame, touches[0].frame + 1);
}

TEST_F(ScriptRunnerTest, SceneWithoutALayerTakesScenePoints) {
  engine::Scene* bare = engine::Scene::create();
  listenOn(bare);
  h.director().replaceScene(bare);
  h.step();
  ScriptRunner r = runner("down 100 200\nup 100 200\n");
  EXPECT_EQ(run(r), 2);
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].world, Vec2(100, 200));
}

TEST_F(ScriptRunnerTest, TouchesGoThroughThePendingScenesLayer) {
  engine::Scene* next = engine::Scene::create();
  auto* nextLayer = engine::make<engine::Layer>();
  nextLayer->setScale(0.5f);
  next->addChild(nextLayer);
  listenOn(nextLayer);
  h.director().replaceScene(next);  // takes over at the start of the next frame
  // The runner acts before the step in which next takes over, yet the point must be converted with
  // nextLayer's scale of 0.5, not with the running layer's 0.75 by 1.
  ScriptRunner r = runner("down 100 200\n");
  run(r);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].world, nextLayer->convertToWorldSpace({100, 200}));
}

TEST_F(ScriptRunnerTest, WaitLastsItsGameTimeInFrames) {
  struct Case {
    const char* script;
    int frames;
  };
  // At 60 frames a second, 2.5 s is 150 frames. A wait of 0.01 s is shorter than a frame but still
  // takes one, and two waits of 0.5 s add up to 60 with no frame between them.
  for (const Case c : {Case{"wait 0\n", 0}, Case{"wait 1\n", 60}, Case{"wait 0.5\nwait 0.5\n", 60},
                       Case{"wait 0.01\n", 1}, Case{"wait 2.5\n", 150}}) {
    ScriptRunner r = runner(c.script);
    EXPECT_EQ(run(r), c.frames) << c.script;
  }
}

TEST_F(ScriptRunnerTest, DragMovesOnceAFrameOverItsTimeAndEndsAtTheEndPoint) {
  ScriptRunner r = runner("drag 0 0 600 300 1\n");
  EXPECT_EQ(run(r), 62);  // press, 60 moves, release
  ASSERT_EQ(touches.size(), 62u);
  EXPECT_EQ(touches.front().phase, engine::TouchPhase::Began);
  EXPECT_EQ(touches.back().phase, engine::TouchPhase::Ended);
  const Vec2 end = layer->convertToWorldSpace({600, 300});
  // Entry 0 is the press and entry 61 the release, so the loop covers moves 1 to 60. Move 60
  // already lies on the end point, and move 30 is halfway: 30/60 of (600, 300) is (300, 150).
  for (std::size_t i = 1; i + 1 < touches.size(); ++i) {
    EXPECT_EQ(touches[i].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(touches[i].frame, touches[i - 1].frame + 1);
    EXPECT_GT(touches[i].world.x, touches[i - 1].world.x);
  }
  EXPECT_FLOAT_EQ(touches[60].world.x, end.x);
  EXPECT_FLOAT_EQ(touches[60].world.y, end.y);
  EXPECT_NEAR(touches[30].world.x, layer->convertToWorldSpace({300, 150}).x, 0.01f);
}

TEST_F(ScriptRunnerTest, DragOfZeroSecondsHasOneMove) {
  ScriptRunner r = runner("drag 0 0 10 10 0\n");
  EXPECT_EQ(run(r), 3);
}

TEST_F(ScriptRunnerTest, BackPressesAndReleasesInOneFrame) {
  ScriptRunner r = runner("back\nback\n");
  EXPECT_EQ(run(r), 2);
  EXPECT_EQ(backKeys.size(), 2u);
}

TEST_F(ScriptRunnerTest, ShotAndDumpTakeNoFrameAndSeeTheLastFrame) {
  const std::uint64_t start = h.director().frameNumber();
  ScriptRunner r = runner("shot a.png\nwait 0.05\ndump b.json\nshot c.png\n");
  // The three frames come from the wait alone (0.05 s at 60 a second). The first shot therefore
  // carries the starting frame number, and the dump and the second shot share start + 3.
  EXPECT_EQ(run(r), 3);
  EXPECT_THAT(written, ElementsAre("shot a.png @" + std::to_string(start),
                                   "dump b.json @" + std::to_string(start + 3),
                                   "shot c.png @" + std::to_string(start + 3)));
}

TEST_F(ScriptRunnerTest, AShotThatCannotBeWrittenStopsTheRunNamingTheLine) {
  ScriptRunner r = runner("wait 0.1\n\nshot x.png\ntap 1 1\n", false);
  try {
    run(r);
    FAIL() << "no error";
  } catch (const desktop::ScriptRunError& e) {
    EXPECT_THAT(e.what(), HasSubstr("s.txt:3: disk full"));
  }
  EXPECT_TRUE(touches.empty());
}

}  // namespace
