#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace player {

// A node the player keeps an eye on across frames. The scene owns its nodes and frees a removed
// one at the end of a frame, so the player never keeps a plain pointer: get() answers nullptr
// once the node is gone or has left the scene.
class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(engine::Node* node) {
    if (node != nullptr) node_ = node->weak_from_this();
  }

  engine::Node* get() const {
    const std::shared_ptr<engine::Node> node = node_.lock();
    return node && node->isRunning() ? node.get() : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool is(const engine::Node* other) const { return other != nullptr && get() == other; }

  // What a gone node reads as: no opacity, no picture.
  int opacity() const {
    const engine::Node* n = get();
    return n != nullptr ? n->getOpacity() : -1;
  }
  std::string picture() const {
    const engine::Node* n = get();
    return n != nullptr ? n->pictureName() : std::string();
  }
  int tag() const {
    const engine::Node* n = get();
    return n != nullptr ? n->getTag() : engine::Node::kInvalidTag;
  }

 private:
  std::weak_ptr<engine::Node> node_;
};

}  // namespace player
