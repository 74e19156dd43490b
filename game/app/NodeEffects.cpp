#include "game/app/NodeEffects.h"

#include <memory>

#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Node.h"

namespace {

constexpr double kShrink = 0.1;
constexpr float kPressSeconds = 0.2f;
constexpr float kPulseSeconds = 0.4f;

// Shrink by kShrink and return, each way taking `seconds`. The reduced scale is computed in
// double and rounded once, so it is the nearest float to the exact difference.
std::shared_ptr<engine::Sequence> shrinkAndBack(const engine::Node& node, float seconds) {
  const float sx = node.getScaleX();
  const float sy = node.getScaleY();
  const auto smallX = static_cast<float>(static_cast<double>(sx) - kShrink);
  const auto smallY = static_cast<float>(static_cast<double>(sy) - kShrink);
  return engine::Sequence::create(
      {engine::ScaleTo::create(seconds, smallX, smallY), engine::ScaleTo::create(seconds, sx, sy)});
}

}  // namespace

void SimpleEffect(engine::Node* node) {
  node->runAction(shrinkAndBack(*node, kPressSeconds));
}

void RepeatEffect(engine::Node* node) {
  node->runAction(engine::RepeatForever::create(shrinkAndBack(*node, kPulseSeconds)));
}
