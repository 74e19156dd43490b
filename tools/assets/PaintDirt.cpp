// The dirt phase of a room: the dustbin, cobwebs, wall dust and its water mark, floor dirt, mop
// marks and sponge dirt. Each kind has several shapes; which one a picture gets is dealt from a
// source seeded by its family, so the pieces of one kind in a room differ from each other and
// every build draws the same ones.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"
#include "tools/assets/ShapePick.h"

namespace assets::paint {
namespace {

// Paints the sprites a player cleans away, plus the bin, each into its own width and height.
// `dirt` is the entry point: it seeds a generator from the file name, deals a shape number and
// calls the painter for the family. The painters build on shared strokes such as `splat`,
// `specks`, `drip` and `strokeThreads`, which take the same context and, where they vary, the same
// generator. Draws therefore form one sequence per picture: adding, removing or moving one changes
// everything drawn after it. Most positions are fractions of the size, while many rims and line
// widths are plain pixels.
void dustbin(cairo_t* cr, const std::string& name, double w, double h) {
  const Color green = {0.2, 0.62, 0.3, 1};
  if (name == "dustbeen.png") {  // back wall and open rim
    roundedRect(cr, 10, 20, w - 20, h - 24, 10);
    outlined(cr, green.shade(-0.35));
    cairo_save(cr);
    cairo_translate(cr, w / 2, 26);
    cairo_scale(cr, (w - 16) / 2, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The transform is undone before the outline is drawn. The path keeps its elliptical shape,
    // but the pen is no longer stretched, so the rim has an even width all round.
    cairo_restore(cr);
    outlined(cr, green.shade(-0.55));
  } else if (name == "dustbeenUp.png") {  // front, drawn over the falling trash
    cairo_move_to(cr, 6, 8);
    cairo_line_to(cr, w - 6, 8);
    cairo_line_to(cr, w - 18, h - 6);
    cairo_line_to(cr, 18, h - 6);
    cairo_close_path(cr);
    outlined(cr, green);
    setColor(cr, green.shade(-0.25));
    cairo_set_line_width(cr, 5);
    for (double x = 35; x < w - 30; x += 24) {
      cairo_move_to(cr, x, 92);
      // Ribs lean 3 pixels toward the middle on either side, following the front, which narrows
      // from a margin of 6 at the top to 18 at the bottom.
      cairo_line_to(cr, x + (x < w / 2 ? 3 : -3), h - 18);
    }
    cairo_stroke(cr);
    // dark badge behind the white trash count (the game writes it at (70, 120) from the bottom)
    cairo_arc(cr, 70, h - 120, 30, 0, 2 * kPi);
    outlined(cr, green.shade(-0.45));
    // Drawn last, the lip spans y = 2 to 16 and hides the front's top edge at y = 8.
    roundedRect(cr, 2, 2, w - 4, 14, 7);
    outlined(cr, green.shade(0.2));
  } else {  // dustbeenCap.png: the lid that pops off
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.62);
    cairo_scale(cr, w / 2 - 4, h * 0.3);
    // With y growing downward, the angles from pi to 2 pi trace the upper half of the ellipse.
    // Closing the path below adds the flat underside.
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    outlined(cr, green.shade(0.1));
    roundedRect(cr, w / 2 - 22, 2, 44, 12, 6);
    outlined(cr, green.shade(-0.3));
  }
}

void waterMark(cairo_t* cr, Random& rng, double w, double h) {
  blobPath(cr, rng, w / 2, h / 2, w * 0.46, h * 0.44, 0.15);
  setColor(cr, {0.55, 0.8, 1, 0.55});
  cairo_fill_preserve(cr);
  setColor(cr, {0.3, 0.6, 0.95, 0.7});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    // The ranges keep the highlights on the water. The farthest corner, a quarter of the size from
    // the centre both ways, lies about 0.79 of the way to the blob's nominal rim.
    const double x = rng.range(0.25, 0.75) * w, y = rng.range(0.25, 0.7) * h;
    cairo_arc(cr, x, y, rng.range(3, 7), 0, 2 * kPi);
    setColor(cr, {1, 1, 1, 0.75});
    cairo_fill(cr);
  }
}

// --- shared strokes -------------------------------------------------------------------------

// A flat splat in two tones: a base blob with a darker rim and a second, darker blob inside.
void splat(cairo_t* cr, Random& rng, double cx, double cy, double rx, double ry, const Color& base,
           double rim) {
  blobPath(cr, rng, cx, cy, rx, ry, 0.3);
  setColor(cr, base);
  cairo_fill_preserve(cr);
  // The rim is a little more opaque than the body, capped at 1: a base alpha of 0.72 gives 0.82,
  // while 0.95 would otherwise give 1.05.
  setColor(cr, base.shade(-0.45).withAlpha(std::min(1.0, base.a + 0.1)));
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
  // The inner blob is shifted by at most 0.2 of rx and 0.25 of ry, so its nominal edge stays
  // within 0.75 of the outer radii and a band of the base tone remains visible around it.
  blobPath(cr, rng, cx + rx * rng.range(-0.2, 0.2), cy + ry * rng.range(-0.15, 0.25), rx * 0.55,
           ry * 0.5, 0.3);
  setColor(cr, base.shade(-0.25));
  cairo_fill(cr);
}

void specks(cairo_t* cr, Random& rng, double w, double h, const Color& c, int count, double size) {
  setColor(cr, c);
  for (int i = 0; i < count; ++i) {
    // Starts each speck apart from the last; otherwise cairo would join the circles with lines,
    // and the fill would cover the space between them. One fill for all also keeps overlapping
    // translucent specks from building up.
    cairo_new_sub_path(cr);
    cairo_arc(cr, rng.range(0.08, 0.92) * w, rng.range(0.1, 0.9) * h, size * rng.range(0.5, 1), 0,
              2 * kPi);
  }
  cairo_fill(cr);
}

// A drop running down from (x, y): a thin streak ending in a round bead.
void drip(cairo_t* cr, double x, double y, double length, double width, const Color& c) {
  roundedRect(cr, x - width / 2, y, width, length, width / 2);
  cairo_new_sub_path(cr);
  // The bead is wider than the streak, 0.85 of the width against a half on each side, and is
  // centred on its end. A drip therefore reaches 0.85 of its width beyond `length`, which callers
  // must leave room for.
  cairo_arc(cr, x, y + length, width * 0.85, 0, 2 * kPi);
  outlined(cr, c, 1.5);
}

// An oval sole print, toes up, centred on (x, y) and turned by `turn`.
void footPrint(cairo_t* cr, double x, double y, double size, double turn, const Color& c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_save(cr);
  // The inner save and restore limit the squeeze to the sole, so the heel stays round while still
  // sharing the rotation.
  cairo_scale(cr, size * 0.45, size);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  // The sole spans -size to +size and the heel 0.97 to 1.73 times size, so they just touch. (x, y)
  // is the middle of the sole, and the print reaches farther toward the heel than toward the toes.
  cairo_arc(cr, 0, size * 1.35, size * 0.38, 0, 2 * kPi);
  cairo_restore(cr);
  setColor(cr, c);
  cairo_fill(cr);
}

void pawPrint(cairo_t* cr, double x, double y, double size, const Color& c) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y + size * 0.35, size * 0.55, 0, 2 * kPi);
  for (int toe = 0; toe < 4; ++toe) {
    // The toes sit at 207, 248, 290 and 331 degrees, which is above the centre because y grows
    // downward; the pad lies below it.
    const double a = kPi * (1.15 + toe * 0.23);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + size * std::cos(a), y + size * 0.9 * std::sin(a), size * 0.24, 0, 2 * kPi);
  }
  setColor(cr, c);
  cairo_fill(cr);
}

// Threads drawn twice: a light halo first, then the grey thread, so a web reads on pale walls and
// dark corners alike.
void strokeThreads(cairo_t* cr) {
  // Stroking clears the current path, so it is copied first and appended again for the second
  // pass. The copy belongs to this function and must be freed. The halo for the whole path goes
  // down before any grey, so no halo covers a thread of the same call.
  cairo_path_t* web = cairo_copy_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, {1, 1, 1, 0.7});
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_append_path(cr, web);
  cairo_path_destroy(web);
  setColor(cr, {0.35, 0.35, 0.4, 0.95});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void spider(cairo_t* cr, double x, double y, double size) {
  setColor(cr, {0.1, 0.1, 0.12, 1});
  cairo_set_line_width(cr, 1.6);
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 4; ++k) {
      // Legs leave the body at -0.5, -0.15, 0.2 and 0.55 times size from y, rise to a knee and
      // come down to a foot.
      const double ky = y - size * 0.5 + k * size * 0.35;
      cairo_move_to(cr, x, ky);
      cairo_line_to(cr, x + side * size * 1.1, ky - size * 0.3);
      cairo_line_to(cr, x + side * size * 1.6, ky + size * 0.25);
    }
  }
  cairo_stroke(cr);
  cairo_arc(cr, x, y + size * 0.2, size * 0.7, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, x, y - size * 0.55, size * 0.45, 0, 2 * kPi);
  cairo_fill(cr);
  setColor(cr, {1, 1, 1, 1});
  cairo_arc(cr, x - size * 0.18, y - size * 0.6, size * 0.15, 0, 2 * kPi);
  // Both eyes start and end on the same horizontal line, so the segment that joins them encloses
  // no area and no separate sub-path is needed.
  cairo_arc(cr, x + size * 0.18, y - size * 0.6, size * 0.15, 0, 2 * kPi);
  cairo_fill(cr);
}

// --- cobwebs: they hang from the ceiling and the room's top corners -----------------------------

// Spokes from (cx, cy) over the angles [from, to] and sagging rings between them.
void webFan(cairo_t* cr, Random& rng, double cx, double cy, double from, double to, double reach,
            int spokes) {
  // `spokes` must be 2 to 12: the arrays hold twelve entries, and the angle step divides by
  // `spokes - 1`. Angles up to pi point downward.
  std::array<double, 12> angle{}, length{};
  for (int i = 0; i < spokes; ++i) {
    angle[static_cast<std::size_t>(i)] = from + (to - from) * i / (spokes - 1);
    length[static_cast<std::size_t>(i)] = reach * rng.range(0.85, 1.0);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(
        cr, cx + length[static_cast<std::size_t>(i)] * std::cos(angle[static_cast<std::size_t>(i)]),
        cy + length[static_cast<std::size_t>(i)] * std::sin(angle[static_cast<std::size_t>(i)]));
  }
  // Gives five rings, at 0.22, 0.41, 0.60, 0.79 and 0.98 of the spokes. Each point uses its own
  // spoke's length, so the rings stay attached although the spokes differ by up to 15 percent.
  for (double ring = 0.22; ring < 1.0; ring += 0.19) {
    for (int i = 0; i + 1 < spokes; ++i) {
      const std::size_t a = static_cast<std::size_t>(i), b = a + 1;
      const double x1 = cx + ring * length[a] * std::cos(angle[a]);
      const double y1 = cy + ring * length[a] * std::sin(angle[a]);
      const double x2 = cx + ring * length[b] * std::cos(angle[b]);
      const double y2 = cy + ring * length[b] * std::sin(angle[b]);
      const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
      // sag toward the centre, as a thread that carries dust does
      cairo_move_to(cr, x1, y1);
      // Both control points coincide, so the thread dips by three quarters of the 12 percent pull:
      // its middle lies 9 percent nearer the centre than a straight line would.
      cairo_curve_to(cr, mx - (mx - cx) * 0.12, my - (my - cy) * 0.12, mx - (mx - cx) * 0.12,
                     my - (my - cy) * 0.12, x2, y2);
    }
  }
  strokeThreads(cr);
}

void dustBalls(cairo_t* cr, Random& rng, double w, double h, int count) {
  for (int i = 0; i < count; ++i) {
    blobPath(cr, rng, rng.range(0.15, 0.85) * w, rng.range(0.2, 0.75) * h, rng.range(3, 6),
             rng.range(3, 5), 0.4);
    outlined(cr, {0.62, 0.6, 0.6, 0.9}, 1);
  }
}

// Shapes 0 to 2 have cases and the default is the fourth. Each web is stroked before its spider or
// dust is added, so those lie on top of the threads.
void cobweb(cairo_t* cr, Random& rng, int shape, double w, double h) {
  switch (shape) {
    case 0: {  // a fan hanging from the ceiling, its spider in the middle
      const double cx = w * rng.range(0.42, 0.58), reach = std::min(w * 0.5, h * 0.9);
      webFan(cr, rng, cx, 2, kPi * 0.03, kPi * 0.97, reach, 9);
      spider(cr, cx + rng.range(-12, 12), reach * 0.55, 5);
      break;
    }
    case 1: {  // tucked into a top corner
      const bool left = rng.unit() < 0.5;
      const double cx = left ? 2 : w - 2;
      // The left corner fans from just under the ceiling to almost straight down; the right corner
      // mirrors that range about the vertical.
      webFan(cr, rng, cx, 2, left ? 0.02 : kPi * 0.52, left ? kPi * 0.48 : kPi * 0.98,
             std::min(w, h) * 0.98, 7);
      dustBalls(cr, rng, w, h, 3);
      break;
    }
    case 2: {  // a round web on its threads, the spider dropping on a line
      const double cx = w / 2, cy = h * 0.5, reach = std::min(w, h) * 0.42;
      // The hanging threads start at 0.7 of the reach both ways, about 0.99 along the diagonal, so
      // they meet the web near its rim.
      cairo_move_to(cr, cx - reach * 0.7, cy - reach * 0.7);
      cairo_line_to(cr, w * 0.12, 0);
      cairo_move_to(cr, cx + reach * 0.7, cy - reach * 0.7);
      cairo_line_to(cr, w * 0.88, 0);
      strokeThreads(cr);
      // Stopping at 11/12 of a turn puts the twelve spokes 30 degrees apart, from 0 to 330. A full
      // turn would lay the last spoke over the first.
      webFan(cr, rng, cx, cy, 0, 2 * kPi * 11 / 12, reach, 12);
      const double sx = cx + reach * 0.95, sy = h * 0.86;
      cairo_move_to(cr, sx, cy);
      cairo_line_to(cr, sx, sy);
      strokeThreads(cr);
      spider(cr, sx, sy, 5);
      break;
    }
    default: {  // an old torn web with dusty strands hanging down
      const double cx = w * rng.range(0.35, 0.65), reach = std::min(w * 0.48, h * 0.8);
      webFan(cr, rng, cx, 2, kPi * 0.1, kPi * 0.9, reach, 7);
      for (int i = 0; i < 4; ++i) {
        const double x = w * (0.15 + 0.23 * i) + rng.range(-6, 6);
        const double len = h * rng.range(0.55, 0.92);
        cairo_move_to(cr, x, 2);
        // Only the control points wander; each strand ends straight below its start, so the four
        // stay spread over the width.
        cairo_curve_to(cr, x + rng.range(-10, 10), len * 0.4, x + rng.range(-10, 10), len * 0.7, x,
                       len);
      }
      strokeThreads(cr);
      dustBalls(cr, rng, w, h, 5);
      break;
    }
  }
}

// --- wall dust: what children and dust leave on a wall ------------------------------------------

void wallDust(cairo_t* cr, Random& rng, int shape, double w, double h) {
  switch (shape) {
    case 0: {  // a grey-brown dust patch
      const Color dust = hsv(rng.range(25, 45), 0.3, 0.55, 0.9);
      splat(cr, rng, w / 2, h / 2, w * 0.42, h * 0.4, dust, 2.5);
      for (int i = 0; i < 3; ++i) {
        splat(cr, rng, w * rng.range(0.25, 0.75), h * rng.range(0.3, 0.7), w * 0.15, h * 0.14,
              dust.shade(-0.1), 1.5);
      }
      specks(cr, rng, w, h, dust.shade(-0.5), 14, 2.2);
      break;
    }
    case 1: {  // a muddy hand print
      const Color mud = hsv(rng.range(22, 32), 0.55, 0.5, 0.75);
      cairo_save(cr);
      cairo_translate(cr, w / 2, h * 0.58);
      cairo_rotate(cr, rng.range(-0.35, 0.35));
      // The hand is laid out in a fixed space and scaled to the shorter side: a picture with a
      // shorter side of 230 doubles it. The outer restore comes before the outline, so the rim
      // stays 2 pixels wide at any scale.
      const double s = std::min(w, h) / 115.0;
      cairo_scale(cr, s, s);
      roundedRect(cr, -24, -10, 48, 46, 18);
      const std::array<double, 5> fx = {-19, -7, 5, 17, 26}, fy = {-42, -48, -46, -40, 2};
      const std::array<double, 5> fl = {34, 40, 38, 32, 24}, fa = {-0.2, -0.07, 0.05, 0.18, 1.0};
      for (std::size_t f = 0; f < fx.size(); ++f) {
        cairo_save(cr);
        // Moves the origin to the finger's base so that it turns about its knuckle. For the four
        // fingers fy + fl is -8, as in -42 + 34, just inside the palm's top at -10; the thumb's
        // base is at 26. The extra 6 in the rectangle's height runs into the palm and leaves no
        // gap.
        cairo_translate(cr, fx[f], fy[f] + fl[f]);
        cairo_rotate(cr, fa[f]);
        roundedRect(cr, -5.5, -fl[f], 11, fl[f] + 6, 5.5);
        cairo_restore(cr);
      }
      cairo_restore(cr);
      outlined(cr, mud, 2);
      specks(cr, rng, w, h, mud, 8, 2.5);
      break;
    }
    case 2: {  // crayon scribbles
      const Color crayon = hsv(rng.range(0, 360), 0.6, 0.75, 0.85);
      for (int pass = 0; pass < 2; ++pass) {
        double x = w * 0.15, y = h * rng.range(0.3, 0.5);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 9; ++k) {
          const double nx = w * rng.range(0.12, 0.88), ny = h * rng.range(0.15, 0.85);
          // One handle lies above the old point and the other below the new one, which bends each
          // stretch into an S instead of a plain arc.
          cairo_curve_to(cr, x + (nx - x) * 0.3, y - h * 0.25, nx - (nx - x) * 0.3, ny + h * 0.25,
                         nx, ny);
          x = nx;
          y = ny;
        }
        // Each pass draws its own random line: a dark, thick one first, then a lighter, thinner
        // one over it.
        setColor(cr, pass == 0 ? crayon.shade(-0.35) : crayon);
        cairo_set_line_width(cr, pass == 0 ? 7 : 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
      }
      break;
    }
    case 3: {  // a splash of juice that ran down the wall
      // The range crosses a full turn, with 380 meaning 20, so this relies on `hsv` accepting hues
      // above 360. The ketchup colour does the same.
      const Color juice = hsv(rng.range(300, 380), 0.45, 0.62, 0.72);
      splat(cr, rng, w / 2, h * 0.38, w * 0.38, h * 0.3, juice, 2);
      for (int i = 0; i < 4; ++i) {
        // Drips start at 0.45 of the height, inside the splash, whose nominal lower edge is at
        // 0.68, so their tops never hang loose on the wall.
        drip(cr, w * (0.25 + 0.16 * i) + rng.range(-4, 4), h * 0.45, h * rng.range(0.2, 0.38),
             rng.range(6, 9), juice);
      }
      specks(cr, rng, w, h * 0.7, juice.shade(-0.2), 6, 3);
      break;
    }
    default: {  // greasy finger smears
      const Color grease = hsv(rng.range(30, 45), 0.35, 0.5, 0.5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int i = 0; i < 4; ++i) {
        const double x = w * (0.2 + 0.2 * i) + rng.range(-5, 5), y = h * rng.range(0.12, 0.3);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + rng.range(-12, 12), h * 0.45, x + rng.range(-12, 12), h * 0.6,
                       x + rng.range(-8, 8), h * rng.range(0.7, 0.88));
        setColor(cr, grease.shade(-0.35));
        cairo_set_line_width(cr, 16);
        // Keeping the path lets the same smear be stroked again at 11 over 16, which leaves a
        // darker edge of 2.5 pixels on each side.
        cairo_stroke_preserve(cr);
        setColor(cr, grease);
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
      }
      specks(cr, rng, w, h, grease.shade(-0.5), 10, 2);
      break;
    }
  }
}

// --- floor dirt: what the broom sweeps up --------------------------------------------------------

void floorDirt(cairo_t* cr, Random& rng, int shape, double w, double h) {
  switch (shape) {
    case 0: {  // a mud puddle with splashes round it
      const Color mud = hsv(28, 0.7, 0.35, 0.95);
      splat(cr, rng, w / 2, h / 2, w * 0.4, h * 0.36, mud, 2.5);
      for (int i = 0; i < 5; ++i) {
        const double a = rng.range(0, 2 * kPi);
        // The splashes sit on an ellipse of 0.45 by 0.4, just outside the puddle's nominal 0.4 by
        // 0.36.
        cairo_arc(cr, w / 2 + w * 0.45 * std::cos(a), h / 2 + h * 0.4 * std::sin(a),
                  rng.range(2.5, 5), 0, 2 * kPi);
        outlined(cr, mud, 1);
      }
      break;
    }
    case 1: {  // a heap of crumbs
      for (int i = 0; i < 26; ++i) {
        const double x = w * (0.5 + rng.range(-0.42, 0.42)),
                     y = h * (0.55 + rng.range(-0.35, 0.35));
        blobPath(cr, rng, x, y, rng.range(4, 8), rng.range(3, 6), 0.35);
        // Every crumb is outlined before the next is placed, so later ones overlap earlier ones
        // and the group reads as a heap.
        outlined(cr, hsv(rng.range(28, 42), 0.6, rng.range(0.6, 0.85)), 1.5);
      }
      break;
    }
    case 2: {  // dry leaves blown in
      for (int i = 0; i < 5; ++i) {
        const double x = w * (0.18 + 0.16 * i) + rng.range(-5, 5), y = h * rng.range(0.35, 0.65);
        const double len = std::min(w, h) * rng.range(0.3, 0.42);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, 2 * kPi));
        cairo_move_to(cr, -len, 0);
        // Two mirrored curves run from tip to tip. The handles are 0.55 of `len` off the axis, so
        // the leaf is widest at about 0.41 on each side.
        cairo_curve_to(cr, -len * 0.4, -len * 0.55, len * 0.4, -len * 0.55, len, 0);
        cairo_curve_to(cr, len * 0.4, len * 0.55, -len * 0.4, len * 0.55, -len, 0);
        cairo_close_path(cr);
        const Color leaf = hsv(rng.range(18, 48), 0.75, rng.range(0.6, 0.8));
        outlined(cr, leaf, 1.5);
        cairo_move_to(cr, -len, 0);
        cairo_line_to(cr, len * 0.8, 0);
        setColor(cr, leaf.shade(-0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Undoes this leaf's move and turn; without it they would add up from one leaf to the
        // next.
        cairo_restore(cr);
      }
      break;
    }
    case 3: {  // a grey dust bunny with fluff
      const Color fluff = {0.8, 0.78, 0.77, 0.92};
      for (int i = 0; i < 3; ++i) {
        blobPath(cr, rng, w * (0.3 + 0.2 * i), h * rng.range(0.45, 0.6), w * 0.2, h * 0.3, 0.5);
        // The middle tuft keeps the plain tone and its neighbours are darker, so the three
        // overlapping blobs stay distinct.
        outlined(cr, fluff.shade(i == 1 ? 0 : -0.1), 2);
      }
      setColor(cr, fluff.shade(-0.45));
      cairo_set_line_width(cr, 1.2);
      for (int i = 0; i < 12; ++i) {
        const double x = w * rng.range(0.15, 0.85), y = h * rng.range(0.25, 0.8);
        cairo_move_to(cr, x, y);
        cairo_rel_line_to(cr, rng.range(-8, 8), rng.range(-6, 6));
      }
      cairo_stroke(cr);
      break;
    }
    default: {  // muddy foot prints walked across
      const Color mud = hsv(26, 0.65, 0.33, 0.9);
      for (int i = 0; i < 4; ++i) {
        // A quarter turn swings the toes from up to the right, and alternating heights set left
        // and right feet apart. The prints step rightward at 0.16, 0.39, 0.62 and 0.85 of the
        // width.
        footPrint(cr, w * (0.16 + 0.23 * i), h * (i % 2 ? 0.3 : 0.52), std::min(w, h) * 0.16,
                  kPi / 2 + rng.range(-0.2, 0.2), mud);
      }
      specks(cr, rng, w, h, mud, 8, 2.5);
      break;
    }
  }
}

// --- mop marks: wet and sticky marks on the floor
// -------------------------------------------------

void mopMark(cairo_t* cr, Random& rng, int shape, double w, double h) {
  switch (shape) {
    case 0: {  // muddy smears dragged across
      const Color mud = hsv(35, 0.4, 0.45, 0.7);
      for (int i = 0; i < 3; ++i) {
        blobPath(cr, rng, w / 2 + rng.range(-0.15, 0.15) * w, h / 2 + rng.range(-0.12, 0.12) * h,
                 w * 0.38, h * 0.28, 0.3);
        outlined(cr, mud, 1.5);
      }
      setColor(cr, mud.shade(-0.4));
      cairo_set_line_width(cr, 2);
      for (int i = 0; i < 6; ++i) {
        const double y = h * rng.range(0.3, 0.7);
        cairo_move_to(cr, w * rng.range(0.1, 0.3), y);
        // Each streak ends at the height where it began and only ripples by a few pixels between,
        // so all six read as one sideways drag.
        cairo_curve_to(cr, w * 0.4, y - 6, w * 0.6, y + 6, w * rng.range(0.7, 0.9), y);
      }
      cairo_stroke(cr);
      break;
    }
    case 1: {  // a spilled drink, still glossy
      const Color drink = hsv(rng.range(0, 360), 0.45, 0.7, 0.7);
      splat(cr, rng, w / 2, h / 2, w * 0.44, h * 0.38, drink, 2);
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, w * rng.range(0.1, 0.9), h * rng.range(0.15, 0.85), rng.range(3, 5), 0,
                  2 * kPi);
        outlined(cr, drink, 1.2);
      }
      // The gloss goes on last and fills 0.3 to 0.48 of the width and 0.3 to 0.4 of the height, up
      // and left of the middle of the spill.
      roundedRect(cr, w * 0.3, h * 0.3, w * 0.18, h * 0.1, h * 0.05);
      setColor(cr, {1, 1, 1, 0.7});
      cairo_fill(cr);
      break;
    }
    case 2: {  // sticky shoe prints
      const Color sticky = hsv(rng.range(20, 35), 0.55, 0.4, 0.85);
      for (int i = 0; i < 3; ++i) {
        footPrint(cr, w * (0.22 + 0.3 * i), h * (i % 2 ? 0.3 : 0.7), h * 0.25,
                  kPi / 2 + rng.range(-0.15, 0.15), sticky);
      }
      break;
    }
    case 3: {  // a pet's muddy paw trail
      const Color mud = hsv(28, 0.6, 0.35, 0.88);
      for (int i = 0; i < 4; ++i) {
        pawPrint(cr, w * (0.14 + 0.24 * i), h * (i % 2 ? 0.3 : 0.6), h * 0.2, mud);
      }
      break;
    }
    default: {  // spilled milk or cocoa with drops
      const Color spill =
          rng.unit() < 0.5 ? Color{0.97, 0.97, 0.93, 0.92} : Color{0.5, 0.32, 0.2, 0.88};
      blobPath(cr, rng, w * 0.45, h / 2, w * 0.36, h * 0.36, 0.45);
      outlined(cr, spill, 2);
      for (int i = 0; i < 4; ++i) {
        // The drops trail off to the right, from 0.72 to 0.9 of the width, across the blob's
        // nominal edge at 0.81.
        cairo_arc(cr, w * (0.72 + 0.06 * i), h * rng.range(0.25, 0.75), rng.range(3, 6), 0,
                  2 * kPi);
        outlined(cr, spill, 1.5);
      }
      break;
    }
  }
}

// --- sponge dirt: sticky messes on furniture and the lower wall ----------------------------------

void spongeDirt(cairo_t* cr, Random& rng, int shape, double w, double h) {
  switch (shape) {
    case 0: {  // green slime with drips
      const Color slime = hsv(75, 0.7, 0.6, 0.92);
      splat(cr, rng, w / 2, h * 0.4, w * 0.4, h * 0.3, slime, 2);
      for (int i = 0; i < 3; ++i)
        drip(cr, w * (0.32 + 0.18 * i), h * 0.5, h * rng.range(0.15, 0.3), 7, slime);
      break;
    }
    case 1: {  // a ketchup splat
      const Color ketchup = hsv(rng.range(355, 365), 0.65, 0.68, 0.85);
      starPath(cr, w / 2, h / 2, std::min(w, h) * 0.45, std::min(w, h) * 0.25, 9, rng.range(0, 1));
      outlined(cr, ketchup, 2);
      // A smaller splat over the star's middle breaks up its regular outline while the points
      // still show.
      splat(cr, rng, w / 2, h / 2, w * 0.2, h * 0.2, ketchup.shade(-0.1), 1);
      specks(cr, rng, w, h, ketchup, 6, 3);
      break;
    }
    case 2: {  // jam smeared with a finger
      const Color jam = hsv(rng.range(330, 350), 0.6, 0.55, 0.85);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, w * 0.18, h * 0.3);
      cairo_curve_to(cr, w * 0.45, h * 0.1, w * 0.4, h * 0.7, w * 0.82, h * 0.55);
      setColor(cr, jam.shade(-0.45));
      // The two widths differ by 0.06 of the height, so the dark edge is 0.03 on each side and
      // grows with the picture, unlike the fixed edges of the wall smears.
      cairo_set_line_width(cr, h * 0.42);
      cairo_stroke_preserve(cr);
      setColor(cr, jam);
      cairo_set_line_width(cr, h * 0.36);
      cairo_stroke(cr);
      for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, w * rng.range(0.25, 0.75), h * rng.range(0.3, 0.6), rng.range(2, 3.5), 0,
                  2 * kPi);
        setColor(cr, jam.shade(-0.35));
        cairo_fill(cr);
      }
      break;
    }
    case 3: {  // melted chocolate
      const Color choc = hsv(22, 0.65, 0.38, 0.95);
      splat(cr, rng, w / 2, h * 0.42, w * 0.42, h * 0.33, choc, 2);
      // The drips begin at 0.55 of the height, inside the chocolate, and end at 0.77, just past
      // its nominal lower edge at 0.75, so the beads show below it.
      for (int i = 0; i < 2; ++i) drip(cr, w * (0.38 + 0.26 * i), h * 0.55, h * 0.22, 7, choc);
      roundedRect(cr, w * 0.3, h * 0.28, w * 0.2, h * 0.08, h * 0.04);
      setColor(cr, {1, 1, 1, 0.5});
      cairo_fill(cr);
      break;
    }
    default: {  // rings left by sticky cups
      const Color juice = hsv(rng.range(20, 60), 0.7, 0.6, 0.85);
      for (int i = 0; i < 3; ++i) {
        const double x = w * (0.3 + 0.2 * i) + rng.range(-4, 4), y = h * (i == 1 ? 0.38 : 0.6);
        const double r = std::min(w, h) * rng.range(0.24, 0.3);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        setColor(cr, juice.shade(-0.3));
        cairo_set_line_width(cr, 8);
        // The same circle is stroked at 8 and then at 5, leaving a 1.5 pixel edge inside and
        // outside. Finishing each ring before the next makes them overlap like separate cup marks.
        cairo_stroke_preserve(cr);
        setColor(cr, juice);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
      }
      break;
    }
  }
}

}  // namespace

void dirt(cairo_t* cr, const Asset& asset) {
  const double w = asset.size.width, h = asset.size.height;
  // The generator is local and seeded by the file name, so a picture does not depend on which
  // others were painted before it.
  Random rng(asset.name);
  const NumberedName numbered = splitTrailingNumber(asset.name);
  // `count` must equal the number of shapes in the painter's switch, with its default counted: 4
  // for cobwebs, 5 for the others. A larger count would send the extra numbers to the default and
  // repeat that shape.
  auto shape = [&](int count) { return pickShape(numbered.stem, numbered.number, count); };
  switch (asset.family) {
    case Family::Trash:
      // Trash and the dustbin are chosen by file name alone and take neither a shape number nor
      // the generator.
      trashPiece(cr, asset.name, w, h);
      break;
    case Family::Dustbin:
      dustbin(cr, asset.name, w, h);
      break;
    case Family::Cobweb:
      cobweb(cr, rng, shape(4), w, h);
      break;
    case Family::WallDust:
      wallDust(cr, rng, shape(5), w, h);
      break;
    case Family::WaterMark:
      waterMark(cr, rng, w, h);
      break;
    case Family::FloorDirt:
      floorDirt(cr, rng, shape(5), w, h);
      break;
    case Family::MopMark:
      mopMark(cr, rng, shape(5), w, h);
      break;
    // Every family without its own case is painted as sponge dirt, so a new kind of dirt needs a
    // case above this one.
    default:
      spongeDirt(cr, rng, shape(5), w, h);
      break;
  }
}

}  // namespace assets::paint
