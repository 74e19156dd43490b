#pragma once

#include <memory>

namespace engine {

class Node;

// Something that changes a node over time. A node runs it by steps of the frame's dt; when it is
// done the node stops it and lets it go.
class Action {
 public:
  virtual ~Action() = default;

  // Begins (or begins again, for repeats) on the target.
  virtual void startWithTarget(Node* target) { target_ = target; }
  // Called once when the action ends or is stopped early.
  virtual void stop() { target_ = nullptr; }
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;

  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Node* target_ = nullptr;

 private:
  int tag_ = -1;
};

// An action with a known length; update(t) sets the state at progress t in [0,1].
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  float getDuration() const { return duration_; }
  virtual void update(float t) = 0;

 private:
  float duration_;
};
using FiniteTimeActionPtr = std::shared_ptr<FiniteTimeAction>;

// Spread over its duration. Elapsed time is kept in double so that sixty steps of 1/60 s reach
// exactly one second.
class ActionInterval : public FiniteTimeAction {
 public:
  using FiniteTimeAction::FiniteTimeAction;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double getElapsed() const { return elapsed_; }

 protected:
  // Progress for the current elapsed time, clamped to [0,1].
  float progress() const;

 private:
  double elapsed_ = 0;
};

// Done in one step.
class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant() : FiniteTimeAction(0) {}
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

}  // namespace engine
