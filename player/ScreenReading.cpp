/*
 * Reads the running scene for the plans: where nodes are in world units, whether they can be seen,
 * and which of them pass a test. A node's box and position are in its parent's space, so the
 * measuring goes through the parent's transform. The searches take a null root or parent and then
 * find nothing, while the measuring and picture tests need a real node. What comes back are plain
 * pointers into the live tree, so a plan that waits a frame holds a NodeRef instead.
 */
#include "player/ScreenReading.h"

#include <algorithm>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace player {

namespace {

// Parked pictures sit at (999999, 999999); anything this far out counts as put away.
constexpr float kParkedBeyond = 99999.0f;

// Appends in depth-first order, a parent before its children; a null test accepts every node. The
// starting node itself is not tested.
void collect(const engine::Node* node, std::vector<engine::Node*>& out, const NodeTest* test) {
  for (std::size_t i = 0; i < node->getChildrenCount(); ++i) {
    engine::Node* child = node->childAt(i);
    if (test == nullptr || (*test)(child)) out.push_back(child);
    // Descends even when the child failed the test, since a match may lie below it.
    collect(child, out, test);
  }
}

// Same order as collect(), but stops at the first match: one deep under the first child wins over
// a direct second child.
engine::Node* findFirst(const engine::Node* node, const NodeTest& test) {
  for (std::size_t i = 0; i < node->getChildrenCount(); ++i) {
    engine::Node* child = node->childAt(i);
    if (test(child)) return child;
    if (engine::Node* found = findFirst(child, test)) return found;
  }
  return nullptr;
}

}  // namespace

engine::Scene* runningScene() {
  return engine::Director::instance().getRunningScene();
}

bool screenIsChanging() {
  return engine::Director::instance().getPendingScene() != nullptr;
}

// Prefers the first child that is a Layer and falls back to the first child of any kind. Null
// means there is no scene, or an empty one.
engine::Node* rootLayer() {
  const engine::Scene* scene = runningScene();
  if (scene == nullptr || scene->getChildrenCount() == 0) return nullptr;
  for (std::size_t i = 0; i < scene->getChildrenCount(); ++i)
    if (dynamic_cast<engine::Layer*>(scene->childAt(i)) != nullptr) return scene->childAt(i);
  return scene->childAt(0);
}

engine::Rect visibleArea() {
  const engine::Size win = engine::Director::instance().getWinSize();
  return {0, 0, win.width, win.height};
}

engine::Rect worldBox(const engine::Node* node) {
  const engine::Rect box = node->getBoundingBox();
  const engine::Node* parent = node->getParent();
  // The node's own transform would count its position and scale twice, as the bounding box already
  // includes them.
  return parent != nullptr ? parent->nodeToWorldTransform().applyToRect(box) : box;
}

// Middle of the bounding box; it differs from worldPosition() wherever the node's position is not
// the middle of its box.
engine::Vec2 worldCentre(const engine::Node* node) {
  const engine::Rect box = node->getBoundingBox();
  return toWorld(node->getParent(), {box.getMidX(), box.getMidY()});
}

engine::Vec2 worldPosition(const engine::Node* node) {
  return toWorld(node->getParent(), node->getPosition());
}

engine::Vec2 toWorld(const engine::Node* space, engine::Vec2 local) {
  return space != nullptr ? space->convertToWorldSpace(local) : local;
}

bool isParked(const engine::Node* node) {
  const engine::Vec2 p = node->getPosition();
  // One far coordinate is enough, and only in the positive direction.
  return p.x >= kParkedBeyond || p.y >= kParkedBeyond;
}

// A hidden ancestor hides the node, so the whole chain up to the root is checked. Opacity plays no
// part.
bool isShown(const engine::Node* node) {
  for (const engine::Node* n = node; n != nullptr; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

// Looks at the scale only: a node scaled to zero on either axis has no size, whatever its picture
// measures.
bool hasSize(const engine::Node* node) {
  return node->getScaleX() != 0.0f && node->getScaleY() != 0.0f;
}

bool isOnScreen(const engine::Node* node) {
  return !isParked(node) && visibleArea().containsPoint(worldCentre(node));
}

namespace {

engine::Rect onScreenPart(const engine::Rect& box) {
  const engine::Rect area = visibleArea();
  const float x0 = std::max(box.getMinX(), area.getMinX());
  const float y0 = std::max(box.getMinY(), area.getMinY());
  const float x1 = std::min(box.getMaxX(), area.getMaxX());
  const float y1 = std::min(box.getMaxY(), area.getMaxY());
  // Without overlap the difference is negative and is held at 0: in a window 1000 wide, a box from
  // 1200 to 1300 gives 1000 - 1200 = -200, so width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// True when at least `side` units of the node show on both axes, or all of it where it is smaller.
// With side 40, a box 100 wide needs 40 showing and one 30 wide needs all 30.
bool isPartlyOnScreen(const engine::Node* node, float side) {
  if (isParked(node)) return false;
  const engine::Rect box = worldBox(node);
  const engine::Rect part = onScreenPart(box);
  // The edge comparisons matter for a box of zero width or height, which would pass the size tests
  // even far outside the window.
  return box.getMaxX() >= visibleArea().getMinX() && box.getMinX() <= visibleArea().getMaxX() &&
         part.size.width >= std::min(side, box.size.width) &&
         part.size.height >= std::min(side, box.size.height) &&
         box.getMaxY() >= visibleArea().getMinY() && box.getMinY() <= visibleArea().getMaxY();
}

// Aims at the middle of the visible part, not of the node: in a window 1000 wide, a box from 900
// to 1300 is touched at 950, while its own middle, 1100, is out of reach.
engine::Vec2 touchPoint(const engine::Node* node) {
  const engine::Rect part = onScreenPart(worldBox(node));
  return {part.getMidX(), part.getMidY()};
}

bool pictureIs(const engine::Node* node, std::string_view picture) {
  return node->pictureName() == picture;
}

bool pictureStartsWith(const engine::Node* node, std::string_view prefix) {
  return node->pictureName().starts_with(prefix);
}

bool pictureContains(const engine::Node* node, std::string_view part) {
  return node->pictureName().find(part) != std::string::npos;
}

bool classIs(const engine::Node* node, std::string_view name) {
  // The null check comes first, so the result of a failed search can be passed in directly.
  return node != nullptr && name == node->className();
}

std::vector<engine::Node*> descendants(const engine::Node* root) {
  std::vector<engine::Node*> out;
  if (root != nullptr) collect(root, out, nullptr);
  return out;
}

std::vector<engine::Node*> descendantsWhere(const engine::Node* root, const NodeTest& test) {
  std::vector<engine::Node*> out;
  if (root != nullptr) collect(root, out, &test);
  return out;
}

std::vector<PlacedNode> descendantsWithWorldPositions(const engine::Node* root) {
  std::vector<PlacedNode> out;
  if (root == nullptr) return out;
  // Depth first, each node's children under the world transform of the node, taken as
  // worldPosition() takes it (nodeToWorldTransform of the parent), so the points are identical.
  const auto visit = [&out](const auto& self, const engine::Node* parent,
                            const engine::AffineTransform& world) -> void {
    for (std::size_t i = 0; i < parent->getChildrenCount(); ++i) {
      engine::Node* child = parent->childAt(i);
      out.push_back({child, world.apply(child->getPosition())});
      // The child's transform is taken once for all its children, and leaves are skipped because
      // theirs would go unused.
      if (child->getChildrenCount() > 0) self(self, child, child->nodeToWorldTransform());
    }
  };
  visit(visit, root, root->nodeToWorldTransform());
  return out;
}

engine::Node* firstDescendantWhere(const engine::Node* root, const NodeTest& test) {
  return root != nullptr ? findFirst(root, test) : nullptr;
}

std::vector<engine::Node*> childrenWhere(const engine::Node* parent, const NodeTest& test) {
  std::vector<engine::Node*> out;
  if (parent == nullptr) return out;
  for (std::size_t i = 0; i < parent->getChildrenCount(); ++i)
    if (test(parent->childAt(i))) out.push_back(parent->childAt(i));
  return out;
}

engine::Node* firstChildWhere(const engine::Node* parent, const NodeTest& test) {
  if (parent == nullptr) return nullptr;
  for (std::size_t i = 0; i < parent->getChildrenCount(); ++i)
    if (test(parent->childAt(i))) return parent->childAt(i);
  return nullptr;
}

// Looks at direct children only; when several share the tag, the first in child order is returned.
engine::Node* childWithTag(const engine::Node* parent, int tag) {
  return firstChildWhere(parent, [tag](const engine::Node* n) { return n->getTag() == tag; });
}

engine::Node* nearestTo(const std::vector<engine::Node*>& candidates, engine::Vec2 world) {
  engine::Node* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (engine::Node* n : candidates) {
    const float d = worldCentre(n).distance(world);
    // The strict comparison keeps the earlier candidate on a tie. An empty list leaves the result
    // null.
    if (d < bestDistance) {
      bestDistance = d;
      best = n;
    }
  }
  return best;
}

engine::Rect unionOf(const std::vector<engine::Rect>& boxes) {
  if (boxes.empty()) return {};
  // Starts from the first box, because starting from zeros would pull the origin into the result.
  // Boxes {10, 10, 20, 20} and {50, 0, 10, 10} span x 10 to 60 and y 0 to 30, giving {10, 0, 50,
  // 30}.
  float x0 = boxes.front().getMinX(), y0 = boxes.front().getMinY();
  float x1 = boxes.front().getMaxX(), y1 = boxes.front().getMaxY();
  for (const engine::Rect& b : boxes) {
    x0 = std::min(x0, b.getMinX());
    y0 = std::min(y0, b.getMinY());
    x1 = std::max(x1, b.getMaxX());
    y1 = std::max(y1, b.getMaxY());
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace player
