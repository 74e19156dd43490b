#pragma once

#include <utility>

#include "game/popup/PopupGame.h"
#include "game/popup/Puzzles.h"

// A picture puzzle (codes 1-13, 15, 16, 17) as a popup's game: pieces are dragged from the tray
// onto their places, and 1.5 s after the last one the popup closes.
class PicturePuzzle : public PopupGame {
 public:
  PicturePuzzle(PopupHost host, int code) : host_(std::move(host)), code_(code) {}

  void setUp() override { board_.PuzzelSetup(host_.layer, host_.hand, code_, host_.close); }
  void touchBegan(engine::Vec2 at) override { board_.pickUpPiece(at); }
  void touchMoved(engine::Vec2 at) override { board_.dragPiece(at); }
  void touchEnded(engine::Vec2 /*at*/) override { board_.dropPiece(); }

  // The board, whose view() shows the puzzle as it stands to those who read it (the tests).
  const PuzzleBoard& board() const { return board_; }

 private:
  PopupHost host_;
  int code_;
  PuzzleBoard board_;
};
