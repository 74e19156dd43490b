#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

// Runs its actions one after another. An instant action runs on the frame whose step reaches it,
// together with whatever follows it in the same step.
class Sequence : public ActionInterval {
 public:
  explicit Sequence(std::vector<FiniteTimeActionPtr> actions);
  static std::shared_ptr<Sequence> create(std::initializer_list<FiniteTimeActionPtr> actions) {
    return std::make_shared<Sequence>(std::vector<FiniteTimeActionPtr>(actions));
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  std::vector<FiniteTimeActionPtr> actions_;
  std::vector<double> starts_;
  std::size_t next_ = 0;  // first action not yet finished
  bool nextStarted_ = false;
};

// Runs its actions side by side; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  explicit Spawn(std::vector<FiniteTimeActionPtr> actions);
  static std::shared_ptr<Spawn> create(std::initializer_list<FiniteTimeActionPtr> actions) {
    return std::make_shared<Spawn>(std::vector<FiniteTimeActionPtr>(actions));
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  std::vector<FiniteTimeActionPtr> actions_;
  std::vector<bool> finished_;
};

// Runs an action `times` times in a row, restarting it from the target's state each time.
class Repeat : public ActionInterval {
 public:
  Repeat(FiniteTimeActionPtr action, int times);
  static std::shared_ptr<Repeat> create(FiniteTimeActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  FiniteTimeActionPtr inner_;
  int times_;
  int completed_ = 0;
  bool innerStarted_ = false;
};

// Runs an action again and again, carrying the time left over at the end of one round into the
// next. It is never done; stop it or remove its node.
class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::shared_ptr<ActionInterval> action) : inner_(std::move(action)) {}
  static std::shared_ptr<RepeatForever> create(std::shared_ptr<ActionInterval> action) {
    return std::make_shared<RepeatForever>(std::move(action));
  }
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;

 private:
  std::shared_ptr<ActionInterval> inner_;
};

}  // namespace engine
