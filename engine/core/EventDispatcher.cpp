#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Whether `node` is `scene` or lies under it (hidden or not).
bool isInside(const Node* node, const Scene* scene) {
  for (; node != nullptr; node = node->getParent())
    if (node == scene) return true;
  return false;
}

// Numbers `node` and its subtree (hidden nodes too) in the order the draw list visits them:
// children by local z, the negative ones before their parent. The draw order is this order,
// stably sorted by global z, so two nodes compare by (global z, this number) as they would by
// their places in a built draw list, without the transforms and the list.
void numberInTreeOrder(Node* node, int& next) {
  const std::size_t count = node->getChildrenCount();
  std::size_t i = 0;
  for (; i < count && node->childAt(i)->getLocalZOrder() < 0; ++i)
    numberInTreeOrder(node->childAt(i), next);
  node->setSceneGraphIndex(next++);
  for (; i < count; ++i) numberInTreeOrder(node->childAt(i), next);
}

}  // namespace

void EventDispatcher::addListener(std::shared_ptr<TouchListener> listener, Node* node) {
  if (!listener || node == nullptr) return;
  node->noteListenerAdded();
  touch_.push_back(
      std::make_shared<TouchEntry>(TouchEntry{std::move(listener), node, ++registrations_}));
}

void EventDispatcher::addListener(std::shared_ptr<KeyListener> listener, Node* node) {
  if (!listener || node == nullptr) return;
  node->noteListenerAdded();
  keys_.push_back(
      std::make_shared<KeyEntry>(KeyEntry{std::move(listener), node, ++registrations_}));
}

void EventDispatcher::removeListener(const TouchListener* listener) {
  std::erase_if(touch_, [&](const auto& e) {
    if (e->listener.get() != listener) return false;
    e->alive = false;
    e->node->noteListenerRemoved();
    return true;
  });
}

void EventDispatcher::removeListener(const KeyListener* listener) {
  std::erase_if(keys_, [&](const auto& e) {
    if (e->listener.get() != listener) return false;
    e->alive = false;
    e->node->noteListenerRemoved();
    return true;
  });
}

void EventDispatcher::removeListenersFor(Node* node) {
  auto drop = [&](const auto& e) {
    if (e->node != node) return false;
    e->alive = false;
    node->noteListenerRemoved();
    return true;
  };
  std::erase_if(touch_, drop);
  std::erase_if(keys_, drop);
}

void EventDispatcher::removeAll() {
  for (auto& e : touch_) e->alive = false;
  for (auto& e : keys_) e->alive = false;
  touch_.clear();
  keys_.clear();
}

template <class Entry>
std::vector<std::shared_ptr<Entry>> EventDispatcher::topmostFirst(
    Scene* scene, const std::vector<std::shared_ptr<Entry>>& all) {
  std::vector<std::shared_ptr<Entry>> out;
  if (scene == nullptr || all.empty()) return out;
  // Number the scene's nodes; only nodes of the running scene take part.
  for (const auto& e : all) e->node->setSceneGraphIndex(-1);
  int next = 0;
  numberInTreeOrder(scene, next);
  for (const auto& e : all)
    if (e->node->sceneGraphIndex() >= 0 && e->node->isRunning()) out.push_back(e);
  // Drawn later first: higher global z, then later in the tree; one node's listeners in the
  // order they were added.
  std::stable_sort(out.begin(), out.end(), [](const auto& l, const auto& r) {
    const Node* a = l->node;
    const Node* b = r->node;
    if (a->getGlobalZOrder() != b->getGlobalZOrder())
      return a->getGlobalZOrder() > b->getGlobalZOrder();
    if (a->sceneGraphIndex() != b->sceneGraphIndex())
      return a->sceneGraphIndex() > b->sceneGraphIndex();
    return l->registration < r->registration;
  });
  return out;
}

void EventDispatcher::dispatchTouch(Scene* scene, TouchPhase phase, Touch& touch) {
  if (phase == TouchPhase::Began) {
    for (auto& e : touch_) e->claimed = false;
    for (const auto& e : topmostFirst(scene, touch_)) {
      if (!e->alive || !e->listener->isEnabled() || !e->node->isRunning()) continue;
      const bool claimed = e->listener->onTouchBegan ? e->listener->onTouchBegan(&touch) : false;
      if (!e->alive) continue;  // the handler removed its own listener
      e->claimed = claimed;
      if (claimed && e->listener->isSwallowTouches()) break;
    }
    return;
  }
  // Moves and ends go only to the listeners that claimed the touch, in the same order. A finger
  // moves every frame and mostly one listener holds it: then there is no order to find, only
  // whether its node is still running in the scene, and the scene is not walked for it.
  std::vector<std::shared_ptr<TouchEntry>> claimers;
  const auto claimedCount =
      std::count_if(touch_.begin(), touch_.end(), [](const auto& e) { return e->claimed; });
  if (claimedCount == 1) {
    const auto& e = *std::find_if(touch_.begin(), touch_.end(),
                                  [](const auto& entry) { return entry->claimed; });
    if (scene != nullptr && e->node->isRunning() && isInside(e->node, scene)) claimers.push_back(e);
  } else if (claimedCount > 1) {
    for (const auto& e : topmostFirst(scene, touch_))
      if (e->claimed) claimers.push_back(e);
  }
  for (const auto& e : claimers) {
    if (!e->alive || !e->listener->isEnabled() || !e->node->isRunning()) continue;
    TouchListener& l = *e->listener;
    switch (phase) {
      case TouchPhase::Moved:
        if (l.onTouchMoved) l.onTouchMoved(&touch);
        break;
      case TouchPhase::Ended:
        if (l.onTouchEnded) l.onTouchEnded(&touch);
        break;
      case TouchPhase::Cancelled:
        if (l.onTouchCancelled) l.onTouchCancelled(&touch);
        break;
      case TouchPhase::Began:
        break;
    }
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
    for (auto& e : touch_) e->claimed = false;
}

void EventDispatcher::dispatchKey(Scene* scene, KeyCode key, bool pressed) {
  for (const auto& e : topmostFirst(scene, keys_)) {
    if (!e->alive || !e->listener->isEnabled() || !e->node->isRunning()) continue;
    auto& handler = pressed ? e->listener->onKeyPressed : e->listener->onKeyReleased;
    if (handler) handler(key);
  }
}

}  // namespace engine
