// Room pictures: furniture and objects, their dirty and cleaned looks, the trash and tray items
// of the drag levels.
#include <cmath>
#include <map>
#include <string>

#include "game/room/RoomLayouts.h"
#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"

namespace assets::paint {
namespace {

// A cleaned look shows the same object as the picture it replaces, so both share one seed.
std::string objectKey(const std::string& name) {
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
  Mirror
};

// Pictures whose room gives them a part of their own (level 27's kitchen counters, level 28's
// bathroom mirror) are drawn as that object, whatever their size and place would suggest.
const Furniture* namedFurniture(const std::string& name) {
  static const std::map<std::string, Furniture> named = {
      {"27BgItem22.png", Furniture::Cabinet},
      {"28BgItem0.png", Furniture::Mirror},
  };
  auto it = named.find(name);
  return it == named.end() ? nullptr : &it->second;
}

// Where the game shows a room picture: hung on the wall, or standing on the floor. The pack reads
// the game's own room layouts, so that a picture hung high is drawn as something that hangs
// (a frame, a clock, a screen) and one at the floor as something that stands.
enum class Mount { Anywhere, Wall, Floor };

// Design y above which a picture's centre is on the wall (the floor ends at 228).
constexpr double kWallLine = 400;

Mount mountOf(const std::string& name, double height) {
  const RoomLayout layout = roomLayout(leadingNumber(name), 0.0f, 1024.0f);
  for (const ItemPlacement& p : layout.placements) {
    if (p.picture != name) continue;
    engine::Vec2 at = p.at;
    // A tilted task is judged where it stands once it has been set straight.
    for (std::size_t i = 0; i < layout.taskItems.size(); ++i)
      if (layout.taskItems[i] == p.item && p.rotation != 0.0f) at = layout.taskTargets[i];
    const double centreY = at.y + (0.5 - p.anchor.y) * height * p.scale;
    if (centreY < 0 || centreY > 768) return Mount::Anywhere;  // kept off screen
    return centreY >= kWallLine ? Mount::Wall : Mount::Floor;
  }
  return Mount::Anywhere;
}

Furniture pickFurniture(Random& rng, double w, double h, Mount mount) {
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

void outlineFill(cairo_t* cr, const Color& fill) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  setColor(cr, fill.shade(-0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void furniture(cairo_t* cr, Random& rng, Furniture kind, double w, double h) {
  const Color main = hsv(rng.range(0, 360), rng.range(0.35, 0.6), rng.range(0.65, 0.9));
  const Color wood = hsv(rng.range(20, 38), 0.55, rng.range(0.5, 0.7));
  const double m = 6;
  const double x0 = m, y0 = m, iw = w - 2 * m, ih = h - 2 * m;
  switch (kind) {
    case Furniture::Cabinet:
      roundedRect(cr, x0, y0, iw, ih * 0.92, 8);
      outlineFill(cr, wood);
      roundedRect(cr, x0 + iw * 0.08, y0 + ih * 0.08, iw * 0.38, ih * 0.76, 5);
      roundedRect(cr, x0 + iw * 0.54, y0 + ih * 0.08, iw * 0.38, ih * 0.76, 5);
      outlineFill(cr, main);
      break;
    case Furniture::Frame:
      roundedRect(cr, x0, y0, iw, ih, 4);
      outlineFill(cr, {0.85, 0.65, 0.25, 1});
      fillVerticalGradient(cr, x0 + iw * 0.12, y0 + ih * 0.12, iw * 0.76, ih * 0.76,
                           main.shade(0.4), main);
      setColor(cr, main.shade(-0.3));
      cairo_move_to(cr, x0 + iw * 0.12, y0 + ih * 0.88);
      cairo_line_to(cr, x0 + iw * 0.4, y0 + ih * 0.45);
      cairo_line_to(cr, x0 + iw * 0.62, y0 + ih * 0.7);
      cairo_line_to(cr, x0 + iw * 0.88, y0 + ih * 0.35);
      cairo_line_to(cr, x0 + iw * 0.88, y0 + ih * 0.88);
      cairo_fill(cr);
      break;
    case Furniture::Lamp:
      cairo_move_to(cr, x0 + iw * 0.15, y0 + ih * 0.3);
      cairo_line_to(cr, x0 + iw * 0.3, y0);
      cairo_line_to(cr, x0 + iw * 0.7, y0);
      cairo_line_to(cr, x0 + iw * 0.85, y0 + ih * 0.3);
      cairo_close_path(cr);
      outlineFill(cr, main);
      cairo_rectangle(cr, x0 + iw * 0.45, y0 + ih * 0.3, iw * 0.1, ih * 0.62);
      outlineFill(cr, wood);
      roundedRect(cr, x0 + iw * 0.2, y0 + ih * 0.9, iw * 0.6, ih * 0.1, 4);
      outlineFill(cr, wood);
      break;
    case Furniture::Plant:
      for (int i = 0; i < 6; ++i) {
        blobPath(cr, rng, x0 + iw * rng.range(0.25, 0.75), y0 + ih * rng.range(0.1, 0.5), iw * 0.22,
                 ih * 0.14, 0.3);
        outlineFill(cr, hsv(rng.range(95, 135), 0.6, rng.range(0.5, 0.75)));
      }
      cairo_move_to(cr, x0 + iw * 0.2, y0 + ih * 0.6);
      cairo_line_to(cr, x0 + iw * 0.8, y0 + ih * 0.6);
      cairo_line_to(cr, x0 + iw * 0.7, y0 + ih);
      cairo_line_to(cr, x0 + iw * 0.3, y0 + ih);
      cairo_close_path(cr);
      outlineFill(cr, {0.8, 0.4, 0.25, 1});
      break;
    case Furniture::Box:
      roundedRect(cr, x0, y0 + ih * 0.2, iw, ih * 0.8, 6);
      outlineFill(cr, {0.8, 0.62, 0.38, 1});
      cairo_rectangle(cr, x0 - 2, y0 + ih * 0.1, iw + 4, ih * 0.2);
      outlineFill(cr, {0.75, 0.56, 0.32, 1});
      cairo_rectangle(cr, x0 + iw * 0.45, y0 + ih * 0.1, iw * 0.1, ih * 0.9);
      setColor(cr, main);
      cairo_fill(cr);
      break;
    case Furniture::Chair:
      roundedRect(cr, x0 + iw * 0.15, y0, iw * 0.7, ih * 0.5, 10);
      outlineFill(cr, main);
      roundedRect(cr, x0 + iw * 0.05, y0 + ih * 0.45, iw * 0.9, ih * 0.18, 6);
      outlineFill(cr, main.shade(-0.15));
      cairo_rectangle(cr, x0 + iw * 0.1, y0 + ih * 0.62, iw * 0.1, ih * 0.38);
      cairo_rectangle(cr, x0 + iw * 0.8, y0 + ih * 0.62, iw * 0.1, ih * 0.38);
      outlineFill(cr, wood);
      break;
    case Furniture::Table:
      roundedRect(cr, x0, y0 + ih * 0.25, iw, ih * 0.16, 5);
      outlineFill(cr, wood);
      cairo_rectangle(cr, x0 + iw * 0.08, y0 + ih * 0.4, iw * 0.08, ih * 0.6);
      cairo_rectangle(cr, x0 + iw * 0.84, y0 + ih * 0.4, iw * 0.08, ih * 0.6);
      outlineFill(cr, wood.shade(-0.1));
      cairo_arc(cr, x0 + iw * 0.5, y0 + ih * 0.15, std::min(iw, ih) * 0.12, 0, 2 * kPi);
      outlineFill(cr, main);
      break;
    case Furniture::Shelf:
      roundedRect(cr, x0, y0, iw, ih, 5);
      outlineFill(cr, wood);
      for (int row = 0; row < 2; ++row) {
        const double ry = y0 + ih * (0.1 + row * 0.45);
        for (double bx = x0 + iw * 0.06; bx < x0 + iw * 0.9; bx += iw * 0.09) {
          cairo_rectangle(cr, bx, ry, iw * 0.07, ih * 0.35);
          outlineFill(cr, hsv(rng.range(0, 360), 0.55, 0.8));
        }
      }
      break;
    case Furniture::Clock:
      cairo_arc(cr, w / 2, h / 2, std::min(iw, ih) * 0.48, 0, 2 * kPi);
      outlineFill(cr, main);
      cairo_arc(cr, w / 2, h / 2, std::min(iw, ih) * 0.38, 0, 2 * kPi);
      outlineFill(cr, {1, 1, 0.95, 1});
      setColor(cr, {0.1, 0.1, 0.1, 1});
      cairo_set_line_width(cr, 4);
      cairo_move_to(cr, w / 2, h / 2);
      cairo_line_to(cr, w / 2, h / 2 - std::min(iw, ih) * 0.3);
      cairo_move_to(cr, w / 2, h / 2);
      cairo_line_to(cr, w / 2 + std::min(iw, ih) * 0.2, h / 2);
      cairo_stroke(cr);
      break;
    case Furniture::Vase:
      cairo_move_to(cr, x0 + iw * 0.35, y0 + ih * 0.35);
      cairo_curve_to(cr, x0 - iw * 0.05, y0 + ih * 0.6, x0 + iw * 0.1, y0 + ih, x0 + iw * 0.3,
                     y0 + ih);
      cairo_line_to(cr, x0 + iw * 0.7, y0 + ih);
      cairo_curve_to(cr, x0 + iw * 0.9, y0 + ih, x0 + iw * 1.05, y0 + ih * 0.6, x0 + iw * 0.65,
                     y0 + ih * 0.35);
      cairo_close_path(cr);
      outlineFill(cr, main);
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x0 + iw * (0.3 + 0.2 * i), y0 + ih * 0.15, iw * 0.14, 0, 2 * kPi);
        outlineFill(cr, hsv(rng.range(300, 380), 0.6, 0.95));
      }
      break;
    case Furniture::Tv:
      roundedRect(cr, x0, y0, iw, ih * 0.8, 8);
      outlineFill(cr, {0.2, 0.2, 0.24, 1});
      fillVerticalGradient(cr, x0 + iw * 0.07, y0 + ih * 0.08, iw * 0.86, ih * 0.62,
                           main.shade(0.3), main.shade(-0.2));
      cairo_rectangle(cr, x0 + iw * 0.4, y0 + ih * 0.8, iw * 0.2, ih * 0.2);
      outlineFill(cr, {0.3, 0.3, 0.34, 1});
      break;
    case Furniture::Sofa:
      roundedRect(cr, x0, y0 + ih * 0.2, iw, ih * 0.6, 14);
      outlineFill(cr, main);
      roundedRect(cr, x0 + iw * 0.12, y0 + ih * 0.45, iw * 0.76, ih * 0.3, 8);
      outlineFill(cr, main.shade(0.2));
      cairo_rectangle(cr, x0 + iw * 0.06, y0 + ih * 0.8, iw * 0.06, ih * 0.2);
      cairo_rectangle(cr, x0 + iw * 0.88, y0 + ih * 0.8, iw * 0.06, ih * 0.2);
      outlineFill(cr, wood);
      break;
    case Furniture::Mirror:
      roundedRect(cr, x0, y0, iw, ih, 16);
      outlineFill(cr, wood.shade(0.15));
      fillVerticalGradient(cr, x0 + iw * 0.08, y0 + ih * 0.1, iw * 0.84, ih * 0.8,
                           {0.86, 0.94, 0.98, 1}, {0.62, 0.78, 0.88, 1});
      cairo_rectangle(cr, x0 + iw * 0.08, y0 + ih * 0.1, iw * 0.84, ih * 0.8);
      setColor(cr, wood.shade(-0.55));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      // two bright strokes across the glass, as a mirror catches the light
      setColor(cr, {1, 1, 1, 0.75});
      cairo_set_line_width(cr, 7);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (const double along : {0.0, 0.12}) {
        cairo_move_to(cr, x0 + iw * (0.22 + along), y0 + ih * (0.62 + along * 0.7));
        cairo_line_to(cr, x0 + iw * (0.42 + along * 0.7), y0 + ih * (0.26 + along * 1.3));
      }
      cairo_stroke(cr);
      break;
  }
}

void flies(cairo_t* cr, Random& rng, double w, double h, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(0.1, 0.9) * w, y = rng.range(0.05, 0.5) * h;
    setColor(cr, {1, 1, 1, 0.7});
    cairo_arc(cr, x - 4, y - 4, 4, 0, 2 * kPi);
    cairo_arc(cr, x + 4, y - 4, 4, 0, 2 * kPi);
    cairo_fill(cr);
    setColor(cr, {0.05, 0.05, 0.05, 1});
    cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// Small objects the player sorts onto their silhouettes in levels 26-28.
void trayItem(cairo_t* cr, const std::string& name, double w, double h) {
  const int number = std::stoi(name.substr(name.find("Item") + 4));
  const Color c = hsv(number * 53.0, 0.7, 0.92);
  const double r = std::min(w, h) * 0.42;
  const double cx = w / 2, cy = h / 2;
  switch (number % 6) {
    case 0:  // ball
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      outlineFill(cr, c);
      setColor(cr, {1, 1, 1, 0.9});
      cairo_set_line_width(cr, r * 0.15);
      cairo_arc(cr, cx, cy, r * 0.6, -0.6, 1.2);
      cairo_stroke(cr);
      break;
    case 1:  // cup
      roundedRect(cr, cx - r * 0.8, cy - r * 0.7, r * 1.3, r * 1.5, r * 0.2);
      outlineFill(cr, c);
      cairo_set_line_width(cr, r * 0.2);
      setColor(cr, c.shade(-0.4));
      cairo_arc(cr, cx + r * 0.55, cy, r * 0.35, -kPi / 2, kPi / 2);
      cairo_stroke(cr);
      break;
    case 2:  // book
      roundedRect(cr, cx - r * 0.75, cy - r, r * 1.5, r * 2, r * 0.1);
      outlineFill(cr, c);
      cairo_rectangle(cr, cx - r * 0.75, cy - r, r * 0.25, r * 2);
      setColor(cr, c.shade(-0.3));
      cairo_fill(cr);
      break;
    case 3:  // star toy
      starPath(cr, cx, cy, r, r * 0.45, 5);
      outlineFill(cr, c);
      break;
    case 4:  // block with a letter
      roundedRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.2);
      outlineFill(cr, c);
      centredText(cr, std::string(1, static_cast<char>('A' + number % 26)), cx, cy, r * 1.2,
                  {1, 1, 1, 1}, c.shade(-0.5), 1);
      break;
    default:  // duck
      cairo_arc(cr, cx, cy + r * 0.2, r * 0.75, 0, 2 * kPi);
      outlineFill(cr, {1, 0.85, 0.2, 1});
      cairo_arc(cr, cx + r * 0.35, cy - r * 0.45, r * 0.42, 0, 2 * kPi);
      outlineFill(cr, {1, 0.85, 0.2, 1});
      cairo_move_to(cr, cx + r * 0.7, cy - r * 0.45);
      cairo_line_to(cr, cx + r, cy - r * 0.35);
      cairo_line_to(cr, cx + r * 0.7, cy - r * 0.25);
      setColor(cr, {1, 0.5, 0.1, 1});
      cairo_fill(cr);
      break;
  }
}

void tray(cairo_t* cr, double w, double h) {
  const Color wood = {0.72, 0.5, 0.3, 1};
  if (h <= 60) {  // the front rim, drawn above the items it holds
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    outlineFill(cr, wood.shade(-0.1));
    return;
  }
  roundedRect(cr, 4, 4, w - 8, h - 8, 18);
  outlineFill(cr, wood);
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
      tray(cr, w, h);
      return;
    default:
      break;
  }
  const std::string object = objectKey(asset.name);
  Random shape(object);
  const Furniture* named = namedFurniture(object);
  furniture(cr, shape, named ? *named : pickFurniture(shape, w, h, mountOf(object, h)), w, h);
  Random marks(asset.name);
  if (asset.family == Family::DirtyRoomItem) {
    grime(cr, marks, w, h, 5);
    flies(cr, marks, w, h, 2);
  } else if (asset.family == Family::CleanedRoomItem) {
    sparkles(cr, marks, w, h, 3);
  }
}

}  // namespace assets::paint
