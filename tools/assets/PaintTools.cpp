// Tools. Each picture puts its working end where the game's anchor point and hit offsets expect
// it (the brush head of "WebBrush.png" at its top, the nozzle of "PanelTool3.png" top left, ...).
// The room's tools work at a point found from the picture's size, so their sizes keep that point
// close to the finger, and each is drawn around that point.
#include <cmath>
#include <string>
#include <utility>

#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"

namespace assets::paint {
namespace {

struct Spot {
  double x, y;  // in the picture, y down
};

// Where a tool held at its anchor (fractions of w x h, y up), turned `degrees` clockwise on screen,
// does its work when that lies (dx, dy) from the finger on screen (y up).
Spot heldSpot(double w, double h, double anchorX, double anchorY, double degrees, double dx,
              double dy) {
  const double a = degrees * kPi / 180;
  const double x = anchorX * w + dx * std::cos(a) - dy * std::sin(a);
  const double y = anchorY * h + dx * std::sin(a) + dy * std::cos(a);
  return {x, h - y};
}

// Strokes the line twice, a dark one 4 units wider and then the colour, which leaves a border of 2
// on each side. The round ends reach past the given points by half the wider stroke: 8 units for a
// width of 12.
void stick(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Color& c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width + 4);
  setColor(cr, c.shade(-0.6));
  // A stroke clears the path, so the same line has to be built again for the second pass.
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, width);
  setColor(cr, c);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

void dirtOn(cairo_t* cr, const std::string& name, double cx, double cy, double rx, double ry) {
  Random rng(name);
  for (int i = 0; i < 6; ++i) {
    blobPath(cr, rng, cx + rng.range(-0.5, 0.5) * rx, cy + rng.range(-0.5, 0.5) * ry, rx * 0.45,
             ry * 0.45, 0.35);
    setColor(cr, hsv(30, 0.6, rng.range(0.25, 0.4), 0.85));
    cairo_fill(cr);
  }
}

// The centres scale with w and h, but the bubble radius stays between 8 and 18. The height range
// ends at 0.7, which leaves the lower part of the area mostly free.
void foam(cairo_t* cr, const std::string& name, double w, double h) {
  Random rng(name);
  for (int i = 0; i < 16; ++i) {
    const double r = rng.range(8, 18);
    cairo_arc(cr, rng.range(0.15, 0.85) * w, rng.range(0.15, 0.7) * h, r, 0, 2 * kPi);
    setColor(cr, {1, 1, 1, 0.9});
    cairo_fill_preserve(cr);
    setColor(cr, {0.7, 0.85, 1, 0.9});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void sprayBottle(cairo_t* cr, double w, double h, double nozzleX, double nozzleY, const Color& c,
                 bool pressed) {
  // body below the head, head reaching left to the nozzle
  roundedRect(cr, w * 0.22, h * 0.34, w * 0.66, h * 0.62, w * 0.12);
  outlined(cr, c);
  roundedRect(cr, w * 0.3, h * 0.5, w * 0.5, h * 0.25, 6);
  outlined(cr, {1, 1, 1, 0.9}, 1.5);
  // The head runs from the nozzle to 0.75 w and from 8 above nozzleY to 16 below it, so nozzleX
  // must be well under 0.75 w.
  roundedRect(cr, nozzleX, nozzleY - 8, w * 0.75 - nozzleX, 24, 6);
  outlined(cr, {0.9, 0.9, 0.92, 1});
  // The neck starts 2 units inside the head and ends where the body begins. Its height stays
  // positive only if 0.34 h exceeds nozzleY + 14; with nozzleY at 16, the picture must be at least
  // 89 high.
  cairo_rectangle(cr, w * 0.42, nozzleY + 14, w * 0.28, h * 0.34 - nozzleY - 14);
  outlined(cr, {0.9, 0.9, 0.92, 1});
  // trigger
  cairo_save(cr);
  cairo_translate(cr, w * 0.4, nozzleY + 22);
  // The pivot at the trigger's upper end is the same in both frames and only the angle changes, so
  // the bottle stands still when the game swaps the pictures.
  cairo_rotate(cr, pressed ? 0.45 : 0.15);
  roundedRect(cr, -8, 0, 12, h * 0.18, 5);
  outlined(cr, c.shade(-0.2));
  cairo_restore(cr);
  if (pressed) {
    for (int i = 0; i < 5; ++i) {
      // The five drops are centred on the head's middle, nozzleY + 4, at steps of 5. For nozzleY
      // 16 they lie at 10, 15, 20, 25 and 30.
      cairo_arc(cr, nozzleX - 2, nozzleY + 4 + (i - 2) * 5, 3, 0, 2 * kPi);
      setColor(cr, {0.6, 0.85, 1, 0.9});
      cairo_fill(cr);
    }
  }
}

// A hand brush, drawn leaning so that the game's turn of -25 degrees stands it upright. The hand
// holds it at the anchor (0.85, 0.82), and the middle of the bristles lies where the game expects
// the working end once it is turned: 22 units left of the hand and 0.7 of the picture's height
// below it.
void broom(cairo_t* cr, const std::string& name, double w, double h, bool dirtyLook) {
  const Spot tip = heldSpot(w, h, 0.85, 0.82, -25, -22, -0.7 * h);
  const Spot grip = heldSpot(w, h, 0.85, 0.82, -25, 0, 0);
  double dx = tip.x - grip.x, dy = tip.y - grip.y;  // down the handle, towards the bristles
  const double length = std::hypot(dx, dy);
  dx /= length;
  dy /= length;
  if (dirtyLook) {
    dirtOn(cr, name, tip.x, tip.y, 40, 16);
    return;
  }
  const double backX = tip.x - 16 * dx, backY = tip.y - 16 * dy;  // the bristles' wooden back
  stick(cr, grip.x - 8 * dx, grip.y - 8 * dy, backX, backY, 9, {0.75, 0.52, 0.3, 1});
  cairo_save(cr);
  cairo_translate(cr, backX, backY);
  cairo_rotate(cr, std::atan2(-dx, dy));
  cairo_move_to(cr, -24, 2);
  cairo_line_to(cr, 24, 2);
  cairo_line_to(cr, 30, 27);
  cairo_line_to(cr, -30, 27);
  cairo_close_path(cr);
  outlined(cr, {0.95, 0.8, 0.35, 1}, 2.5);
  setColor(cr, {0.7, 0.55, 0.2, 1});
  cairo_set_line_width(cr, 1.5);
  for (double x = -24; x <= 24; x += 6) {
    cairo_move_to(cr, x, 5);
    cairo_line_to(cr, x * 1.22, 25);
  }
  cairo_stroke(cr);
  roundedRect(cr, -27, -6, 54, 10, 4);
  outlined(cr, {0.85, 0.2, 0.2, 1}, 2.5);
  cairo_restore(cr);
}

void sponge(cairo_t* cr, double w, double h, const Color& c) {
  roundedRect(cr, 6, h * 0.2, w - 12, h * 0.72, 14);
  outlined(cr, c);
  roundedRect(cr, 6, h * 0.2, w - 12, h * 0.2, 8);
  outlined(cr, {0.25, 0.65, 0.3, 1});
  // The seed comes from the size, so sponges of equal size have the same pores whatever their
  // colour.
  Random rng(static_cast<std::uint64_t>(w * 31 + h));
  for (int i = 0; i < 14; ++i) {
    // The pores start at half the height, below the green pad that ends at 0.4 h, so they mark
    // only the soft part.
    cairo_arc(cr, rng.range(0.15, 0.85) * w, rng.range(0.5, 0.85) * h, rng.range(2, 4), 0, 2 * kPi);
    setColor(cr, c.shade(-0.3));
    cairo_fill(cr);
  }
}

// A scraper held by its handle's end `grip`, its blade's straight edge across `edge` (both in the
// picture, y down): the edge is what scrapes, so the point the game cleans with lies just inside
// it.
void scraper(cairo_t* cr, Spot grip, Spot edge, double halfWidth, const Color& handle) {
  double dx = edge.x - grip.x, dy = edge.y - grip.y;  // from the grip to the blade
  const double length = std::hypot(dx, dy);
  dx /= length;
  dy /= length;
  const double nx = -dy, ny = dx;  // across the blade
  const double bladeDepth = halfWidth * 1.9;
  const double backX = edge.x - bladeDepth * dx, backY = edge.y - bladeDepth * dy;
  stick(cr, grip.x, grip.y, backX - 6 * dx, backY - 6 * dy, halfWidth * 0.6, handle);
  // the blade widens from its holder to the edge
  cairo_move_to(cr, backX + 0.6 * halfWidth * nx, backY + 0.6 * halfWidth * ny);
  cairo_line_to(cr, edge.x + halfWidth * nx, edge.y + halfWidth * ny);
  cairo_line_to(cr, edge.x - halfWidth * nx, edge.y - halfWidth * ny);
  cairo_line_to(cr, backX - 0.6 * halfWidth * nx, backY - 0.6 * halfWidth * ny);
  cairo_close_path(cr);
  outlined(cr, {0.8, 0.82, 0.86, 1});
  // a bright bevel along the sharp edge
  cairo_set_line_width(cr, 3);
  setColor(cr, {1, 1, 1, 0.9});
  cairo_move_to(cr, edge.x - 5 * dx + (halfWidth - 4) * nx, edge.y - 5 * dy + (halfWidth - 4) * ny);
  cairo_line_to(cr, edge.x - 5 * dx - (halfWidth - 4) * nx, edge.y - 5 * dy - (halfWidth - 4) * ny);
  cairo_stroke(cr);
  // the holder that clamps the blade to the handle
  stick(cr, backX - 8 * dx, backY - 8 * dy, backX + 2 * dx, backY + 2 * dy, halfWidth * 0.9,
        handle.shade(-0.25));
}

// A spray can whose nozzle button sits over `nozzle` (y down), where the spray leaves it.
void sprayCan(cairo_t* cr, double w, double h, Spot nozzle, const Color& c) {
  roundedRect(cr, 10, 36, w - 20, h - 40, 10);
  outlined(cr, c);
  roundedRect(cr, 14, h * 0.5, w - 28, h * 0.2, 5);
  outlined(cr, c.shade(0.35), 1.5);
  roundedRect(cr, 16, 22, w - 32, 18, 6);
  outlined(cr, {0.85, 0.85, 0.88, 1});
  roundedRect(cr, nozzle.x - 13, nozzle.y - 9, 26, 18, 5);
  outlined(cr, {0.3, 0.3, 0.32, 1}, 2);
  cairo_arc(cr, nozzle.x - 6, nozzle.y - 1, 2.5, 0, 2 * kPi);  // the hole the spray leaves by
  setColor(cr, {0.05, 0.05, 0.05, 1});
  cairo_fill(cr);
}

// The welding torch: held by its grip below the nozzle, its nozzle's mouth at `mouth` (y down),
// where the flame "BusWelding3.png" hangs; the hose runs down from the grip out of the picture.
void torch(cairo_t* cr, double w, double h, Spot mouth) {
  // the nozzle leans up to the left, so the flame leaves it towards what it welds
  cairo_move_to(cr, mouth.x - 4, mouth.y - 7);
  cairo_line_to(cr, w * 0.62, mouth.y - 14);
  cairo_line_to(cr, w * 0.62, mouth.y + 22);
  cairo_line_to(cr, mouth.x - 4, mouth.y + 7);
  cairo_close_path(cr);
  outlined(cr, {0.75, 0.75, 0.78, 1});
  roundedRect(cr, w * 0.45, mouth.y - 24, w * 0.5, 70, 12);
  outlined(cr, {0.95, 0.55, 0.1, 1});
  roundedRect(cr, w * 0.52, mouth.y + 40, w * 0.34, 130, 10);
  outlined(cr, {0.25, 0.25, 0.28, 1});
  cairo_set_line_width(cr, 14);
  setColor(cr, {0.15, 0.15, 0.18, 1});
  cairo_move_to(cr, w * 0.69, mouth.y + 170);
  cairo_curve_to(cr, w * 0.55, mouth.y + 420, w * 0.8, mouth.y + 760, w * 0.69, h);
  cairo_stroke(cr);
}

void shower(cairo_t* cr, double w, double h) {
  // hose down from the handle, the head top left where the water leaves (45, 90); the picture
  // is narrow so that the shower waiting at its place stays on a 4:3 screen
  cairo_set_line_width(cr, 18);
  setColor(cr, {0.7, 0.72, 0.75, 1});
  cairo_move_to(cr, w * 0.75, 250);
  cairo_curve_to(cr, w * 0.95, 500, w * 0.4, 900, w * 0.7, h);
  cairo_stroke(cr);
  stick(cr, 80, 110, w * 0.75, 250, 26, {0.85, 0.86, 0.9, 1});
  cairo_arc(cr, 62, 92, 48, 0, 2 * kPi);
  outlined(cr, {0.85, 0.86, 0.9, 1});
  cairo_arc(cr, 62, 92, 34, 0, 2 * kPi);
  outlined(cr, {0.6, 0.62, 0.66, 1});
  setColor(cr, {0.2, 0.4, 0.8, 1});
  for (int i = 0; i < 7; ++i) {
    const double a = 2 * kPi * i / 7;
    cairo_arc(cr, 62 + 20 * std::cos(a), 92 + 20 * std::sin(a), 3.5, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// The torch's flame. The game hangs it by its right middle at the torch's nozzle, turned 8 degrees
// clockwise and pulsing between scales (0.6, 0.7) and (0.7, 0.7); the torch cleans 186 left of and
// 188 above its grip, so the flame runs from its right middle up to that point, its hottest tip
// there.
void spark(cairo_t* cr, double w, double h) {
  const double startX = w, startY = h / 2;
  const Spot tip = {w - 335, h / 2 - 222};
  const double dx = tip.x - startX, dy = tip.y - startY;
  const double length = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, startX, startY);
  cairo_rotate(cr, std::atan2(dy, dx));
  // along +x from the nozzle (0) to the tip (length): a cone that swells into the hot end
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, length, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.4, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.5, 0.8, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 1);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.4, -10, length * 0.8, -30, length, -30);
  cairo_arc(cr, length, 0, 30, -kPi / 2, kPi / 2);
  cairo_curve_to(cr, length * 0.8, 30, length * 0.4, 10, 0, 0);
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, length, 0, 18, 0, 2 * kPi);
  setColor(cr, {1, 1, 0.85, 1});
  cairo_fill(cr);
  Random rng(static_cast<std::uint64_t>(w));
  for (int i = 0; i < 14; ++i) {  // sparks flying off the hot end
    const double a = rng.range(0, 2 * kPi), r = rng.range(24, 48);
    starPath(cr, length + r * std::cos(a), r * std::sin(a), rng.range(4, 9), 2, 4);
    setColor(cr, {1, 0.9, 0.3, 0.95});
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Where a scrubbing tool cleans in its picture (y down): held at its anchor (fractions of its
// size, y up), the game cleans `offset` (y up) from the finger.
Spot cleaningPoint(double w, double h, double anchorX, double anchorY, double offsetX,
                   double offsetY) {
  return heldSpot(w, h, anchorX, anchorY, 0, offsetX, offsetY);
}

}  // namespace

void tool(cairo_t* cr, const Asset& asset) {
  const std::string& n = asset.name;
  const double w = asset.size.width, h = asset.size.height;
  const Color wood = {0.75, 0.52, 0.3, 1};
  if (asset.family == Family::Spark) {
    spark(cr, w, h);
    return;
  }
  if (n == "WebBrush.png" || n == "WebBrush1.png") {
    // held at (0.18, 0.15); it works 50 right of the finger and 0.78 of its height above it
    const Spot tip = heldSpot(w, h, 0.18, 0.15, 0, 50, 0.78 * h);
    const Spot grip = heldSpot(w, h, 0.18, 0.15, 0, 0, 0);
    const double headY = tip.y + 13;
    stick(cr, grip.x - 6, grip.y + 10, tip.x - 4, headY + 8, 10, wood);
    const double tilt = n == "WebBrush.png" ? -0.25 : 0.25;  // two frames of a wiggle
    cairo_save(cr);
    cairo_translate(cr, tip.x, headY);
    cairo_rotate(cr, tilt);
    for (int i = -5; i <= 5; ++i) {  // a fan of feathers around the point that works
      cairo_save(cr);
      cairo_rotate(cr, i * 0.28);
      stick(cr, 0, 6, 0, -18, 6,
            i % 2 == 0 ? Color{0.95, 0.35, 0.45, 1} : Color{0.98, 0.6, 0.3, 1});
      cairo_restore(cr);
    }
    cairo_arc(cr, 0, 8, 8, 0, 2 * kPi);
    outlined(cr, {0.85, 0.2, 0.3, 1}, 2);
    cairo_restore(cr);
  } else if (n == "FloorMop.png" || n == "FloorMop1.png") {
    // held (unmirrored) at (0.87, 0.85); it works 75 left of the finger, 0.72 of its height below
    const Spot head = heldSpot(w, h, 0.87, 0.85, 0, -75, -0.72 * h);
    if (n == "FloorMop.png") {
      const Spot grip = heldSpot(w, h, 0.87, 0.85, 0, 0, 0);
      stick(cr, grip.x + 10, grip.y - 8, head.x + 6, head.y - 16, 9, wood);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // strands splayed on the floor around the point, each outlined: dark and wide, then light
      for (const auto& [width, colour] :
           {std::pair{6.0, Color{0.55, 0.55, 0.5, 1}}, std::pair{4.0, Color{0.95, 0.95, 0.9, 1}}}) {
        cairo_set_line_width(cr, width);
        setColor(cr, colour);
        for (double x = -40; x <= 40; x += 8) {
          cairo_move_to(cr, head.x + x * 0.35, head.y - 12);
          cairo_curve_to(cr, head.x + x * 0.7, head.y - 4, head.x + x, head.y + 2,
                         head.x + x * 1.05, h - 5);
          cairo_stroke(cr);
        }
      }
      roundedRect(cr, head.x - 22, head.y - 22, 44, 14, 6);
      outlined(cr, {0.3, 0.5, 0.85, 1}, 2.5);
    } else {
      dirtOn(cr, n, head.x, head.y, 70, 18);
    }
  } else if (n == "FloorMop2.png") {  // bucket
    cairo_move_to(cr, 10, 20);
    cairo_line_to(cr, w - 10, 20);
    cairo_line_to(cr, w - 22, h - 4);
    cairo_line_to(cr, 22, h - 4);
    cairo_close_path(cr);
    outlined(cr, {0.25, 0.55, 0.9, 1});
    cairo_save(cr);
    cairo_translate(cr, w / 2, 22);
    cairo_scale(cr, w / 2 - 12, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    outlined(cr, {0.55, 0.8, 1, 1}, 2);
  } else if (n == "FloorMop3.png") {  // the bucket's wringer and handle, drawn over it
    cairo_set_line_width(cr, 5);
    setColor(cr, {0.3, 0.3, 0.32, 1});
    cairo_arc(cr, w / 2, 40, 42, kPi * 1.05, kPi * 1.95);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.3, 14, w * 0.4, 20, 6);
    outlined(cr, {0.95, 0.8, 0.2, 1});
  } else if (n == "PanelTool3.png" || n == "PanelTool31.png") {
    // held at (0.6, 0.1); it works 0.56 of its width left and 0.82 of its height above the finger
    const Spot nozzle = heldSpot(w, h, 0.6, 0.1, 0, -0.56 * w, 0.82 * h);
    sprayBottle(cr, w, h, nozzle.x - 3, nozzle.y, {0.2, 0.6, 0.95, 1}, n == "PanelTool31.png");
  } else if (n == "PanelTool4.png" || n == "PanelTool41.png") {
    if (n == "PanelTool4.png") {
      stick(cr, 85, 182, 85, 85, 14, {0.2, 0.6, 0.3, 1});
      roundedRect(cr, 10, 58, 150, 30, 10);
      outlined(cr, {0.95, 0.85, 0.25, 1});
      roundedRect(cr, 14, 84, 142, 10, 4);
      outlined(cr, {0.2, 0.2, 0.22, 1});
    } else {
      dirtOn(cr, n, 85, 76, 70, 20);
    }
  } else if (n == "Broom.png" || n == "Broom1.png") {
    broom(cr, n, w, h, n == "Broom1.png");
  } else if (n == "SpongeTool.png") {
    sponge(cr, w, h, {1, 0.85, 0.25, 1});
  } else if (n == "SpongeToolPurple.png") {
    sponge(cr, w, h, {0.7, 0.4, 0.9, 1});
  } else if (n == "SpongeTool1.png") {
    foam(cr, n, w, h);
  } else if (n == "AirPlaneShower.png") {
    shower(cr, w, h);
  } else if (n == "80PTool1.png") {
    // held at (0.12, 0.82); the flame hangs at (18, 1070) from the bottom left
    torch(cr, w, h, {18, h - 1070});
  } else if (n == "51PTool1.png" || n == "51PuseTool1.png") {
    // held at its middle, it cleans 85 left of and 70 below the finger; the icon is the same
    // scraper, smaller
    const double s = w / 220;
    const Spot edge = cleaningPoint(220, 190, 0.5, 0.5, -85, -70);
    scraper(cr, {200 * s, 22 * s}, {(edge.x - 5) * s, (edge.y + 5) * s}, 24 * s,
            {0.85, 0.25, 0.2, 1});
  } else if (n == "71PTool1.png" || n == "71PuseTool1.png") {
    // held at (0.75, 0.75), its three codes clean 55 to 75 left of and 76 to 82 below the
    // finger: the blade's edge spans all three points
    const double sx = w / 150, sy = h / 160;
    const Spot middle = cleaningPoint(150, 160, 0.75, 0.75, -65, -79);
    scraper(cr, {140 * sx, 12 * sy}, {(middle.x - 10) * sx, (middle.y + 12) * sy}, 30 * sx,
            {0.3, 0.5, 0.9, 1});
  } else if (n == "71PTool2.png") {  // held at its bottom middle, it sprays 15 left, 110 up
    sprayCan(cr, w, h, cleaningPoint(w, h, 0.5, 0, -15, 110), {0.95, 0.4, 0.6, 1});
  } else if (n == "78PTool1.png") {  // held at its bottom middle, it sprays 5 left, 110 up
    sprayCan(cr, w, h, cleaningPoint(w, h, 0.5, 0, -5, 110), {0.6, 0.3, 0.9, 1});
  } else if (n == "77PTool1.png" || n == "79PTool1.png") {
    // held at its bottom middle, it sprays 46 left of and 110 above the finger
    const Spot nozzle = cleaningPoint(w, h, 0.5, 0, -46, 110);
    sprayBottle(cr, w, h, nozzle.x - 12, nozzle.y - 4,
                n == "77PTool1.png" ? Color{0.95, 0.3, 0.25, 1} : Color{0.85, 0.75, 0.65, 1},
                false);
  } else if (n == "91Ptool1.png") {  // toilet brush, held at the top, it scrubs 120 below
    const Spot head = cleaningPoint(w, h, 0.5, 1, 0, -120);
    stick(cr, 55, 4, 55, head.y - 30, 12, {0.3, 0.7, 0.95, 1});
    cairo_arc(cr, 55, head.y + 6, 40, 0, 2 * kPi);
    outlined(cr, {0.95, 0.95, 0.98, 1});
    setColor(cr, {0.75, 0.8, 0.9, 1});
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 16; ++i) {
      const double a = 2 * kPi * i / 16;
      cairo_move_to(cr, 55, head.y + 6);
      cairo_line_to(cr, 55 + 40 * std::cos(a), head.y + 6 + 40 * std::sin(a));
    }
    cairo_stroke(cr);
  } else if (n == "91Ptool2.png") {  // soap scrubber on a stick, working face at the centre
    stick(cr, 60, 196, 60, 130, 12, {0.3, 0.75, 0.45, 1});
    roundedRect(cr, 14, 50, 92, 82, 20);
    outlined(cr, {0.55, 0.85, 1, 1});
    foam(cr, n, 120, 120);
  } else if (n == "91Ptool4.png") {  // paint roller
    stick(cr, 60, 216, 60, 80, 12, {0.2, 0.2, 0.25, 1});
    stick(cr, 60, 80, 100, 60, 6, {0.7, 0.7, 0.72, 1});
    roundedRect(cr, 8, 0, 104, 58, 18);  // the roller's top edge is where it paints
    outlined(cr, {0.3, 0.75, 0.95, 1});
  } else if (n == "91Ptool3.png") {  // towel, held at its right end
    // its far end is the part that wipes, so the cloth reaches to the picture's left edge
    roundedRect(cr, 2, 16, w - 8, h - 32, 14);
    outlined(cr, {0.95, 0.5, 0.55, 1});
    setColor(cr, {1, 1, 1, 0.8});
    for (double x = 20; x < w - 20; x += 28) cairo_rectangle(cr, x, 26, 8, h - 52);
    cairo_fill(cr);
  } else if (n == "92Ptool3.png") {  // germ spray, nozzle top left
    sprayBottle(cr, w, h, 6, 16, {0.3, 0.85, 0.5, 1}, false);
  }
}

}  // namespace assets::paint
