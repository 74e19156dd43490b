// The rooms' backgrounds: each room its own wallpaper, floor and palette, with the furniture the
// room's pictures rest on drawn under the places the game puts them; and the stage curtains of
// level 14.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"
#include "tools/assets/RoomPalette.h"
#include "tools/assets/RoomSupports.h"

namespace assets::paint {
namespace {

constexpr double kWidth = 1024, kHeight = 768;
constexpr double kSkirting = 18;
// How much of a door or a window the room's pictures and furniture may hide: a door half behind a
// shelf, or with a toy in front of its panels, reads as a mistake.
constexpr double kMostCoveredDoor = 0.1, kMostCoveredWindow = 0.3;

void wallpaper(cairo_t* cr, const RoomStyle& s) {
  const Color wall = hsv(s.wallHue, s.wallSaturation, 0.95);
  fillVerticalGradient(cr, 0, 0, kWidth, kRoomFloorTop, wall, wall.shade(-0.08));
  setColor(cr, hsv(s.wallHue, s.wallSaturation + 0.12, 0.82, 0.45));
  const double bottom = kRoomFloorTop;
  switch (s.paper) {
    case Wallpaper::Stripes:
      for (double x = 0; x < kWidth; x += 64) cairo_rectangle(cr, x, 0, 24, bottom);
      cairo_fill(cr);
      break;
    case Wallpaper::Dots:
      for (double y = 30; y < bottom; y += 56)
        for (double x = (static_cast<int>(y) / 56 % 2) * 28 + 14; x < kWidth; x += 56) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, 7, 0, 2 * kPi);
        }
      cairo_fill(cr);
      break;
    case Wallpaper::Diamonds:
      for (double y = 0; y < bottom; y += 60)
        for (double x = (static_cast<int>(y) / 60 % 2) * 40; x < kWidth + 40; x += 80) {
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x + 14, y + 20);
          cairo_line_to(cr, x, y + 40);
          cairo_line_to(cr, x - 14, y + 20);
          cairo_close_path(cr);
        }
      cairo_fill(cr);
      break;
    case Wallpaper::Checks:
      cairo_set_line_width(cr, 6);
      for (double x = 24; x < kWidth; x += 72) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, bottom);
      }
      for (double y = 24; y < bottom; y += 72) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kWidth, y);
      }
      cairo_stroke(cr);
      break;
    case Wallpaper::Waves:
      cairo_set_line_width(cr, 7);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (double y = 40; y < bottom; y += 64) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x < kWidth; x += 64)
          cairo_curve_to(cr, x + 21, y - 14, x + 43, y + 14, x + 64, y);
      }
      cairo_stroke(cr);
      break;
    case Wallpaper::Flowers:
      for (double y = 40; y < bottom; y += 80)
        for (double x = (static_cast<int>(y) / 80 % 2) * 45 + 30; x < kWidth; x += 90)
          for (int petal = 0; petal < 5; ++petal) {
            const double a = petal * 2 * kPi / 5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 9 * std::cos(a), y + 9 * std::sin(a), 7, 0, 2 * kPi);
          }
      cairo_fill(cr);
      setColor(cr, hsv(s.wallHue + 40, 0.45, 0.95, 0.8));
      for (double y = 40; y < bottom; y += 80)
        for (double x = (static_cast<int>(y) / 80 % 2) * 45 + 30; x < kWidth; x += 90) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, 4, 0, 2 * kPi);
        }
      cairo_fill(cr);
      break;
    case Wallpaper::Bricks:
      cairo_set_line_width(cr, 3);
      for (double y = 0; y < bottom; y += 40) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kWidth, y);
        for (double x = (static_cast<int>(y) / 40 % 2) * 50; x < kWidth; x += 100) {
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x, y + 40);
        }
      }
      cairo_stroke(cr);
      break;
  }
  // a cornice under the ceiling
  fillVerticalGradient(cr, 0, 0, kWidth, 14, wall.shade(0.5), wall.shade(0.2));
}

void flooring(cairo_t* cr, const RoomStyle& s, Random& rng) {
  const double y0 = kRoomFloorTop, h = kHeight - y0;
  const Color base = s.floor == Flooring::Planks   ? hsv(s.floorHue, 0.5, 0.75)
                     : s.floor == Flooring::Carpet ? hsv(s.floorHue, 0.35, 0.72)
                                                   : hsv(s.floorHue, 0.18, 0.88);
  fillVerticalGradient(cr, 0, y0, kWidth, h, base, base.shade(-0.18));
  const Color line = base.shade(-0.35).withAlpha(0.6);
  switch (s.floor) {
    case Flooring::Planks:
      setColor(cr, line);
      cairo_set_line_width(cr, 2);
      for (double y = y0 + 38, row = 0; y < kHeight + 38; y += 38, ++row) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kWidth, y);
        for (double x = rng.range(0, 160); x < kWidth; x += 230) {
          cairo_move_to(cr, x, y - 38);
          cairo_line_to(cr, x, y);
        }
      }
      cairo_stroke(cr);
      break;
    case Flooring::Tiles:
    case Flooring::Checkers: {
      // tiles in perspective: rows deepen towards the front
      double y = y0;
      for (int row = 0; y < kHeight; ++row) {
        const double rowH = 34 + row * 12;
        const double tileW = 96 + row * 16;
        for (int col = 0; col * tileW - tileW < kWidth; ++col) {
          const double x = col * tileW - (row % 2) * tileW / 2;
          cairo_rectangle(cr, x, y, tileW, rowH);
          const bool dark = s.floor == Flooring::Checkers && (row + col) % 2 == 0;
          setColor(cr, dark ? base.shade(-0.3) : base.withAlpha(0));
          cairo_fill_preserve(cr);
          setColor(cr, line);
          cairo_set_line_width(cr, 2);
          cairo_stroke(cr);
        }
        y += rowH;
      }
      break;
    }
    case Flooring::Carpet:
      setColor(cr, base.shade(0.25).withAlpha(0.5));
      for (double y = y0 + 20; y < kHeight; y += 30)
        for (double x = (static_cast<int>(y) / 30 % 2) * 30; x < kWidth; x += 60) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, 3, 0, 2 * kPi);
        }
      cairo_fill(cr);
      break;
  }
  // skirting board with its shadow on the floor
  setColor(cr, {0, 0, 0, 0.12});
  cairo_rectangle(cr, 0, y0, kWidth, 8);
  cairo_fill(cr);
  fillVerticalGradient(cr, 0, y0 - kSkirting, kWidth, kSkirting, {1, 1, 1, 1},
                       hsv(s.wallHue, 0.1, 0.86));
  setColor(cr, hsv(s.wallHue, 0.2, 0.55));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, y0 - kSkirting);
  cairo_line_to(cr, kWidth, y0 - kSkirting);
  cairo_stroke(cr);
}

struct Box {
  double x, y, w, h;
};

double overlap(const Box& a, const Box& b) {
  const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Of the candidate boxes, the one the room's pictures and furniture cover least (the first of
// equals), so a door or a window is not hidden behind what the room shows; none when even that
// one is covered over more than `maxCovered` of its area (a crowded wall is better bare than with
// a door that pictures stand in front of).
std::optional<Box> leastCovered(const std::vector<Box>& candidates, const std::vector<Box>& taken,
                                double maxCovered) {
  Box best = candidates.front();
  double bestCover = 1e18;
  for (const Box& c : candidates) {
    double cover = 0;
    for (const Box& t : taken) cover += overlap(c, t);
    if (cover < bestCover) {
      bestCover = cover;
      best = c;
    }
  }
  if (bestCover > maxCovered * best.w * best.h) return std::nullopt;
  return best;
}

// The room whose curtains are laid over it, and the boxes their drapes hang in.
constexpr int kCurtainedLevel = 14;
constexpr Box kCurtainDrapes[2] = {{0, 0, 200, 300}, {824, 0, 200, 300}};

void cloudPuff(cairo_t* cr, double x, double y, double s) {
  setColor(cr, {1, 1, 1, 0.9});
  cairo_arc(cr, x, y, 18 * s, 0, 2 * kPi);
  cairo_arc(cr, x + 22 * s, y - 9 * s, 22 * s, 0, 2 * kPi);
  cairo_arc(cr, x + 46 * s, y, 17 * s, 0, 2 * kPi);
  cairo_fill(cr);
}

void window(cairo_t* cr, const RoomStyle& s, const Box& b) {
  const Color frame = hsv(s.wallHue + 180, 0.12, 0.98);
  roundedRect(cr, b.x - 14, b.y - 14, b.w + 28, b.h + 28, 12);
  outlined(cr, frame);
  fillVerticalGradient(cr, b.x, b.y, b.w, b.h, {0.45, 0.72, 0.98, 1}, {0.78, 0.9, 1, 1});
  cloudPuff(cr, b.x + 30, b.y + 60, 0.9);
  cloudPuff(cr, b.x + b.w - 80, b.y + b.h - 50, 0.6);
  setColor(cr, frame.shade(-0.25));
  cairo_set_line_width(cr, 8);
  cairo_move_to(cr, b.x + b.w / 2, b.y);
  cairo_line_to(cr, b.x + b.w / 2, b.y + b.h);
  cairo_move_to(cr, b.x, b.y + b.h / 2);
  cairo_line_to(cr, b.x + b.w, b.y + b.h / 2);
  cairo_stroke(cr);
  // sill
  roundedRect(cr, b.x - 24, b.y + b.h + 10, b.w + 48, 14, 5);
  outlined(cr, frame.shade(-0.1));
}

void door(cairo_t* cr, const RoomStyle& s, const Box& b) {
  const Color wood = hsv(s.woodHue, 0.5, 0.6);
  roundedRect(cr, b.x - 10, b.y - 10, b.w + 20, b.h + 10, 10);
  outlined(cr, wood.shade(0.35));
  roundedRect(cr, b.x, b.y, b.w, b.h, 8);
  outlined(cr, wood);
  roundedRect(cr, b.x + 18, b.y + 22, b.w - 36, b.h * 0.36, 6);
  roundedRect(cr, b.x + 18, b.y + b.h * 0.5, b.w - 36, b.h * 0.42, 6);
  outlined(cr, wood.shade(-0.12), 2);
  cairo_arc(cr, b.x + b.w - 20, b.y + b.h * 0.48, 8, 0, 2 * kPi);
  outlined(cr, {0.95, 0.8, 0.3, 1}, 2);
}

// Furniture feet reach a little way into the floor, where things at the back of the room stand.
constexpr double kFeet = kRoomFloorTop + 22;

void cabinet(cairo_t* cr, const RoomSupport& s, const Color& wood) {
  const double w = s.right - s.left, h = kFeet - s.top;
  roundedRect(cr, s.left + 6, s.top + 10, w - 12, h - 10, 6);
  outlined(cr, wood);
  // doors in the darker tone, with knobs
  const int doors = std::max(1, static_cast<int>(w / 110));
  const double doorW = (w - 24) / doors;
  for (int d = 0; d < doors; ++d) {
    if (h - 34 < 12) break;
    roundedRect(cr, s.left + 12 + d * doorW + 3, s.top + 22, doorW - 6, h - 34, 5);
    outlined(cr, wood.shade(-0.12), 2);
    cairo_arc(cr, s.left + 12 + (d + 0.5) * doorW, s.top + 22 + (h - 34) / 2, 4, 0, 2 * kPi);
    outlined(cr, {0.95, 0.8, 0.3, 1}, 1.5);
  }
  roundedRect(cr, s.left, s.top, w, 14, 5);
  outlined(cr, wood.shade(0.15));
}

void table(cairo_t* cr, const RoomSupport& s, const Color& wood) {
  const double w = s.right - s.left;
  const double legW = 14;
  for (const double x : {s.left + 14, s.right - 14 - legW}) {
    roundedRect(cr, x, s.top + 10, legW, kFeet - s.top - 10, 4);
    outlined(cr, wood.shade(-0.15));
  }
  // a low shelf between the legs, when there is room for one
  if (kFeet - s.top > 110) {
    roundedRect(cr, s.left + 14, kFeet - 44, w - 28, 10, 4);
    outlined(cr, wood.shade(-0.05));
  }
  roundedRect(cr, s.left, s.top, w, 16, 6);
  outlined(cr, wood.shade(0.1));
  setColor(cr, wood.shade(-0.2));
  cairo_rectangle(cr, s.left + 6, s.top + 11, w - 12, 3);
  cairo_fill(cr);
}

void shelf(cairo_t* cr, const RoomSupport& s, const Color& wood) {
  const double w = s.right - s.left;
  // brackets, under the board near its ends (and one in the middle of a long shelf)
  std::vector<double> at = {s.left + std::min(30.0, w * 0.2), s.right - std::min(30.0, w * 0.2)};
  if (w > 320) at.push_back((s.left + s.right) / 2);
  for (const double x : at) {
    cairo_move_to(cr, x - 5, s.top + 12);
    cairo_line_to(cr, x + 5, s.top + 12);
    cairo_line_to(cr, x + 5, s.top + 40);
    cairo_line_to(cr, x - 5, s.top + 30);
    cairo_close_path(cr);
    outlined(cr, wood.shade(-0.25), 2);
  }
  roundedRect(cr, s.left, s.top, w, 13, 5);
  outlined(cr, wood.shade(0.1));
  setColor(cr, {0, 0, 0, 0.1});
  cairo_rectangle(cr, s.left + 4, s.top + 16, w - 8, 6);
  cairo_fill(cr);
}

void furnitureUnder(cairo_t* cr, const std::vector<RoomSupport>& supports, const RoomStyle& s) {
  const Color wood = roomPalette(s.level).wood;
  for (const RoomSupport& support : supports) {
    switch (support.kind) {
      case SupportKind::Floor:
        // No shadow is painted on the floor: most pictures stand at other columns of the
        // background on a 4:3 screen than on a wide one, so each screen would show the other's
        // shadows with nothing above them, like stains on a clean floor.
        break;
      case SupportKind::Cabinet:
        cabinet(cr, support, wood);
        break;
      case SupportKind::Table:
        table(cr, support, wood);
        break;
      case SupportKind::Shelf:
        shelf(cr, support, wood);
        break;
    }
  }
}

}  // namespace

void roomBackground(cairo_t* cr, int level, bool stained, bool sparkling) {
  const RoomStyle& style = roomStyle(level);
  Random rng(static_cast<std::uint64_t>(level) * 7919u + 17u);
  const std::vector<RoomRest> rests = roomRests(level);
  const std::vector<RoomSupport> supports = roomSupports(rests);

  // What the room shows, so the door and the window go where it leaves the wall free.
  std::vector<Box> taken;
  for (const RoomRest& r : rests)
    taken.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
  for (const RoomSupport& s : supports)
    if (s.kind != SupportKind::Floor)
      taken.push_back({s.left, s.top, s.right - s.left, kFeet - s.top});

  if (level == kCurtainedLevel) {
    taken.push_back(kCurtainDrapes[0]);
    taken.push_back(kCurtainDrapes[1]);
  }

  wallpaper(cr, style);
  std::vector<Box> windows, doors;
  for (double x = 110; x <= 700; x += 70) windows.push_back({x, 96, 200, 176});
  // doors far enough in that a wide screen's stretch keeps them whole
  for (const double x : {190.0, 700.0, 330.0, 560.0, 60.0, 830.0})
    doors.push_back({x, 250, 134, 272});
  const std::optional<Box> doorBox = leastCovered(doors, taken, kMostCoveredDoor);
  if (doorBox) taken.push_back(*doorBox);
  if (const std::optional<Box> windowBox = leastCovered(windows, taken, kMostCoveredWindow))
    window(cr, style, *windowBox);
  if (doorBox) door(cr, style, *doorBox);
  flooring(cr, style, rng);
  furnitureUnder(cr, supports, style);

  if (stained) {
    for (int i = 0; i < 5; ++i) {
      blobPath(cr, rng, rng.range(150, 880), rng.range(300, 500), rng.range(40, 70),
               rng.range(25, 45), 0.4);
      setColor(cr, hsv(35, 0.6, 0.35, 0.55));
      cairo_fill(cr);
    }
  }
  if (sparkling) sparkles(cr, rng, kWidth, kHeight, 10);
  // Room 1's cobwebs hang where the game's rules put them, either side of the middle; its name
  // goes in the gap they leave (on a wide screen too, where the right-hand one moves outwards).
  const double nameX = level == 1 ? 557 : 512;
  centredText(cr, "Room " + std::to_string(level), nameX, 40, 30,
              hsv(style.wallHue, 0.6, 0.4, 0.85), {1, 1, 1, 0.8}, 2);
}

// Level 14's stage curtains: a pelmet along the top and two drapes gathered into the top corners.
// A wide screen stretches the picture's outermost columns over its margins, so only the pelmet
// reaches those columns: the margins show the room under a continued pelmet, never a band of
// cloth with the room's dirt lying on it.
void roomCurtains(cairo_t* cr, int level) {
  const Color red = {0.72, 0.12, 0.18, 1};
  constexpr double kPelmet = 58;
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) {
      cairo_translate(cr, kWidth, 0);
      cairo_scale(cr, -1, 1);
    }
    // the drape: from the pelmet's edge it hangs in a curve to its tie, then sweeps back up
    cairo_move_to(cr, 0, kPelmet - 2);
    cairo_curve_to(cr, 10, 150, 20, 230, 44, 268);
    cairo_curve_to(cr, 70, 220, 120, 120, 190, kPelmet - 2);
    cairo_close_path(cr);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 0, 190, 0);
    cairo_pattern_add_color_stop_rgb(cloth, 0, red.r * 0.75, red.g * 0.75, red.b * 0.75);
    cairo_pattern_add_color_stop_rgb(cloth, 1, red.r, red.g, red.b);
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    setColor(cr, red.shade(-0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // folds, in the darker tone
    setColor(cr, red.shade(-0.35));
    cairo_set_line_width(cr, 3);
    for (const double x : {60.0, 100.0, 140.0}) {
      cairo_move_to(cr, x, kPelmet);
      cairo_curve_to(cr, x - 10, 120, 60, 190, 46, 250);
    }
    cairo_stroke(cr);
    // the gold tie and its tassel
    roundedRect(cr, 26, 244, 40, 14, 6);
    outlined(cr, {0.95, 0.75, 0.2, 1}, 2);
    cairo_move_to(cr, 40, 258);
    cairo_line_to(cr, 52, 258);
    cairo_line_to(cr, 58, 292);
    cairo_line_to(cr, 34, 292);
    cairo_close_path(cr);
    outlined(cr, {0.95, 0.75, 0.2, 1}, 2);
    cairo_restore(cr);
  }
  // the pelmet, scalloped along its hem, with a gold trim
  fillVerticalGradient(cr, 0, 0, kWidth, kPelmet, red.shade(-0.05), red.shade(-0.3));
  setColor(cr, red.shade(-0.3));
  for (double x = 0; x < kWidth; x += 40) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 20, kPelmet, 20, 0, kPi);
  }
  cairo_fill(cr);
  setColor(cr, {0.95, 0.75, 0.2, 1});
  cairo_rectangle(cr, 0, kPelmet - 10, kWidth, 7);
  cairo_fill(cr);
  // the pelmet hangs where the background writes the room's name, so it carries the name
  centredText(cr, "Room " + std::to_string(level), 512, 40, 30, {0.98, 0.85, 0.4, 1},
              red.shade(-0.6), 2);
}

}  // namespace assets::paint
