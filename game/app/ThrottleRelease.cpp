/*
 * Ends a throttled sound's busy time by clearing soundON, either when the delay completes or when
 * the action goes early. A rising claim number tells the newest action from stale ones.
 */
#include "game/app/ThrottleRelease.h"

#include "game/app/Globals.h"

std::uint64_t& ThrottleRelease::latestClaim() {
  static std::uint64_t claim = 0;
  return claim;
}

std::shared_ptr<ThrottleRelease> ThrottleRelease::create(float delay) {
  return std::make_shared<ThrottleRelease>(delay);
}

ThrottleRelease::ThrottleRelease(float delay)
    : engine::ActionInterval(delay), claim_(++latestClaim()) {}

ThrottleRelease::~ThrottleRelease() {
  releaseEarly();
}

void ThrottleRelease::update(float t) {
  if (t < 1.0f || released_) return;
  // The delay is over: the tool may sound again, whoever set the flag meanwhile.
  released_ = true;
  soundON = false;
}

void ThrottleRelease::stop() {
  releaseEarly();
  engine::ActionInterval::stop();
}

void ThrottleRelease::releaseEarly() {
  if (released_) return;
  released_ = true;
  // If action 1 goes after action 2 was made, 1 != 2 and soundON stays set.
  if (claim_ == latestClaim()) soundON = false;
}
