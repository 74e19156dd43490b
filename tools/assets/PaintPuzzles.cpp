// Popup frames and tray panels, picture puzzles (base, pieces, tray pieces, fixed tiles), the
// bookshelf puzzles and the wire puzzle.
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/assets/Canvas.h"
#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"
#include "tools/assets/PuzzleLayout.h"

namespace assets::paint {
namespace {

void frame(cairo_t* cr, const std::string& name, double w, double h) {
  const int variant = name == "PopUpPopup.png" ? 1 : leadingNumber(name.substr(10));
  const Color border = hsv(200 + variant * 37.0, 0.55, 0.85);
  roundedRect(cr, 4, 8, w - 8, h - 10, 36);
  setColor(cr, {0, 0, 0, 0.3});
  cairo_fill(cr);
  roundedRect(cr, 4, 4, w - 8, h - 10, 36);
  outlined(cr, border, 4);
  if (name == "PopUpPopup5.png") {  // the wire puzzle's switchboard
    roundedRect(cr, 26, 26, w - 52, h - 56, 22);
    outlined(cr, {0.25, 0.28, 0.33, 1}, 3);
    for (int i = 0; i < 6; ++i) {
      cairo_arc(cr, 60, 80 + i * 85.0, 9, 0, 2 * kPi);
      cairo_arc(cr, w - 60, 80 + i * 85.0, 9, 0, 2 * kPi);
      outlined(cr, {0.7, 0.7, 0.72, 1}, 2);
    }
  } else {
    roundedRect(cr, 26, 26, w - 52, h - 56, 22);
    outlined(cr, {0.98, 0.96, 0.9, 1}, 2);
  }
}

void panel(cairo_t* cr, const std::string& name, double w, double h) {
  const Color wood = name == "PopUpPanel.png"
                         ? Color{0.75, 0.55, 0.33, 1}
                         : hsv(20 + leadingNumber(name.substr(10)) * 50.0, 0.45, 0.8);
  roundedRect(cr, 3, 3, w - 6, h - 6, 28);
  outlined(cr, wood, 4);
  roundedRect(cr, 18, 16, w - 36, h - 32, 18);
  outlined(cr, wood.shade(0.35), 2);
}

// One emblem a piece, each of its own shape and colour: a piece shows its emblem whole, the base
// (or, for a silhouette, its dark shape) shows where it goes.
void emblemPath(cairo_t* cr, int index, double cx, double cy, double r) {
  switch (index % 12) {
    case 0:
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      break;
    case 1:
      starPath(cr, cx, cy, r, r * 0.45, 5, -kPi / 2);
      break;
    case 2:
      cairo_move_to(cr, cx, cy - r);
      cairo_line_to(cr, cx + r * 0.95, cy + r * 0.75);
      cairo_line_to(cr, cx - r * 0.95, cy + r * 0.75);
      cairo_close_path(cr);
      break;
    case 3:
      cairo_move_to(cr, cx, cy - r);
      cairo_line_to(cr, cx + r * 0.8, cy);
      cairo_line_to(cr, cx, cy + r);
      cairo_line_to(cr, cx - r * 0.8, cy);
      cairo_close_path(cr);
      break;
    case 4:  // heart
      cairo_move_to(cr, cx, cy + r * 0.9);
      cairo_curve_to(cr, cx - r * 1.4, cy - r * 0.1, cx - r * 0.6, cy - r * 1.2, cx, cy - r * 0.45);
      cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.2, cx + r * 1.4, cy - r * 0.1, cx, cy + r * 0.9);
      cairo_close_path(cr);
      break;
    case 5:
      for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        if (k == 0) {
          cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
          cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
      }
      cairo_close_path(cr);
      break;
    case 6: {  // cross
      const double t = r * 0.38;
      cairo_rectangle(cr, cx - t, cy - r, 2 * t, 2 * r);
      cairo_rectangle(cr, cx - r, cy - t, 2 * r, 2 * t);
      break;
    }
    case 7:  // crescent
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.2, r * 0.75, 2 * kPi, 0);
      break;
    case 8:
      starPath(cr, cx, cy, r, r * 0.7, 8, 0);
      break;
    case 9:  // ring
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, cx, cy, r * 0.5, 2 * kPi, 0);
      break;
    case 10:  // arrow
      cairo_move_to(cr, cx, cy - r);
      cairo_line_to(cr, cx + r, cy);
      cairo_line_to(cr, cx + r * 0.4, cy);
      cairo_line_to(cr, cx + r * 0.4, cy + r);
      cairo_line_to(cr, cx - r * 0.4, cy + r);
      cairo_line_to(cr, cx - r * 0.4, cy);
      cairo_line_to(cr, cx - r, cy);
      cairo_close_path(cr);
      break;
    default:
      roundedRect(cr, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, r * 0.3);
      break;
  }
}

double emblemRadius(const Asset& piece) {
  return std::min(piece.size.width, piece.size.height) * 0.36;
}

// The painted picture of a puzzle; every piece is cut from it. A silhouette puzzle's ground is
// half transparent, so that the game's black tint shows the shapes on it as a darker silhouette.
void scene(cairo_t* cr, const PuzzleLayout& puzzle, double w, double h) {
  const int code = puzzle.code;
  const bool silhouette = puzzle.style == PuzzleStyle::Silhouette;
  const double ground = silhouette ? 0.4 : 1.0;
  Random rng(static_cast<std::uint64_t>(code) * 15485863u);
  const double hue = code * 29.0;
  fillVerticalGradient(cr, 0, 0, w, h * 0.62, hsv(hue + 190, 0.45, 1, ground),
                       hsv(hue + 190, 0.2, 1, ground));
  fillVerticalGradient(cr, 0, h * 0.62, w, h * 0.38, hsv(hue + 100, 0.6, 0.8, ground),
                       hsv(hue + 100, 0.65, 0.6, ground));
  cairo_arc(cr, w * 0.82, h * 0.18, std::min(w, h) * 0.1, 0, 2 * kPi);
  setColor(cr, {1, 0.85, 0.2, 1});
  cairo_fill(cr);
  // A rainbow and balloons fill the sky, so that every piece shows something of its own.
  for (int band = 0; band < 6; ++band) {
    cairo_arc(cr, w * 0.35, h * 0.75, w * (0.42 - band * 0.035), kPi, 2 * kPi);
    setColor(cr, hsv(band * 50.0, 0.7, 1, 0.8));
    cairo_set_line_width(cr, w * 0.035);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 9; ++i) {
    const double x = w * (0.06 + 0.11 * i), y = h * rng.range(0.1, 0.4);
    setColor(cr, {0.3, 0.3, 0.3, 0.8});
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x, y + h * 0.06);
    cairo_line_to(cr, x + 4, y + h * 0.16);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 0.8, 1);
    cairo_arc(cr, 0, 0, h * 0.06, 0, 2 * kPi);
    cairo_restore(cr);
    outlined(cr, hsv(i * 40.0 + code * 11, 0.7, 0.95), 1.5);
  }
  for (int i = 0; i < 5; ++i) {  // a row of houses and trees
    const double x = w * (0.08 + 0.19 * i), y = h * 0.62;
    if (i % 2 == 0) {
      cairo_rectangle(cr, x, y - h * 0.2, w * 0.13, h * 0.2);
      outlined(cr, hsv(hue + i * 60, 0.55, 0.95), 2);
      cairo_move_to(cr, x - 6, y - h * 0.2);
      cairo_line_to(cr, x + w * 0.065, y - h * 0.32);
      cairo_line_to(cr, x + w * 0.13 + 6, y - h * 0.2);
      cairo_close_path(cr);
      outlined(cr, {0.8, 0.25, 0.2, 1}, 2);
    } else {
      cairo_rectangle(cr, x + w * 0.05, y - h * 0.12, w * 0.03, h * 0.12);
      outlined(cr, {0.5, 0.32, 0.15, 1}, 2);
      cairo_arc(cr, x + w * 0.065, y - h * 0.18, w * 0.06, 0, 2 * kPi);
      outlined(cr, hsv(115, 0.6, 0.65), 2);
    }
  }
  for (int i = 0; i < 30; ++i) {  // flowers on the grass
    const double x = rng.range(0.03, 0.97) * w, y = rng.range(0.66, 0.97) * h;
    starPath(cr, x, y, 9, 4, 5);
    setColor(cr, hsv(rng.range(0, 360), 0.6, 1));
    cairo_fill(cr);
  }
  // Each piece's emblem, inside the piece.
  const int n = static_cast<int>(puzzle.pieces.size());
  for (int i = 0; i < n; ++i) {
    const PieceLayout& piece = puzzle.pieces[static_cast<std::size_t>(i)];
    const Asset* a = findAsset(piece.placed);
    if (!a) throw std::logic_error("puzzle piece missing from the catalogue");
    const double r = emblemRadius(*a);
    emblemPath(cr, i, w / 2 + piece.dx, h / 2 - piece.dy, r);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    outlined(cr, hsv(i * 360.0 / n + 15, 0.85, 0.95), 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  cairo_rectangle(cr, 2, 2, w - 4, h - 4);
  setColor(cr, {0.3, 0.2, 0.1, 1});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// A shadow board: each piece is one whole object, and the base holds only their shapes, which the
// game's black tint turns into shadows for the pieces to cover.
Color shadowPieceColor(int index, int count) {
  return hsv(index * 360.0 / count + 15, 0.75, 0.95);
}

void shadowObject(cairo_t* cr, const PuzzleLayout& puzzle, std::size_t index, double cx, double cy,
                  double r, bool asShadow) {
  const int n = static_cast<int>(puzzle.pieces.size());
  const int i = static_cast<int>(index);
  emblemPath(cr, i, cx, cy, r);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  if (asShadow) {
    setColor(cr, {0, 0, 0, 1});
    cairo_fill(cr);
  } else {
    const Color c = shadowPieceColor(i, n);
    outlined(cr, c, 4);
    // the lighter tone: the same shape, smaller and up to the left, where the light falls
    emblemPath(cr, i, cx - r * 0.12, cy - r * 0.12, r * 0.55);
    setColor(cr, c.shade(0.35).withAlpha(0.8));
    cairo_fill(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void shadowBoard(cairo_t* cr, const PuzzleLayout& puzzle, double w, double h) {
  for (std::size_t i = 0; i < puzzle.pieces.size(); ++i) {
    const PieceLayout& piece = puzzle.pieces[i];
    const Asset* a = findAsset(piece.placed);
    if (!a) throw std::logic_error("puzzle piece missing from the catalogue");
    shadowObject(cr, puzzle, i, w / 2 + piece.dx, h / 2 - piece.dy, emblemRadius(*a), true);
  }
}

// A shadow board's piece: its object alone, as large as it is drawn in place.
void shadowPiece(cairo_t* cr, const PuzzleLayout& puzzle, const PieceLayout& piece, double w,
                 double h) {
  const Asset* a = findAsset(piece.placed);
  if (!a) throw std::logic_error("puzzle piece missing from the catalogue");
  const auto index = static_cast<std::size_t>(&piece - puzzle.pieces.data());
  shadowObject(cr, puzzle, index, w / 2, h / 2, emblemRadius(*a), false);
}

SurfacePtr sceneSurface(const PuzzleLayout& puzzle) {
  const Asset* base = findAsset(puzzle.base);
  if (!base) throw std::logic_error("puzzle base missing from the catalogue");
  Canvas canvas(base->size.width, base->size.height);
  scene(canvas.cr(), puzzle, base->size.width, base->size.height);
  cairo_surface_flush(canvas.surface());
  return SurfacePtr(cairo_surface_reference(canvas.surface()));
}

// Draws the part of the puzzle's scene that lies under a piece of size (w, h) at (dx, dy).
void cut(cairo_t* cr, cairo_surface_t* sceneImage, double dx, double dy, double w, double h) {
  const double bw = cairo_image_surface_get_width(sceneImage);
  const double bh = cairo_image_surface_get_height(sceneImage);
  const double left = bw / 2 + dx - w / 2;
  const double top = bh / 2 - dy - h / 2;
  cairo_set_source_surface(cr, sceneImage, -left, -top);
  cairo_paint(cr);
}

void piecePicture(cairo_t* cr, const PuzzleLayout& puzzle, double dx, double dy, double rotation,
                  double w, double h, bool finished) {
  SurfacePtr image = sceneSurface(puzzle);
  cairo_save(cr);
  roundedRect(cr, 1, 1, w - 2, h - 2, 10);
  cairo_clip(cr);
  if (rotation != 0) {
    // The game turns this picture by `rotation`; turn the content the other way so it fits.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -rotation * kPi / 180);
    cairo_translate(cr, -h / 2, -w / 2);
    cut(cr, image.get(), dx, dy, h, w);
  } else {
    cut(cr, image.get(), dx, dy, w, h);
  }
  cairo_restore(cr);
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  setColor(cr, finished ? Color{1, 0.8, 0.1, 1} : Color{1, 1, 1, 0.9});
  cairo_set_line_width(cr, finished ? 5 : 2.5);
  cairo_stroke(cr);
}

void trayCard(cairo_t* cr, const PuzzleLayout& puzzle, const PieceLayout& piece, double w,
              double h) {
  const Asset* placed = findAsset(piece.placed);
  if (!placed) throw std::logic_error("puzzle piece missing from the catalogue");
  roundedRect(cr, 2, 2, w - 4, h - 4, 12);
  outlined(cr, {1, 1, 1, 1}, 3);
  const double pw = placed->size.width, ph = placed->size.height;
  const double scale = std::min((w - 12) / pw, (h - 12) / ph);
  cairo_save(cr);
  cairo_translate(cr, (w - pw * scale) / 2, (h - ph * scale) / 2);
  cairo_scale(cr, scale, scale);
  if (puzzle.style == PuzzleStyle::Shadows) {
    shadowPiece(cr, puzzle, piece, pw, ph);
  } else {
    piecePicture(cr, puzzle, piece.dx, piece.dy, 0, pw, ph, false);
  }
  cairo_restore(cr);
}

void base(cairo_t* cr, const PuzzleLayout& puzzle, double w, double h) {
  if (puzzle.style == PuzzleStyle::Shadows) {
    shadowBoard(cr, puzzle, w, h);
    return;
  }
  SurfacePtr image = sceneSurface(puzzle);
  cairo_set_source_surface(cr, image.get(), 0, 0);
  cairo_paint(cr);
  if (puzzle.style == PuzzleStyle::Silhouette) {
    // A clear ring round every piece's shape: under the game's black tint each place the player
    // aims at stands out from the shapes around it.
    for (std::size_t i = 0; i < puzzle.pieces.size(); ++i) {
      const PieceLayout& piece = puzzle.pieces[i];
      const Asset* a = findAsset(piece.placed);
      if (!a) throw std::logic_error("puzzle piece missing from the catalogue");
      emblemPath(cr, static_cast<int>(i), w / 2 + piece.dx, h / 2 - piece.dy, emblemRadius(*a));
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  if (puzzle.style == PuzzleStyle::Picture) {
    // Holes where the pieces and the fixed tiles go. A picture the game lays beneath the base
    // shows through its hole; every other hole is a pale card with a faint copy of the picture
    // and the outline of its piece's emblem, as the picture on a puzzle's box would show it.
    auto hole = [&](std::string_view pieceName, double dx, double dy, int emblem, bool under) {
      const Asset* a = findAsset(pieceName);
      if (!a) throw std::logic_error("puzzle piece missing from the catalogue");
      const double pw = a->size.width, ph = a->size.height;
      const double left = w / 2 + dx - pw / 2, top = h / 2 - dy - ph / 2;
      roundedRect(cr, left, top, pw, ph, 10);
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_fill_preserve(cr);
      cairo_restore(cr);
      if (!under) {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        setColor(cr, {0.97, 0.95, 0.9, 1});
        cairo_fill_preserve(cr);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_paint_with_alpha(cr, 0.22);
        cairo_restore(cr);
      }
      const double dash[] = {8, 6};
      cairo_set_dash(cr, dash, 2, 0);
      setColor(cr, {1, 1, 1, 0.9});
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      if (emblem >= 0) {
        emblemPath(cr, emblem, w / 2 + dx, h / 2 - dy, emblemRadius(*a));
        setColor(cr, {0.45, 0.45, 0.5, 0.9});
        cairo_stroke(cr);
      }
      cairo_set_dash(cr, nullptr, 0, 0);
    };
    int emblem = 0;
    for (const PieceLayout& p : puzzle.pieces) hole(p.placed, p.dx, p.dy, emblem++, p.underBase);
    for (const ExtraLayout& e : puzzle.extras) hole(e.name, e.dx, e.dy, -1, e.underBase);
  }
}

void bookshelf(cairo_t* cr, const std::string& name, double w, double h) {
  const Color wood = {0.62, 0.42, 0.25, 1};
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  outlined(cr, wood, 4);
  cairo_rectangle(cr, 20, 20, w - 40, h - 40);
  setColor(cr, wood.shade(-0.35));
  cairo_fill(cr);
  // boards under the two rows of books (y up: rows at +65 and -95 from the centre)
  for (double rowCentre : {65.0, -95.0}) {
    const double boardTop = h / 2 - rowCentre + 48;
    cairo_rectangle(cr, 10, boardTop, w - 20, 14);
    outlined(cr, wood.shade(0.15), 2);
  }
  // The places of the books of every puzzle on this shelf, as dashed outlines on the boards.
  for (const PuzzleLayout& puzzle : puzzleLayouts()) {
    if (puzzle.base != name) continue;
    for (const PieceLayout& piece : puzzle.pieces) {
      const Asset* book = findAsset(piece.placed);
      if (!book) throw std::logic_error("book missing from the catalogue");
      const double bw = book->size.width, bh = book->size.height;
      roundedRect(cr, w / 2 + piece.dx - bw / 2, h / 2 - piece.dy - bh / 2, bw, bh, 6);
      const double dash[] = {7, 5};
      cairo_set_dash(cr, dash, 2, 0);
      setColor(cr, {1, 0.92, 0.75, 0.7});
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }
}

void book(cairo_t* cr, const std::string& name, double w, double h) {
  const Color c = hsv(static_cast<double>(hashName(name) % 360), 0.65, 0.85);
  roundedRect(cr, 3, 3, w - 6, h - 6, 6);
  outlined(cr, c, 3);
  cairo_rectangle(cr, 3, h * 0.18, w - 6, 8);
  cairo_rectangle(cr, 3, h * 0.78, w - 6, 8);
  setColor(cr, {1, 0.85, 0.3, 1});
  cairo_fill(cr);
  // a lighter strip down the spine, and a label of its own shape so that books tell apart
  roundedRect(cr, w * 0.16, h * 0.28, w * 0.12, h * 0.46, 3);
  setColor(cr, c.shade(0.3).withAlpha(0.9));
  cairo_fill(cr);
  emblemPath(cr, static_cast<int>(hashName(name) % 12), w / 2, h * 0.5, std::min(w, h) * 0.2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  outlined(cr, {1, 0.97, 0.88, 1}, 1.5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// --- wire puzzle -----------------------------------------------------------------------------

struct WireEndPlace {
  double x, y;
  int pair;  // 0..3: wires 11..14
};
constexpr WireEndPlace kEnds[9] = {{0, 0, 0},     {310, 631, 0}, {311, 532, 1},
                                   {311, 417, 2}, {311, 307, 3}, {716, 662, 1},
                                   {717, 549, 3}, {716, 435, 0}, {718, 311, 2}};
struct JoinedPlace {
  double x, y;
  int left, right;
};
constexpr JoinedPlace kJoined[4] = {
    {514, 567, 1, 7}, {513, 594, 2, 5}, {514, 384, 3, 8}, {514, 435, 4, 6}};
constexpr Color kPairColor[4] = {
    {0.54, 0.85, 0.196, 1}, {1, 0.38, 0.211, 1}, {0, 0.6, 0.94, 1}, {1, 0.22, 0.29, 1}};

void cable(cairo_t* cr, double x1, double y1, double x2, double y2, const Color& c, bool curve) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x1, y1);
    if (curve) {
      cairo_curve_to(cr, (x1 + x2) / 2, y1, (x1 + x2) / 2, y2, x2, y2);
    } else {
      cairo_line_to(cr, x2, y2);
    }
    setColor(cr, pass == 0 ? c.shade(-0.55) : c);
    cairo_set_line_width(cr, pass == 0 ? 16 : 10);
    cairo_stroke(cr);
  }
}

// A loose end: a terminal at the frame's edge and a plug pointing to the middle, in its pair's
// colour so the player can tell which ends belong together.
void wireEnd(cairo_t* cr, int end, double w, double h) {
  const bool left = end <= 4;
  const Color c = kPairColor[kEnds[end].pair];
  cairo_save(cr);
  if (!left) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  roundedRect(cr, 2, h / 2 - 18, 26, 36, 6);
  outlined(cr, {0.3, 0.3, 0.32, 1}, 2);
  cable(cr, 24, h / 2, 150, h / 2, c, false);
  roundedRect(cr, 146, h / 2 - 13, 30, 26, 6);
  outlined(cr, c.shade(-0.2), 2);
  cairo_rectangle(cr, 176, h / 2 - 9, 18, 5);
  cairo_rectangle(cr, 176, h / 2 + 4, 18, 5);
  outlined(cr, {0.85, 0.75, 0.3, 1}, 1);
  cairo_restore(cr);
}

// A joined wire runs from the terminal of its left end to the terminal of its right end; the
// picture is placed by the game at its centre, so the curve lands on the ends' terminals.
void joinedWire(cairo_t* cr, int wire, double w, double h) {
  const JoinedPlace& j = kJoined[wire - 11];
  const WireEndPlace& l = kEnds[j.left];
  const WireEndPlace& r = kEnds[j.right];
  auto localX = [&](double x) { return x - (j.x - w / 2); };
  auto localY = [&](double y) { return (j.y + h / 2) - y; };
  const Color c = kPairColor[l.pair];
  cable(cr, localX(l.x - 85), localY(l.y), localX(r.x + 85), localY(r.y), c, true);
  const double mx = (localX(l.x - 85) + localX(r.x + 85)) / 2;
  const double my = (localY(l.y) + localY(r.y)) / 2;
  cairo_arc(cr, mx, my, 14, 0, 2 * kPi);
  outlined(cr, {1, 0.95, 0.4, 1}, 2);
}

}  // namespace

void puzzle(cairo_t* cr, const Asset& asset) {
  const std::string& n = asset.name;
  const double w = asset.size.width, h = asset.size.height;
  switch (asset.family) {
    case Family::PopupFrame:
      frame(cr, n, w, h);
      return;
    case Family::PopupPanel:
      panel(cr, n, w, h);
      return;
    case Family::WireEnd:
      wireEnd(cr, std::stoi(n.substr(6)), w, h);
      return;
    case Family::JoinedWire:
      joinedWire(cr, std::stoi(n.substr(6)), w, h);
      return;
    default:
      break;
  }
  const PuzzlePart part = findPuzzlePart(n);
  if (!part.puzzle) throw std::logic_error(n + " is not part of any puzzle layout");
  const PuzzleLayout& layout = *part.puzzle;
  if (layout.style == PuzzleStyle::Bookshelf) {
    if (asset.family == Family::PuzzleBase) {
      bookshelf(cr, n, w, h);
    } else {
      book(cr, n, w, h);
    }
    return;
  }
  switch (asset.family) {
    case Family::PuzzleBase:
      base(cr, layout, w, h);
      break;
    case Family::PuzzleTrayPiece:
      trayCard(cr, layout, *part.piece, w, h);
      break;
    case Family::PuzzleExtra:
      // code 17's finished centre wears a gold rim; the other fixed tiles look like pieces
      piecePicture(cr, layout, part.extra->dx, part.extra->dy, 0, w, h, layout.code == 17);
      break;
    default:
      if (layout.style == PuzzleStyle::Shadows) {
        shadowPiece(cr, layout, *part.piece, w, h);
        break;
      }
      piecePicture(cr, layout, part.piece->dx, part.piece->dy, part.piece->rotation, w, h, false);
      break;
  }
}

}  // namespace assets::paint
