#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// The pictures, places and counters of a picture or wire puzzle as it stands. Only the board
// changes them; those who read the puzzle (the tests) see them through PuzzleBoard::view(), so
// they see the same state the touch code reads. The opacities of the pictures carry state too:
// only a tray piece or a wire end at 255 can be picked up; a placed piece at 255 (254 on the codes
// that drag the placed picture itself) is in its place, and at 150 shows where the held piece goes.
struct PuzzleState {
  // Slot 0 of placedSprites is the base picture; pieces and fixed extra pictures follow.
  static constexpr int kSlots = 20;
  static constexpr int kWireEnds = 8;

  int code = 0;
  engine::Node* puzzelLayer = nullptr;
  engine::Sprite* puzzelBg = nullptr;
  engine::Sprite* puzzelFrame = nullptr;
  engine::Sprite* puzzelPanel = nullptr;
  // [0] the base; [1..n] each piece as it looks in place; then the fixed extra pictures. Wire
  // puzzle: [1..8] the loose ends.
  std::array<engine::Sprite*, kSlots> placedSprites{};
  // [1..n] the tray pieces. Wire puzzle: [1..4] the joined wires.
  std::array<engine::Sprite*, kSlots> pieceSprites{};
  std::array<engine::Vec2, kSlots> pieceTargets{};
  int pieceCount = 0;
  int piecesLeft = 0;
  int selectedPiece = 0;  // 1-based; 0 = none
  int partnerWire = 0;    // the end the held wire end must reach; 0 = none
  std::array<engine::Rect, kWireEnds> wireRects{};
  engine::Vec2 pickStart;  // where the held tray piece stood
  // The wire puzzle's spark (a child of the host), following the finger while an end is held.
  engine::ParticleSystem* effectParticle = nullptr;
};
