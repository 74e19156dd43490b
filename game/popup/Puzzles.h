#pragma once

#include <array>
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// The assembling mini-games of a popup: the picture puzzles (codes 1-13, 15, 16, 17: pieces are
// dragged from a tray onto their places in a picture) and the wire puzzle (code 50: four pairs of
// loose ends are joined). The board builds its puzzle into a host layer and applies the rules to
// the touches the host hands it, in the host's own coordinates; when the puzzle is solved it waits
// the closing delay on the host and then calls the host back.
class PuzzleBoard {
 public:
  // Slot 0 of placedSprites is the base picture; pieces and fixed extra pictures follow.
  static constexpr int kSlots = 20;
  static constexpr int kWireEnds = 8;

  // Builds the puzzle of `code` into `host` (on a new puzzelLayer added to it) and starts the hint
  // hand `hand` (the host's). `solved` runs on the host after the closing delay: 1.5 s after the
  // last piece, 1 s after the fourth wire.
  void PuzzelSetup(engine::Node* host, engine::Sprite* hand, int code,
                   std::function<void()> solved);

  // Picture puzzles: touch began, moved and ended, at points in the host's coordinates.
  void pickUpPiece(engine::Vec2 touch);
  void dragPiece(engine::Vec2 touch);
  void dropPiece();

  // Wire puzzle: touch began, moved and ended.
  void pickUpWireEnd(engine::Vec2 touch);
  void dragWireEnd(engine::Vec2 touch);
  void dropWireEnd();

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
  engine::Vec2 pickStart;
  // The wire puzzle's spark (a child of the host), following the finger while an end is held.
  engine::ParticleSystem* effectParticle = nullptr;

 private:
  // Codes 1 and 17 drag the placed picture itself; the tray piece only stands for it.
  bool dragsPlacedPicture() const { return code == 1 || code == 17; }
  void setUpPictures();
  void setUpWires();
  void startHint();
  void placePiece(int k);
  // Code 16: the slot just emptied takes the next piece not yet offered.
  void offerNextPiece();
  void puzzleSolved();
  void joinWires(int end, int partner);

  engine::Node* host_ = nullptr;
  engine::Sprite* hand_ = nullptr;
  std::function<void()> solved_;
};
