/*
 * Builds small node trees in a running scene and checks scene replacement, timers, pausing, draw
 * order and child lookup against exact counts and sequences. Each test asks its own Harness for an
 * empty scene and hangs nodes on it; the tests about time then step frames and read counters that
 * the call-backs changed. Those call-backs capture the test's locals by reference, so the locals
 * must outlive the work that uses them. A plain step advances 1/60 s, so 60 steps make one second
 * and a move of 60 units per second covers one unit a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/CompositeActions.h"
#include "engine/core/DrawList.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Records entering and leaving the scene and counts per-frame updates. Both overrides must still
// call the Node version, which they replace: "enter" is recorded after the base has run, "exit"
// before it.
class Probe : public Node {
 public:
  // Not owned: the list belongs to the test. Null, the default, means that enter and exit are not
  // recorded.
  std::vector<std::string>* events = nullptr;
  int updates = 0;
  const char* className() const override { return "Probe"; }
  void onEnter() override {
    Node::onEnter();
    if (events) events->push_back("enter");
  }
  void onExit() override {
    if (events) events->push_back("exit");
    Node::onExit();
  }
  void update(float) override { ++updates; }
};

// The old scene's probe carries one of each kind of work (an action, a timer and a touch
// listener), so the test shows that all three go away with the scene and that none of them keeps
// the probe alive.
TEST(SceneReplacement, TakesEffectNextFrameAndTakesTheOldScenesWorkWithIt) {
  testsupport::Harness h;
  Scene* first = h.runEmptyScene();
  std::vector<std::string> events;
  Probe* probe = make<Probe>();
  probe->events = &events;
  first->addChild(probe);
  EXPECT_EQ(events, std::vector<std::string>{"enter"});
  // A weak reference shows whether the probe was freed without keeping it alive, which a shared
  // one would do.
  std::weak_ptr<Node> watch = probe->shared_from_this();

  bool fired = false;
  probe->runAction(
      Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { fired = true; })}));
  // The action above and this timer both come due at 0.5 s and set the same flag, so one check at
  // the end covers both.
  probe->scheduleOnce([&](float) { fired = true; }, 0.5f, "late");
  EXPECT_EQ(probe->getNumberOfScheduledTimers(), 1u);
  EXPECT_EQ(probe->getNumberOfRunningActions(), 1u);
  // Counted before the second scene exists. With a count of N here, the swap must leave N - 2 + 1:
  // the first scene and its probe gone, the second scene added.
  const std::size_t nodesWithTheFirstScene = Node::liveCount();
  int touches = 0;
  auto l = TouchListener::create();
  l->onTouchBegan = [&](Touch*) {
    ++touches;
    return true;
  };
  h.director().eventDispatcher().addListener(l, probe);

  Scene* second = Scene::create();
  h.director().replaceScene(second);
  EXPECT_EQ(h.director().getRunningScene(), first) << "replacement waits for the next frame";
  h.step();
  EXPECT_EQ(h.director().getRunningScene(), second);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(Node::liveCount(), nodesWithTheFirstScene - 2 + 1) << "the old scene and its probe "
                                                                  "are freed, the new scene lives";
  EXPECT_EQ(h.director().eventDispatcher().touchListenerCount(), 0u);
  // The tap and the full second come after the swap. One second is well past the 0.5 s at which
  // the action and the timer were due, so anything left over would have shown itself.
  h.tap(nullptr, {10, 10});
  h.advance(1.0);
  EXPECT_FALSE(fired);
  EXPECT_EQ(touches, 0);
}

// The request comes from inside an action whose node belongs to the scene being replaced. Since
// replaceScene only notes the request, that action can finish first; the second frame gives the
// swap its turn.
TEST(SceneReplacement, ACallBackOfTheOldSceneMayAskForTheSwitch) {
  testsupport::Harness h;
  Scene* first = h.runEmptyScene();
  Node* n = make<Node>();
  first->addChild(n);
  Scene* next = nullptr;
  n->runAction(CallFunc::create([&] {
    next = Scene::create();
    h.director().replaceScene(next);
  }));
  h.step(2);
  EXPECT_EQ(h.director().getRunningScene(), next);
}

// An interval of 0 means a call in each frame. Over 60 frames, one second, the 0.1 s timer gets 10
// calls, and the 0.25 s one-shot gets one and is then no longer scheduled.
TEST(Timers, IntervalFiresAtMostOnceAFrameAndOnceTimersFireOnce) {
  testsupport::Harness h;
  Scene* s = h.runEmptyScene();
  Probe* p = make<Probe>();
  s->addChild(p);
  int every = 0, tenth = 0, once = 0;
  p->schedule([&](float) { ++every; }, 0, "every");
  p->schedule([&](float) { ++tenth; }, 0.1f, "tenth");
  p->scheduleOnce([&](float) { ++once; }, 0.25f, "once");
  p->scheduleUpdate();
  h.step(60);
  EXPECT_EQ(every, 60);
  EXPECT_EQ(tenth, 10);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(p->updates, 60);
  EXPECT_FALSE(p->isScheduled("once"));

  // A long frame does not queue up calls.
  h.director().mainLoop(1.0f);
  // The long frame spans ten intervals of 0.1 s, yet the count goes from 10 to 11, not to 20.
  EXPECT_EQ(tenth, 11);

  p->unschedule("tenth");
  p->unscheduleUpdate();
  h.step(30);
  EXPECT_EQ(tenth, 11);
  // 61 updates are the first 60 frames plus the long one, since updates stopped before the last
  // 30. The "every" timer was left running, so it has 60 + 1 + 30 = 91.
  EXPECT_EQ(p->updates, 61);
  EXPECT_EQ(every, 91);
}

// A call-back gives work to a node that had none when the frame began (one in the scene, one
// added by the call-back): timers, the per-frame update and actions all first run in the next
// frame, and from then on once a frame.
TEST(Timers, WorkGivenDuringAFrameToAnIdleNodeFirstRunsInTheNext) {
  testsupport::Harness h;
  Scene* s = h.runEmptyScene();
  Probe* starter = make<Probe>();
  Probe* idle = make<Probe>();
  s->addChild(starter);
  s->addChild(idle);
  Probe* added = nullptr;
  int idleCalls = 0, addedCalls = 0;
  // The timer keeps a reference to the counter passed in, so the caller's variable must stay alive
  // while the timer is scheduled.
  auto giveWork = [](Probe* p, int& calls) {
    p->schedule([&calls](float) { ++calls; }, 0, "every");
    p->scheduleUpdate();
    p->runAction(MoveBy::create(1.0f, {60, 0}));
  };
  starter->scheduleOnce(
      [&](float) {
        // Both nodes come after the starter among the scene's children, so a frame that picked up
        // new work as it went along could reach them at once. The zeros checked after this step
        // rule that out.
        giveWork(idle, idleCalls);
        added = make<Probe>();
        s->addChild(added);
        giveWork(added, addedCalls);
      },
      0, "start");
  h.step();
  ASSERT_NE(added, nullptr);
  for (Probe* p : {idle, added}) {
    EXPECT_EQ(p->updates, 0);
    EXPECT_EQ(p->getPositionX(), 0.0f);
  }
  EXPECT_EQ(idleCalls + addedCalls, 0);
  h.step(2);
  EXPECT_EQ(idleCalls, 2);
  EXPECT_EQ(addedCalls, 2);
  for (Probe* p : {idle, added}) {
    EXPECT_EQ(p->updates, 2);
    // Two frames of a 60-unit, one-second move give 60 * 2/60 = 2 units, so the action lost no
    // frame and gained none.
    EXPECT_NEAR(p->getPositionX(), 2.0f, 1e-4);
  }
}

// Several timers due in one frame: each runs unless an earlier call-back of the frame took it
// away; one that runs once may unschedule itself or a sibling that already ran.
TEST(Timers, ACallBackMayUnscheduleTimersDueInTheSameFrame) {
  testsupport::Harness h;
  Scene* s = h.runEmptyScene();
  Probe* p = make<Probe>();
  s->addChild(p);
  std::vector<std::string> calls;
  p->schedule(
      [&](float) {
        // "c" is due in this frame but has not run yet, so removing it here must stop it even
        // though its turn was coming.
        calls.push_back("a");
        p->unschedule("c");
      },
      0, "a");
  p->schedule([&](float) { calls.push_back("b"); }, 0, "b");
  p->schedule([&](float) { calls.push_back("c"); }, 0, "c");
  p->scheduleOnce(
      [&](float) {
        // "a" has already run in this frame, so removing it only affects the next one. Removing
        // "d" inside its own call-back must be harmless although a one-shot goes away by itself.
        calls.push_back("d");
        p->unschedule("a");
        p->unschedule("d");
      },
      0, "d");
  h.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
  calls.clear();
  h.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
  EXPECT_EQ(p->getNumberOfScheduledTimers(), 1u);
}

TEST(Timers, PauseStopsTimersAndActionsButNotInput) {
  testsupport::Harness h;
  Scene* s = h.runEmptyScene();
  Node* n = make<Node>();
  s->addChild(n);
  n->runAction(MoveBy::create(1.0f, {60, 0}));
  int ticks = 0;
  n->schedule([&](float) { ++ticks; }, 0, "t");
  int began = 0;
  auto l = TouchListener::create();
  // Counts the touch and claims it in one expression: the incremented count is above zero, so the
  // handler returns true.
  l->onTouchBegan = [&](Touch*) { return ++began > 0; };
  h.director().eventDispatcher().addListener(l, n);
  h.director().pause();
  h.step(10);
  h.tap(nullptr, {1, 1});
  EXPECT_EQ(n->getPositionX(), 0.0f);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(began, 1);
  h.director().resume();
  // The ten paused frames are not made up for: the first frame after resume gives one tick and one
  // unit of movement.
  h.step();
  EXPECT_EQ(ticks, 1);
  EXPECT_NEAR(n->getPositionX(), 1.0f, 1e-4);
}

// Children with negative z come before their parent, the others after it, and a child's z counts
// only within its parent: node 4 with z -5 still follows node 3 with z -1, because it is drawn as
// part of node 1.
TEST(DrawOrder, LocalZThenArrivalThenGlobalZ) {
  testsupport::Harness h;
  Scene* s = h.runEmptyScene();
  auto named = [&](Node* parent, int z, int tag) {
    Node* n = make<Node>();
    parent->addChild(n, z, tag);
    return n;
  };
  Node* a = named(s, 0, 1);
  named(s, 0, 2);
  named(s, -1, 3);
  named(a, -5, 4);
  named(a, 2, 5);
  // By local z -10 this node would be drawn first of all; its global z of 100 overrides that and
  // puts it last.
  Node* lifted = named(s, -10, 6);
  lifted->setGlobalZOrder(100);
  a->setVisible(false);
  std::vector<int> tags;
  for (const auto& item : buildDrawList(s, true)) tags.push_back(item.node->getTag());
  EXPECT_EQ(tags, (std::vector<int>{3, Node::kInvalidTag, 4, 1, 5, 2, 6}))
      << "negative z before the parent; global z last";
  // Without the second argument hidden nodes are left out. Node 1 is hidden, so its children 4 and
  // 5 go with it although they are themselves visible.
  tags.clear();
  for (const auto& item : buildDrawList(s)) tags.push_back(item.node->getTag());
  EXPECT_EQ(tags, (std::vector<int>{3, Node::kInvalidTag, 2, 6})) << "visibility cascades";

  // setLocalZOrder re-sorts among siblings
  lifted->setLocalZOrder(5);
  EXPECT_EQ(s->getChildren().back(), lifted);
}

// Siblings of equal local z draw in the order they were added, also when one of them came to that
// z through setLocalZOrder: a z change must not move a node behind siblings added after it.
struct ZTieCase {
  const char* what;
  std::vector<int> addedZ;                    // the z of the siblings tagged 0, 1, 2 ... as added
  std::vector<std::pair<int, int>> zChanges;  // (tag, new z), in order
  std::vector<int> drawn;                     // tags in draw order
};

// In the case of the middle node, tag 1 goes to z 5 and back to 0. Placing it after its equals on
// return would give 0, 2, 1; the order of adding demands 0, 1, 2.
TEST(DrawOrder, EqualLocalZDrawsInTheOrderAddedAlsoAfterAZChange) {
  const std::vector<ZTieCase> cases = {
      {"plain ties", {0, 0, 0}, {}, {0, 1, 2}},
      {"the first joins the second's z", {1, 0}, {{0, 0}}, {0, 1}},
      {"the second joins the first's z", {0, 1}, {{1, 0}}, {0, 1}},
      {"the middle one leaves and comes back", {0, 0, 0}, {{1, 5}, {1, 0}}, {0, 1, 2}},
      {"the last one joins from below", {2, 2, -3}, {{2, 2}}, {0, 1, 2}},
      {"the first one joins from above", {9, 4, 4}, {{0, 4}}, {0, 1, 2}},
  };
  for (const ZTieCase& c : cases) {
    testsupport::Harness h;
    Scene* s = h.runEmptyScene();
    std::vector<Node*> nodes;
    for (std::size_t i = 0; i < c.addedZ.size(); ++i) {
      nodes.push_back(make<Node>());
      s->addChild(nodes.back(), c.addedZ[i], static_cast<int>(i));
    }
    for (const auto& [tag, z] : c.zChanges) nodes[static_cast<std::size_t>(tag)]->setLocalZOrder(z);
    std::vector<int> drawn;
    for (const auto& item : buildDrawList(s))
      if (item.node != s) drawn.push_back(item.node->getTag());
    EXPECT_EQ(drawn, c.drawn) << c.what;
    // The scene's own child list must be in the same order as the draw list, not just the list
    // built for drawing.
    std::vector<int> children;
    for (Node* child : s->getChildren()) children.push_back(child->getTag());
    EXPECT_EQ(children, c.drawn) << c.what << ": children";
  }
}

TEST(Tree, TagsLookupAndRemoval) {
  testsupport::Harness h;
  Scene* s = h.runEmptyScene();
  Layer* l = make<Layer>();
  s->addChild(l, 0, 911);
  EXPECT_EQ(s->getChildByTag(911), l);
  EXPECT_EQ(l->getParent(), s);
  EXPECT_TRUE(l->isRunning());
  s->removeChildByTag(911);
  EXPECT_EQ(s->getChildByTag(911), nullptr);
  // The parent no longer holds the layer and l is a raw pointer, so these reads come before any
  // further frame is stepped.
  EXPECT_FALSE(l->isRunning());
  EXPECT_EQ(l->getContentSize(), Size(1024, 768));
  EXPECT_EQ(l->getPosition(), Vec2(512, 384));
  EXPECT_STREQ(l->className(), "Layer");
}

}  // namespace
