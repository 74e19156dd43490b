/*
 * Flattens a node tree into back-to-front order: visit walks it depth-first, composing transforms
 * on the way down, and buildDrawList then sorts by global z.
 */
#include "engine/core/DrawList.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

namespace {

// EventDispatcher's numberInTreeOrder repeats this walk, so a change of order here must be made
// there too, or touches no longer match the picture.
void visit(Node* node, const AffineTransform& parentWorld, bool includeHidden,
           std::vector<DrawItem>& out) {
  if (!includeHidden && !node->isVisible()) return;
  const AffineTransform world = parentWorld * node->nodeToParentTransform();
  const std::size_t count = node->getChildrenCount();
  std::size_t i = 0;
  // Relies on Node keeping children sorted by local z.
  for (; i < count && node->childAt(i)->getLocalZOrder() < 0; ++i)
    visit(node->childAt(i), world, includeHidden, out);
  out.push_back({node, world});
  for (; i < count; ++i) visit(node->childAt(i), world, includeHidden, out);
}

}  // namespace

std::vector<DrawItem> buildDrawList(Node* root, bool includeHidden) {
  std::vector<DrawItem> out;
  if (root == nullptr) return out;
  const Node* parent = root->getParent();
  const AffineTransform parentWorld =
      parent != nullptr ? parent->nodeToWorldTransform() : AffineTransform::identity();
  visit(root, parentWorld, includeHidden, out);
  std::stable_sort(out.begin(), out.end(), [](const DrawItem& l, const DrawItem& r) {
    return l.node->getGlobalZOrder() < r.node->getGlobalZOrder();
  });
  return out;
}

}  // namespace engine
