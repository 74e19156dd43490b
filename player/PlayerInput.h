#pragma once

#include "engine/core/Math.h"
#include "engine/core/Touch.h"

namespace player {

// Where the player's finger and back key go. Points are world design units, as the director
// takes them.
class PlayerInput {
 public:
  virtual ~PlayerInput() = default;
  virtual void touch(engine::TouchPhase phase, engine::Vec2 world) = 0;
  // The back key pressed and released.
  virtual void backKey() = 0;
};

// The input queue of the director, the same one the hosts fill from a mouse or a script: what
// the player does reaches the game at the start of the next frame, like any other touch.
class DirectorInput final : public PlayerInput {
 public:
  void touch(engine::TouchPhase phase, engine::Vec2 world) override;
  void backKey() override;
};

}  // namespace player
