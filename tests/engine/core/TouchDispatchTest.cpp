#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

class TouchDispatchTest : public ::testing::Test {
 protected:
  testsupport::Harness h;
  Scene* scene = h.runEmptyScene();
  std::vector<std::string> log;
  std::vector<Touch> cancelledAt;  // the touch as each cancel handler saw it

  // A listener on `node` that records every phase under `name` and claims when told to.
  std::shared_ptr<TouchListener> listen(Node* node, const std::string& name, bool claim,
                                        bool swallow = false) {
    auto l = TouchListener::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this, name, claim](Touch*) {
      log.push_back(name + ":began");
      return claim;
    };
    l->onTouchMoved = [this, name](Touch*) { log.push_back(name + ":moved"); };
    l->onTouchEnded = [this, name](Touch*) { log.push_back(name + ":ended"); };
    l->onTouchCancelled = [this, name](Touch* t) {
      log.push_back(name + ":cancelled");
      cancelledAt.push_back(*t);
    };
    h.director().eventDispatcher().addListener(l, node);
    return l;
  }

  Layer* layer(Node* parent, int z = 0) {
    Layer* l = make<Layer>();
    parent->addChild(l, z);
    return l;
  }

  void gesture() {
    h.touchDown(nullptr, {100, 100});
    h.touchMove(nullptr, {110, 100});
    h.touchUp(nullptr, {110, 100});
  }
};

TEST_F(TouchDispatchTest, TopmostFirstAcrossNestedLayersAndEveryNonSwallowerSeesBegan) {
  Layer* back = layer(scene, 0);
  Layer* front = layer(scene, 1);
  Layer* inner = layer(back, 5);    // above `back`, still below `front`
  Layer* under = layer(front, -1);  // negative z draws before its parent
  listen(back, "back", false);
  listen(front, "front", false);
  listen(inner, "inner", false);
  listen(under, "under", false);
  h.touchDown(nullptr, {100, 100});
  EXPECT_EQ(log,
            (std::vector<std::string>{"front:began", "under:began", "inner:began", "back:began"}));
}

TEST_F(TouchDispatchTest, GlobalZOrderLiftsANodeAboveLaterSiblings) {
  Layer* a = layer(scene, 0);
  Layer* b = layer(scene, 1);
  a->setGlobalZOrder(100);
  listen(a, "a", false);
  listen(b, "b", false);
  h.touchDown(nullptr, {1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:began"}));
}

// Listeners are called in the exact reverse of the draw order, hidden nodes included, however
// local z, global z and the order of adding mix; and so are several claimers' moves and ends.
TEST_F(TouchDispatchTest, EveryPhaseFollowsTheReverseDrawOrderOfTheWholeScene) {
  // (parent index, local z, global z); node 0 is the scene.
  struct PlannedNode {
    std::size_t parent;
    int z;
    float globalZ;
  };
  const std::vector<PlannedNode> tree = {
      {0, 0, 0},   {0, -2, 0},  {0, 3, 0}, {1, 1, 0},  {1, -1, 5},  {2, 0, 0},   {2, 0, -1},
      {2, -4, 0},  {3, 0, 5},   {3, 2, 0}, {4, -1, 0}, {5, 1, 100}, {0, 3, 0},   {7, 0, 0},
      {12, -1, 0}, {12, 0, -1}, {6, 0, 5}, {9, 0, 0},  {9, -3, 5},  {0, -2, 100}};
  std::vector<Node*> nodes = {scene};
  for (const PlannedNode& s : tree) {
    nodes.push_back(make<Layer>());
    nodes[s.parent]->addChild(nodes.back(), s.z);
    nodes.back()->setGlobalZOrder(s.globalZ);
  }
  nodes[3]->setVisible(false);  // touch order takes hidden nodes too
  nodes[5]->setLocalZOrder(-3);
  // Listeners registered in an order unlike the tree's; node 8 has two.
  for (std::size_t i = nodes.size(); i-- > 1;) listen(nodes[i], std::to_string(i), true);
  listen(nodes[8], "8b", true);

  std::vector<std::string> drawn;
  for (const DrawItem& item : buildDrawList(scene, true)) {
    if (item.node == scene) continue;
    const auto i =
        static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), item.node) - nodes.begin());
    drawn.insert(drawn.begin(), std::to_string(i));
    if (i == 8) drawn.insert(drawn.begin() + 1, "8b");
  }
  ASSERT_EQ(drawn.size(), tree.size() + 1);  // every node and the second listener
  gesture();
  for (const char* phase : {"began", "moved", "ended"}) {
    std::vector<std::string> expected;
    for (const std::string& name : drawn) expected.push_back(name + ":" + phase);
    std::vector<std::string> got;
    for (const std::string& line : log)
      if (line.ends_with(std::string(":") + phase)) got.push_back(line);
    EXPECT_EQ(got, expected) << phase;
  }
}

TEST_F(TouchDispatchTest, MovesAndEndsGoOnlyToClaimers) {
  Layer* a = layer(scene, 0);
  Layer* b = layer(scene, 1);
  listen(a, "a", true);
  listen(b, "b", false);
  gesture();
  EXPECT_EQ(log, (std::vector<std::string>{"b:began", "a:began", "a:moved", "a:ended"}));
}

// The usual drag, one claimer: its moves and end reach it even once it is hidden, as they reach
// several claimers; a claimer taken out of the scene during the drag hears nothing more.
TEST_F(TouchDispatchTest, ALoneClaimerHearsTheDragWhileItsNodeIsInTheScene) {
  Layer* outer = layer(scene, 0);
  Layer* a = layer(outer, 0);
  listen(a, "a", true);
  h.touchDown(nullptr, {100, 100});
  outer->setVisible(false);
  h.touchMove(nullptr, {110, 100});
  h.touchUp(nullptr, {110, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:moved", "a:ended"}));

  log.clear();
  Layer* b = layer(scene, 1);
  listen(b, "b", true);
  h.touchDown(nullptr, {100, 100});
  b->removeFromParent();
  h.touchMove(nullptr, {110, 100});
  h.touchUp(nullptr, {110, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"b:began", "a:began", "a:moved", "a:ended"}));
}

TEST_F(TouchDispatchTest, ACancelReachesOnlyTheClaimersAndEndsTheTouch) {
  Layer* a = layer(scene, 0);
  Layer* b = layer(scene, 1);
  Layer* c = layer(scene, 2);
  listen(a, "a", true);
  listen(b, "b", false);
  listen(c, "c", true);
  h.touchDown(nullptr, {100, 100});
  h.touchMove(nullptr, {120, 100});
  h.touchCancel();
  EXPECT_EQ(log, (std::vector<std::string>{"c:began", "b:began", "a:began", "c:moved", "a:moved",
                                           "c:cancelled", "a:cancelled"}));

  // The cancel ended the touch: a late release reaches nobody, and the next touch starts afresh
  // with every listener seeing its began and no claim left over from the cancelled one.
  log.clear();
  h.touchUp(nullptr, {120, 100});
  h.touchCancel();
  EXPECT_TRUE(log.empty());
  gesture();
  EXPECT_EQ(log, (std::vector<std::string>{"c:began", "b:began", "a:began", "c:moved", "a:moved",
                                           "c:ended", "a:ended"}));
}

TEST_F(TouchDispatchTest, ACancelledTouchEndsAtItsLastKnownPoint) {
  listen(layer(scene), "a", true);
  h.touchDown(nullptr, {100, 100});
  h.touchMove(nullptr, {130, 120});
  h.touchCancel();  // the host's point is far away; the touch stays where the finger was
  ASSERT_EQ(cancelledAt.size(), 1u);
  EXPECT_EQ(cancelledAt[0].getLocation(), Vec2(130, 120));
  EXPECT_EQ(cancelledAt[0].getPreviousLocation(), Vec2(130, 120));
  EXPECT_EQ(cancelledAt[0].getStartLocation(), Vec2(100, 100));
  EXPECT_EQ(cancelledAt[0].getDelta(), Vec2(0, 0));

  // Cancelled straight after the press: still the press point.
  h.touchDown(nullptr, {40, 50});
  h.touchCancel();
  ASSERT_EQ(cancelledAt.size(), 2u);
  EXPECT_EQ(cancelledAt[1].getLocation(), Vec2(40, 50));
}

TEST_F(TouchDispatchTest, SwallowingClaimerHidesTheTouchFromListenersBelow) {
  Layer* a = layer(scene, 0);
  Layer* b = layer(scene, 1);
  Layer* c = layer(scene, 2);
  listen(a, "a", true);
  listen(b, "b", true, /*swallow=*/true);
  listen(c, "c", false, /*swallow=*/true);  // swallows only what it claims
  gesture();
  EXPECT_EQ(log, (std::vector<std::string>{"c:began", "b:began", "b:moved", "b:ended"}));
}

TEST_F(TouchDispatchTest, DisabledListenersAreSkippedInEveryPhase) {
  Layer* a = layer(scene, 0);
  Layer* b = layer(scene, 1);
  auto la = listen(a, "a", true);
  auto lb = listen(b, "b", true);
  lb->setEnabled(false);
  h.touchDown(nullptr, {1, 1});
  la->setEnabled(false);  // disabled after claiming: gets nothing more
  h.touchMove(nullptr, {2, 2});
  h.touchUp(nullptr, {2, 2});
  EXPECT_EQ(log, (std::vector<std::string>{"a:began"}));
}

TEST_F(TouchDispatchTest, NodeRemovedDuringDispatchGetsNothingMoreAndIsFreedSafely) {
  Layer* a = layer(scene, 0);
  Layer* b = layer(scene, 1);
  std::weak_ptr<Node> watchA = a->shared_from_this();
  listen(a, "a", true);
  auto lb = TouchListener::create();
  lb->onTouchBegan = [&, a](Touch*) {
    log.push_back("b:began");
    a->removeFromParent();  // the next listener in line belongs to the removed node
    return true;
  };
  lb->onTouchEnded = [&, b](Touch*) {
    log.push_back("b:ended");
    b->removeFromParent();  // removes itself while its own handler runs
  };
  h.director().eventDispatcher().addListener(lb, b);
  gesture();
  EXPECT_EQ(log, (std::vector<std::string>{"b:began", "b:ended"}));
  EXPECT_TRUE(watchA.expired());
  EXPECT_EQ(h.director().eventDispatcher().touchListenerCount(), 0u);
}

TEST_F(TouchDispatchTest, ListenersOfNodesOutsideTheRunningSceneAreNotCalled) {
  Layer* loose = make<Layer>();
  listen(loose, "loose", true);
  h.touchDown(nullptr, {1, 1});
  EXPECT_TRUE(log.empty());
  ReleasePool::instance().drain();
}

TEST_F(TouchDispatchTest, TouchLocationsAreWorldDesignUnitsFromTheSurface) {
  Director& d = h.director();
  d.setFrameSize({2048, 1536});
  EXPECT_EQ(d.surfaceToDesign({0, 0}), Vec2(0, 768));
  EXPECT_EQ(d.surfaceToDesign({2048, 1536}), Vec2(1024, 0));
  EXPECT_EQ(d.designToSurface({512, 384}), Vec2(1024, 768));
}

// Whatever point a host hands in, the game sees a finger on the design area: a pointer grabbed
// far outside the window, a script's 1e30, an infinity or a NaN must not reach a game's stroke.
TEST_F(TouchDispatchTest, EveryHandedPointIsHeldToTheDesignArea) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    Vec2 handed;
    Vec2 seen;
  } cases[] = {
      {"inside", {100, 200}, {100, 200}},     {"on the far corner", {1024, 768}, {1024, 768}},
      {"huge", {1e30f, 1e30f}, {1024, 768}},  {"beyond the lower left", {-5, -1e8f}, {0, 0}},
      {"infinities", {inf, -inf}, {1024, 0}}, {"half outside", {-inf, 300}, {0, 300}},
  };
  std::vector<Vec2> moves;
  auto l = TouchListener::create();
  l->onTouchBegan = [](Touch*) { return true; };
  l->onTouchMoved = [&moves](Touch* t) { moves.push_back(t->getLocation()); };
  h.director().eventDispatcher().addListener(l, scene);
  std::vector<Vec2> observed;
  h.director().setInputObserver(
      [&observed](const Director::InputEvent& e) { observed.push_back(e.point); });
  h.touchDown(nullptr, {512, 384});
  for (const auto& c : cases) {
    moves.clear();
    observed.clear();
    h.touchMove(nullptr, c.handed);
    ASSERT_EQ(moves.size(), 1u) << c.what;
    EXPECT_EQ(moves[0], c.seen) << c.what;
    EXPECT_EQ(observed, std::vector<Vec2>{c.seen}) << c.what << ": a recording sees the same";
  }
  h.touchUp(nullptr, {10, 10});

  // On a surface twice the design size the bound is still the design area.
  h.director().setFrameSize({2048, 1536});
  h.director().setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
  h.touchDown(nullptr, {3000, 3000});
  h.touchMove(nullptr, {1500, 20});
  EXPECT_EQ(moves.back(), Vec2(1024, 20));
  h.touchUp(nullptr, {0, 0});
}

TEST_F(TouchDispatchTest, ANotANumberCoordinateKeepsTheLastPointAndPressesNothing) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<Touch> ended;
  std::vector<Vec2> moves;
  int presses = 0;
  auto l = TouchListener::create();
  l->onTouchBegan = [&presses](Touch*) {
    ++presses;
    return true;
  };
  l->onTouchMoved = [&moves](Touch* t) { moves.push_back(t->getLocation()); };
  l->onTouchEnded = [&ended](Touch* t) { ended.push_back(*t); };
  h.director().eventDispatcher().addListener(l, scene);

  h.touchDown(nullptr, {100, 100});
  h.touchMove(nullptr, {nan, 300});
  h.touchMove(nullptr, {nan, nan});
  h.touchUp(nullptr, {nan, nan});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(moves, (std::vector<Vec2>{{100, 300}, {100, 300}}));
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].getLocation(), Vec2(100, 300)) << "released where the finger was";

  h.touchDown(nullptr, {nan, 50});
  h.touchMove(nullptr, {60, 50});
  h.touchUp(nullptr, {60, 50});
  EXPECT_EQ(presses, 1) << "a press at no point presses nothing, and what follows it is ignored";
  EXPECT_EQ(moves.size(), 2u);
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(TouchDispatchTest, BackKeyReachesEnabledKeyListeners) {
  Layer* a = layer(scene);
  int released = 0;
  auto k = KeyListener::create();
  k->onKeyReleased = [&](KeyCode code) {
    if (code == KeyCode::Back) ++released;
  };
  h.director().eventDispatcher().addListener(k, a);
  h.backKey();
  k->setEnabled(false);
  h.backKey();
  EXPECT_EQ(released, 1);
}

}  // namespace

namespace {

TEST(InputObserver, SeesEveryQueuedEventInOrderUntilRemoved) {
  testsupport::Harness h;
  h.runEmptyScene();
  std::vector<std::string> seen;
  h.director().setInputObserver([&](const Director::InputEvent& e) {
    seen.push_back(e.isKey ? std::string("key ") + (e.pressed ? "down" : "up")
                           : "touch " + std::to_string(static_cast<int>(e.phase)) + " " +
                                 std::to_string(static_cast<int>(e.point.x)));
  });
  h.director().queueTouch(TouchPhase::Began, {10, 20});
  h.director().queueTouch(TouchPhase::Ended, {30, 20});
  h.director().queueKey(KeyCode::Back, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"touch 0 10", "touch 2 30", "key down"}))
      << "seen as queued, before the frame";
  h.step();
  h.director().setInputObserver({});
  h.director().queueKey(KeyCode::Back, false);
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
