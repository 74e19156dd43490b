// Full-screen pictures: rooms and their curtains (drawn in PaintRoom.cpp), menus, the close-up
// scenes, the city strip and the dimming backdrop.
#include <cmath>
#include <string>

#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"

namespace assets::paint {
namespace {

// Paints large scenes straight into a cairo context. `background` picks a painter by the asset's
// family, and `menu` and `sceneBackground` then pick a layout by file name; their last branch
// takes whatever name is left, so a new picture needs its own test ahead of it. Layers go from
// back to front, so the order of the calls is part of each drawing. Positions are fixed
// coordinates and `asset.size` is not read here. The random details in `menu` come from one
// generator seeded by the file name, so an extra draw shifts every later one in that picture.
void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  setColor(cr, {1, 1, 1, alpha});
  cairo_arc(cr, x, y, 30 * s, 0, 2 * kPi);
  cairo_arc(cr, x + 35 * s, y - 14 * s, 36 * s, 0, 2 * kPi);
  cairo_arc(cr, x + 75 * s, y, 28 * s, 0, 2 * kPi);
  cairo_rectangle(cr, x, y - 5 * s, 75 * s, 30 * s);
  // The circles and the bar are filled as one path, so a translucent alpha shows no denser patches
  // where they overlap.
  cairo_fill(cr);
}

void bubbles(cairo_t* cr, Random& rng, int count, double w, double h) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(10, 60);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColor(cr, {1, 1, 1, 0.18});
    // The path is kept for the rim; the plain stroke that follows clears it, so the highlight
    // starts from an empty path.
    cairo_fill_preserve(cr);
    setColor(cr, {1, 1, 1, 0.5});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.18, 0, 2 * kPi);
    setColor(cr, {1, 1, 1, 0.7});
    cairo_fill(cr);
  }
}

void skyline(cairo_t* cr, Random& rng, double baseY, double w) {
  // Steps of 70 to 130 against widths of 60 to 120 leave gaps of up to 70 or overlaps of up to 50,
  // where the later building covers the earlier one.
  for (double x = -10; x < w; x += rng.range(70, 130)) {
    const double bw = rng.range(60, 120), bh = rng.range(120, 300);
    const Color c = hsv(rng.range(0, 360), 0.35, 0.85);
    setColor(cr, c);
    cairo_rectangle(cr, x, baseY - bh, bw, bh);
    cairo_fill(cr);
    setColor(cr, {1, 1, 0.75, 0.85});
    // The limits keep whole windows inside the wall. The smallest building, 60 by 120, gets
    // columns at 10 and 34 and rows at 14, 44 and 74 from its top: two by three windows.
    for (double wy = baseY - bh + 14; wy < baseY - 24; wy += 30)
      for (double wx = x + 10; wx < x + bw - 16; wx += 24) cairo_rectangle(cr, wx, wy, 12, 16);
    cairo_fill(cr);
  }
}

void tiles(cairo_t* cr, double x0, double y0, double w, double h, double step, const Color& fill,
           const Color& grout) {
  setColor(cr, fill);
  cairo_rectangle(cr, x0, y0, w, h);
  cairo_fill(cr);
  setColor(cr, grout);
  cairo_set_line_width(cr, 3);
  // The `<=` also draws the line on the far edge when the step divides the width: 1024 / 128 gives
  // nine lines. When it does not, the last tile is cut: 600 / 80 leaves a half row of 40 at the
  // bottom.
  for (double x = x0; x <= x0 + w; x += step) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y0 + h);
  }
  for (double y = y0; y <= y0 + h; y += step) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x0 + w, y);
  }
  cairo_stroke(cr);
}

void menu(cairo_t* cr, const std::string& name) {
  Random rng(name);
  if (name == "loadingbg.jpg") {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 1024, 768);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.75, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.3, 0.8);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the source pattern, so this gives up only the one
    // returned at creation. Without it the pattern would leak.
    cairo_pattern_destroy(p);
    bubbles(cr, rng, 40, 1024, 768);
    centredText(cr, "Tidyburg", 512, 330, 110, {1, 1, 1, 0.9}, {0.2, 0.2, 0.5, 0.8}, 4);
  } else if (name == "MainBg.jpg") {
    fillVerticalGradient(cr, 0, 0, 1024, 768, {0.4, 0.7, 1, 1}, {0.85, 0.95, 1, 1});
    setColor(cr, {1, 0.9, 0.3, 1});
    cairo_arc(cr, 880, 110, 60, 0, 2 * kPi);
    cairo_fill(cr);
    cloud(cr, 420, 120, 1.2, 0.95);
    cloud(cr, 640, 220, 0.8, 0.9);
    skyline(cr, rng, 620, 1024);
    fillVerticalGradient(cr, 0, 620, 1024, 148, {0.45, 0.8, 0.35, 1}, {0.3, 0.6, 0.25, 1});
  } else if (name == "SubLevelBg.jpg") {
    fillVerticalGradient(cr, 0, 0, 1024, 768, {0.95, 0.75, 0.55, 1}, {0.8, 0.5, 0.4, 1});
    setColor(cr, {0.6, 0.3, 0.25, 0.5});
    cairo_set_line_width(cr, 3);
    for (double y = 20; y < 640; y += 40) {
      // Shifts every other row by half a brick: y = 20 gives 0, y = 60 gives 40, y = 100 gives 0
      // again.
      const double off = (static_cast<int>(y) / 40 % 2) * 40;
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, 1024, y);
      for (double x = off; x < 1024; x += 80) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 40);
      }
    }
    cairo_stroke(cr);
    // The last brick row starts at 620 and its joints reach 660, so the pavement has to be painted
    // after the wall to cut it off cleanly at 640.
    fillVerticalGradient(cr, 0, 640, 1024, 128, {0.6, 0.6, 0.62, 1}, {0.45, 0.45, 0.48, 1});
  } else {  // SubLevelBg1.jpg: a park
    fillVerticalGradient(cr, 0, 0, 1024, 768, {0.55, 0.82, 1, 1}, {0.8, 0.95, 0.85, 1});
    cloud(cr, 150, 110, 1.0, 0.9);
    cloud(cr, 700, 90, 0.9, 0.9);
    for (int i = 0; i < 7; ++i) {
      const double x = 70 + i * 150.0;
      setColor(cr, {0.45, 0.3, 0.15, 1});
      cairo_rectangle(cr, x - 10, 470, 20, 150);
      cairo_fill(cr);
      setColor(cr, hsv(110 + i * 7, 0.6, 0.65));
      cairo_arc(cr, x, 430, 70, 0, 2 * kPi);
      cairo_fill(cr);
    }
    // Trunks run from 470 to 620, so grass painted last from 600 hides their lower ends and the
    // trees stand in it.
    fillVerticalGradient(cr, 0, 600, 1024, 168, {0.45, 0.78, 0.35, 1}, {0.3, 0.6, 0.25, 1});
  }
}

void sceneBackground(cairo_t* cr, const std::string& name) {
  if (name == "5Bg.jpg") {  // airfield: sky, hangar, runway
    fillVerticalGradient(cr, 0, 0, 1024, 560, {0.35, 0.65, 0.98, 1}, {0.8, 0.92, 1, 1});
    cloud(cr, 120, 120, 1.0, 0.9);
    cloud(cr, 760, 80, 1.2, 0.9);
    setColor(cr, {0.55, 0.6, 0.65, 1});
    cairo_move_to(cr, 620, 560);
    cairo_curve_to(cr, 660, 330, 960, 330, 1000, 560);
    // Filling closes the open curve with a straight line along y = 560, the hangar's floor. The
    // control points at 330 are not reached: the roof peaks at 387.5.
    cairo_fill(cr);
    fillVerticalGradient(cr, 0, 560, 1024, 208, {0.35, 0.36, 0.38, 1}, {0.25, 0.25, 0.27, 1});
    setColor(cr, {1, 1, 1, 0.9});
    for (double x = 20; x < 1024; x += 120) cairo_rectangle(cr, x, 690, 70, 10);
    cairo_fill(cr);
  } else if (name == "51Pbg.jpg") {  // floor close-up
    tiles(cr, 0, 0, 1024, 768, 128, {0.93, 0.87, 0.74, 1}, {0.75, 0.68, 0.55, 1});
  } else if (name == "91PToiletBg.jpg") {
    tiles(cr, 0, 0, 1024, 560, 64, {0.96, 0.97, 0.98, 1}, {0.75, 0.8, 0.85, 1});
    tiles(cr, 0, 560, 1024, 208, 104, {0.45, 0.6, 0.8, 1}, {0.3, 0.42, 0.6, 1});
  } else if (name == "92PBathBg.jpg") {
    tiles(cr, 0, 0, 1024, 600, 80, {0.7, 0.92, 0.93, 1}, {0.5, 0.75, 0.78, 1});
    tiles(cr, 0, 600, 1024, 168, 84, {0.85, 0.85, 0.9, 1}, {0.6, 0.6, 0.68, 1});
  } else {  // 93KitchenBg.jpg
    tiles(cr, 0, 0, 1024, 470, 70, {1, 0.95, 0.7, 1}, {0.85, 0.75, 0.45, 1});
    fillVerticalGradient(cr, 0, 470, 1024, 40, {0.55, 0.4, 0.3, 1}, {0.45, 0.3, 0.22, 1});
    fillVerticalGradient(cr, 0, 510, 1024, 258, {0.8, 0.65, 0.5, 1}, {0.65, 0.5, 0.38, 1});
  }
}

// The city strip: everything repeats with the strip's width, so mirrored copies laid side by
// side join without a seam.
void mapStrip(cairo_t* cr) {
  const double w = 1126;
  // The sky may stop at 520 because the far hills never dip below y = 470 and fill everything
  // under their outline.
  fillVerticalGradient(cr, 0, 0, w, 520, {0.45, 0.75, 1, 1}, {0.85, 0.95, 1, 1});
  auto hills = [&](double base, double amp, double periods, const Color& c) {
    cairo_move_to(cr, 0, 768);
    // Steps that end exactly on the right edge: a last step short of it would leave a notch
    // of sky where two copies meet.
    constexpr int kSteps = 563;
    for (int i = 0; i <= kSteps; ++i) {
      const double x = w * i / kSteps;
      // A whole number of periods gives both edges the same height. With base 470 and amplitude 90
      // the outline moves between 380 and 470 and meets either edge at 425.
      cairo_line_to(cr, x, base - amp * (0.5 + 0.5 * std::sin(2 * kPi * periods * x / w)));
    }
    cairo_line_to(cr, w, 768);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
  };
  hills(470, 90, 2, {0.55, 0.78, 0.5, 1});
  hills(540, 50, 3, {0.4, 0.7, 0.35, 1});
  fillVerticalGradient(cr, 0, 600, w, 60, {0.8, 0.8, 0.78, 1}, {0.7, 0.7, 0.68, 1});
  fillVerticalGradient(cr, 0, 660, w, 108, {0.38, 0.38, 0.4, 1}, {0.3, 0.3, 0.32, 1});
  setColor(cr, {1, 1, 1, 0.9});
  // The spacing is the width over 14, about 80.4. Each dash sits 10 to 50 into its slot, so none
  // is cut by an edge. If rounding lets in one more step, its dash starts past the right edge.
  for (double x = 0; x < w; x += w / 14) cairo_rectangle(cr, x + 10, 710, 40, 8);
  cairo_fill(cr);
}

}  // namespace

void background(cairo_t* cr, const Asset& asset) {
  const std::string& name = asset.name;
  switch (asset.family) {
    case Family::RoomBackground: {
      const int level = leadingNumber(name);
      // Levels 6 and 15 alone pass true as the third argument, and only here; the cleaned pictures
      // pass false there for every level.
      roomBackground(cr, level, level == 6 || level == 15, false);
      break;
    }
    case Family::CleanedRoomBackground:
      roomBackground(cr, leadingNumber(name), false, true);
      break;
    case Family::MenuBackground:
      menu(cr, name);
      break;
    case Family::SceneBackground:
      sceneBackground(cr, name);
      break;
    case Family::MapStrip:
      mapStrip(cr);
      break;
    case Family::RoomOverlay:
      roomCurtains(cr, leadingNumber(name));
      break;
    // Any family without a case of its own also ends up here and comes out as plain translucent
    // black.
    default:  // Backdrop: dims the room behind a popup
      setColor(cr, {0, 0, 0, 0.72});
      cairo_paint(cr);
      break;
  }
}

}  // namespace assets::paint
