/*
 * Actions that work on a node over a duration. The goal is fixed at construction, while the start
 * value is read when the action starts, so an action may be built long before it runs. The create
 * functions return shared pointers for Node::runAction, which starts the action at once; the
 * node's advanceActions then steps it and stops it when done. One object holds one start state, so
 * it can't serve two nodes at the same time.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace engine {

// Moves in a straight line to an absolute position, wherever the target stands at the start.
class MoveTo : public ActionInterval {
 public:
  MoveTo(float duration, Vec2 to) : ActionInterval(duration), to_(to) {}
  static std::shared_ptr<MoveTo> create(float d, Vec2 to) {
    return std::make_shared<MoveTo>(d, to);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  // from_ is set in startWithTarget and means nothing before that.
  Vec2 to_, from_;
};

// Moves by an offset from the start position: from (10, 0) with delta (20, 0) it ends at (30, 0).
class MoveBy : public ActionInterval {
 public:
  MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
  static std::shared_ptr<MoveBy> create(float d, Vec2 delta) {
    return std::make_shared<MoveBy>(d, delta);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 delta_, from_;
};

// Moves by `delta` while hopping `jumps` times, each hop `height` high (a parabola per hop).
class JumpBy : public ActionInterval {
 public:
  // A count below 1 becomes 1, so there is at least one hop.
  JumpBy(float duration, Vec2 delta, float height, int jumps)
      : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
  static std::shared_ptr<JumpBy> create(float d, Vec2 delta, float height, int jumps) {
    return std::make_shared<JumpBy>(d, delta, height, jumps);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  // Protected because JumpTo fills delta_ from from_ once the start is known.
  Vec2 delta_, from_;
  float height_;
  int jumps_;
};

// JumpBy with an absolute landing point; only the start differs, and the hopping is
// JumpBy::update.
class JumpTo : public JumpBy {
 public:
  // The offset stays empty here, since it depends on where the target stands at the start.
  JumpTo(float duration, Vec2 to, float height, int jumps)
      : JumpBy(duration, {}, height, jumps), to_(to) {}
  static std::shared_ptr<JumpTo> create(float d, Vec2 to, float height, int jumps) {
    return std::make_shared<JumpTo>(d, to, height, jumps);
  }
  void startWithTarget(Node* target) override;

 private:
  Vec2 to_;
};

// Scales to absolute factors, not relative to the current ones; x and y run independently, so the
// proportions may change on the way.
class ScaleTo : public ActionInterval {
 public:
  ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), toX_(sx), toY_(sy) {}
  static std::shared_ptr<ScaleTo> create(float d, float s) {
    return std::make_shared<ScaleTo>(d, s, s);
  }
  static std::shared_ptr<ScaleTo> create(float d, float sx, float sy) {
    return std::make_shared<ScaleTo>(d, sx, sy);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

// Turns by `degrees` (positive = clockwise).
class RotateBy : public ActionInterval {
 public:
  RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
  static std::shared_ptr<RotateBy> create(float d, float degrees) {
    return std::make_shared<RotateBy>(d, degrees);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float delta_, from_ = 0;
};

// Opacity runs from 0 (transparent) to 255 (opaque); the full duration is used however small the
// change.
class FadeTo : public ActionInterval {
 public:
  FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), to_(opacity) {}
  static std::shared_ptr<FadeTo> create(float d, std::uint8_t opacity) {
    return std::make_shared<FadeTo>(d, opacity);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  std::uint8_t to_;
  std::uint8_t from_ = 255;
};

// Fades to 255 from whatever opacity the target has.
class FadeIn : public FadeTo {
 public:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
  static std::shared_ptr<FadeIn> create(float d) { return std::make_shared<FadeIn>(d); }
};

// Fades to 0 from whatever opacity the target has.
class FadeOut : public FadeTo {
 public:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
  static std::shared_ptr<FadeOut> create(float d) { return std::make_shared<FadeOut>(d); }
};

// Shows and hides the target `times` times; restores its visibility at the end.
class Blink : public ActionInterval {
 public:
  // A count below 1 becomes 1, because update divides by it.
  Blink(float duration, int times) : ActionInterval(duration), times_(times < 1 ? 1 : times) {}
  static std::shared_ptr<Blink> create(float d, int times) {
    return std::make_shared<Blink>(d, times);
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  int times_;
  // Visibility read at the start and put back by stop, so a node that was hidden before ends
  // hidden again.
  bool originalVisible_ = true;
};

// Changes nothing on the target; only its duration matters.
class DelayTime : public ActionInterval {
 public:
  explicit DelayTime(float duration) : ActionInterval(duration) {}
  static std::shared_ptr<DelayTime> create(float d) { return std::make_shared<DelayTime>(d); }
  void update(float /*t*/) override {}
};

}  // namespace engine
