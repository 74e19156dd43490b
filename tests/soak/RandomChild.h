#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Touch.h"

namespace engine {
class Application;
}

namespace soak {

// A seeded random player: a child who presses everything. Before each frame it sends at most one
// event, as a host does, from gestures it picks at random: taps (on what the screen shows, or
// anywhere), bursts of taps one event a frame (thirty taps a second, faster than a child can),
// drags, holds of several seconds, touches the host cancels, the back key, and the app losing
// its focus for a while (to the background and back, a touch that was down cancelled first).
// The same seed on the same game gives the same run.
class RandomChild {
 public:
  RandomChild(std::uint32_t seed, engine::Application& app);

  void beforeFrame();
  // Ends what is under way: a finger that is down is lifted, the app comes back to the
  // foreground.
  void letGo();

  struct Tally {
    int taps = 0, bursts = 0, drags = 0, holds = 0, cancels = 0, backs = 0, focusLosses = 0;
  };
  const Tally& tally() const { return tally_; }
  std::string tallyText() const;

 public:
  // One frame's worth of a gesture: an event to send, or a frame to let pass.
  struct Step {
    enum class Kind { Touch, Back, Background, Foreground, Idle } kind = Kind::Idle;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vec2 point;
  };

 private:
  void planGesture();
  engine::Vec2 pickPoint();
  engine::Vec2 near(engine::Vec2 point, float spread);
  int between(int low, int high);
  bool chance(double p);
  void touch(engine::TouchPhase phase, engine::Vec2 point);
  void idle(int frames);

  std::mt19937 random_;
  engine::Application& app_;
  std::deque<Step> steps_;
  bool down_ = false;
  bool background_ = false;
  Tally tally_;
};

}  // namespace soak
