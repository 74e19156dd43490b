#pragma once

#include <functional>
#include <memory>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Node.h"

// The game's means of sequencing: a delay followed by a call-back. Run on a node, it goes away
// with the node.
inline std::shared_ptr<engine::Sequence> after(float seconds, std::function<void()> then) {
  return engine::Sequence::create(
      {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))});
}

inline void runAfter(engine::Node* node, float seconds, std::function<void()> then) {
  node->runAction(after(seconds, std::move(then)));
}
