/*
 * Each action does its whole work in update and ignores the progress; without a target or function
 * nothing happens.
 */
#include "engine/core/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

void Place::update(float /*t*/) {
  if (target_ != nullptr) target_->setPosition(position_);
}

void CallFunc::update(float /*t*/) {
  if (fn_) fn_();
}

void RemoveSelf::update(float /*t*/) {
  if (target_ != nullptr) target_->removeFromParent(true);
}

}  // namespace engine
