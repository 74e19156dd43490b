#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "player/PlayerInput.h"

namespace player {

// The player's one finger. A finger cannot leave the screen, so every point is kept inside the
// visible area; and a child's finger does one thing at a time, so the finger sends at most one
// event a frame (the plans wait a frame after each), which is also what the script language
// can say, so a recorded session replays frame for frame.
class Finger {
 public:
  explicit Finger(PlayerInput& input) : input_(input) {}

  void press(engine::Vec2 world);
  void moveTo(engine::Vec2 world);
  // Lifts where the finger is.
  void lift();
  void backKey();

  // The screen went away under the finger: the director ends such a touch itself.
  void forget() { down_ = false; }

  bool isDown() const { return down_; }
  engine::Vec2 position() const { return position_; }
  // Presses so far (taps, drags and strokes alike).
  int presses() const { return presses_; }

  static engine::Vec2 keptOnScreen(engine::Vec2 world);

 private:
  void sent();

  PlayerInput& input_;
  bool down_ = false;
  engine::Vec2 position_;
  int presses_ = 0;
  std::uint64_t lastFrame_ = UINT64_MAX;
};

}  // namespace player
