// The scrubbing popups: objects and their two dirt layers, the screen-sized layers of the
// toilet, bath, kitchen and aeroplane scenes (drawn where the game's check points lie, so they
// line up when placed at (512, 384)), germs, paint spots, the flush, drops and plates.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"

namespace assets::paint {
namespace {

// Design point (y up) to picture point for screen-sized layers.
double sy(double designY) {
  // The layers are 768 units high and cairo counts y downwards, so design height 500 lands 268
  // below the top. A box that starts at sy(500) and is 50 high covers design heights 500 down to
  // 450, so pass the upper edge.
  return 768 - designY;
}

// Blobs spread over a design-space rectangle: the dirt of one stage covers its check points.
void dirtField(cairo_t* cr, Random& rng, double x0, double y0, double x1, double y1, const Color& c,
               int count, double size) {
  // Only the centres are kept inside the rectangle, so blobs near its border can spill over it.
  // Coverage comes from chance overlap, so a smaller count or size thins the dirt over the check
  // points.
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(x0, x1), y = sy(rng.range(y0, y1));
    blobPath(cr, rng, x, y, size * rng.range(0.7, 1.3), size * rng.range(0.5, 1.0), 0.35);
    // The random factor scales the colour's own alpha: 0.7 gives blobs between 0.49 and 0.7.
    // Overlapping blobs therefore darken each other instead of merging into one flat area.
    setColor(cr, c.shade(rng.range(-0.2, 0.15)).withAlpha(c.a * rng.range(0.7, 1.0)));
    cairo_fill(cr);
  }
}

// A close-up stain's ground: nearly the whole picture, so that the game's check points, spread
// over the picture's area down to 8 units from its edges, all lie on visible dirt. Its rim fades
// out over the last units, so it reads as a smear on the object rather than a panel laid over
// it, and it is see-through enough for the object to show beneath.
void basePatch(cairo_t* cr, double w, double h, const Color& c) {
  constexpr int kFade = 7;  // steps of one unit each, all outside the nearest check point
  cairo_push_group(cr);
  for (int k = 0; k < kFade; ++k) {
    const double inset = 1.0 + k;
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 18 - k);
    setColor(cr, c.withAlpha((k + 1.0) / kFade));
    cairo_fill(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, c.a);
}

// A box drawn in two tones: the base colour and a darker band along its lower side.
void twoTone(cairo_t* cr, double x, double y, double w, double h, double radius, const Color& c) {
  roundedRect(cr, x, y, w, h, radius);
  outlined(cr, c, 3);
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, radius);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y + h * 0.82, w, h * 0.18);
  setColor(cr, c.shade(-0.18));
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, x, y, w, h, radius);
  setColor(cr, c.shade(-0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void knob(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  outlined(cr, {0.85, 0.75, 0.35, 1}, 2);
}

void legs(cairo_t* cr, double w, double top, double h, const Color& c) {
  for (double x : {w * 0.1, w * 0.9 - 18}) {
    roundedRect(cr, x, top, 18, h - top - 2, 5);
    outlined(cr, c.shade(-0.25), 2.5);
  }
}

// Cushioned seats (a sofa or an armchair): a back, `seats` cushions and two arms.
void seat(cairo_t* cr, double w, double h, int seats, const Color& c) {
  legs(cr, w, h * 0.86, h, {0.45, 0.3, 0.18, 1});
  twoTone(cr, w * 0.08, h * 0.04, w * 0.84, h * 0.5, 26, c.shade(-0.08));  // back
  const double seatW = w * 0.76 / seats;
  for (int i = 0; i < seats; ++i) {
    twoTone(cr, w * 0.12 + i * seatW, h * 0.46, seatW - 4, h * 0.34, 16, c);
  }
  for (double x : {2.0, w - w * 0.12 - 2}) twoTone(cr, x, h * 0.3, w * 0.12, h * 0.58, 18, c);
}

// Doors or drawers side by side in a wooden front, each with its knob.
void cupboard(cairo_t* cr, double w, double h, int doors, const Color& c, bool drawers) {
  legs(cr, w, h * 0.9, h, c);
  twoTone(cr, 4, 4, w - 8, h * 0.88, 10, c);
  cairo_rectangle(cr, 2, 2, w - 4, h * 0.08);
  outlined(cr, c.shade(-0.3), 2.5);  // the top board
  const double doorW = (w - 40.0) / doors;
  for (int i = 0; i < doors; ++i) {
    const double x = 20 + i * doorW;
    roundedRect(cr, x + 3, h * 0.15, doorW - 6, h * 0.68, 8);
    outlined(cr, c.shade(0.12), 2.5);
    knob(cr, drawers ? x + doorW / 2 : (i % 2 == 0 ? x + doorW - 20 : x + 20),
         drawers ? h * 0.24 : h * 0.5, 7);
  }
}

void window(cairo_t* cr, double w, double h, const Color& frame) {
  roundedRect(cr, 6, 4, w - 12, h - 30, 10);
  outlined(cr, frame, 3);
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      const double pw = (w - 54) / 2, ph = (h - 70) / 2;
      const double x = 22 + i * (pw + 10), y = 18 + j * (ph + 10);
      fillVerticalGradient(cr, x, y, pw, ph, {0.6, 0.82, 1, 1}, {0.85, 0.94, 1, 1});
      cairo_rectangle(cr, x, y, pw, ph);
      setColor(cr, frame.shade(-0.5));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  roundedRect(cr, 0, h - 30, w, 26, 8);  // the sill
  outlined(cr, frame.shade(-0.1), 3);
}

void mirror(cairo_t* cr, double w, double h, const Color& frame) {
  roundedRect(cr, 8, 4, w - 16, h - 8, 40);
  outlined(cr, frame, 3);
  roundedRect(cr, 34, 26, w - 68, h - 52, 26);
  fillVerticalGradient(cr, 34, 26, w - 68, h - 52, {0.75, 0.88, 0.95, 1}, {0.55, 0.7, 0.82, 1});
  roundedRect(cr, 34, 26, w - 68, h - 52, 26);
  setColor(cr, frame.shade(-0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  setColor(cr, {1, 1, 1, 0.6});  // a glint across the glass
  cairo_set_line_width(cr, 10);
  cairo_move_to(cr, w * 0.25, h * 0.7);
  cairo_line_to(cr, w * 0.42, h * 0.25);
  cairo_stroke(cr);
}

void oven(cairo_t* cr, double w, double h) {
  twoTone(cr, 4, 4, w - 8, h - 8, 14, {0.9, 0.9, 0.92, 1});
  roundedRect(cr, 14, 12, w - 28, 34, 8);  // the control strip
  outlined(cr, {0.7, 0.72, 0.76, 1}, 2);
  for (int i = 0; i < 4; ++i) knob(cr, 44 + i * (w - 88) / 3, 29, 10);
  roundedRect(cr, 40, 62, w - 80, h - 100, 14);  // the glass door
  outlined(cr, {0.2, 0.2, 0.24, 1}, 3);
  roundedRect(cr, w * 0.3, 52, w * 0.4, 10, 5);  // its handle
  outlined(cr, {0.75, 0.77, 0.8, 1}, 2);
}

// A chest standing on the bottom of its picture; its lid stays clear of the top, which lies
// against the frame's border in the popup (code 77).
void chest(cairo_t* cr, double w, double h) {
  const Color wood = {0.72, 0.45, 0.25, 1};
  const double top = h * 0.1, lid = h * 0.28;
  twoTone(cr, 6, top + lid, w - 12, h - 4 - top - lid, 10, wood);
  roundedRect(cr, 2, top, w - 4, lid, 30);  // the rounded lid
  outlined(cr, wood.shade(0.08), 3);
  for (double x : {w * 0.18, w * 0.82 - 18}) {  // metal bands
    cairo_rectangle(cr, x, top + 2, 18, h - 8 - top);
    outlined(cr, {0.6, 0.6, 0.64, 1}, 2);
  }
  roundedRect(cr, w / 2 - 16, top + lid - 8, 32, 34, 6);  // the lock
  outlined(cr, {0.9, 0.78, 0.3, 1}, 2);
}

void washingMachine(cairo_t* cr, double w, double h) {
  twoTone(cr, 4, 4, w - 8, h - 8, 18, {0.95, 0.96, 0.98, 1});
  cairo_move_to(cr, 8, 52);
  cairo_line_to(cr, w - 8, 52);
  setColor(cr, {0.6, 0.62, 0.66, 1});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  knob(cr, w - 40, 28, 12);
  roundedRect(cr, 24, 18, 70, 20, 5);
  outlined(cr, {0.35, 0.65, 0.9, 1}, 2);
  cairo_arc(cr, w / 2, h * 0.58, std::min(w, h) * 0.34, 0, 2 * kPi);  // the round door
  outlined(cr, {0.75, 0.77, 0.82, 1}, 3);
  cairo_arc(cr, w / 2, h * 0.58, std::min(w, h) * 0.25, 0, 2 * kPi);
  outlined(cr, {0.4, 0.6, 0.85, 1}, 3);
}

// The side of the bus, with a row of windows, a wheel arch with its wheel and a light.
void busSide(cairo_t* cr, double w, double h) {
  twoTone(cr, 4, 4, w - 8, h - 8, 22, {0.98, 0.78, 0.15, 1});
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, 24 + i * 150.0, 20, 130, 90, 12);
    fillVerticalGradient(cr, 24 + i * 150.0, 20, 130, 90, {0.6, 0.8, 0.95, 1}, {0.4, 0.6, 0.8, 1});
    roundedRect(cr, 24 + i * 150.0, 20, 130, 90, 12);
    setColor(cr, {0.3, 0.25, 0.1, 1});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 4, 130, w - 8, 18);  // the stripe
  outlined(cr, {0.85, 0.25, 0.2, 1}, 2);
  cairo_arc(cr, w * 0.22, h - 4, 70, kPi, 2 * kPi);  // wheel arch and wheel
  outlined(cr, {0.25, 0.22, 0.2, 1}, 3);
  cairo_arc(cr, w * 0.22, h - 4, 52, kPi, 2 * kPi);
  outlined(cr, {0.15, 0.15, 0.17, 1}, 3);
  cairo_arc(cr, w * 0.22, h - 4, 22, kPi, 2 * kPi);
  outlined(cr, {0.75, 0.77, 0.8, 1}, 2);
  for (double x = 24; x < w - 10; x += 40) {  // rivets along the lower seam
    cairo_arc(cr, x, h * 0.5, 4, 0, 2 * kPi);
    outlined(cr, {0.7, 0.7, 0.72, 1}, 1.5);
  }
}

void object(cairo_t* cr, const std::string& name, double w, double h) {
  if (name == "51Pbg1.png") {  // a door frame on the left edge
    roundedRect(cr, 10, 4, w - 20, h - 8, 10);
    outlined(cr, {0.7, 0.5, 0.3, 1});
    roundedRect(cr, 40, 40, w - 80, h - 80, 8);
    outlined(cr, {0.85, 0.65, 0.42, 1});
    knob(cr, w - 70, h / 2, 12);
  } else if (name == "14Puzzel0.png") {  // a television screen
    roundedRect(cr, 4, 4, w - 8, h - 8, 18);
    outlined(cr, {0.2, 0.2, 0.24, 1});
    fillVerticalGradient(cr, 24, 24, w - 48, h - 48, {0.3, 0.55, 0.9, 1}, {0.15, 0.3, 0.6, 1});
  } else if (name == "14Puzzel6.png") {  // and its stand
    roundedRect(cr, 4, 20, w - 8, h - 24, 12);
    outlined(cr, {0.45, 0.3, 0.2, 1});
    cairo_rectangle(cr, w / 2 - 20, 0, 40, 24);
    outlined(cr, {0.3, 0.3, 0.34, 1});
  } else {
    // The object each code cleans, in the shape its picture size gives it.
    switch (leadingNumber(name)) {
      case 51: {  // the doormat: a woven mat with a fringe at both ends
        const Color mat = hsv(51 * 23.0, 0.4, 0.85);
        twoTone(cr, 14, 4, w - 28, h - 8, 20, mat);
        setColor(cr, mat.shade(-0.15));
        cairo_set_line_width(cr, 3);
        for (double x = 44; x < w - 30; x += 30) {
          cairo_move_to(cr, x, 10);
          cairo_line_to(cr, x, h - 10);
        }
        cairo_stroke(cr);
        setColor(cr, mat.shade(-0.35));
        cairo_set_line_width(cr, 2);
        for (double y = 16; y < h - 10; y += 12) {
          cairo_move_to(cr, 2, y);
          cairo_line_to(cr, 14, y);
          cairo_move_to(cr, w - 14, y);
          cairo_line_to(cr, w - 2, y);
        }
        cairo_stroke(cr);
        break;
      }
      case 52:  // a school desk
        legs(cr, w, h * 0.7, h, {0.55, 0.35, 0.2, 1});
        twoTone(cr, 4, 4, w - 8, h * 0.7, 14, {0.82, 0.6, 0.36, 1});
        roundedRect(cr, w * 0.3, h * 0.56, w * 0.4, h * 0.1, 6);
        outlined(cr, {0.7, 0.48, 0.28, 1}, 2);
        knob(cr, w / 2, h * 0.61, 6);
        break;
      case 53:
        cupboard(cr, w, h, 2, {0.55, 0.75, 0.6, 1}, false);
        break;
      case 54:
        seat(cr, w, h, 3, {0.35, 0.6, 0.85, 1});
        break;
      case 55:  // a long table
        legs(cr, w, h * 0.3, h, {0.5, 0.32, 0.18, 1});
        twoTone(cr, 2, 8, w - 4, h * 0.78, 16, {0.78, 0.55, 0.32, 1});
        break;
      case 71:
        window(cr, w, h, {0.96, 0.96, 0.98, 1});
        break;
      case 72:
        mirror(cr, w, h, {0.85, 0.65, 0.3, 1});
        break;
      case 73:
        seat(cr, w, h, 3, {0.85, 0.45, 0.45, 1});
        break;
      case 74:
        oven(cr, w, h);
        break;
      case 75:
        cupboard(cr, w, h, 3, {0.75, 0.55, 0.8, 1}, true);
        break;
      case 77:
        chest(cr, w, h);
        break;
      case 78:
        seat(cr, w, h, 1, {0.55, 0.75, 0.4, 1});
        break;
      case 79:
        washingMachine(cr, w, h);
        break;
      default:  // 80
        busSide(cr, w, h);
        break;
    }
  }
}

void crack(cairo_t* cr, const std::string& name, double w, double h) {
  Random rng(name);
  const bool rust = name == "80Pcrack1.png";
  const bool dust = name == "76Pdust1.png";
  const bool food = name == "93KitchenDirt.png" || name.rfind("91Pdirt", 0) == 0;
  const Color stain = rust   ? Color{0.75, 0.35, 0.1, 0.9}
                      : dust ? Color{0.6, 0.6, 0.58, 0.85}
                      : food ? Color{0.55, 0.4, 0.15, 0.85}
                             : Color{0.42, 0.3, 0.2, 0.85};
  if (food && name == "93KitchenDirt.png") {
    // food left on the plate: stays inside the plate's round shape
    for (int i = 0; i < 9; ++i) {
      const double a = rng.range(0, 2 * kPi), r = rng.range(0, w * 0.32);
      blobPath(cr, rng, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a), w * 0.12, h * 0.09, 0.4);
      setColor(cr, hsv(rng.range(10, 45), 0.7, rng.range(0.45, 0.7), 0.9));
      cairo_fill(cr);
    }
    return;
  }
  if (!food) basePatch(cr, w, h, stain.withAlpha(0.62));
  const int blobs = std::max(4, static_cast<int>(w * h / 3500));
  for (int i = 0; i < blobs; ++i) {
    blobPath(cr, rng, rng.range(0.2, 0.8) * w, rng.range(0.2, 0.8) * h, w * rng.range(0.12, 0.22),
             h * rng.range(0.12, 0.22), 0.35);
    setColor(cr, stain.shade(rng.range(-0.2, 0.15)));
    cairo_fill(cr);
  }
  if (!dust) {  // the crack itself: a jagged dark line across the stain
    setColor(cr, {0.12, 0.08, 0.04, 0.95});
    cairo_set_line_width(cr, std::max(2.0, std::min(w, h) * 0.035));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    double x = w * 0.1, y = h * rng.range(0.35, 0.65);
    cairo_move_to(cr, x, y);
    while (x < w * 0.9) {
      x += w * rng.range(0.06, 0.12);
      y = std::clamp(y + h * rng.range(-0.15, 0.15), h * 0.2, h * 0.8);
      cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
}

void gum(cairo_t* cr, const std::string& name, double w, double h) {
  Random rng(name);
  const bool water = name == "76Pwater.png";
  const bool chewing = name.size() > 3 && name.compare(2, 4, "Pgum") == 0 && name[0] == '5';
  const Color c = water     ? Color{0.5, 0.75, 1, 0.75}
                  : chewing ? Color{1, 0.5, 0.75, 0.95}
                            : hsv(static_cast<double>(leadingNumber(name)) * 47, 0.55, 0.75, 0.9);
  if (!chewing) basePatch(cr, w, h, c.withAlpha(c.a * 0.75));
  const int blobs = std::max(3, static_cast<int>(w * h / 5000));
  for (int i = 0; i < blobs; ++i) {
    blobPath(cr, rng, rng.range(0.25, 0.75) * w, rng.range(0.25, 0.75) * h,
             w * rng.range(0.14, 0.24), h * rng.range(0.14, 0.24), 0.25);
    setColor(cr, c.shade(rng.range(-0.1, 0.2)));
    cairo_fill_preserve(cr);
    setColor(cr, c.shade(-0.4).withAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < blobs; ++i) {  // glossy highlights make it look sticky
    cairo_arc(cr, rng.range(0.3, 0.7) * w, rng.range(0.3, 0.6) * h, std::min(w, h) * 0.04, 0,
              2 * kPi);
    setColor(cr, {1, 1, 1, 0.7});
    cairo_fill(cr);
  }
}

// Draws back to front in fixed screen coordinates. The neck spans design heights 500 to 450, the
// tank ends at 490 and the bowl begins at 460, so both cover the neck's ends and hide the joints.
void toilet(cairo_t* cr) {
  const Color white = {0.97, 0.97, 0.99, 1};
  cairo_rectangle(cr, 445, sy(500), 90, 50);  // the neck that joins tank and bowl
  outlined(cr, white);
  roundedRect(cr, 360, sy(640), 260, 150, 20);  // tank
  outlined(cr, white);
  roundedRect(cr, 450, sy(655), 80, 20, 8);
  outlined(cr, {0.75, 0.78, 0.82, 1}, 2);
  cairo_save(cr);  // seat and bowl
  cairo_translate(cr, 488, sy(300));
  cairo_scale(cr, 250, 160);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The restore comes before the outline on purpose: cairo keeps the path across it but drops the
  // scale, so the border has an even width. Stroked under the scale of 250 by 160, the pen would
  // be hugely stretched.
  cairo_restore(cr);
  outlined(cr, white);
  cairo_save(cr);
  cairo_translate(cr, 488, sy(300));
  cairo_scale(cr, 190, 115);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  outlined(cr, {0.75, 0.88, 0.98, 1}, 2);
  // The foot starts at design height 170, while the bowl reaches down to 140. Drawn last, it
  // overlaps the bowl by 30 units and covers its lower edge.
  cairo_move_to(cr, 380, sy(170));
  cairo_line_to(cr, 596, sy(170));
  cairo_line_to(cr, 570, sy(70));
  cairo_line_to(cr, 406, sy(70));
  cairo_close_path(cr);
  outlined(cr, white);
}

void bath(cairo_t* cr) {
  const Color white = {0.98, 0.98, 1, 1};
  roundedRect(cr, 70, sy(600), 880, 60, 30);  // rim
  outlined(cr, white);
  // The body begins at design height 560, inside the rim that spans 600 to 540, and covers the
  // rim's lower part. Moving one without the other can open a gap between them.
  cairo_move_to(cr, 90, sy(560));
  cairo_line_to(cr, 930, sy(560));
  cairo_curve_to(cr, 920, sy(260), 850, sy(200), 760, sy(200));
  cairo_line_to(cr, 260, sy(200));
  cairo_curve_to(cr, 170, sy(200), 100, sy(260), 90, sy(560));
  cairo_close_path(cr);
  outlined(cr, white);
  // The feet start at design height 205, slightly above the flat bottom at 200, since the
  // underside already curves upwards at these two places.
  for (double x : {220.0, 800.0}) {
    roundedRect(cr, x - 25, sy(205), 50, 60, 12);
    outlined(cr, {0.85, 0.7, 0.3, 1});
  }
}

// The kitchen is split into layers so that the game can put plates between them. All use the same
// screen coordinates, so moving one part means checking the others.
void kitchenLayer(cairo_t* cr, const std::string& name) {
  if (name == "93KitchenSink.png") {  // counter and basin round the plate at (308, 312)
    roundedRect(cr, 40, sy(470), 560, 360, 20);
    outlined(cr, {0.85, 0.86, 0.9, 1});
    roundedRect(cr, 120, sy(430), 380, 270, 40);
    outlined(cr, {0.65, 0.68, 0.74, 1});
  } else if (name == "93KitchenTap.png") {
    roundedRect(cr, 290, sy(560), 36, 140, 12);
    outlined(cr, {0.78, 0.8, 0.85, 1});
    cairo_set_line_width(cr, 26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, {0.78, 0.8, 0.85, 1});
    cairo_arc_negative(cr, 360, sy(530), 52, kPi, kPi * 0.05);
    cairo_stroke(cr);
  } else if (name == "93KitchenBasket.png") {  // the dish rack behind the washed plates
    roundedRect(cr, 660, sy(430), 280, 200, 16);
    outlined(cr, {0.55, 0.75, 0.95, 0.9});
  } else {  // 93KitchenBasket1.png: the rack's front bars, drawn over the plates
    setColor(cr, {0.25, 0.45, 0.75, 1});
    cairo_set_line_width(cr, 10);
    // Seven bars, from 680 to 920. The rail below them runs from 660 to 940, the same width as the
    // rack in "93KitchenBasket.png", so front and back line up.
    for (double x = 680; x <= 920; x += 40) {
      cairo_move_to(cr, x, sy(330));
      cairo_line_to(cr, x, sy(240));
    }
    cairo_move_to(cr, 660, sy(240));
    cairo_line_to(cr, 940, sy(240));
    cairo_stroke(cr);
  }
}

// Adds the outline to the current path without painting it. It serves both the fuselage picture
// and the clip for the foam, so a change here moves both together. The caller decides whether to
// fill, stroke or clip.
void fuselagePath(cairo_t* cr) {
  cairo_move_to(cr, 200, sy(390));
  cairo_curve_to(cr, 205, sy(500), 300, sy(518), 420, sy(518));
  cairo_line_to(cr, 820, sy(505));
  cairo_line_to(cr, 900, sy(640));
  cairo_line_to(cr, 960, sy(640));
  cairo_line_to(cr, 940, sy(300));
  cairo_line_to(cr, 420, sy(268));
  cairo_curve_to(cr, 300, sy(268), 205, sy(280), 200, sy(390));
  cairo_close_path(cr);
}

// A closed outline through `corners`, given in the scene's design units (y up).
void outlinePath(cairo_t* cr, std::initializer_list<std::pair<double, double>> corners) {
  bool first = true;
  for (const auto& [x, y] : corners) {
    if (first) {
      cairo_move_to(cr, x, sy(y));
      first = false;
    } else {
      cairo_line_to(cr, x, sy(y));
    }
  }
  cairo_close_path(cr);
}

void lowerWingPath(cairo_t* cr) {
  outlinePath(cr, {{470, 330}, {720, 330}, {590, 165}, {490, 165}});
}

void upperWingPath(cairo_t* cr) {
  outlinePath(cr, {{600, 505}, {690, 505}, {650, 600}, {615, 600}});
}

// The aeroplane of code 84, nose to the left, spread over the area of its check points.
void planeLayer(cairo_t* cr, const std::string& name) {
  if (name == "5BgItem1.png") {  // fuselage and tail, over most of the washed area
    // The nose gear's strut, from inside the fuselage down into the top of the wheel's picture
    // (which the game centres at (226, 175)), so the wheel hangs from the plane.
    roundedRect(cr, 214, sy(330), 24, 96, 6);
    outlined(cr, {0.6, 0.62, 0.66, 1});
    fuselagePath(cr);
    outlined(cr, {0.96, 0.97, 1, 1});
    for (double x = 330; x < 800; x += 48) {
      roundedRect(cr, x, sy(470), 26, 32, 8);
      outlined(cr, {0.35, 0.6, 0.9, 1}, 2);
    }
    cairo_move_to(cr, 206, sy(400));
    cairo_curve_to(cr, 225, sy(470), 265, sy(480), 300, sy(478));
    cairo_line_to(cr, 300, sy(400));
    cairo_close_path(cr);
    outlined(cr, {0.35, 0.6, 0.9, 1}, 2);
  } else {  // 5BgItem2.png: both wings, the engine and the stripe
    upperWingPath(cr);
    outlined(cr, {0.75, 0.2, 0.2, 1});
    cairo_rectangle(cr, 300, sy(392), 640, 20);
    setColor(cr, {0.85, 0.25, 0.25, 1});
    cairo_fill(cr);
    lowerWingPath(cr);
    outlined(cr, {0.85, 0.25, 0.25, 1});
    roundedRect(cr, 520, sy(270), 120, 54, 24);
    outlined(cr, {0.7, 0.72, 0.76, 1});
  }
}

void planeDirt(cairo_t* cr, const std::string& name) {
  Random rng(name);
  const int n = leadingNumber(name.substr(7));  // 5BgItem<n>.png
  // Dirt lies on the plane, never in the sky or on the runway beside it.
  cairo_save(cr);
  fuselagePath(cr);
  lowerWingPath(cr);
  upperWingPath(cr);
  cairo_clip(cr);
  if (n == 10) {  // soap foam over the whole plane (first tool)
    for (int i = 0; i < 110; ++i) {
      const double x = rng.range(237, 865), y = sy(rng.range(168, 616));
      const double r = rng.range(10, 26);
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      setColor(cr, {1, 1, 1, 0.85});
      cairo_fill_preserve(cr);
      setColor(cr, {0.75, 0.85, 1, 0.9});
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  } else if (n == 11) {  // grime streaks (fourth tool)
    dirtField(cr, rng, 369, 179, 879, 593, {0.3, 0.28, 0.25, 0.7}, 40, 34);
  } else if (n == 12) {  // mud splashes low on the plane
    dirtField(cr, rng, 237, 168, 865, 420, {0.45, 0.3, 0.12, 0.85}, 30, 30);
  } else {  // 5 to 9: rust patches (the welder's layer), each in its own part of the area
    const double x0 = 184 + (n - 5) * 87.0;
    dirtField(cr, rng, x0, 234, x0 + 87, 594, {0.72, 0.33, 0.1, 0.9}, 9, 26);
  }
  cairo_restore(cr);
}

// Picks the field for each stage in design coordinates, y up. The rectangles follow the check
// points of their own stage, so they must move with them. An unlisted name goes to planeDirt,
// which expects the "5BgItem" form.
void sceneDirt(cairo_t* cr, const std::string& name) {
  Random rng(name);
  if (name == "91Pdirt1.png") {
    dirtField(cr, rng, 239, 115, 733, 600, {0.45, 0.35, 0.15, 0.8}, 60, 34);
  } else if (name == "91Pdirt2.png") {
    dirtField(cr, rng, 238, 168, 703, 617, {0.85, 0.8, 0.4, 0.75}, 40, 34);
  } else if (name == "92Pdirt1.png") {
    dirtField(cr, rng, 107, 240, 901, 603, {0.5, 0.42, 0.3, 0.75}, 70, 38);
  } else if (name == "92Pdirt2.png") {
    dirtField(cr, rng, 64, 246, 868, 521, {0.8, 0.78, 0.55, 0.75}, 50, 36);
  } else if (name == "92Pdirt3.png") {
    dirtField(cr, rng, 199, 235, 843, 601, {0.55, 0.6, 0.45, 0.75}, 55, 34);
  } else {
    planeDirt(cr, name);
  }
}

void germ(cairo_t* cr, const std::string& name, double w, double h, bool sprayed) {
  // The seed joins the first seven characters with the last five, which hold one digit and ".png".
  // After a seven-character stem, numbers 1 and 11 both end in "1.png" and give the same seed.
  Random rng(name.substr(0, 7) + name.substr(name.size() - 5));  // germ 1 and germ 11 share looks
  // Only a live germ draws a number for its hue. A sprayed one skips that draw, so its body
  // outline starts from an earlier place in the random sequence.
  const Color body = sprayed ? Color{0.8, 0.85, 0.8, 0.7} : hsv(rng.range(80, 150), 0.7, 0.75);
  const double cx = w / 2, cy = h / 2;
  // The spikes start at 0.3 of the size, inside the body of about 0.34, which is painted over them
  // afterwards. That hides their inner ends, so this loop must stay before the body.
  for (int i = 0; i < 8; ++i) {  // spikes
    const double a = 2 * kPi * i / 8;
    cairo_move_to(cr, cx + 0.3 * w * std::cos(a), cy + 0.3 * h * std::sin(a));
    cairo_line_to(cr, cx + 0.47 * w * std::cos(a), cy + 0.47 * h * std::sin(a));
  }
  setColor(cr, body.shade(-0.4));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  blobPath(cr, rng, cx, cy, w * 0.34, h * 0.32, 0.15);
  outlined(cr, body, 3);
  for (int i = 0; i < 2; ++i) {
    const double ex = cx + (i == 0 ? -0.12 : 0.12) * w, ey = cy - 0.05 * h;
    if (sprayed) {  // knocked out: crossed eyes
      setColor(cr, {0.2, 0.2, 0.2, 1});
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, ex - 6, ey - 6);
      cairo_line_to(cr, ex + 6, ey + 6);
      cairo_move_to(cr, ex + 6, ey - 6);
      cairo_line_to(cr, ex - 6, ey + 6);
      cairo_stroke(cr);
    } else {
      cairo_arc(cr, ex, ey, 9, 0, 2 * kPi);
      setColor(cr, {1, 1, 1, 1});
      cairo_fill(cr);
      // The pupil's far edge is about 6.2 from the eye's centre (an offset of 2.2 plus a radius of
      // 4), so it stays inside the white of radius 9.
      cairo_arc(cr, ex + 2, ey + 1, 4, 0, 2 * kPi);
      setColor(cr, {0, 0, 0, 1});
      cairo_fill(cr);
    }
  }
  if (sprayed) {
    for (int i = 0; i < 5; ++i) {
      cairo_arc(cr, rng.range(0.2, 0.8) * w, rng.range(0.2, 0.8) * h, rng.range(4, 8), 0, 2 * kPi);
      setColor(cr, {0.7, 0.9, 1, 0.8});
      cairo_fill(cr);
    }
  }
}

void wheel(cairo_t* cr, double w, double h, bool broken) {
  roundedRect(cr, w / 2 - 12, -8, 24, h * 0.5, 6);  // the leg, joining the plane's strut above
  outlined(cr, {0.6, 0.62, 0.66, 1});
  roundedRect(cr, w / 2 - 26, h * 0.25, 52, 14, 6);  // the fork over the wheel
  outlined(cr, {0.6, 0.62, 0.66, 1});
  const double cx = w / 2, cy = h * 0.62, r = h * 0.34;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  outlined(cr, {0.15, 0.15, 0.17, 1});
  cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * kPi);
  outlined(cr, broken ? Color{0.55, 0.5, 0.45, 1} : Color{0.85, 0.87, 0.9, 1});
  if (broken) {
    setColor(cr, {0.95, 0.2, 0.15, 1});
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, cx - r * 0.8, cy - r * 0.6);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.1);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.8, cy + r * 0.5);
    cairo_stroke(cr);
  } else {
    Random rng(static_cast<std::uint64_t>(w));
    sparkles(cr, rng, w, h, 3);
  }
}

void flush(cairo_t* cr, const std::string& name, double w, double h) {
  const double turn = (leadingNumber(name.substr(7)) - 1) * 2.1;  // 91flush<n>.png
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, 1, h / w);
  for (int arm = 0; arm < 3; ++arm) {
    // With an empty path, the first cairo_line_to acts as a move, so the loop needs no separate
    // start point. Leftover path would be joined to the arm by a stray line.
    cairo_new_path(cr);
    for (double t = 0; t < 1; t += 0.02) {
      const double a = turn + arm * 2 * kPi / 3 + t * 4;
      const double r = w * 0.45 * t;
      cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    setColor(cr, {0.35, 0.65, 1, 0.85});
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void scene(cairo_t* cr, const Asset& asset) {
  const std::string& n = asset.name;
  const double w = asset.size.width, h = asset.size.height;
  switch (asset.family) {
    case Family::ScrubObject:
      object(cr, n, w, h);
      break;
    case Family::ScrubDirt:
      crack(cr, n, w, h);
      break;
    case Family::ScrubGum:
      gum(cr, n, w, h);
      break;
    case Family::SceneLayer:
      if (n == "91PToilet.png") {
        toilet(cr);
      } else if (n == "92PBath.png") {
        bath(cr);
      } else if (n.rfind("93Kitchen", 0) == 0) {
        kitchenLayer(cr, n);
      } else {
        planeLayer(cr, n);
      }
      break;
    case Family::SceneDirt:
      sceneDirt(cr, n);
      break;
    case Family::BrokenPart:
      wheel(cr, w, h, true);
      break;
    case Family::RepairedPart:
      wheel(cr, w, h, false);
      break;
    case Family::Germ:
      germ(cr, n, w, h, false);
      break;
    case Family::SprayedGerm:
      germ(cr, n, w, h, true);
      break;
    case Family::PaintSpot: {
      Random rng(n);
      blobPath(cr, rng, w / 2, h / 2, w * 0.42, h * 0.4, 0.3);
      outlined(cr, hsv(195 + leadingNumber(n.substr(7)) * 9.0, 0.35, 1), 2);
      break;
    }
    case Family::Flush:
      flush(cr, n, w, h);
      break;
    case Family::WaterDrop:  // hangs from its top point, round at the bottom
      cairo_move_to(cr, w / 2, 2);
      cairo_curve_to(cr, w / 2 + 4, h * 0.25, w - 3, h * 0.45, w - 3, h * 0.68);
      cairo_arc(cr, w / 2, h * 0.68, w / 2 - 3, 0, kPi);
      cairo_curve_to(cr, 3, h * 0.45, w / 2 - 4, h * 0.25, w / 2, 2);
      outlined(cr, {0.45, 0.72, 1, 0.85}, 2);
      cairo_arc(cr, w * 0.38, h * 0.66, 4, 0, 2 * kPi);
      setColor(cr, {1, 1, 1, 0.9});
      cairo_fill(cr);
      break;
    default:  // Plate
      if (n == "93KitchenPlate.png") {
        cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * kPi);
        outlined(cr, {0.97, 0.97, 1, 1});
        cairo_arc(cr, w / 2, h / 2, w * 0.34, 0, 2 * kPi);
        setColor(cr, {0.3, 0.5, 0.85, 1});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      } else {  // a dirty plate in the stack, seen from the side
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, w / 2 - 3, h / 2 - 3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        outlined(cr, {0.95, 0.95, 0.97, 1}, 2);
        Random rng(n);
        for (int i = 0; i < 4; ++i) {
          blobPath(cr, rng, rng.range(0.25, 0.75) * w, h * 0.45, 9, 5, 0.3);
          setColor(cr, {0.55, 0.4, 0.15, 0.9});
          cairo_fill(cr);
        }
      }
      break;
  }
}

}  // namespace assets::paint
