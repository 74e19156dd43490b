#pragma once

#include <memory>

#include "engine/core/Action.h"

namespace engine {

// Overshoots and settles like a spring: the inner action's progress follows an elastic curve with
// the given period (fraction of the duration).
class EaseElasticOut : public ActionInterval {
 public:
  EaseElasticOut(std::shared_ptr<ActionInterval> inner, float period);
  static std::shared_ptr<EaseElasticOut> create(std::shared_ptr<ActionInterval> inner,
                                                float period = 0.3f) {
    return std::make_shared<EaseElasticOut>(std::move(inner), period);
  }
  static float ease(float t, float period);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  std::shared_ptr<ActionInterval> inner_;
  float period_;
};

}  // namespace engine
