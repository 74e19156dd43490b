/*
 * Combines actions into larger ones: in a row, side by side, a set number of times, or without
 * end. The three finite kinds turn the progress t they receive into seconds of their own duration,
 * then pass each child its own fraction from 0 to 1. RepeatForever works from step(dt) instead and
 * restarts its inner action with the leftover time. A child call-back may stop the whole
 * composite, so the loops test target_ again after running a child.
 */
#include "engine/core/CompositeActions.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/TimeEpsilon.h"

namespace engine {

namespace {

// Adds in double and narrows once, so a long list does not gather float rounding. Entries are
// dereferenced, so nulls must be filtered out first.
float sumOfDurations(const std::vector<FiniteTimeActionPtr>& actions) {
  double total = 0;
  for (const auto& a : actions) total += a->getDuration();
  return static_cast<float>(total);
}

float longestDuration(const std::vector<FiniteTimeActionPtr>& actions) {
  float longest = 0;
  for (const auto& a : actions) longest = std::max(longest, a->getDuration());
  return longest;
}

std::vector<FiniteTimeActionPtr> withoutNulls(std::vector<FiniteTimeActionPtr> actions) {
  std::erase(actions, nullptr);
  return actions;
}

}  // namespace

// --- Sequence -----------------------------------------------------------------------------------

Sequence::Sequence(std::vector<FiniteTimeActionPtr> actions)
    : ActionInterval(sumOfDurations(withoutNulls(actions))),
      actions_(withoutNulls(std::move(actions))) {
  // Start times line up index for index with actions_, which has already lost its nulls.
  double start = 0;
  for (const auto& a : actions_) {
    starts_.push_back(start);
    start += a->getDuration();
  }
}

// Starts no child here: update() starts each one when its turn comes, so it begins from the state
// its predecessors left on the target.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  next_ = 0;
  nextStarted_ = false;
}

// With durations 1 and 3, t = 0.5 gives time 2: the first action is finished off with 1.0, then
// the second gets (2 - 1) / 3, about 0.33. One large step can finish several actions.
void Sequence::update(float t) {
  const double time = static_cast<double>(t) * getDuration();
  while (next_ < actions_.size() && target_ != nullptr) {
    FiniteTimeAction& a = *actions_[next_];
    const double start = starts_[next_];
    const double length = a.getDuration();
    const bool reached = t >= 1.0f || time + kTimeEpsilon >= start;
    if (!reached) break;
    if (!nextStarted_) {
      a.startWithTarget(target_);
      nextStarted_ = true;
    }
    // At t = 1 everything left is finished regardless of the sums, since the float total may fall
    // slightly short of the double start times.
    const bool finished = t >= 1.0f || time + kTimeEpsilon >= start + length;
    if (!finished) {
      // Length is above zero here, because a zero-length action that was reached counts as
      // finished.
      a.update(static_cast<float>((time - start) / length));
      break;
    }
    a.update(1.0f);
    if (target_ == nullptr) return;  // the step stopped this sequence (its node went away)
    a.stop();
    nextStarted_ = false;
    ++next_;
  }
}

void Sequence::stop() {
  if (nextStarted_ && next_ < actions_.size()) actions_[next_]->stop();
  nextStarted_ = false;
  ActionInterval::stop();
}

// --- Spawn --------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<FiniteTimeActionPtr> actions)
    : ActionInterval(longestDuration(withoutNulls(actions))),
      actions_(withoutNulls(std::move(actions))) {}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (auto& a : actions_) a->startWithTarget(target);
}

// With durations 1 and 3, t = 0.5 gives time 1.5: the first child is finished and the second gets
// 0.5. Finished children are skipped on later updates.
void Spawn::update(float t) {
  const double time = static_cast<double>(t) * getDuration();
  for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction& a = *actions_[i];
    const double length = a.getDuration();
    if (t >= 1.0f || time + kTimeEpsilon >= length) {
      finished_[i] = true;
      a.update(1.0f);
      if (target_ == nullptr) return;
      a.stop();
    } else {
      a.update(static_cast<float>(time / length));
    }
  }
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (i < finished_.size() && !finished_[i]) {
      finished_[i] = true;
      actions_[i]->stop();
    }
  ActionInterval::stop();
}

// --- Repeat -------------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeActionPtr action, int times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(std::max(times, 0)) : 0),
      inner_(std::move(action)),
      times_(std::max(times, 0)) {}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
}

// With a 2-second action run 3 times, t = 0.75 gives time 4.5: two rounds complete and the third
// gets (4.5 - 4) / 2 = 0.25. A zero-length action runs all its rounds in one update.
void Repeat::update(float t) {
  if (!inner_) return;
  const double length = inner_->getDuration();
  const double time = static_cast<double>(t) * getDuration();
  while (completed_ < times_ && target_ != nullptr) {
    if (!innerStarted_) {
      inner_->startWithTarget(target_);
      innerStarted_ = true;
    }
    const double start = completed_ * length;
    if (t >= 1.0f || time + kTimeEpsilon >= start + length) {
      inner_->update(1.0f);
      if (target_ == nullptr) return;
      inner_->stop();
      innerStarted_ = false;
      ++completed_;
      continue;
    }
    inner_->update(static_cast<float>((time - start) / length));
    break;
  }
}

void Repeat::stop() {
  if (innerStarted_ && inner_) inner_->stop();
  innerStarted_ = false;
  ActionInterval::stop();
}

// --- RepeatForever ------------------------------------------------------------------------------

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  if (!inner_ || target_ == nullptr) return;
  inner_->step(dt);
  // A round that ended inside this step hands its overflow to the next round, so the rhythm does
  // not drift by a frame per round; the next round is reached on this tick even when the overflow
  // is zero, so its leading instant actions run now, like any instant a step reaches.
  for (int guard = 0; guard < 1000 && target_ != nullptr && inner_->isDone(); ++guard) {
    // A 0.5-second round that has reached 0.6 passes 0.1 on. The guard above caps the restarts in
    // one step at 1000, so a tiny duration cannot hold up the frame indefinitely.
    const double over = std::max(0.0, inner_->getElapsed() - inner_->getDuration());
    inner_->startWithTarget(target_);
    if (inner_->getDuration() <= 0) break;  // a zero-length round runs once a frame
    inner_->step(static_cast<float>(over));
  }
}

void RepeatForever::stop() {
  if (inner_ && inner_->getTarget() != nullptr) inner_->stop();
  Action::stop();
}

}  // namespace engine
