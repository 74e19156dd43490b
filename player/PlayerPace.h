#pragma once

namespace player {

// How the built-in player paces what it does, the same in every stage.

// How fast a carried piece or tool travels, in world units a frame.
inline constexpr float kCarryStep = 40.0f;
// A carried piece that does not drop where it should gets this long to do so.
inline constexpr double kDropSeconds = 1.0;
// After a tap, the game gets this long to answer before the player looks again.
inline constexpr double kReactSeconds = 0.5;
// After a tap or press that leaves a screen, this long without the screen going means tap again.
inline constexpr double kLeaveWaitSeconds = 3.0;

}  // namespace player
