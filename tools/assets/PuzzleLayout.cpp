#include "tools/assets/PuzzleLayout.h"

#include "game/popup/PuzzleLayouts.h"

namespace assets {
namespace {

// How the placeholder pictures of a puzzle are painted.
PuzzleStyle styleOf(int code) {
  switch (code) {
    case 1:
    case 12:
    case 17:
      return PuzzleStyle::Silhouette;  // the game tints the base black
    case 3:
    case 4:
    case 5:
      return PuzzleStyle::Bookshelf;
    default:
      return PuzzleStyle::Picture;
  }
}

// The game's layout turned into offsets from the base picture's centre: a piece painted with the
// part of the scene at its offset completes the picture where the game places it.
PuzzleLayout fromGame(const ::PuzzleLayout& game) {
  PuzzleLayout layout;
  layout.code = game.code;
  layout.base = game.base;
  layout.style = styleOf(game.code);
  const double baseX = game.baseAt.x, baseY = game.baseAt.y;
  for (const PuzzlePiece& piece : game.pieces) {
    layout.pieces.push_back(
        {piece.placed, piece.tray, piece.target.x - baseX, piece.target.y - baseY, piece.rotation});
  }
  for (const PuzzleExtra& extra : game.extras) {
    layout.extras.push_back({extra.picture, extra.at.x - baseX, extra.at.y - baseY});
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
