#include "tools/assets/PuzzleLayout.h"

#include "game/popup/PuzzleLayouts.h"

namespace assets {
namespace {

// How the placeholder pictures of a puzzle are painted.
PuzzleStyle styleOf(int code) {
  switch (code) {
    case 1:
    case 17:
      return PuzzleStyle::Silhouette;  // the game tints the base black, then shows it in colour
    case 12:
      return PuzzleStyle::Shadows;  // the game's tint stays: the base must be only shadows
    case 3:
    case 4:
    case 5:
      return PuzzleStyle::Bookshelf;
    default:
      return PuzzleStyle::Picture;
  }
}

// Whether the game makes the picture of this kind and index before the base, so that the base
// lies over it.
bool madeBeforeBase(const ::PuzzleLayout& game, PuzzleStep::Kind kind, int index) {
  for (const PuzzleStep& step : game.order) {
    if (step.kind == PuzzleStep::Base) return false;
    if (step.kind == kind && step.index == index) return true;
  }
  return false;
}

// The game's layout turned into offsets from the base picture's centre: a piece painted with the
// part of the scene at its offset completes the picture where the game places it.
PuzzleLayout fromGame(const ::PuzzleLayout& game) {
  PuzzleLayout layout;
  layout.code = game.code;
  layout.base = game.base;
  layout.style = styleOf(game.code);
  const double baseX = game.baseAt.x, baseY = game.baseAt.y;
  int index = 0;
  for (const PuzzlePiece& piece : game.pieces) {
    ++index;
    const bool under = madeBeforeBase(game, PuzzleStep::Piece, index) ||
                       madeBeforeBase(game, PuzzleStep::Placed, index);
    layout.pieces.push_back({piece.placed, piece.tray, piece.target.x - baseX,
                             piece.target.y - baseY, piece.rotation, under});
  }
  index = 0;
  for (const PuzzleExtra& extra : game.extras) {
    ++index;
    layout.extras.push_back({extra.picture, extra.at.x - baseX, extra.at.y - baseY,
                             madeBeforeBase(game, PuzzleStep::Extra, index)});
  }
  return layout;
}

}  // namespace

const std::vector<PuzzleLayout>& puzzleLayouts() {
  static const std::vector<PuzzleLayout> table = [] {
    std::vector<PuzzleLayout> layouts;
    for (int code : picturePuzzleCodes()) layouts.push_back(fromGame(::puzzleLayout(code)));
    return layouts;
  }();
  return table;
}

PuzzlePart findPuzzlePart(std::string_view name) {
  PuzzlePart part;
  for (const PuzzleLayout& puzzle : puzzleLayouts()) {
    for (const PieceLayout& piece : puzzle.pieces) {
      if (piece.placed == name) return {&puzzle, &piece, nullptr, false};
      if (piece.tray == name && !part.piece) part = {&puzzle, &piece, nullptr, true};
    }
    for (const ExtraLayout& extra : puzzle.extras) {
      if (extra.name == name) return {&puzzle, nullptr, &extra, false};
    }
    if (puzzle.base == name && !part.puzzle) part.puzzle = &puzzle;
  }
  return part;
}

}  // namespace assets
