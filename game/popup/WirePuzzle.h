#pragma once

#include <utility>

#include "game/popup/PopupGame.h"
#include "game/popup/Puzzles.h"

// The wire puzzle (code 50) as a popup's game: four pairs of loose ends are joined by dragging one
// end onto its partner, and 1 s after the fourth wire the popup closes.
class WirePuzzle : public PopupGame {
 public:
  WirePuzzle(PopupHost host, int code) : host_(std::move(host)), code_(code) {}

  void setUp() override { board_.PuzzelSetup(host_.layer, host_.hand, code_, host_.close); }
  void touchBegan(engine::Vec2 at) override { board_.pickUpWireEnd(at); }
  void touchMoved(engine::Vec2 at) override { board_.dragWireEnd(at); }
  void touchEnded(engine::Vec2 /*at*/) override { board_.dropWireEnd(); }

  // The board, whose view() shows the puzzle as it stands to those who read it (the tests).
  const PuzzleBoard& board() const { return board_; }

 private:
  PopupHost host_;
  int code_;
  PuzzleBoard board_;
};
