#pragma once

#include <string_view>
#include <vector>

namespace assets {

// Where each piece of a picture puzzle sits in its picture: the centre of the piece relative to
// the centre of the base picture, in design units with y up (as the game places them). The
// offsets come from the game's own puzzle layouts (game/popup/PuzzleLayouts), and the pieces are
// cut from the same drawing as the base, so a piece placed where the game places it completes
// the picture.
struct PieceLayout {
  std::string_view placed;  // picture shown at the target
  std::string_view tray;    // picture in the tray (may be the same file)
  double dx;
  double dy;
  double rotation = 0;     // the game's rotation of the placed picture (degrees, clockwise)
  bool underBase = false;  // created before the base, so it shows only through its hole
};

struct ExtraLayout {
  std::string_view name;
  double dx;
  double dy;
  bool underBase = false;
};

enum class PuzzleStyle {
  Picture,     // a painted scene cut into pieces; the base shows holes where they go
  Silhouette,  // the base is the whole scene (the game tints it black as a silhouette)
  Bookshelf,   // an empty shelf and books to fill it
  Shadows,     // the base holds only the pieces' shapes, which the game's tint makes shadows
};

struct PuzzleLayout {
  int code;
  std::string_view base;
  PuzzleStyle style;
  std::vector<PieceLayout> pieces;
  std::vector<ExtraLayout> extras;
};

const std::vector<PuzzleLayout>& puzzleLayouts();

// The puzzle a picture belongs to and its part in it; nullptr members when it is none of them.
struct PuzzlePart {
  const PuzzleLayout* puzzle = nullptr;
  const PieceLayout* piece = nullptr;  // set for placed and tray pictures
  const ExtraLayout* extra = nullptr;  // set for fixed extra pictures
  bool isTray = false;
};

PuzzlePart findPuzzlePart(std::string_view name);

}  // namespace assets
