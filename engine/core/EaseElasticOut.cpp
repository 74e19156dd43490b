/*
 * Drives an inner action of the same duration with eased progress, which can exceed 1, so the
 * inner update must cope with that.
 */
#include "engine/core/EaseElasticOut.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseElasticOut::EaseElasticOut(std::shared_ptr<ActionInterval> inner, float period)
    : ActionInterval(inner ? inner->getDuration() : 0),
      inner_(std::move(inner)),
      period_(period > 0 ? period : 0.3f) {}

float EaseElasticOut::ease(float t, float period) {
  // Pins both ends: with period 0.3 the formula gives about 1.0005 at t = 1, and about 1.354 at t
  // = 0.15.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const double p = period;
  const double s = p / 4.0;
  const double td = t;
  return static_cast<float>(
      std::pow(2.0, -10.0 * td) * std::sin((td - s) * 2.0 * std::numbers::pi / p) + 1.0);
}

void EaseElasticOut::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

void EaseElasticOut::update(float t) {
  if (inner_) inner_->update(ease(t, period_));
}

void EaseElasticOut::stop() {
  if (inner_ && inner_->getTarget() != nullptr) inner_->stop();
  ActionInterval::stop();
}

}  // namespace engine
