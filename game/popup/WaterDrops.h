#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The water drops of the aeroplane wash: after the shower the plane is covered with drops that
// swell, run a little way down, vanish and start again, each with its own rhythm, for as long as
// the popup lives. The towel wipes them one at a time. A drop's opacity is its state: 0 not there
// (at set-up and once wiped), 255 wet and wipeable; the dripping goes on unseen at 0.
class WaterDrops {
 public:
  static constexpr int kDrops = 42;
  // The towel stage ends on this many wiped drops; the rest vanish with them.
  static constexpr int kEnoughWiped = 36;
  static constexpr const char* kPicture = "spa_waterdrops.png";
  // How far a drop runs down before it starts again.
  static constexpr float kRunDistance = 15.0f;

  // The places of the drops on the plane, in creation order.
  static const std::array<engine::Vec2, kDrops>& places();

  // One drop's rhythm, drawn from three 32-bit random numbers r1, r2, r3 (in this order).
  struct Rhythm {
    float dripSeconds;   // 1 ... 2: running down
    float size;          // 0.7 ... 1: how far it swells
    float pauseSeconds;  // 1.5 ... 3.5: before it swells again
  };
  static Rhythm rhythmOf(std::uint32_t r1, std::uint32_t r2, std::uint32_t r3);

  // Creates the 42 drops as children of `popup` (z-order 0, transparent, scale 0, hanging from
  // their top point) and starts their endless dripping, each with a rhythm drawn from the game's
  // random source, drop by drop in order. Called once; the drops then stay for the popup's life.
  void addWaterDrops(engine::Node* popup);

  // Every drop to `opacity`, wiped or not.
  void setAllOpacity(std::uint8_t opacity);

  // The first wet drop (in creation order) whose top point, where it is at this moment, lies in
  // `towel`; it is wiped (opacity 0) and returned. nullptr when none lies there.
  engine::Sprite* wipeFirstUnder(const engine::Rect& towel);

  // The drops in creation order; nothing is ever removed.
  std::vector<engine::Sprite*> dropPoints;
};
