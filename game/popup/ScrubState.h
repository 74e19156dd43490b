#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"
#include "game/popup/Scrubbing.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The pictures, slots and counters of a scrubbing game as it stands. The game keeps them; those
// who read the game (the tests, the benchmarks) see them through the game's read-only state().
struct ScrubState {
  static constexpr std::size_t kDirtSlots = 200;

  int code = 0;
  engine::Sprite* bgSprite = nullptr;
  engine::Sprite* sceneBgSprite = nullptr;
  engine::Sprite* frameSprite = nullptr;
  engine::Sprite* objectSprite = nullptr;
  engine::Sprite* objectSprite2 = nullptr;
  engine::Sprite* objectSprite3 = nullptr;
  std::array<engine::Sprite*, 6> toolIcons{};    // [1..5]
  std::array<engine::Sprite*, 7> toolSprites{};  // [1..6], parked while not held
  engine::ParticleSystem* toolParticle = nullptr;
  engine::ParticleSystem* effectParticle = nullptr;
  engine::ParticleSystem* waterParticle = nullptr;
  int selectedTool = 0;    // 1..5; 0 = none
  engine::Vec2 pickStart;  // where the picked-up tool icon stood
  engine::Vec2 touchPos;   // the finger, in the popup's own units
  // The start of the stroke still to be erased: set when the finger goes down, moved on by every
  // erasing pass.
  engine::Vec2 touchStartPos;

  // The dirt texture, the brush and the check points of the layer being erased.
  Scrubbing scrub;
  std::array<engine::Sprite*, kDirtSlots> dirtSprites{};  // dirt, cracks, germs: [1..]
  std::array<engine::Sprite*, kDirtSlots> gumSprites{};   // second-layer pictures: [1..]
  int progressCount = 0;  // gum pieces, spots, germs or drops of the running stage done
  int dirtLayers = 0;     // gum pieces (51-55), stage (81, 82, 84) or plate (83)
  bool gumPhase = false;  // codes 51-55: the gum may be rubbed off by finger
};
