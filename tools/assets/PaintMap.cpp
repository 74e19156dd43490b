// The city map (places, buildings, trees, name plates, clouds, the plane) and the two cards of
// the sub-level screen. A place and its cleaned picture show one building, dirty and clean.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/CityGround.h"
#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"

namespace assets::paint {
namespace {

// Skips as many characters as the prefix has without checking that the name starts with it, so
// callers must know that it does. "LevelName12.png" with "LevelName" gives 12, as std::stoi stops
// at the dot.
int numberAfter(const std::string& name, const std::string& prefix) {
  return std::stoi(name.substr(prefix.size()));
}

// The roof colour is the one thing taken from rng; the rest follows from the size and the wall
// colour. Two calls with equal seeds and sizes thus differ only in the wall.
void facade(cairo_t* cr, Random& rng, double w, double h, const Color& wall) {
  cairo_move_to(cr, 4, h * 0.3);
  cairo_line_to(cr, w / 2, 4);
  cairo_line_to(cr, w - 4, h * 0.3);
  cairo_close_path(cr);
  outlined(cr, hsv(rng.range(0, 30), 0.65, 0.75));
  cairo_rectangle(cr, 10, h * 0.3, w - 20, h * 0.7 - 4);
  outlined(cr, wall);
  const double rowY = h * 0.4;
  // Windows are 40 wide with gaps of 16. At w 260 the positions are 24, 80, 136 and 192; the
  // middle two are skipped for the door, which leaves one window on each side.
  for (double x = 24; x + 40 < w - 24; x += 56) {
    if (std::fabs(x + 20 - w / 2) < 34) continue;  // the door stands here
    roundedRect(cr, x, rowY, 40, h * 0.28, 5);
    outlined(cr, {0.65, 0.85, 1, 1}, 2);
  }
  // Painted after the windows, so it covers the edge of one that reaches behind it.
  roundedRect(cr, w / 2 - 24, h * 0.55, 48, h * 0.45 - 4, 6);
  outlined(cr, hsv(28, 0.6, 0.5));
}

void place(cairo_t* cr, const std::string& name, double w, double h, bool cleaned) {
  const int level = leadingNumber(name.substr(name.find_first_of("0123456789")));
  Random rng(static_cast<std::uint64_t>(level) * 104729u);
  const Color wall = hsv(level * 41.0, 0.3, 0.95);
  facade(cr, rng, w, h, cleaned ? wall.shade(0.2) : wall.shade(-0.15));
  Random marks(name);
  if (cleaned) {
    sparkles(cr, marks, w, h, 4);
  } else {
    grime(cr, marks, w, h, 4);
  }
}

void cloud(cairo_t* cr, double w, double h) {
  setColor(cr, {1, 1, 1, 0.95});
  // All the puffs and the base go into one path with a single fill. Filled one by one, the
  // slightly transparent white would show denser patches where they overlap.
  cairo_arc(cr, w * 0.3, h * 0.6, h * 0.3, 0, 2 * kPi);
  cairo_arc(cr, w * 0.5, h * 0.42, h * 0.36, 0, 2 * kPi);
  cairo_arc(cr, w * 0.72, h * 0.6, h * 0.28, 0, 2 * kPi);
  roundedRect(cr, w * 0.15, h * 0.55, w * 0.7, h * 0.35, h * 0.17);
  cairo_fill(cr);
}

// The plane faces left: the first one flies left, the second is mirrored and flies right.
void plane(cairo_t* cr, double w, double h) {
  // Every coordinate is a fraction of w and h, so the same plane serves the map and the level 5
  // card.
  cairo_move_to(cr, w * 0.04, h * 0.55);
  cairo_curve_to(cr, w * 0.1, h * 0.3, w * 0.3, h * 0.35, w * 0.9, h * 0.42);
  cairo_line_to(cr, w * 0.98, h * 0.12);
  cairo_line_to(cr, w * 0.98, h * 0.7);
  cairo_curve_to(cr, w * 0.6, h * 0.78, w * 0.2, h * 0.8, w * 0.04, h * 0.55);
  outlined(cr, {0.95, 0.95, 1, 1}, 2);
  cairo_move_to(cr, w * 0.4, h * 0.55);
  cairo_line_to(cr, w * 0.62, h * 0.98);
  cairo_line_to(cr, w * 0.7, h * 0.55);
  cairo_close_path(cr);
  outlined(cr, {0.9, 0.3, 0.3, 1}, 2);
  for (double x = w * 0.2; x < w * 0.8; x += w * 0.09) {
    cairo_arc(cr, x, h * 0.5, h * 0.05, 0, 2 * kPi);
    setColor(cr, {0.3, 0.55, 0.9, 1});
    cairo_fill(cr);
  }
}

// The lower storeys under a house, in a plainer tone of the house's own colour so they read as
// the same house: windows up the wall, a door onto the street at the bottom, or a ledge where
// they stand on the house below.
void lowerStoreys(cairo_t* cr, const city::LowerStoreys& storeys, double left, double top,
                  double right, double bottom) {
  const Color wall = hsv(storeys.level * 41.0, 0.2, 0.88);
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  outlined(cr, wall, 2.5);
  const double groundFloor = storeys.onStreet ? 84 : 14;
  for (double y = top + 22; y + 44 <= bottom - groundFloor; y += 70)
    for (double x = left + 22; x + 36 <= right - 16; x += 62) {
      roundedRect(cr, x, y, 36, 44, 5);
      outlined(cr, {0.65, 0.85, 1, 1}, 2);
    }
  if (storeys.onStreet) {
    // The door keeps clear of a name plate hanging across the middle of the wall.
    const double doorX = storeys.holdsNamePlate ? left + 18 : (left + right) / 2 - 24;
    const double doorHeight = std::min(66.0, bottom - top - 8);
    roundedRect(cr, doorX, bottom - doorHeight, 48, doorHeight, 6);
    outlined(cr, hsv(28, 0.6, 0.5), 2.5);
    cairo_rectangle(cr, doorX - 6, bottom - 6, 60, 6);
    outlined(cr, {0.6, 0.6, 0.62, 1}, 2);
  } else {
    roundedRect(cr, left - 8, bottom - 10, right - left + 16, 12, 4);
    outlined(cr, wall.shade(-0.3), 2);
  }
}

// A big building behind a group of places, standing on the street, and the lower storeys of the
// houses nearest to it. The picture is laid out in the map's own coordinates around the point
// where the map puts it, so each house's storeys end up right under that house.
void building(cairo_t* cr, const std::string& name, double w, double h) {
  const engine::Vec2 centre = city::centreOf(name);
  const auto across = [&](double x) { return x - (centre.x - w / 2); };
  const auto down = [&](double y) { return (centre.y + h / 2) - y; };
  Random rng(name);
  const Color wall = hsv(rng.range(0, 360), 0.18, 0.9);
  const city::Box body = city::buildingBody(name);
  const double left = across(body.left), right = across(body.right);
  const double top = down(body.top), bottom = down(body.bottom);
  cairo_rectangle(cr, left + 4, top + 20, right - left - 8, bottom - top - 20);
  outlined(cr, wall);
  roundedRect(cr, left, top + 4, right - left, 28, 8);
  outlined(cr, wall.shade(-0.25));
  setColor(cr, wall.shade(-0.12));
  for (double y = top + 60; y + 40 < bottom - 90; y += 70)
    for (double x = left + 30; x < right - 50; x += 70) cairo_rectangle(cr, x, y, 36, 40);
  cairo_fill(cr);
  // the ground floor: a darker band with the entrance in the middle
  cairo_rectangle(cr, left + 4, bottom - 80, right - left - 8, 80);
  outlined(cr, wall.shade(-0.08));
  roundedRect(cr, (left + right) / 2 - 36, bottom - 70, 72, 70, 8);
  outlined(cr, hsv(210, 0.3, 0.55));
  for (const city::LowerStoreys& storeys : city::lowerStoreysCarriedBy(name)) {
    lowerStoreys(cr, storeys, across(storeys.box.left), down(storeys.box.top),
                 across(storeys.box.right), down(storeys.box.bottom));
  }
}

void decoration(cairo_t* cr, const std::string& name, double w, double h) {
  Random rng(name);
  if (name.rfind("LevelBgTree", 0) == 0) {
    cairo_rectangle(cr, w / 2 - 14, h * 0.55, 28, h * 0.45 - 2);
    outlined(cr, {0.5, 0.32, 0.15, 1});
    for (int i = 0; i < 5; ++i) {
      blobPath(cr, rng, w / 2 + rng.range(-0.2, 0.2) * w, h * rng.range(0.2, 0.45), w * 0.32,
               h * 0.18, 0.2);
      outlined(cr, hsv(rng.range(95, 130), 0.6, rng.range(0.5, 0.7)), 2);
    }
  } else if (name.rfind("LevelName", 0) == 0) {
    roundedRect(cr, 2, 2, w - 4, h - 4, 8);
    outlined(cr, {0.2, 0.45, 0.8, 1}, 2);
    centredText(cr, "Level " + std::to_string(numberAfter(name, "LevelName")), w / 2, h / 2, 18,
                {1, 1, 1, 1}, {0.1, 0.2, 0.4, 1}, 1);
  } else if (h <= 60) {  // slabs, pillars and the sign of the first building
    roundedRect(cr, 1, 1, w - 2, h - 2, 4);
    outlined(cr, name == "LevelHome11.png" ? Color{0.95, 0.55, 0.2, 1} : Color{0.7, 0.7, 0.72, 1},
             2);
    if (name == "LevelHome11.png") {
      centredText(cr, "TIDYBURG", w / 2, h / 2, 26, {1, 1, 1, 1}, {0.4, 0.2, 0.1, 1}, 1.5);
    }
  } else if (city::isBuilding(name)) {
    building(cr, name, w, h);
  }
}

void subLevelCard(cairo_t* cr, const std::string& name, double w, double h, bool cleaned) {
  const int code = numberAfter(name, "SubLevelBg");  // 10 and 11 are level 5, 20/21 level 6 ...
  const int levels[] = {5, 6, 17, 18};
  const int level = levels[code / 10 - 1];
  Random rng(static_cast<std::uint64_t>(code / 10) * 7u);
  roundedRect(cr, 6, 6, w - 12, h - 12, 24);
  outlined(cr, cleaned ? Color{1, 0.95, 0.75, 1} : Color{0.85, 0.82, 0.78, 1}, 5);
  // a window onto the level: the aeroplane for level 5, a room for the others
  cairo_save(cr);
  roundedRect(cr, 30, 30, w - 60, h * 0.62, 16);
  cairo_clip(cr);
  fillVerticalGradient(cr, 30, 30, w - 60, h * 0.62, hsv(level * 41.0, 0.3, 0.95),
                       hsv(level * 41.0, 0.4, 0.75));
  if (level == 5) {
    cairo_translate(cr, 50, 90);
    plane(cr, w - 100, 160);
  } else {
    cairo_translate(cr, w / 2 - 130, 70);
    facade(cr, rng, 260, 220, hsv(level * 41.0, 0.25, 0.95));
  }
  cairo_restore(cr);
  Random marks(name);
  if (cleaned) {
    sparkles(cr, marks, w, h * 0.7, 5);
  } else {
    grime(cr, marks, w, h * 0.7, 4);
  }
  centredText(cr, "Level " + std::to_string(level), w / 2, h * 0.8, 46,
              cleaned ? Color{1, 0.8, 0.1, 1} : Color{0.3, 0.3, 0.35, 1},
              cleaned ? Color{0.2, 0.2, 0.3, 1} : Color{1, 1, 1, 1}, 3);
}

}  // namespace

// Place and card families differ only in the cleaned flag they pass on. A family without a case of
// its own goes to decoration(), which sorts by name and height.
void map(cairo_t* cr, const Asset& asset) {
  const double w = asset.size.width, h = asset.size.height;
  switch (asset.family) {
    case Family::Place:
      place(cr, asset.name, w, h, false);
      break;
    case Family::CleanedPlace:
      place(cr, asset.name, w, h, true);
      break;
    case Family::Sky:
      // Only this exact name is a cloud; any other picture of the family is drawn as the plane.
      if (asset.name == "LevelCloud.png") {
        cloud(cr, w, h);
      } else {
        plane(cr, w, h);
      }
      break;
    case Family::SubLevelChoice:
      subLevelCard(cr, asset.name, w, h, false);
      break;
    case Family::CleanedSubLevelChoice:
      subLevelCard(cr, asset.name, w, h, true);
      break;
    default:
      decoration(cr, asset.name, w, h);
      break;
  }
}

}  // namespace assets::paint
