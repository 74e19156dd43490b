#pragma once

#include <functional>
#include <memory>

#include "engine/core/Touch.h"

namespace engine {

class Node;

// Listener for one touch at a time. Returning true from onTouchBegan claims the touch: the claiming
// listeners then get its moves and its end. A swallowing listener that claims a touch hides it from
// the listeners below it.
class TouchListener {
 public:
  static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }

  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;

  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  void setSwallowTouches(bool s) { swallow_ = s; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  bool enabled_ = true;
  bool swallow_ = false;
};

enum class KeyCode { Back, Other };

class KeyListener {
 public:
  static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }

  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;

  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace engine
