#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

// Where the pictures of each picture puzzle stand, and in which order they are made (later ones
// draw above earlier ones). Plain data, in design units of the popup; the placeholder pack cuts
// its puzzle pictures from the same table, so each placed piece shows its part of the base.

struct PuzzlePiece {
  const char* placed;         // the piece as it looks in place
  const char* tray;           // the piece in the tray (may be the same file)
  engine::Vec2 target;        // where the placed picture stands
  engine::Vec2 slot;          // its tray slot
  float rotation = 0;         // of the placed picture (degrees, clockwise)
  bool offeredLater = false;  // starts hidden and enters the tray later (codes 16 and 17)
};

// A fixed picture of the scene (never dragged), kept in the placed slots after the pieces.
struct PuzzleExtra {
  const char* picture;
  engine::Vec2 at;
  std::uint8_t opacity = 255;
};

// One picture made in the set-up: the base, piece k (its placed picture, then its tray picture),
// only the placed or only the tray picture of piece k, or extra picture k (1-based).
struct PuzzleStep {
  enum Kind { Base, Piece, Placed, Tray, Extra } kind;
  int index = 0;
};

struct PuzzleLayout {
  int code = 0;
  // The frame and the tray panel (made first, above the backdrop).
  const char* framePicture = "PopUpPopup.png";
  engine::Vec2 framePosition{526, 428};
  engine::Vec2 frameScale{1, 1};
  const char* panelPicture = "PopUpPanel.png";
  engine::Vec2 panelPosition{525, 135};
  engine::Vec2 panelScale{1, 1};
  // The base picture; tinted black at this opacity as a silhouette, unless 0.
  const char* base = nullptr;
  engine::Vec2 baseAt;
  std::uint8_t silhouetteOpacity = 0;
  std::vector<PuzzlePiece> pieces;  // piece k is pieces[k - 1]
  std::vector<PuzzleExtra> extras;  // extra k is extras[k - 1]
  std::vector<PuzzleStep> order;    // every picture exactly once
};

// The layout of picture puzzle `code` (1-13, 15, 16, 17); for the wire puzzle (50) and any other
// code only the frame and the panel, with no base and no pieces.
PuzzleLayout puzzleLayout(int code);

// The picture puzzle codes, in order.
const std::vector<int>& picturePuzzleCodes();
