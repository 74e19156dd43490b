#pragma once

#include <vector>

#include "engine/core/AffineTransform.h"

namespace engine {

class Node;

struct DrawItem {
  Node* node;
  AffineTransform world;  // node-to-world transform
};

// The subtree of `root` in draw order: children by local z (negative z before their parent, ties in
// the order they were added), then a stable sort of the whole list by global z. Hidden subtrees are
// left out unless `includeHidden` (touch ordering wants every node).
std::vector<DrawItem> buildDrawList(Node* root, bool includeHidden = false);

}  // namespace engine
