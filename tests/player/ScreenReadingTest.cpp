// What the player reads of the screen: the world positions of a subtree read in one walk are
// exactly those read node by node, in the same order, however the layers above are placed.

#include "player/ScreenReading.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace {

TEST(ScreenReading, WorldPositionsOfASubtreeInOneWalkAreThoseReadNodeByNode) {
  testsupport::Harness h({1024, 768});
  engine::Scene* scene = h.runEmptyScene();
  // (parent index, position, scale x, scale y, rotation, anchor, size); node 0 is the scene.
  struct PlannedNode {
    std::size_t parent;
    engine::Vec2 position;
    float sx, sy, rotation;
    engine::Vec2 anchor;
    engine::Size size;
  };
  const std::vector<PlannedNode> tree = {
      {0, {12.5f, -3.25f}, 0.73f, 1.37f, 0, {0, 0}, {1024, 768}},
      {1, {100.1f, 200.7f}, 1.1f, 0.9f, 17.3f, {0.5f, 0.5f}, {333, 111}},
      {2, {-40.3f, 66.6f}, 0.31f, 0.31f, -123.4f, {0.25f, 0.75f}, {48, 96}},
      {3, {7.7f, 8.8f}, 2.5f, -1.5f, 45, {1, 0}, {10, 20}},
      {2, {999999, 999999}, 1, 1, 0, {0.5f, 0.5f}, {64, 64}},
      {1, {0.3f, 0.7f}, 0, 1, 90, {0.5f, 0.5f}, {5, 5}},
      {6, {512, 384}, 1.01f, 0.99f, 359.9f, {0.1f, 0.9f}, {200, 150}},
  };
  std::vector<engine::Node*> nodes = {scene};
  for (const PlannedNode& s : tree) {
    engine::Node* n = engine::make<engine::Layer>();
    n->setPosition(s.position);
    n->setScale(s.sx, s.sy);
    n->setRotation(s.rotation);
    n->setAnchorPoint(s.anchor);
    n->setContentSize(s.size);
    nodes[s.parent]->addChild(n);
    nodes.push_back(n);
  }
  for (const engine::Node* root : {nodes[0], nodes[1], nodes[2]}) {
    const std::vector<engine::Node*> one = player::descendants(root);
    const std::vector<player::PlacedNode> walk = player::descendantsWithWorldPositions(root);
    ASSERT_EQ(walk.size(), one.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
      EXPECT_EQ(walk[i].node, one[i]) << i;
      // Exactly equal: the player compares positions for equality to tell what moved.
      EXPECT_EQ(walk[i].world.x, player::worldPosition(one[i]).x) << i;
      EXPECT_EQ(walk[i].world.y, player::worldPosition(one[i]).y) << i;
    }
  }
  EXPECT_TRUE(player::descendantsWithWorldPositions(nullptr).empty());
  EXPECT_TRUE(player::descendantsWithWorldPositions(nodes[4]).empty());
}

}  // namespace
