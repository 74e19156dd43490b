/*
 * Turns elapsed time into progress: each interval step adds dt, then passes the clamped result to
 * update(), while an instant action goes straight to 1.
 */
#include "engine/core/Action.h"

#include <algorithm>

#include "engine/core/TimeEpsilon.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
}

float ActionInterval::progress() const {
  const double d = getDuration();
  // A zero length counts as finished, which also keeps it out of the division below.
  if (d <= kTimeEpsilon) return 1.0f;
  if (elapsed_ + kTimeEpsilon >= d) return 1.0f;
  return static_cast<float>(std::clamp(elapsed_ / d, 0.0, 1.0));
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  update(progress());
}

bool ActionInterval::isDone() const {
  return elapsed_ + kTimeEpsilon >= getDuration();
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float /*dt*/) {
  done_ = true;
  update(1.0f);
}

}  // namespace engine
