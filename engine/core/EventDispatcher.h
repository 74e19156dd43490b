#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EventListeners.h"

namespace engine {

class Node;
class Scene;

// Delivers touches and keys to listeners attached to nodes of the running scene, topmost node
// first (the reverse of the draw order). Listeners go away with their node's cleanup.
class EventDispatcher {
 public:
  void addListener(std::shared_ptr<TouchListener> listener, Node* node);
  void addListener(std::shared_ptr<KeyListener> listener, Node* node);
  void removeListener(const TouchListener* listener);
  void removeListener(const KeyListener* listener);
  void removeListenersFor(Node* node);
  void removeAll();

  void dispatchTouch(Scene* scene, TouchPhase phase, Touch& touch);
  void dispatchKey(Scene* scene, KeyCode key, bool pressed);

  std::size_t touchListenerCount() const { return touch_.size(); }
  std::size_t keyListenerCount() const { return keys_.size(); }

 private:
  struct TouchEntry {
    std::shared_ptr<TouchListener> listener;
    Node* node;
    std::uint64_t registration;
    bool claimed = false;
    bool alive = true;
  };
  struct KeyEntry {
    std::shared_ptr<KeyListener> listener;
    Node* node;
    std::uint64_t registration;
    bool alive = true;
  };

  template <class Entry>
  std::vector<std::shared_ptr<Entry>> topmostFirst(Scene* scene,
                                                   const std::vector<std::shared_ptr<Entry>>& all);

  // Shared entries: a dispatch walks a snapshot while handlers add or remove listeners; a removed
  // entry is marked dead so the snapshot skips it.
  std::vector<std::shared_ptr<TouchEntry>> touch_;
  std::vector<std::shared_ptr<KeyEntry>> keys_;
  std::uint64_t registrations_ = 0;
};

}  // namespace engine
