#pragma once

#include <functional>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace engine {

// Puts the target at a position.
class Place : public ActionInstant {
 public:
  explicit Place(Vec2 p) : position_(p) {}
  static std::shared_ptr<Place> create(Vec2 p) { return std::make_shared<Place>(p); }
  void update(float t) override;

 private:
  Vec2 position_;
};

// Calls a function. The function may stop actions or remove the target node.
class CallFunc : public ActionInstant {
 public:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  static std::shared_ptr<CallFunc> create(std::function<void()> fn) {
    return std::make_shared<CallFunc>(std::move(fn));
  }
  void update(float t) override;

 private:
  std::function<void()> fn_;
};

// Removes the target from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
 public:
  static std::shared_ptr<RemoveSelf> create() { return std::make_shared<RemoveSelf>(); }
  void update(float t) override;
};

}  // namespace engine
