/*
 * Runs picture animations on a sprite, moves time on, and checks which picture the sprite shows.
 * The fixture writes four pictures, starts an empty scene through the harness and puts a sprite in
 * it, so the tests begin from a scene that is already running. Most then start an action and
 * advance by steps or seconds, while the split of progress into frames is asked of the action
 * directly.
 */
#include "engine/render/FrameAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/CompositeActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/Harness.h"

namespace engine::testing {
namespace {

class FrameAnimationTest : public RenderFixture {
 protected:
  FrameAnimationTest() {
    // The four sizes differ, so the content size alone tells which picture is shown: 2 for the
    // base, then 4, 6 and 8.
    writePicture("base.png", solid(2, 2, {0, 0, 0, 255}));
    writePicture("f0.png", solid(4, 4, {0, 0, 0, 255}));
    writePicture("f1.png", solid(6, 6, {0, 0, 0, 255}));
    writePicture("f2.png", solid(8, 8, {0, 0, 0, 255}));
    scene_ = harness_.runEmptyScene();
    sprite_ = Sprite::create("base.png");
    scene_->addChild(sprite_);
    harness_.step();
  }

  testsupport::Harness harness_;
  Scene* scene_ = nullptr;
  Sprite* sprite_ = nullptr;
};

// Frame i shows during [i·delay, (i+1)·delay): with 0.2 s frames at 60 frames a second, frame 1
// appears on the 12th step and frame 2 on the 24th.
TEST_F(FrameAnimationTest, EachFrameShowsForItsDelay) {
  sprite_->runAction(Animate::create({"f0.png", "f1.png", "f2.png"}, 0.2f));
  const struct {
    int steps;  // steps since the animation started advancing
    const char* file;
  } timeline[] = {{1, "f0.png"},  {11, "f0.png"}, {12, "f1.png"}, {23, "f1.png"},
                  {24, "f2.png"}, {35, "f2.png"}, {36, "f2.png"}, {60, "f2.png"}};
  int done = 0;  // run between frames, the action first advances on the next frame
  for (const auto& point : timeline) {
    // The table counts steps from the start, so only the difference is run: going from 11 to 12
    // takes one step, and that step must change the picture.
    harness_.step(point.steps - done);
    done = point.steps;
    EXPECT_EQ(sprite_->getFileName(), point.file) << "after " << point.steps << " steps";
  }
  EXPECT_EQ(sprite_->getContentSize(), (Size{8, 8}));
  EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameAnimationTest, RestoreOriginalFrameBringsBackTheFirstPicture) {
  sprite_->runAction(Animate::create({"f0.png", "f1.png"}, 0.1f, true));
  harness_.step();
  EXPECT_EQ(sprite_->getFileName(), "f0.png");
  harness_.advance(0.2);
  EXPECT_EQ(sprite_->getFileName(), "base.png");
  EXPECT_EQ(sprite_->getContentSize(), (Size{2, 2}));
}

TEST_F(FrameAnimationTest, StoppedEarlyItRestoresWhenAskedTo) {
  Action* a = sprite_->runAction(Animate::create({"f0.png", "f1.png"}, 0.5f, true));
  // Three steps are 0.05 s, well inside the first 0.5 s frame, so the restore must come from
  // stopAction and not from the animation's end.
  harness_.step(3);
  EXPECT_EQ(sprite_->getFileName(), "f0.png");
  sprite_->stopAction(a);
  EXPECT_EQ(sprite_->getFileName(), "base.png");
}

TEST_F(FrameAnimationTest, RepeatedForeverItCyclesThroughTheFrames) {
  sprite_->runAction(RepeatForever::create(Animate::create({"f0.png", "f1.png"}, 0.2f)));
  // Sampled in the middle of each 0.2 s frame: 0.1 s, 0.3 s, 0.5 s, …
  harness_.step(6);
  std::vector<std::string> seen{sprite_->getFileName()};
  // One cycle lasts 0.4 s. The third sample, at 0.5 s, is already in the second cycle and must
  // show the first frame again.
  for (int i = 0; i < 4; ++i) {
    harness_.step(12);
    seen.push_back(sprite_->getFileName());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"f0.png", "f1.png", "f0.png", "f1.png", "f0.png"}));
}

TEST_F(FrameAnimationTest, FrameAtSplitsProgressEvenly) {
  const auto animate = Animate::create({"a", "b", "c", "d"}, 0.25f);
  EXPECT_FLOAT_EQ(animate->getDuration(), 1.0f);
  EXPECT_EQ(animate->frameAt(0.0f), 0u);
  EXPECT_EQ(animate->frameAt(0.2499f), 0u);
  EXPECT_EQ(animate->frameAt(0.25f), 1u);
  EXPECT_EQ(animate->frameAt(0.74f), 2u);
  // Progress 1 times four frames gives 4, one past the last index, so the end must stay on frame
  // 3.
  EXPECT_EQ(animate->frameAt(1.0f), 3u);
}

TEST_F(FrameAnimationTest, OnANodeThatIsNotASpriteItDoesNothing) {
  Node* plain = make<Node>();
  scene_->addChild(plain);
  plain->runAction(Animate::create({"f0.png"}, 0.1f));
  harness_.advance(0.3);
  EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::testing
