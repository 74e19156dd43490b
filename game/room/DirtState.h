#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/EventListeners.h"
#include "engine/core/Math.h"
#include "game/room/DirtTools.h"

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
}  // namespace engine

class CommonClass;

// What the room's dirt layer holds and how far its cleaning has come. Only the layer changes it;
// the tests and the built-in player read it through DirtView::view(), so they see the same state
// the touch code reads. The opacities of its pictures carry state too: 255 a piece still there,
// DirtView::kOutOfPlayOpacity a piece on its way into the bin (or the mop waiting for its bucket),
// 0 a piece cleaned.
struct DirtState {
  // heldTool when no tool is under the finger.
  static constexpr int kNoTool = 100;
  static constexpr std::size_t kArrowCount = 36;

  // The completion overlay (z-order 100, tag 4040); its ViewComplete() ends the level.
  CommonClass* overlay = nullptr;

  // The dustbin: body, the lid drawn over the trash falling in, and the cap that pops off.
  engine::Sprite* binBody = nullptr;
  engine::Sprite* binLid = nullptr;
  engine::Sprite* binCap = nullptr;
  engine::Label* countLabel = nullptr;  // trash left, on the lid
  engine::Sprite* lidArrow = nullptr;   // points at the lid while a piece is dragged
  engine::Sprite* toolTip = nullptr;    // the invisible hit marker at the held tool's working end

  // By tool number 1..6 (entry 0 stays empty).
  std::array<engine::Sprite*, dirttools::kToolSlots> tools{};
  std::array<engine::Vec2, dirttools::kToolSlots> toolHomes{};
  // The dirty looks of tools 2, 4, 5 and 6, by tool number; null for the others.
  std::array<engine::Sprite*, dirttools::kToolSlots> toolOverlays{};
  std::array<engine::Sprite*, 2> mopBucket{};
  engine::ParticleSystem* netParticle = nullptr;    // on the web brush
  engine::ParticleSystem* sprayParticle = nullptr;  // on the spray
  engine::ParticleSystem* broomParticle = nullptr;  // on the broom

  // One per piece of the kind the held tool cleans; pieces past the last arrow go without one.
  std::array<engine::Sprite*, kArrowCount> arrows{};

  // The trash and its rings, pairwise: trashRings[i] is the ring of trash[i], or null once that
  // piece has been dropped into the bin (it stays in `trash` until its fall ends).
  std::vector<engine::Sprite*> trash;
  std::vector<engine::Sprite*> trashRings;
  std::vector<engine::Vec2> trashPoints;
  int trashSet = 0;  // the level's trash pictures "%dDustbinDirt%d.png"

  std::vector<engine::Sprite*> cobwebs;
  std::vector<engine::Sprite*> mopMarks;
  std::vector<engine::Sprite*> wallDust;
  std::vector<engine::Sprite*> waterMarks;  // waterMarks[i] belongs to wallDust[i]
  std::vector<engine::Sprite*> floorDirt;
  std::vector<engine::Sprite*> spongeDirt;

  // Pieces still to clean, per kind.
  int trashLeft = 0;
  int cobwebsLeft = 0;
  int mopMarksLeft = 0;
  int wallToWet = 0;
  int wallToWipe = 0;
  int floorDirtLeft = 0;
  int spongeDirtLeft = 0;

  int phase = dirttools::kFirstTool;  // tool in play 1..6; 7 once the tools stage is over
  // The piece being dragged (null: none). The piece itself, not its place in `trash`, which
  // shifts as other pieces finish their fall.
  engine::Sprite* heldTrash = nullptr;
  int heldTool = kNoTool;  // tool under the finger 1..6, or kNoTool
  bool trashActive = false;
  bool praiseLock = false;  // a praise voice played less than 2.5 s ago
  bool toolScheduled = false;
  engine::Vec2 trashStart;  // where the dragged piece was picked up
  engine::Vec2 touchPos;    // last touch point, in the layer's space
  engine::TouchListener* touchListener = nullptr;
};
