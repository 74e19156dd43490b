// Room pictures: furniture and objects, their dirty and cleaned looks, the trash and tray items
// of the drag levels.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "game/room/RoomLayouts.h"
#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"
#include "tools/assets/RoomPalette.h"

namespace assets::paint {
namespace {

// A cleaned look shows the same object as the picture it replaces, so both share one seed.
std::string objectKey(const std::string& name) {
  // The key is one look of an object and the value is the name that stands for the object itself.
  // The lookup is done once and not followed further, so a value must not also appear as a key.
  // Several looks may share one value, as the three level 11 pictures do.
  static const std::map<std::string, std::string> partner = {
      {"1BgItem8.png", "1BgItem5.png"},    {"2BgItem2.png", "2BgItem6.png"},
      {"7BgItem3.png", "7BgItem31.png"},   {"7BgItem4.png", "7BgItem41.png"},
      {"8BgItem2.png", "8BgItem21.png"},   {"9BgItem2.png", "9BgItem21.png"},
      {"10BgItem2.png", "10BgItem21.png"}, {"11BgItem9.png", "11BgItem1.png"},
      {"11BgItem10.png", "11BgItem1.png"}, {"11BgItem11.png", "11BgItem1.png"},
      {"12BgItem2.png", "12BgItem21.png"}, {"16BgItem2.png", "16BgItem21.png"},
      {"16BgItem71.png", "16BgItem7.png"}, {"16BgItem81.png", "16BgItem8.png"},
      {"18BgItem4.png", "18BgItem41.png"}, {"18BgItem6.png", "18BgItem61.png"},
      {"21BgItem6.png", "21BgItem61.png"}, {"22BgItem1.png", "22BgItem11.png"},
      {"22BgItem2.png", "22BgItem21.png"}, {"24BgItem5.png", "24BgItem51.png"},
  };
  // A name that isn't listed stands for itself. So "16BgItem81.png" gives "16BgItem8.png", and
  // "16BgItem8.png" gives itself, which brings both looks to the same seed.
  auto it = partner.find(name);
  return it == partner.end() ? name : it->second;
}

enum class Furniture {
  Cabinet,
  Frame,
  Lamp,
  Plant,
  Box,
  Chair,
  Table,
  Shelf,
  Clock,
  Vase,
  Tv,
  Sofa,
  Mirror,
  Toilet,
  Bath,
  Sink,
  Dishes
};

// Pictures whose room gives them a part of their own (level 27's kitchen counters, level 28's
// bathroom mirror, the toilets, the bath and the kitchen sink whose close-ups the player cleans;
// level 3's sink holds a pile of dirty dishes, which goes once the sink is clean) are drawn as
// that object, whatever their size and place would suggest.
const Furniture* namedFurniture(const std::string& name) {
  static const std::map<std::string, Furniture> named = {
      {"27BgItem22.png", Furniture::Cabinet}, {"28BgItem0.png", Furniture::Mirror},
      {"4BgItem1.png", Furniture::Toilet},    {"13BgItem1.png", Furniture::Toilet},
      {"13BgItem3.png", Furniture::Bath},     {"3BgItem1.png", Furniture::Sink},
      {"3BgItem2.png", Furniture::Dishes},
  };
  auto it = named.find(name);
  return it == named.end() ? nullptr : &it->second;
}

// Where the game shows a room picture: hung on the wall, or standing on the floor. The pack reads
// the game's own room layouts, so that a picture hung high is drawn as something that hangs
// (a frame, a clock, a screen) and one at the floor as something that stands. A picture shown in
// several places, some high and some low, is drawn as something at home on a shelf and on the
// floor alike (a plant, a vase, a box), never a chair on a high shelf.
enum class Mount { Anywhere, Wall, Floor, WallAndFloor };

// The drag levels' scenery pictures (90 x 80 at most), and how large their pieces are drawn.
constexpr double kRowSceneryArea = 90 * 80, kRowSceneryScale = 0.82;

// Design y above which a picture's centre is on the wall (the floor ends at 228).
constexpr double kWallLine = 400;

Mount mountOf(const std::string& name, double height) {
  const RoomLayout layout = roomLayout(leadingNumber(name), 0.0f, 1024.0f);
  bool onWall = false, onFloor = false;
  for (const ItemPlacement& p : layout.placements) {
    if (p.picture != name) continue;
    engine::Vec2 at = p.at;
    // A tilted task is judged where it stands once it has been set straight.
    for (std::size_t i = 0; i < layout.taskItems.size(); ++i)
      if (layout.taskItems[i] == p.item && p.rotation != 0.0f) at = layout.taskTargets[i];
    const double centreY = at.y + (0.5 - p.anchor.y) * height * p.scale;
    if (centreY < 0 || centreY > 768) continue;  // kept off screen
    (centreY >= kWallLine ? onWall : onFloor) = true;
  }
  if (onWall && onFloor) return Mount::WallAndFloor;
  return onWall ? Mount::Wall : onFloor ? Mount::Floor : Mount::Anywhere;
}

Furniture pickFurniture(Random& rng, double w, double h, Mount mount) {
  if (mount == Mount::WallAndFloor) {
    const Furniture either[] = {Furniture::Plant, Furniture::Vase, Furniture::Box};
    return either[rng.below(3)];
  }
  if (mount == Mount::Wall) {
    if (w > 1.45 * h) {
      const Furniture wide[] = {Furniture::Shelf, Furniture::Tv, Furniture::Frame};
      return wide[rng.below(3)];
    }
    const Furniture hung[] = {Furniture::Frame, Furniture::Clock, Furniture::Tv, Furniture::Frame};
    return hung[rng.below(4)];
  }
  if (mount == Mount::Floor) {
    if (h > 1.4 * w) {
      const Furniture tall[] = {Furniture::Lamp, Furniture::Plant, Furniture::Vase};
      return tall[rng.below(3)];
    }
    if (w > 1.45 * h) {
      const Furniture wide[] = {Furniture::Sofa, Furniture::Table, Furniture::Cabinet};
      return wide[rng.below(3)];
    }
    const Furniture standing[] = {Furniture::Cabinet, Furniture::Box,   Furniture::Chair,
                                  Furniture::Plant,   Furniture::Table, Furniture::Vase};
    return standing[rng.below(6)];
  }
  if (h > 1.4 * w) {
    const Furniture tall[] = {Furniture::Lamp, Furniture::Plant, Furniture::Vase};
    return tall[rng.below(3)];
  }
  if (w > 1.45 * h) {
    const Furniture wide[] = {Furniture::Sofa, Furniture::Table, Furniture::Shelf, Furniture::Tv};
    return wide[rng.below(4)];
  }
  const Furniture any[] = {Furniture::Cabinet, Furniture::Frame, Furniture::Box,
                           Furniture::Chair,   Furniture::Clock, Furniture::Tv,
                           Furniture::Plant,   Furniture::Table};
  return any[rng.below(8)];
}

// The outline every room picture is drawn with: the part's own colour, darkened.
void outlineFill(cairo_t* cr, const Color& fill) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, fill.shade(-0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A part in two tones: its base colour, and the darker tone over its lower part, as the light
// comes from above; then the outline around the whole part.
void toned(cairo_t* cr, const Color& base, double shadowFrom = 0.62) {
  cairo_path_t* path = cairo_copy_path(cr);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  setColor(cr, base);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, x0, y0 + (y1 - y0) * shadowFrom, x1 - x0, y1 - y0);
  setColor(cr, base.shade(-0.18));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  setColor(cr, base.shade(-0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A shape narrowing (or widening) downwards about x `middle`: a pot, a pedestal.
void taperPath(cairo_t* cr, double middle, double top, double topHalf, double bottom,
               double bottomHalf) {
  cairo_move_to(cr, middle - topHalf, top);
  cairo_line_to(cr, middle + topHalf, top);
  cairo_line_to(cr, middle + bottomHalf, bottom);
  cairo_line_to(cr, middle - bottomHalf, bottom);
  cairo_close_path(cr);
}

// A bowl seen from the side: a flat rim from left to right at `top`, rounding down to `bottom`.
void bowlPath(cairo_t* cr, double left, double right, double top, double bottom) {
  const double middle = (left + right) / 2, half = (right - left) / 2;
  const double shoulder = top + (bottom - top) * 0.72;
  cairo_move_to(cr, left, top);
  cairo_line_to(cr, right, top);
  cairo_curve_to(cr, right, shoulder, middle + half * 0.55, bottom, middle, bottom);
  cairo_curve_to(cr, middle - half * 0.55, bottom, left, shoulder, left, top);
  cairo_close_path(cr);
}

struct Point {
  double x, y;
};

// A tap: a round metal tube with the dark outline, rising from `foot` to `top`, reaching out
// sideways by `reach` and turning down by `drop` at its spout.
void tap(cairo_t* cr, const Color& metal, Point foot, double top, double reach, double drop,
         double width) {
  cairo_move_to(cr, foot.x, foot.y);
  cairo_line_to(cr, foot.x, top);
  cairo_line_to(cr, foot.x + reach, top);
  if (drop > 0) cairo_line_to(cr, foot.x + reach, top + drop);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, metal.shade(-0.55));
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  setColor(cr, metal);
  cairo_set_line_width(cr, width * 0.6);
  cairo_stroke(cr);
}

void furniture(cairo_t* cr, Random& rng, const RoomPalette& palette, Furniture kind, double w,
               double h) {
  const Color main = palette.accents[rng.below(3)];
  const Color& wood = palette.wood;
  const double m = 6;
  const double x0 = m, y0 = m, iw = w - 2 * m, ih = h - 2 * m;
  switch (kind) {
    case Furniture::Cabinet:
      roundedRect(cr, x0, y0, iw, ih * 0.92, 8);
      toned(cr, wood);
      roundedRect(cr, x0 + iw * 0.08, y0 + ih * 0.08, iw * 0.38, ih * 0.76, 5);
      roundedRect(cr, x0 + iw * 0.54, y0 + ih * 0.08, iw * 0.38, ih * 0.76, 5);
      toned(cr, main);
      for (const double knob : {0.4, 0.6}) {
        cairo_arc(cr, x0 + iw * knob, y0 + ih * 0.46, std::max(2.5, iw * 0.03), 0, 2 * kPi);
        outlineFill(cr, palette.metal);
      }
      break;
    case Furniture::Frame: {
      roundedRect(cr, x0, y0, iw, ih, 4);
      toned(cr, wood.shade(0.1));
      // a landscape: sky, and hills in the room's accent in two tones
      const double px = x0 + iw * 0.12, py = y0 + ih * 0.12, pw = iw * 0.76, ph = ih * 0.76;
      cairo_rectangle(cr, px, py, pw, ph);
      outlineFill(cr, palette.glass);
      cairo_save(cr);
      cairo_rectangle(cr, px, py, pw, ph);
      cairo_clip(cr);
      cairo_arc(cr, px + pw * 0.78, py + ph * 0.28, ph * 0.13, 0, 2 * kPi);
      setColor(cr, palette.metal.shade(0.3));
      cairo_fill(cr);
      cairo_move_to(cr, px, py + ph);
      cairo_curve_to(cr, px + pw * 0.15, py + ph * 0.45, px + pw * 0.45, py + ph * 0.45,
                     px + pw * 0.6, py + ph);
      cairo_close_path(cr);
      setColor(cr, main.shade(-0.2));
      cairo_fill(cr);
      cairo_move_to(cr, px + pw * 0.3, py + ph);
      cairo_curve_to(cr, px + pw * 0.5, py + ph * 0.55, px + pw * 0.85, py + ph * 0.5, px + pw,
                     py + ph * 0.7);
      cairo_line_to(cr, px + pw, py + ph);
      cairo_close_path(cr);
      setColor(cr, main);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case Furniture::Lamp:
      cairo_rectangle(cr, x0 + iw * 0.45, y0 + ih * 0.3, iw * 0.1, ih * 0.62);
      toned(cr, palette.metal);
      roundedRect(cr, x0 + iw * 0.2, y0 + ih * 0.9, iw * 0.6, ih * 0.1, 4);
      toned(cr, wood);
      cairo_move_to(cr, x0 + iw * 0.15, y0 + ih * 0.3);
      cairo_line_to(cr, x0 + iw * 0.3, y0);
      cairo_line_to(cr, x0 + iw * 0.7, y0);
      cairo_line_to(cr, x0 + iw * 0.85, y0 + ih * 0.3);
      cairo_close_path(cr);
      toned(cr, main, 0.7);
      break;
    case Furniture::Plant:
      for (int i = 0; i < 6; ++i) {
        blobPath(cr, rng, x0 + iw * rng.range(0.25, 0.75), y0 + ih * rng.range(0.1, 0.5), iw * 0.22,
                 ih * 0.14, 0.3);
        outlineFill(cr, i % 2 == 0 ? palette.leaf : palette.leaf.shade(-0.18));
      }
      taperPath(cr, x0 + iw * 0.5, y0 + ih * 0.6, iw * 0.3, y0 + ih, iw * 0.2);
      toned(cr, main, 0.55);
      break;
    case Furniture::Box:
      roundedRect(cr, x0, y0 + ih * 0.2, iw, ih * 0.8, 6);
      toned(cr, wood.shade(0.3));
      cairo_rectangle(cr, x0 - 2, y0 + ih * 0.1, iw + 4, ih * 0.2);
      toned(cr, wood.shade(0.2));
      cairo_rectangle(cr, x0 + iw * 0.45, y0 + ih * 0.1, iw * 0.1, ih * 0.9);
      setColor(cr, main);
      cairo_fill(cr);
      break;
    case Furniture::Chair:
      roundedRect(cr, x0 + iw * 0.15, y0, iw * 0.7, ih * 0.5, 10);
      toned(cr, main);
      cairo_rectangle(cr, x0 + iw * 0.1, y0 + ih * 0.62, iw * 0.1, ih * 0.38);
      cairo_rectangle(cr, x0 + iw * 0.8, y0 + ih * 0.62, iw * 0.1, ih * 0.38);
      toned(cr, wood);
      roundedRect(cr, x0 + iw * 0.05, y0 + ih * 0.45, iw * 0.9, ih * 0.18, 6);
      toned(cr, main.shade(-0.12));
      break;
    case Furniture::Table:
      cairo_rectangle(cr, x0 + iw * 0.08, y0 + ih * 0.4, iw * 0.08, ih * 0.6);
      cairo_rectangle(cr, x0 + iw * 0.84, y0 + ih * 0.4, iw * 0.08, ih * 0.6);
      toned(cr, wood.shade(-0.1));
      roundedRect(cr, x0, y0 + ih * 0.25, iw, ih * 0.16, 5);
      toned(cr, wood);
      // a bowl standing on the table
      bowlPath(cr, x0 + iw * 0.36, x0 + iw * 0.64, y0 + ih * 0.06, y0 + ih * 0.25);
      toned(cr, main, 0.5);
      break;
    case Furniture::Shelf: {
      roundedRect(cr, x0, y0, iw, ih, 5);
      toned(cr, wood, 0.9);
      int book = 0;
      for (int row = 0; row < 2; ++row) {
        const double ry = y0 + ih * (0.1 + row * 0.45);
        for (double bx = x0 + iw * 0.06; bx < x0 + iw * 0.9; bx += iw * 0.09) {
          cairo_rectangle(cr, bx, ry, iw * 0.07, ih * 0.35);
          toned(cr, palette.accents[static_cast<std::size_t>(book++ + row) % 3], 0.8);
        }
      }
      break;
    }
    case Furniture::Clock: {
      const double r = std::min(iw, ih) * 0.48;
      cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
      toned(cr, main);
      cairo_arc(cr, w / 2, h / 2, r * 0.79, 0, 2 * kPi);
      outlineFill(cr, palette.paper);
      setColor(cr, palette.dark);
      for (int hour = 0; hour < 12; hour += 3) {
        const double a = hour * kPi / 6;
        cairo_arc(cr, w / 2 + r * 0.62 * std::sin(a), h / 2 - r * 0.62 * std::cos(a), r * 0.06, 0,
                  2 * kPi);
        cairo_fill(cr);
      }
      cairo_set_line_width(cr, 4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, w / 2, h / 2);
      cairo_line_to(cr, w / 2, h / 2 - r * 0.6);
      cairo_move_to(cr, w / 2, h / 2);
      cairo_line_to(cr, w / 2 + r * 0.4, h / 2);
      cairo_stroke(cr);
      break;
    }
    case Furniture::Vase: {
      cairo_set_line_width(cr, 3);
      setColor(cr, palette.leaf.shade(-0.3));
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x0 + iw * 0.5, y0 + ih * 0.4);
        cairo_line_to(cr, x0 + iw * (0.3 + 0.2 * i), y0 + ih * 0.15);
      }
      cairo_stroke(cr);
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x0 + iw * (0.3 + 0.2 * i), y0 + ih * 0.15, iw * 0.14, 0, 2 * kPi);
        outlineFill(cr, palette.accents[static_cast<std::size_t>(i)].shade(0.15));
      }
      cairo_move_to(cr, x0 + iw * 0.35, y0 + ih * 0.35);
      cairo_curve_to(cr, x0 - iw * 0.05, y0 + ih * 0.6, x0 + iw * 0.1, y0 + ih, x0 + iw * 0.3,
                     y0 + ih);
      cairo_line_to(cr, x0 + iw * 0.7, y0 + ih);
      cairo_curve_to(cr, x0 + iw * 0.9, y0 + ih, x0 + iw * 1.05, y0 + ih * 0.6, x0 + iw * 0.65,
                     y0 + ih * 0.35);
      cairo_close_path(cr);
      toned(cr, main);
      break;
    }
    case Furniture::Tv:
      cairo_rectangle(cr, x0 + iw * 0.4, y0 + ih * 0.8, iw * 0.2, ih * 0.2);
      toned(cr, palette.dark.shade(0.15));
      roundedRect(cr, x0, y0, iw, ih * 0.8, 8);
      toned(cr, palette.dark, 0.85);
      // the screen shows a picture in the room's colours
      roundedRect(cr, x0 + iw * 0.07, y0 + ih * 0.08, iw * 0.86, ih * 0.62, 4);
      setColor(cr, main.shade(0.35));
      cairo_fill(cr);
      cairo_move_to(cr, x0 + iw * 0.07, y0 + ih * 0.5);
      cairo_curve_to(cr, x0 + iw * 0.35, y0 + ih * 0.32, x0 + iw * 0.6, y0 + ih * 0.6,
                     x0 + iw * 0.93, y0 + ih * 0.42);
      cairo_line_to(cr, x0 + iw * 0.93, y0 + ih * 0.66);
      cairo_line_to(cr, x0 + iw * 0.07, y0 + ih * 0.66);
      cairo_close_path(cr);
      setColor(cr, main.shade(-0.1));
      cairo_fill(cr);
      roundedRect(cr, x0 + iw * 0.07, y0 + ih * 0.08, iw * 0.86, ih * 0.62, 4);
      setColor(cr, palette.dark.shade(-0.55));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    case Furniture::Sofa:
      cairo_rectangle(cr, x0 + iw * 0.06, y0 + ih * 0.8, iw * 0.06, ih * 0.2);
      cairo_rectangle(cr, x0 + iw * 0.88, y0 + ih * 0.8, iw * 0.06, ih * 0.2);
      toned(cr, wood);
      roundedRect(cr, x0, y0 + ih * 0.2, iw, ih * 0.6, 14);
      toned(cr, main, 0.7);
      roundedRect(cr, x0 + iw * 0.12, y0 + ih * 0.45, iw * 0.76, ih * 0.3, 8);
      toned(cr, main.shade(0.2));
      break;
    case Furniture::Mirror:
      roundedRect(cr, x0, y0, iw, ih, 16);
      toned(cr, wood.shade(0.15), 0.85);
      roundedRect(cr, x0 + iw * 0.08, y0 + ih * 0.1, iw * 0.84, ih * 0.8, 8);
      toned(cr, palette.glass, 0.7);
      // two bright strokes across the glass, as a mirror catches the light
      setColor(cr, {1, 1, 1, 0.8});
      cairo_set_line_width(cr, 7);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (const double along : {0.0, 0.12}) {
        cairo_move_to(cr, x0 + iw * (0.22 + along), y0 + ih * (0.62 + along * 0.7));
        cairo_line_to(cr, x0 + iw * (0.42 + along * 0.7), y0 + ih * (0.26 + along * 1.3));
      }
      cairo_stroke(cr);
      break;
    case Furniture::Toilet: {
      const Color porcelain = palette.paper;
      // the cistern, its lid and its button
      roundedRect(cr, x0 + iw * 0.12, y0 + ih * 0.04, iw * 0.76, ih * 0.34, 10);
      toned(cr, porcelain, 0.7);
      roundedRect(cr, x0 + iw * 0.06, y0, iw * 0.88, ih * 0.08, 6);
      toned(cr, porcelain);
      roundedRect(cr, x0 + iw * 0.42, y0 + ih * 0.1, iw * 0.16, ih * 0.06, 4);
      outlineFill(cr, palette.metal);
      // the pedestal standing on the floor, then the bowl and its seat in the room's colour
      taperPath(cr, x0 + iw * 0.5, y0 + ih * 0.6, iw * 0.22, y0 + ih, iw * 0.16);
      toned(cr, porcelain, 0.5);
      bowlPath(cr, x0 + iw * 0.04, x0 + iw * 0.96, y0 + ih * 0.46, y0 + ih * 0.74);
      toned(cr, porcelain, 0.6);
      roundedRect(cr, x0, y0 + ih * 0.38, iw, ih * 0.1, 8);
      toned(cr, main);
      break;
    }
    case Furniture::Bath: {
      // claw feet under a deep tub, its rim, and a tap at one end
      for (const double fx : {0.16, 0.8}) {
        roundedRect(cr, x0 + iw * fx, y0 + ih * 0.84, iw * 0.06, ih * 0.16, 4);
        toned(cr, palette.metal);
      }
      cairo_move_to(cr, x0 + iw * 0.03, y0 + ih * 0.34);
      cairo_line_to(cr, x0 + iw * 0.97, y0 + ih * 0.34);
      cairo_curve_to(cr, x0 + iw * 0.97, y0 + ih * 0.78, x0 + iw * 0.85, y0 + ih * 0.9,
                     x0 + iw * 0.7, y0 + ih * 0.9);
      cairo_line_to(cr, x0 + iw * 0.3, y0 + ih * 0.9);
      cairo_curve_to(cr, x0 + iw * 0.15, y0 + ih * 0.9, x0 + iw * 0.03, y0 + ih * 0.78,
                     x0 + iw * 0.03, y0 + ih * 0.34);
      cairo_close_path(cr);
      toned(cr, main, 0.7);
      // foam heaped above the rim
      for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, x0 + iw * (0.22 + 0.14 * i), y0 + ih * (0.3 - 0.04 * (i % 2)), ih * 0.1, 0,
                  2 * kPi);
        outlineFill(cr, palette.glass.shade(0.5));
      }
      roundedRect(cr, x0, y0 + ih * 0.3, iw, ih * 0.1, 6);
      toned(cr, palette.paper);
      tap(cr, palette.metal, {x0 + iw * 0.08, y0 + ih * 0.3}, y0 + ih * 0.08, iw * 0.08, 0,
          std::max(6.0, iw * 0.03));
      break;
    }
    case Furniture::Sink: {
      // a cabinet with two doors, the worktop, the basin let into it and the tap
      roundedRect(cr, x0 + iw * 0.03, y0 + ih * 0.42, iw * 0.94, ih * 0.58, 6);
      toned(cr, wood);
      for (const double dx : {0.08, 0.52}) {
        roundedRect(cr, x0 + iw * dx, y0 + ih * 0.52, iw * 0.4, ih * 0.42, 5);
        toned(cr, main);
        cairo_arc(cr, x0 + iw * (dx + (dx < 0.5 ? 0.34 : 0.06)), y0 + ih * 0.72, 4, 0, 2 * kPi);
        outlineFill(cr, palette.metal);
      }
      roundedRect(cr, x0, y0 + ih * 0.34, iw, ih * 0.1, 5);
      toned(cr, palette.paper.shade(-0.08));
      roundedRect(cr, x0 + iw * 0.2, y0 + ih * 0.3, iw * 0.6, ih * 0.08, 8);
      toned(cr, palette.glass.shade(-0.2));
      tap(cr, palette.metal, {x0 + iw * 0.5, y0 + ih * 0.32}, y0 + ih * 0.06, iw * 0.12, ih * 0.08,
          std::max(7.0, iw * 0.04));
      break;
    }
    case Furniture::Dishes: {
      // Laid over the sink's basin at 0.6 of its size: the pile rests on the worktop, which
      // crosses this picture at two thirds of its height; below that it is clear.
      const double base = h * 0.66;
      cairo_move_to(cr, w * 0.52, base);
      cairo_line_to(cr, w * 0.56, base - h * 0.3);
      cairo_line_to(cr, w * 0.86, base - h * 0.3);
      cairo_line_to(cr, w * 0.82, base);
      cairo_close_path(cr);
      toned(cr, palette.dark.shade(0.35));
      roundedRect(cr, w * 0.5, base - h * 0.34, w * 0.4, h * 0.06, 4);
      toned(cr, palette.dark.shade(0.2));
      for (int plate = 0; plate < 4; ++plate) {
        roundedRect(cr, w * (0.14 + 0.015 * (plate % 2)), base - h * (0.08 + 0.07 * plate),
                    w * 0.36, h * 0.07, h * 0.035);
        toned(cr, plate % 2 == 0 ? palette.paper : main.shade(0.3));
      }
      cairo_arc(cr, w * 0.44, base - h * 0.42, h * 0.06, 0, 2 * kPi);
      outlineFill(cr, main);
      break;
    }
  }
}

void flies(cairo_t* cr, Random& rng, double w, double h, int count) {
  for (int i = 0; i < count; ++i) {
    // The range keeps flies off the sides and in the upper half of the picture. x is drawn before
    // y, and swapping them would move the flies.
    const double x = rng.range(0.1, 0.9) * w, y = rng.range(0.05, 0.5) * h;
    setColor(cr, {1, 1, 1, 0.7});
    // Both wings form one path. The line cairo adds between the two arcs runs inside the wings, so
    // it doesn't show in the fill. The body is painted afterwards to lie on top.
    cairo_arc(cr, x - 4, y - 4, 4, 0, 2 * kPi);
    cairo_arc(cr, x + 4, y - 4, 4, 0, 2 * kPi);
    cairo_fill(cr);
    setColor(cr, {0.05, 0.05, 0.05, 1});
    cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// Small objects the player sorts onto their silhouettes in levels 26-28, in their room's colours.
void trayItem(cairo_t* cr, const std::string& name, double w, double h) {
  const int number = std::stoi(name.substr(name.find("Item") + 4));
  const RoomPalette palette = roomPalette(leadingNumber(name));
  const Color c = palette.accents[static_cast<std::size_t>(number + number / 6) % 3];
  const double r = std::min(w, h) * 0.42;
  const double cx = w / 2, cy = h / 2;
  switch (number % 6) {
    case 0:  // ball
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      toned(cr, c);
      setColor(cr, {1, 1, 1, 0.9});
      cairo_set_line_width(cr, r * 0.15);
      cairo_arc(cr, cx, cy, r * 0.6, -0.6, 1.2);
      cairo_stroke(cr);
      break;
    case 1:  // cup
      cairo_set_line_width(cr, r * 0.2);
      setColor(cr, c.shade(-0.4));
      cairo_arc(cr, cx + r * 0.55, cy, r * 0.35, -kPi / 2, kPi / 2);
      cairo_stroke(cr);
      roundedRect(cr, cx - r * 0.8, cy - r * 0.7, r * 1.3, r * 1.5, r * 0.2);
      toned(cr, c);
      break;
    case 2:  // book
      roundedRect(cr, cx - r * 0.75, cy - r, r * 1.5, r * 2, r * 0.1);
      toned(cr, c, 0.8);
      cairo_rectangle(cr, cx - r * 0.75, cy - r, r * 0.25, r * 2);
      setColor(cr, c.shade(-0.3));
      cairo_fill(cr);
      break;
    case 3:  // star toy
      starPath(cr, cx, cy, r, r * 0.45, 5);
      toned(cr, c, 0.55);
      break;
    case 4:  // block with a letter
      roundedRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.2);
      toned(cr, c, 0.7);
      centredText(cr, std::string(1, static_cast<char>('A' + number % 26)), cx, cy, r * 1.2,
                  {1, 1, 1, 1}, c.shade(-0.5), 1);
      break;
    default:  // duck
      cairo_arc(cr, cx, cy + r * 0.2, r * 0.75, 0, 2 * kPi);
      toned(cr, {1, 0.85, 0.2, 1});
      cairo_arc(cr, cx + r * 0.35, cy - r * 0.45, r * 0.42, 0, 2 * kPi);
      outlineFill(cr, {1, 0.85, 0.2, 1});
      cairo_move_to(cr, cx + r * 0.7, cy - r * 0.45);
      cairo_line_to(cr, cx + r, cy - r * 0.35);
      cairo_line_to(cr, cx + r * 0.7, cy - r * 0.25);
      setColor(cr, {1, 0.5, 0.1, 1});
      cairo_fill(cr);
      cairo_arc(cr, cx + r * 0.45, cy - r * 0.55, r * 0.07, 0, 2 * kPi);
      setColor(cr, {0.1, 0.1, 0.1, 1});
      cairo_fill(cr);
      break;
  }
}

void tray(cairo_t* cr, const std::string& name, double w, double h) {
  const Color wood = roomPalette(leadingNumber(name)).wood;
  if (h <= 60) {  // the front rim, drawn above the items it holds
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    toned(cr, wood.shade(-0.1));
    return;
  }
  roundedRect(cr, 4, 4, w - 8, h - 8, 18);
  toned(cr, wood, 0.8);
  roundedRect(cr, 18, 18, w - 36, h - 36, 12);
  outlineFill(cr, wood.shade(0.25));
}

}  // namespace

void roomItem(cairo_t* cr, const Asset& asset) {
  const double w = asset.size.width, h = asset.size.height;
  switch (asset.family) {
    case Family::RoomTrash:
      trashPiece(cr, asset.name, w, h);
      return;
    case Family::TrayItem:
      trayItem(cr, asset.name, w, h);
      return;
    case Family::Tray:
      tray(cr, asset.name, w, h);
      return;
    default:
      break;
  }
  const std::string object = objectKey(asset.name);
  Random shape(object);
  const Furniture* named = namedFurniture(object);
  const RoomPalette palette = roomPalette(leadingNumber(object));
  const Furniture kind = named ? *named : pickFurniture(shape, w, h, mountOf(object, h));
  // The drag levels' scenery stands close together in rows along their shelves: each piece is
  // drawn a little smaller than its picture, standing on the picture's bottom edge, so that
  // neighbours keep some wall between them.
  const bool inARow = w * h <= kRowSceneryArea;
  cairo_save(cr);
  if (inARow) {
    cairo_translate(cr, w / 2, h);
    cairo_scale(cr, kRowSceneryScale, kRowSceneryScale);
    cairo_translate(cr, -w / 2, -h);
  }
  furniture(cr, shape, palette, kind, w, h);
  cairo_restore(cr);
  Random marks(asset.name);
  if (asset.family == Family::DirtyRoomItem) {
    grime(cr, marks, w, h, 5);
    flies(cr, marks, w, h, 2);
  } else if (asset.family == Family::CleanedRoomItem) {
    sparkles(cr, marks, w, h, 3);
  }
}

}  // namespace assets::paint
