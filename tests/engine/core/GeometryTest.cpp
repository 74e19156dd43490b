/*
 * Checks the geometry and colour maths beneath the scene graph, from single rectangles up to nodes
 * nested in one another. Expected values are worked out by hand and compared within small
 * tolerances where rotation or division brings rounding. The y axis points up, so a rectangle's
 * origin is its lower left corner and a clockwise turn takes +x towards -y. The node tests rest on
 * the same rules, as a bounding box is a rectangle around the transformed content.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/SegmentClip.h"

using namespace engine;

namespace {

void expectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_NEAR(r.origin.x, x, 1e-3) << what;
  EXPECT_NEAR(r.origin.y, y, 1e-3) << what;
  EXPECT_NEAR(r.size.width, w, 1e-3) << what;
  EXPECT_NEAR(r.size.height, h, 1e-3) << what;
}

// All four edges belong to the rectangle: x runs from 10 to 10 + 30 = 40 and y from 20 to 60, both
// ends included. With zero size the two ends meet, which leaves one point.
TEST(Rect, ContainsEdgesAndZeroSizeOnlyItsPoint) {
  const Rect r(10, 20, 30, 40);
  EXPECT_TRUE(r.containsPoint({10, 20}));
  EXPECT_TRUE(r.containsPoint({40, 60}));
  EXPECT_TRUE(r.containsPoint({25, 20}));
  EXPECT_FALSE(r.containsPoint({40.01f, 30}));
  EXPECT_FALSE(r.containsPoint({9.99f, 30}));
  const Rect dot(5, 5, 0, 0);
  EXPECT_TRUE(dot.containsPoint({5, 5}));
  EXPECT_FALSE(dot.containsPoint({5, 5.001f}));
}

TEST(Rect, IntersectsIncludesTouchingEdges) {
  const Rect a(0, 0, 10, 10);
  EXPECT_TRUE(a.intersectsRect({10, 10, 5, 5}));
  EXPECT_TRUE(a.intersectsRect({2, 2, 1, 1}));
  EXPECT_FALSE(a.intersectsRect({10.5f, 0, 5, 5}));
  // This one spans y from -6 to -1, so it stops one unit short of the box.
  EXPECT_FALSE(a.intersectsRect({0, -6, 5, 5}));
}

// A kept part runs the same way as the input, so the leftward case starts at x = 100 and ends at
// 0. From (1e30, 1e30) to (40, 20) the slope is 1 in float, and the line y = x - 20 meets the top
// edge, y = 50, at x = 70. The line past the corner has x + y = 160 throughout, while the box
// reaches only 150. A NaN coordinate keeps nothing.
TEST(SegmentClip, KeepsThePartInsideTheBoxInItsOwnDirection) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  const Rect box(0, 0, 100, 50);
  const struct {
    const char* what;
    Vec2 from, to;
    std::optional<Segment> kept;
  } cases[] = {
      {"wholly inside", {10, 10}, {90, 40}, Segment{{10, 10}, {90, 40}}},
      {"a point inside", {5, 5}, {5, 5}, Segment{{5, 5}, {5, 5}}},
      {"straight through, leftwards", {150, 25}, {-50, 25}, Segment{{100, 25}, {0, 25}}},
      {"corner to corner beyond", {-10, -5}, {110, 55}, Segment{{0, 0}, {100, 50}}},
      {"out of the top", {50, 40}, {50, 1e30f}, Segment{{50, 40}, {50, 50}}},
      {"from far away back in", {1e30f, 1e30f}, {40, 20}, Segment{{70, 50}, {40, 20}}},
      {"to far away", {40, 20}, {1e30f, 1e30f}, Segment{{40, 20}, {70, 50}}},
      {"to infinity", {40, 20}, {inf, 20}, Segment{{40, 20}, {100, 20}}},
      {"along an edge", {-20, 0}, {20, 0}, Segment{{0, 0}, {20, 0}}},
      {"beside the box", {-20, 60}, {200, 60}, std::nullopt},
      {"short of the box", {-20, 10}, {-1, 30}, std::nullopt},
      {"past a corner", {90, 70}, {130, 30}, std::nullopt},
      {"not a number", {10, 10}, {nan, 20}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Segment> kept = clipSegment(c.from, c.to, box);
    ASSERT_EQ(kept.has_value(), c.kept.has_value()) << c.what;
    // Presence already matched above, so `c.kept` holds a segment whenever this one does.
    if (!kept) continue;
    EXPECT_NEAR(kept->from.x, c.kept->from.x, 1e-3) << c.what;
    EXPECT_NEAR(kept->from.y, c.kept->from.y, 1e-3) << c.what;
    EXPECT_NEAR(kept->to.x, c.kept->to.x, 1e-3) << c.what;
    EXPECT_NEAR(kept->to.y, c.kept->to.y, 1e-3) << c.what;
  }
}

TEST(AffineTransform, InverseUndoesAndRotationIsClockwise) {
  const AffineTransform r = AffineTransform::rotationClockwise(90);
  const Vec2 p = r.apply({1, 0});
  EXPECT_NEAR(p.x, 0, 1e-6);
  EXPECT_NEAR(p.y, -1, 1e-6) << "clockwise on a y-up screen turns +x towards -y";
  // The uneven scale makes the order of the factors matter, so an inverse that undid them in the
  // wrong order would miss the starting point.
  const AffineTransform t = AffineTransform::translation(5, 7) * r * AffineTransform::scaling(2, 3);
  const Vec2 back = t.inverted().apply(t.apply({3, -4}));
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, -4, 1e-4);
}

TEST(Color, BytesAndFloatsRoundTrip) {
  const Color4B c{246, 255, 59, 128};
  EXPECT_EQ(Color4F::fromBytes(c).toBytes(), c);
  // Values outside 0 to 1 are clamped, and the rest are rounded, not cut: 0.5 × 255 = 127.5
  // becomes 128.
  EXPECT_EQ((Color4F{2.0f, -1.0f, 0.5f, 1.0f}.toBytes()), (Color4B{255, 0, 128, 255}));
}

TEST(NodeGeometry, BoundingBoxUnderAnchorRotationAndScale) {
  struct Case {
    const char* name;
    Vec2 anchor;
    float rotation, sx, sy;
    Rect expected;
  };
  // A 100 × 50 node at (200, 300).
  const Case cases[] = {
      {"anchor 0,0", {0, 0}, 0, 1, 1, {200, 300, 100, 50}},
      {"anchor centre", {0.5f, 0.5f}, 0, 1, 1, {150, 275, 100, 50}},
      {"anchor top-right", {1, 1}, 0, 1, 1, {100, 250, 100, 50}},
      {"scale 2 x 0.5 about centre", {0.5f, 0.5f}, 0, 2, 0.5f, {100, 287.5f, 200, 25}},
      {"rotated 90 about centre", {0.5f, 0.5f}, 90, 1, 1, {175, 250, 50, 100}},
      {"rotated 90 about corner", {0, 0}, 90, 1, 1, {200, 200, 50, 100}},
      {"rotated 45", {0.5f, 0.5f}, 45, 1, 1, {146.967f, 246.967f, 106.066f, 106.066f}},
      {"scale 0", {0.5f, 0.5f}, 0, 0, 0, {200, 300, 0, 0}},
      {"flip by negative scale", {0, 0}, 0, -1, 1, {100, 300, 100, 50}},
  };
  for (const Case& c : cases) {
    Node n;
    n.setContentSize({100, 50});
    n.setPosition(200, 300);
    n.setAnchorPoint(c.anchor);
    n.setRotation(c.rotation);
    n.setScale(c.sx, c.sy);
    expectRect(n.getBoundingBox(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
               c.expected.size.height, c.name);
  }
}

TEST(NodeGeometry, ScaleZeroBoxContainsOnlyItsPointAndWorldConversionsInvert) {
  Node* parent = make<Node>();
  Node* child = make<Node>();
  parent->addChild(child);
  parent->setPosition(512, 384);
  // Uneven scale and rotation on the parent, with a scale on the child, make the round trip depend
  // on the whole chain of transforms.
  parent->setScale(0.75f, 1.0f);
  parent->setRotation(30);
  child->setContentSize({80, 60});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(40, -20);
  child->setScale(1.5f);

  const Vec2 local(10, 50);
  const Vec2 world = child->convertToWorldSpace(local);
  const Vec2 back = child->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, local.x, 1e-3);
  EXPECT_NEAR(back.y, local.y, 1e-3);

  // The anchor point of the child sits at its position in the parent.
  const Vec2 anchorWorld = child->convertToWorldSpace({40, 30});
  // The anchor is 0.5 of 80 × 60, so (40, 30) inside the child must land where the parent puts the
  // child's position, (40, -20).
  const Vec2 expected = parent->convertToWorldSpace({40, -20});
  EXPECT_NEAR(anchorWorld.x, expected.x, 1e-3);
  EXPECT_NEAR(anchorWorld.y, expected.y, 1e-3);

  // Done after the conversions, since a transform with zero scale has no inverse. The box shrinks
  // to the child's position in its parent's space, so a point one unit to the side is already
  // outside.
  child->setScale(0);
  const Rect hidden = child->getBoundingBox();
  EXPECT_FALSE(hidden.containsPoint({41, -20}));
  EXPECT_TRUE(hidden.containsPoint({40, -20}));
  ReleasePool::instance().drain();
}

}  // namespace
