/*
 * Each action here records the target's state in startWithTarget, and update(t) works from that
 * record and the progress, not from the previous frame. Uneven frames therefore add no drift, but
 * a change made elsewhere to the same property is overwritten by the next update.
 */
#include "engine/core/IntervalActions.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getPosition();
}

void MoveTo::update(float t) {
  if (target_ != nullptr) target_->setPosition(from_ + (to_ - from_) * t);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (target_ != nullptr) target_->setPosition(from_ + delta_ * t);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getPosition();
}

void JumpBy::update(float t) {
  if (target_ == nullptr) return;
  // Height of the current hop: a parabola that is 0 at both ends of each hop.
  const float hops = t * static_cast<float>(jumps_);
  const float frac = hops - std::floor(hops);
  // With 2 jumps, t = 0.25 gives hops = 0.5 and frac = 0.5, so the lift is the full height. From t
  // = 1 on it stays 0, even if an easing overshoots.
  const float lift = t >= 1.0f ? 0.0f : height_ * 4.0f * frac * (1.0f - frac);
  target_->setPosition(from_.x + delta_.x * t, from_.y + delta_.y * t + lift);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // Needs from_, which the base call has just read; a restart from another place gets a new
  // offset.
  delta_ = to_ - from_;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  fromX_ = target->getScaleX();
  fromY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (target_ != nullptr)
    target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_ != nullptr) target_->setRotation(from_ + delta_ * t);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_ == nullptr) return;
  const float v =
      static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
  // Rounds instead of truncating: from 255 to 0 at t = 0.5, v is 127.5 and becomes 128.
  target_->setOpacity(static_cast<std::uint8_t>(std::lround(v)));
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
  if (target_ == nullptr) return;
  const float slice = 1.0f / static_cast<float>(times_);
  const float m = std::fmod(t, slice);
  // Each slice starts hidden and ends shown: with 2 blinks a slice is 0.5, hidden up to t = 0.25.
  // At t = 1 the remainder is 0, so the node is left hidden until stop restores it.
  target_->setVisible(m > slice / 2.0f);
}

void Blink::stop() {
  if (target_ != nullptr) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

}  // namespace engine
