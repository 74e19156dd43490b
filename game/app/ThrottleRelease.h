#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Action.h"

// The delayed step of the throttled tool sound: run on the node that played the sound, it clears
// soundON once `delay` has passed.
//
// When the action is stopped before the delay is over (its node left the scene, or someone
// stopped the node's actions) it clears soundON as well, so a tool whose node went away does not
// keep every later throttled sound silent. It does so only while its sound is still the latest
// throttled one: a stale action of an earlier sound must not end the busy time of a newer one.
class ThrottleRelease : public engine::ActionInterval {
 public:
  // Every call starts a new busy time; the action made last is the one that may release early.
  static std::shared_ptr<ThrottleRelease> create(float delay);
  explicit ThrottleRelease(float delay);
  // An action dropped without being stopped (its node was freed outside any scene) releases too.
  ~ThrottleRelease() override;
  ThrottleRelease(const ThrottleRelease&) = delete;
  ThrottleRelease& operator=(const ThrottleRelease&) = delete;

  void update(float t) override;
  void stop() override;

 private:
  static std::uint64_t& latestClaim();
  void releaseEarly();

  std::uint64_t claim_;
  bool released_ = false;
};
