/*
 * Runs actions on nodes in an empty scene and checks the state they leave and the frame on which
 * they do so. The harness advances 1/60 s per step, so an action of 0.5 s takes 30 steps. An
 * action begins to act on the step after runAction and leaves the node's running count when it is
 * done. Later tests stop actions or remove nodes from inside a running step, and use weak pointers
 * to see when the objects are freed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CompositeActions.h"
#include "engine/core/EaseElasticOut.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

class ActionsTest : public ::testing::Test {
 protected:
  testsupport::Harness h;
  // The order of these members matters: scene is made from h, and the initialiser of node calls
  // addNode, which uses scene.
  Scene* scene = h.runEmptyScene();
  Node* node = addNode();

  // Returns a plain pointer that owns nothing. The scene keeps the node alive; a node from make
  // that has no other owner is freed at the end of the frame.
  Node* addNode() {
    Node* n = make<Node>();
    scene->addChild(n);
    return n;
  }
};

TEST_F(ActionsTest, MoveToAdvancesFromTheNextFrameAndEndsExactlyOnTime) {
  // Sixty units in one second is one unit per frame, so the position below equals the number of
  // steps taken.
  node->runAction(MoveTo::create(1.0f, {60, 0}));
  EXPECT_EQ(node->getPositionX(), 0.0f) << "starting an action does not move the node";
  h.step();
  EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4);
  h.step(58);
  EXPECT_NEAR(node->getPositionX(), 59.0f, 1e-3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  h.step();
  // Compared exactly, unlike the positions on the way: the last step must land on the target
  // itself and not on a sum of rounded steps.
  EXPECT_EQ(node->getPositionX(), 60.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ActionStartedDuringAFrameFirstAdvancesInTheNextOne) {
  // A call-back at frame 1 starts a move; the move must not see frame 1's dt.
  node->runAction(CallFunc::create([&] { node->runAction(MoveBy::create(1.0f, {60, 0})); }));
  h.step();
  EXPECT_EQ(node->getPositionX(), 0.0f);
  h.step();
  EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4);
}

TEST_F(ActionsTest, SequenceRunsAnInstantFirstStepOnTheFirstTickAndCarriesTime) {
  std::vector<std::string> calls;
  node->runAction(Sequence::create({
      CallFunc::create(
          [&] { calls.push_back("first@" + std::to_string(h.director().frameNumber())); }),
      MoveTo::create(0.5f, {30, 0}),
      CallFunc::create(
          [&] { calls.push_back("after-move@" + std::to_string(h.director().frameNumber())); }),
      DelayTime::create(0.25f),
      Place::create({-5, -5}),
  }));
  h.step();  // frame 0
  ASSERT_EQ(calls, std::vector<std::string>{"first@0"});
  EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4) << "the move shares the first tick";
  h.step(29);  // frames 1..29: the move ends on frame 29 and the call-back runs on the same tick
  EXPECT_EQ(calls.back(), "after-move@29");
  EXPECT_EQ(node->getPosition(), Vec2(30, 0));
  // The delay of 0.25 s takes 15 frames, 30 to 44. After 14 of them nothing has changed; the next
  // step ends the delay and runs Place on the same tick.
  h.step(14);
  EXPECT_EQ(node->getPosition(), Vec2(30, 0));
  h.step();
  EXPECT_EQ(node->getPosition(), Vec2(-5, -5));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SequenceOfInstantsRunsAllOnOneTick) {
  int count = 0;
  node->runAction(
      Sequence::create({CallFunc::create([&] { ++count; }), CallFunc::create([&] { ++count; })}));
  h.step();
  EXPECT_EQ(count, 2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SpawnRunsSideBySideAndLastsAsTheLongest) {
  node->runAction(
      Spawn::create({MoveTo::create(0.5f, {30, 0}), ScaleTo::create(1.0f, 2.0f, 3.0f)}));
  // The move is over after 30 frames while the scaling is half done: from 1 towards 2 and 3 that
  // gives 1.5 and 2.
  h.step(30);
  EXPECT_EQ(node->getPositionX(), 30.0f);
  EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-3);
  EXPECT_NEAR(node->getScaleY(), 2.0f, 1e-3);
  h.step(30);
  EXPECT_EQ(node->getScaleX(), 2.0f);
  EXPECT_EQ(node->getScaleY(), 3.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatRestartsFromTheStateTheRoundLeft) {
  int calls = 0;
  node->runAction(Repeat::create(
      Sequence::create({MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { ++calls; })}), 3));
  // One round lasts 0.25 s, or 15 frames. Each MoveBy starts where the one before ended, so the
  // rounds leave the node at 10, 20 and 30.
  h.step(15);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getPositionX(), 10.0f);
  h.step(30);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node->getPositionX(), 30.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverKeepsItsRhythm) {
  std::vector<std::uint64_t> frames;
  node->runAction(RepeatForever::create(
      Sequence::create({CallFunc::create([&] { frames.push_back(h.director().frameNumber()); }),
                        DelayTime::create(0.4f), DelayTime::create(0.8f)})));
  // A round of 1.2 s is 72 frames. These 217 steps cover frames 0 to 216, enough to see the fourth
  // round begin on frame 215 but not the fifth.
  h.step(72 * 3 + 1);
  // Frame f ends at (f + 1) / 60 s after the start: the rounds begin at 0, 1.2, 2.4 and 3.6 s, and
  // each round's leading call-back runs on the tick that reaches its start.
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 71, 143, 215}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "repeat-forever is never done";
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ElasticEaseOutOvershootsAndSettles) {
  // Both ends must be exact, since an action that ends near its target would leave the node
  // slightly off for good.
  EXPECT_EQ(EaseElasticOut::ease(0.0f, 0.3f), 0.0f);
  EXPECT_EQ(EaseElasticOut::ease(1.0f, 0.3f), 1.0f);
  float peak = 0;
  for (int i = 1; i < 100; ++i)
    peak = std::max(peak, EaseElasticOut::ease(static_cast<float>(i) / 100.0f, 0.3f));
  EXPECT_GT(peak, 1.0f) << "an elastic ease overshoots";
  EXPECT_NEAR(EaseElasticOut::ease(0.9f, 0.3f), 1.0f, 0.01f);

  node->runAction(EaseElasticOut::create(ScaleTo::create(1.0f, 2.0f), 0.3f));
  // Six frames are a tenth of the action, yet the scale must already be past the midpoint between
  // 1 and 2.
  h.step(6);
  EXPECT_GT(node->getScale(), 1.5f) << "elastic out moves fast at the start";
  h.step(54);
  EXPECT_EQ(node->getScale(), 2.0f);
}

TEST_F(ActionsTest, IntervalActionsReachTheirEnds) {
  struct Case {
    const char* name;
    ActionPtr action;
    Vec2 position;
    float rotation;
    std::uint8_t opacity;
  };
  // Each action lasts 0.5 s, the 30 steps taken below. A new node per case starts at the origin,
  // unrotated and with opacity 255, so nothing carries over.
  std::vector<Case> cases = {
      {"jump-by lands", JumpBy::create(0.5f, {40, 0}, 50, 2), {40, 0}, 0, 255},
      {"jump-to lands", JumpTo::create(0.5f, {-7, 9}, 50, 3), {-7, 9}, 0, 255},
      {"rotate-by adds", RotateBy::create(0.5f, 90), {}, 90, 255},
      {"fade-out", FadeOut::create(0.5f), {}, 0, 0},
      {"fade-to", FadeTo::create(0.5f, 150), {}, 0, 150},
  };
  for (auto& c : cases) {
    Node* n = addNode();
    n->runAction(c.action);
    h.step(30);
    EXPECT_EQ(n->getPosition(), c.position) << c.name;
    EXPECT_EQ(n->getRotation(), c.rotation) << c.name;
    EXPECT_EQ(n->getOpacity(), c.opacity) << c.name;
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name;
  }
  // FadeIn needs a node that starts out transparent, so it does not fit the table. Its 0.2 s are
  // 12 frames.
  Node* faded = addNode();
  faded->setOpacity(0);
  faded->runAction(FadeIn::create(0.2f));
  h.step(12);
  EXPECT_EQ(faded->getOpacity(), 255);
}

TEST_F(ActionsTest, JumpRisesBetweenLandings) {
  node->runAction(JumpBy::create(1.0f, {0, 0}, 100, 1));
  // Halfway through a single jump is its peak, so the full height of 100 shows although the jump
  // has no net movement.
  h.step(30);
  EXPECT_NEAR(node->getPositionY(), 100.0f, 0.5f);
}

TEST_F(ActionsTest, BlinkTogglesAndRestoresVisibility) {
  node->runAction(Blink::create(1.0f, 2));
  int hiddenFrames = 0;
  // Stops one frame short of the end. Two blinks hide the node for about half of the second, near
  // 30 frames, and the bounds leave room for rounding at each switch.
  for (int i = 0; i < 59; ++i) {
    h.step();
    if (!node->isVisible()) ++hiddenFrames;
  }
  EXPECT_GT(hiddenFrames, 20);
  EXPECT_LT(hiddenFrames, 40);
  h.step();
  EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, CallBackThatRemovesItsOwnNodeIsSafe) {
  Node* child = addNode();
  std::weak_ptr<Node> watch = child->shared_from_this();
  bool after = false;
  child->runAction(Sequence::create({CallFunc::create([child] { child->removeFromParent(); }),
                                     CallFunc::create([&] { after = true; })}));
  // A second action on the same node, so that more than the running sequence has to go when the
  // node is removed in the middle of the step.
  child->runAction(MoveBy::create(1.0f, {10, 0}));
  h.step();
  EXPECT_FALSE(after) << "the rest of the sequence went with the node";
  EXPECT_TRUE(watch.expired()) << "freed at the end of the frame";
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// A node's only action stops itself from inside its own step, each way there is: the rest of it
// does not run, the node keeps no action, and the action is let go once its step has returned
// (the sanitizer build checks that nothing touches it after).
TEST_F(ActionsTest, ALoneActionMayStopItselfFromInsideItsStep) {
  const struct {
    const char* how;
    std::function<void(Node*)> stop;
  } cases[] = {
      {"stopActionByTag", [](Node* n) { n->stopActionByTag(5); }},
      {"stopAction", [](Node* n) { n->stopAction(n->getActionByTag(5)); }},
      {"stopAllActions", [](Node* n) { n->stopAllActions(); }},
      {"cleanup", [](Node* n) { n->cleanup(); }},
      {"removeFromParent", [](Node* n) { n->removeFromParent(); }},
      {"stopped and a new one run",
       [](Node* n) {
         n->stopAllActions();
         n->runAction(MoveBy::create(1.0f, {60, 0}));
       }},
  };
  for (const auto& c : cases) {
    Node* child = addNode();
    // Keeps the node alive for the checks below, because removeFromParent would otherwise let it
    // be freed at the end of the frame.
    const std::shared_ptr<Node> keep = child->shared_from_this();
    bool after = false;
    auto sequence = Sequence::create({CallFunc::create([child, &c] { c.stop(child); }),
                                      CallFunc::create([&after] { after = true; })});
    sequence->setTag(5);
    const std::weak_ptr<Action> watch = sequence;
    // Moved, not copied: a reference left in this test would keep the action alive and watch could
    // never expire.
    child->runAction(std::move(sequence));
    h.step();
    EXPECT_FALSE(after) << c.how;
    EXPECT_TRUE(watch.expired()) << c.how;
    // Only the last case starts a new action, so it alone may still have one running here; the
    // others must have none.
    const bool replaced = child->getNumberOfRunningActions() == 1;
    EXPECT_EQ(replaced, std::string(c.how) == "stopped and a new one run") << c.how;
    if (replaced) {
      EXPECT_EQ(child->getPositionX(), 0.0f) << c.how << ": started during the frame";
      h.step();
      EXPECT_NEAR(child->getPositionX(), 1.0f, 1e-4) << c.how;
    }
    child->removeFromParent();
  }
}

TEST_F(ActionsTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
  Node* child = addNode();
  std::weak_ptr<Node> watch = child->shared_from_this();
  child->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create()}));
  // The delay of 0.1 s takes six frames. After five the node is still there; the sixth ends the
  // delay, runs RemoveSelf on the same tick and frees the node by the end of that frame.
  h.step(5);
  EXPECT_FALSE(watch.expired());
  h.step();
  EXPECT_TRUE(watch.expired());
}

TEST_F(ActionsTest, StoppingByTagAndActionsOfDetachedNodesDoNotRun) {
  auto move = MoveBy::create(1.0f, {60, 0});
  move->setTag(7);
  node->runAction(move);
  EXPECT_EQ(node->getActionByTag(7), move.get());
  node->stopActionByTag(7);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

  Node* loose = make<Node>();                              // never added to the scene
  std::shared_ptr<Node> keep = loose->shared_from_this();  // else the frame's end frees it
  loose->runAction(MoveBy::create(0.1f, {60, 0}));
  // Ten frames are more than the six this move needs, so a position of 0 means that it never ran,
  // not that it was unfinished.
  h.step(10);
  EXPECT_EQ(loose->getPositionX(), 0.0f);
}

}  // namespace
