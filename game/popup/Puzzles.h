#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "game/popup/PuzzleState.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The assembling mini-games of a popup: the picture puzzles (codes 1-13, 15, 16, 17: pieces are
// dragged from a tray onto their places in a picture) and the wire puzzle (code 50: four pairs of
// loose ends are joined). The board builds its puzzle into a host layer and applies the rules to
// the touches the host hands it, in the host's own coordinates; when the puzzle is solved it waits
// the closing delay on the host and then calls the host back. Its state (PuzzleState) only it
// changes; view() shows it to those who read the puzzle.
class PuzzleBoard : private PuzzleState {
 public:
  using PuzzleState::kSlots;
  using PuzzleState::kWireEnds;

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

  // The board as it stands, read-only.
  const PuzzleState& view() const { return *this; }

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
