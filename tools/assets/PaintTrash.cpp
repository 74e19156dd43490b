// Trash the child drags into the dustbin: two dozen everyday throw-aways in the flat outlined
// style. A set of trash (one level's pieces) deals its objects without repeats, so no room is
// littered with the same can twice.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"
#include "tools/assets/ShapePick.h"

namespace assets::paint {
namespace {

// Every object is drawn centred on the origin in a box of about [-1, 1], with `lw` the outline
// width in those units; the caller scales it to the picture.
struct Pen {
  // Borrowed, as is `rng`: a Pen owns nothing and must not outlive the context and generator that
  // trashPiece hands it.
  cairo_t* cr;
  // One generator serves the whole picture, so each draw shifts the ones after it. Adding or
  // reordering a random choice in a painter changes the later colours and shapes of that object.
  Random& rng;
  double lw;
  void ink(const Color& c) const { outlined(cr, c, lw); }
  // `width` multiplies `lw` rather than replacing it: 0.6 gives an outline 60% as thick as the
  // object's usual one, at whatever size the picture has.
  void ink(const Color& c, double width) const { outlined(cr, c, lw * width); }
  // Fills without an outline, for shading, labels and highlights laid over a shape that is already
  // inked. Filling also clears the path, so the next shape starts afresh.
  void fill(const Color& c) const {
    setColor(cr, c);
    cairo_fill(cr);
  }
  // Strokes the open path gathered so far and clears it, so several separate segments can be
  // collected first and drawn in one call. The round cap stays set on the context until trashPiece
  // restores it.
  void line(const Color& c, double width = 1) const {
    setColor(cr, c);
    cairo_set_line_width(cr, lw * width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // A closed outline through the corners, as one path.
  void polygon(std::initializer_list<std::array<double, 2>> corners) const {
    bool first = true;
    for (const auto& [x, y] : corners) {
      // The first corner must move, not draw: a line would join the polygon to any point still
      // current from an earlier path.
      if (first) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
      first = false;
    }
    cairo_close_path(cr);
  }
  // Strokes the current path as a light line with a dark edge.
  void outlinedLine(const Color& c, double width) const {
    // Stroking clears the path, so a copy is kept for the second pass. The copy holds coordinates
    // in the current transform, which must therefore stay the same until it is appended again; the
    // copy is ours to destroy.
    cairo_path_t* path = cairo_copy_path(cr);
    // The dark stroke is twice as wide and goes down first, so half of `width` shows on either
    // side of the light one. With a width of 3 the dark line is 6 `lw` wide, leaving an edge of
    // 1.5 `lw` each side.
    line(c.shade(-0.6), width * 2);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    line(c, width);
  }
  // Adds an ellipse to the path by drawing a unit circle under a stretched transform. Neither
  // radius may be zero, since cairo cannot work with a scale of zero.
  void ellipse(double cx, double cy, double rx, double ry) const {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path cairo would draw a line from the current point to the start of the
    // arc, which would join the two apple pips, for instance.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path survives the restore, while the stretch does not, so a later stroke has the same
    // thickness all round.
    cairo_restore(cr);
  }
  // Takes one number from the shared generator per call. Painters that need the same colour twice
  // keep the result in a variable, because a second call would give another hue.
  Color brightHue(double saturation = 0.75, double value = 0.9) const {
    return hsv(rng.range(0, 360), saturation, value);
  }
};

void crumpledPaper(const Pen& p) {
  blobPath(p.cr, p.rng, 0, 0, 0.95, 0.85, 0.3);
  p.ink({0.96, 0.96, 0.92, 1});
  blobPath(p.cr, p.rng, 0.25, 0.25, 0.5, 0.4, 0.3);
  p.fill({0.82, 0.82, 0.78, 1});
  // The four creases are gathered into one path and stroked together after the loop.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(p.cr, p.rng.range(-0.6, 0.6), p.rng.range(-0.6, 0.6));
    cairo_line_to(p.cr, p.rng.range(-0.6, 0.6), p.rng.range(-0.6, 0.6));
  }
  p.line({0.55, 0.55, 0.5, 1}, 0.7);
}

void drinkCan(const Pen& p) {
  const Color body = p.brightHue(0.8, 0.85);
  roundedRect(p.cr, -0.95, -0.55, 1.9, 1.1, 0.25);
  p.ink(body);
  cairo_rectangle(p.cr, -0.95, 0.1, 1.9, 0.35);
  p.fill(body.shade(-0.25));
  cairo_rectangle(p.cr, -0.25, -0.55, 0.5, 1.1);
  p.fill({1, 1, 1, 0.85});
  // The can lies on its side, and this ellipse is its end, centred on the body's right edge. It
  // comes last to cover the ends of the shading and of the rounded corners.
  p.ellipse(0.95, 0, 0.18, 0.55);
  p.ink({0.8, 0.82, 0.86, 1});
}

void glassBottle(const Pen& p) {
  const Color glass = p.rng.unit() < 0.5 ? Color{0.35, 0.72, 0.42, 1} : Color{0.55, 0.35, 0.2, 1};
  // Traced from the bottom left up to the mouth and down the other side with the x values
  // mirrored, so a change to one side needs the same change on the other.
  cairo_move_to(p.cr, -0.35, 1);
  cairo_line_to(p.cr, -0.35, -0.2);
  cairo_curve_to(p.cr, -0.35, -0.45, -0.15, -0.5, -0.15, -0.65);
  cairo_line_to(p.cr, -0.15, -1);
  cairo_line_to(p.cr, 0.15, -1);
  cairo_line_to(p.cr, 0.15, -0.65);
  cairo_curve_to(p.cr, 0.15, -0.5, 0.35, -0.45, 0.35, -0.2);
  cairo_line_to(p.cr, 0.35, 1);
  cairo_close_path(p.cr);
  p.ink(glass);
  roundedRect(p.cr, -0.35, 0.05, 0.7, 0.5, 0.05);
  p.fill({0.98, 0.93, 0.75, 1});
  roundedRect(p.cr, -0.22, -0.3, 0.1, 0.3, 0.05);
  p.fill({1, 1, 1, 0.6});
}

void bananaPeel(const Pen& p) {
  const Color yellow = {1, 0.84, 0.15, 1};
  for (int i = -1; i <= 1; ++i) {
    cairo_save(p.cr);
    // The three strips of peel turn about this shared point, by -0.75, 0 and 0.75 radians. The
    // middle one reaches up to 0.45 - 1.3 = -0.85.
    cairo_translate(p.cr, 0, 0.45);
    cairo_rotate(p.cr, i * 0.75);
    cairo_move_to(p.cr, -0.12, 0);
    cairo_curve_to(p.cr, -0.45, -0.5, -0.25, -1.1, 0.1, -1.3);
    cairo_curve_to(p.cr, 0.2, -0.8, 0.3, -0.35, 0.12, 0);
    cairo_close_path(p.cr);
    cairo_restore(p.cr);
    p.ink(i == 0 ? yellow : yellow.shade(-0.12));
  }
  // Drawn last to hide the place where the three strips meet.
  roundedRect(p.cr, -0.16, 0.35, 0.32, 0.5, 0.12);
  p.ink({0.55, 0.42, 0.15, 1});
}

void crispPacket(const Pen& p) {
  const Color bag = p.brightHue(0.7, 0.9);
  cairo_move_to(p.cr, -0.7, -0.9);
  // Odd steps go out to -0.98 and even ones back to -0.88, giving a toothed seal. Six steps of
  // 0.233 carry x from -0.7 to about 0.7; the lower loop runs back from 0.65 to -0.7, so the
  // closing line forms the left side.
  for (int i = 0; i <= 6; ++i) cairo_line_to(p.cr, -0.7 + i * 0.233, i % 2 ? -0.98 : -0.88);
  cairo_line_to(p.cr, 0.65, 0.9);
  for (int i = 0; i <= 6; ++i) cairo_line_to(p.cr, 0.65 - i * 0.225, i % 2 ? 0.98 : 0.88);
  cairo_close_path(p.cr);
  p.ink(bag);
  cairo_rectangle(p.cr, 0.2, -0.8, 0.4, 1.6);
  p.fill(bag.shade(-0.2));
  starPath(p.cr, -0.1, 0, 0.42, 0.2, 5);
  p.ink({1, 0.9, 0.3, 1}, 0.6);
}

void appleCore(const Pen& p) {
  p.ellipse(0, 0, 0.42, 0.8);
  p.ink({0.98, 0.93, 0.72, 1});
  // With y pointing down, the angles from pi to 2 pi are the upper half of the circle. Closing the
  // path adds the flat cut; the lower cap uses 0 to pi instead.
  cairo_arc(p.cr, 0, -0.72, 0.42, kPi, 2 * kPi);
  cairo_close_path(p.cr);
  p.ink({0.85, 0.15, 0.15, 1});
  cairo_arc(p.cr, 0, 0.72, 0.42, 0, kPi);
  cairo_close_path(p.cr);
  p.ink({0.85, 0.15, 0.15, 1});
  p.ellipse(-0.08, -0.1, 0.06, 0.12);
  p.ellipse(0.1, 0.12, 0.06, 0.12);
  p.fill({0.35, 0.2, 0.1, 1});
  // The stalk leaves the usual box, up to -1.4. At trashPiece's scale of 0.33 that is 0.46 of the
  // smaller side from the centre, still inside the picture.
  cairo_move_to(p.cr, 0, -1.1);
  cairo_line_to(p.cr, 0.08, -1.4);
  p.line({0.4, 0.25, 0.1, 1}, 1.4);
}

void cardboardBox(const Pen& p) {
  const Color card = {0.8, 0.6, 0.36, 1};
  cairo_rectangle(p.cr, -0.75, -0.45, 1.5, 1.2);
  p.ink(card);
  cairo_rectangle(p.cr, 0.3, -0.45, 0.45, 1.2);
  p.fill(card.shade(-0.15));
  cairo_move_to(p.cr, -0.75, -0.45);
  cairo_line_to(p.cr, -1.0, -0.9);
  cairo_line_to(p.cr, -0.3, -0.85);
  cairo_line_to(p.cr, -0.1, -0.45);
  cairo_close_path(p.cr);
  p.ink(card.shade(0.15));
  cairo_move_to(p.cr, 0.75, -0.45);
  cairo_line_to(p.cr, 0.95, -0.95);
  cairo_line_to(p.cr, 0.3, -0.8);
  cairo_line_to(p.cr, 0.1, -0.45);
  cairo_close_path(p.cr);
  p.ink(card.shade(0.15));
  cairo_rectangle(p.cr, -0.15, -0.45, 0.3, 1.2);
  p.fill({0.9, 0.82, 0.55, 0.8});
}

void sweetWrapper(const Pen& p) {
  const Color paper = p.brightHue(0.65, 0.95);
  // `side` is -1, then 1, and mirrors the twisted ends. Their inner points at 0.35 vanish under
  // the sweet, which is 0.45 wide to each side and drawn afterwards.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(p.cr, side * 0.35, 0);
    cairo_line_to(p.cr, side * 1.0, -0.5);
    cairo_line_to(p.cr, side * 0.9, 0);
    cairo_line_to(p.cr, side * 1.0, 0.5);
    cairo_close_path(p.cr);
    p.ink(paper.shade(-0.15));
  }
  p.ellipse(0, 0, 0.45, 0.4);
  p.ink(paper);
  // Gives stripes at -0.25, 0 and 0.25; the limit sits just above the last value so that it is
  // included.
  for (double x = -0.25; x <= 0.26; x += 0.25) {
    cairo_move_to(p.cr, x - 0.1, -0.3);
    cairo_line_to(p.cr, x + 0.1, 0.3);
  }
  p.line({1, 1, 1, 0.9}, 1.4);
}

void juiceCarton(const Pen& p) {
  const Color box = p.brightHue(0.6, 0.95);
  cairo_rectangle(p.cr, -0.5, -0.55, 1.0, 1.5);
  p.ink({0.97, 0.97, 0.95, 1});
  cairo_move_to(p.cr, -0.5, -0.55);
  cairo_line_to(p.cr, 0, -0.9);
  cairo_line_to(p.cr, 0.5, -0.55);
  cairo_close_path(p.cr);
  p.ink({0.9, 0.9, 0.88, 1});
  roundedRect(p.cr, -0.5, -0.2, 1.0, 0.8, 0.05);
  p.fill(box);
  cairo_arc(p.cr, 0, 0.2, 0.22, 0, 2 * kPi);
  p.ink({1, 0.6, 0.1, 1}, 0.6);
  cairo_move_to(p.cr, 0.2, -0.72);
  cairo_line_to(p.cr, 0.38, -1.12);
  cairo_line_to(p.cr, 0.58, -1.08);
  p.line({0.2, 0.55, 0.9, 1}, 2.2);
}

void yoghurtPot(const Pen& p) {
  const Color pot = {0.98, 0.96, 0.92, 1};
  p.polygon({{-0.65, -0.55}, {0.65, -0.55}, {0.45, 0.85}, {-0.45, 0.85}});
  p.ink(pot);
  cairo_rectangle(p.cr, -0.58, -0.1, 1.16, 0.45);
  p.fill(p.brightHue(0.55, 0.95));
  // the foil lid, peeled back
  cairo_move_to(p.cr, -0.7, -0.6);
  cairo_curve_to(p.cr, -0.4, -1.1, 0.4, -1.2, 0.75, -0.95);
  cairo_line_to(p.cr, 0.2, -0.6);
  cairo_close_path(p.cr);
  p.ink({0.82, 0.84, 0.9, 1});
}

void fishBone(const Pen& p) {
  const Color bone = {0.96, 0.95, 0.9, 1};
  cairo_move_to(p.cr, -0.7, 0);
  cairo_line_to(p.cr, 0.65, 0);
  // Five ribs, at x from -0.45 to 0.43. Each bends forward by 0.08 where it crosses the spine,
  // pointing towards the head.
  for (double x = -0.45; x < 0.5; x += 0.22) {
    cairo_move_to(p.cr, x, -0.42);
    cairo_line_to(p.cr, x + 0.08, 0);
    cairo_line_to(p.cr, x, 0.42);
  }
  // Spine and ribs are stroked as one path, so all the dark edges lie beneath all the light cores.
  // Stroked one by one, each rib would put a dark line across the spine.
  p.outlinedLine(bone, 0.7);
  // head and tail
  cairo_move_to(p.cr, 0.55, 0);
  cairo_curve_to(p.cr, 0.7, -0.5, 1.05, -0.35, 1.0, 0);
  cairo_curve_to(p.cr, 1.05, 0.35, 0.7, 0.5, 0.55, 0);
  p.ink(bone);
  cairo_arc(p.cr, 0.82, -0.1, 0.07, 0, 2 * kPi);
  p.fill({0.2, 0.2, 0.25, 1});
  // The tail starts at -0.65, just inside the spine's end at -0.7, so its fill covers the loose
  // end; the head does the same on the right.
  cairo_move_to(p.cr, -0.65, 0);
  cairo_line_to(p.cr, -1.0, -0.4);
  cairo_line_to(p.cr, -0.9, 0);
  cairo_line_to(p.cr, -1.0, 0.4);
  cairo_close_path(p.cr);
  p.ink(bone);
}

void oldSock(const Pen& p) {
  const Color wool = p.brightHue(0.45, 0.9);
  cairo_move_to(p.cr, -0.35, -0.95);
  cairo_line_to(p.cr, 0.25, -0.95);
  cairo_line_to(p.cr, 0.25, 0.2);
  cairo_curve_to(p.cr, 0.25, 0.45, 0.55, 0.35, 0.85, 0.45);
  cairo_curve_to(p.cr, 1.05, 0.55, 1.0, 0.95, 0.7, 0.95);
  cairo_line_to(p.cr, -0.05, 0.95);
  cairo_curve_to(p.cr, -0.3, 0.95, -0.35, 0.75, -0.35, 0.5);
  cairo_close_path(p.cr);
  p.ink(wool);
  // The stripes start at the leg's left edge, -0.35, and are 0.6 wide, which ends them at its
  // right edge, 0.25.
  for (int i = 0; i < 3; ++i) cairo_rectangle(p.cr, -0.35, -0.85 + i * 0.3, 0.6, 0.12);
  p.fill(wool.shade(-0.3));
  cairo_arc(p.cr, 0.72, 0.72, 0.12, 0, 2 * kPi);
  p.fill({0.95, 0.9, 0.8, 1});  // a hole at the toe
}

void newspaper(const Pen& p) {
  p.polygon({{-0.9, -0.65}, {0.85, -0.75}, {0.9, 0.7}, {-0.85, 0.78}});
  p.ink({0.92, 0.92, 0.88, 1});
  cairo_move_to(p.cr, 0, -0.7);
  cairo_line_to(p.cr, 0.02, 0.74);
  p.line({0.6, 0.6, 0.58, 1}, 0.8);
  // columns of grey lines stand for print without any readable text
  for (double y = -0.45; y < 0.6; y += 0.18) {
    cairo_move_to(p.cr, -0.72, y);
    cairo_line_to(p.cr, -0.15, y);
    cairo_move_to(p.cr, 0.15, y - 0.02);
    cairo_line_to(p.cr, 0.72, y - 0.02);
  }
  p.line({0.55, 0.55, 0.6, 1}, 1.1);
  // The picture comes after the lines, because it has to lie over the right column's rows at -0.47
  // and -0.29.
  cairo_rectangle(p.cr, 0.15, -0.6, 0.55, 0.35);
  p.fill({0.5, 0.65, 0.85, 1});
}

void pizzaCrust(const Pen& p) {
  cairo_move_to(p.cr, -0.8, -0.7);
  cairo_curve_to(p.cr, -0.3, -0.95, 0.3, -0.95, 0.8, -0.7);
  cairo_line_to(p.cr, 0, 0.95);
  cairo_close_path(p.cr);
  p.ink({1, 0.82, 0.35, 1});
  // Repeats the slice's top curve exactly, so that the crust's outer edge falls on it, then
  // returns along a flatter curve 0.2 lower at the ends.
  cairo_move_to(p.cr, -0.8, -0.7);
  cairo_curve_to(p.cr, -0.3, -0.95, 0.3, -0.95, 0.8, -0.7);
  cairo_line_to(p.cr, 0.7, -0.5);
  cairo_curve_to(p.cr, 0.3, -0.7, -0.3, -0.7, -0.7, -0.5);
  cairo_close_path(p.cr);
  p.ink({0.85, 0.55, 0.25, 1});
  cairo_arc(p.cr, -0.15, -0.25, 0.14, 0, 2 * kPi);
  // Keeps the slices of topping apart; otherwise cairo would link each circle to the next with a
  // straight line.
  cairo_new_sub_path(p.cr);
  cairo_arc(p.cr, 0.2, -0.05, 0.12, 0, 2 * kPi);
  cairo_new_sub_path(p.cr);
  cairo_arc(p.cr, -0.02, 0.35, 0.1, 0, 2 * kPi);
  p.ink({0.85, 0.2, 0.15, 1}, 0.6);
}

void brokenPencil(const Pen& p) {
  const Color wood = p.brightHue(0.7, 0.95);
  for (int half = 0; half < 2; ++half) {
    cairo_save(p.cr);
    // Half 0 is the pointed piece, up on the left; half 1 carries the rubber, down on the right.
    // Their different turns make the break visible.
    cairo_translate(p.cr, half ? 0.3 : -0.3, half ? 0.3 : -0.25);
    cairo_rotate(p.cr, half ? 0.5 : 0.2);
    if (half == 0) {
      cairo_rectangle(p.cr, -0.55, -0.2, 0.8, 0.4);
      p.ink(wood);
      p.polygon({{-0.55, -0.2}, {-0.95, 0}, {-0.55, 0.2}});
      p.ink({0.98, 0.85, 0.6, 1});
      // The lead follows the cone's slope: 0.13 from the tip, a cone 0.4 long and 0.2 high to each
      // side is about 0.065 high, hence 0.07.
      p.polygon({{-0.82, -0.07}, {-0.95, 0}, {-0.82, 0.07}});
      p.fill({0.2, 0.2, 0.2, 1});
    } else {
      cairo_rectangle(p.cr, -0.3, -0.2, 0.65, 0.4);
      p.ink(wood);
      roundedRect(p.cr, 0.35, -0.2, 0.3, 0.4, 0.1);
      p.ink({1, 0.6, 0.7, 1});
    }
    // This strip spans -0.3 to 0.2, which lies within both bodies (-0.55 to 0.25 and -0.3 to
    // 0.35), so both halves can share it.
    cairo_rectangle(p.cr, -0.3, 0.05, 0.5, 0.08);
    p.fill(wood.shade(-0.25));
    cairo_restore(p.cr);
  }
}

void tinCan(const Pen& p) {
  const Color metal = {0.78, 0.8, 0.84, 1};
  roundedRect(p.cr, -0.55, -0.55, 1.1, 1.4, 0.1);
  p.ink(metal);
  cairo_rectangle(p.cr, -0.55, -0.25, 1.1, 0.75);
  p.fill(p.brightHue(0.6, 0.85));
  // Translucent black over label and metal alike, so it must follow both.
  cairo_rectangle(p.cr, 0.2, -0.55, 0.35, 1.4);
  p.fill({0, 0, 0, 0.12});
  p.ellipse(0, -0.55, 0.55, 0.18);
  p.ink(metal.shade(-0.3));
  // the lid, still hinged at the rim
  cairo_save(p.cr);
  cairo_translate(p.cr, 0.4, -0.6);
  cairo_rotate(p.cr, -0.9);
  // Centred one radius along the turned axis, which puts the lid's near end on the hinge point and
  // swings the rest up and to the right.
  p.ellipse(0.3, 0, 0.3, 0.12);
  cairo_restore(p.cr);
  p.ink(metal.shade(0.2));
}

void paperCup(const Pen& p) {
  const Color cup = p.brightHue(0.5, 0.95);
  p.polygon({{-0.6, -0.65}, {0.6, -0.65}, {0.42, 0.95}, {-0.42, 0.95}});
  p.ink({0.98, 0.97, 0.94, 1});
  // The band's corners follow the cup's taper: its half-width is about 0.55 at y = -0.2 and 0.49
  // at y = 0.3. A change to the cup's outline needs new corners here.
  p.polygon({{-0.55, -0.2}, {0.55, -0.2}, {0.5, 0.3}, {-0.5, 0.3}});
  p.ink(cup, 0.6);
  roundedRect(p.cr, -0.7, -0.85, 1.4, 0.24, 0.1);
  p.ink(cup.shade(-0.2));
}

void toiletRoll(const Pen& p) {
  const Color card = {0.8, 0.62, 0.4, 1};
  roundedRect(p.cr, -0.75, -0.45, 1.3, 0.9, 0.1);
  p.ink(card);
  cairo_move_to(p.cr, -0.6, -0.45);
  cairo_line_to(p.cr, 0.0, 0.45);
  cairo_move_to(p.cr, -0.1, -0.45);
  cairo_line_to(p.cr, 0.5, 0.45);
  p.line(card.shade(-0.35), 0.8);
  // Centred on the tube's right edge, -0.75 + 1.3 = 0.55, to turn the flat side into an open end;
  // the darker ellipse inside it is the hole.
  p.ellipse(0.55, 0, 0.25, 0.45);
  p.ink(card.shade(0.1));
  p.ellipse(0.55, 0, 0.14, 0.3);
  p.fill(card.shade(-0.55));
}

void plasticBag(const Pen& p) {
  // A white bag uses one random number and a coloured one two, as the hue is drawn just when it is
  // needed.
  const Color bag = p.rng.unit() < 0.5 ? Color{0.95, 0.95, 0.97, 1} : p.brightHue(0.35, 0.95);
  cairo_move_to(p.cr, -0.7, -0.45);
  cairo_curve_to(p.cr, -0.85, 0.2, -0.7, 0.9, 0, 0.92);
  cairo_curve_to(p.cr, 0.7, 0.9, 0.85, 0.2, 0.7, -0.45);
  cairo_line_to(p.cr, 0.45, -0.45);
  cairo_curve_to(p.cr, 0.45, -1.0, 0.15, -1.0, 0.15, -0.45);
  cairo_line_to(p.cr, -0.15, -0.45);
  cairo_curve_to(p.cr, -0.15, -1.0, -0.45, -1.0, -0.45, -0.45);
  cairo_close_path(p.cr);
  p.ink(bag);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(p.cr, -0.4 + i * 0.3, -0.2);
    cairo_curve_to(p.cr, -0.3 + i * 0.3, 0.2, -0.45 + i * 0.3, 0.5, -0.35 + i * 0.3, 0.75);
  }
  p.line(bag.shade(-0.3), 0.8);
}

void eggShell(const Pen& p) {
  const Color shell = p.rng.unit() < 0.5 ? Color{0.98, 0.95, 0.88, 1} : Color{0.9, 0.72, 0.52, 1};
  for (int half = 0; half < 2; ++half) {
    const double x = half ? 0.45 : -0.4, y = half ? 0.25 : -0.1;
    cairo_save(p.cr);
    cairo_translate(p.cr, x, y);
    cairo_rotate(p.cr, half ? 2.6 : -0.3);
    cairo_move_to(p.cr, -0.45, 0);
    // The broken rim: odd points rise to -0.12 and even ones return to 0. The count of steps is
    // even, so the rim ends at (0.45, 0), level with where it began.
    for (int k = 0; k <= 6; ++k) cairo_line_to(p.cr, -0.45 + k * 0.15, k % 2 ? -0.12 : 0);
    cairo_curve_to(p.cr, 0.5, 0.45, 0.25, 0.7, 0, 0.7);
    cairo_curve_to(p.cr, -0.25, 0.7, -0.5, 0.45, -0.45, 0);
    cairo_close_path(p.cr);
    cairo_restore(p.cr);
    p.ink(shell);
  }
}

void teaBag(const Pen& p) {
  roundedRect(p.cr, -0.55, -0.35, 0.9, 1.15, 0.12);
  p.ink({0.85, 0.72, 0.5, 1});
  blobPath(p.cr, p.rng, -0.1, 0.35, 0.35, 0.3, 0.2);
  p.fill({0.55, 0.35, 0.2, 0.7});
  cairo_move_to(p.cr, -0.1, -0.35);
  cairo_curve_to(p.cr, 0.1, -0.9, 0.5, -0.4, 0.6, -0.75);
  p.line({0.95, 0.95, 0.95, 1}, 1.2);
  // The tag covers the string's end at (0.6, -0.75), so it is drawn after the string.
  cairo_rectangle(p.cr, 0.45, -1.0, 0.4, 0.3);
  p.ink(p.brightHue(0.7, 0.9), 0.7);
}

void lollipop(const Pen& p) {
  // The stick goes first so that the sweet hides its upper end, which is about 0.53 from the
  // sweet's centre, inside the radius of 0.55.
  cairo_move_to(p.cr, 0.1, 0.05);
  cairo_line_to(p.cr, 0.75, 0.95);
  p.outlinedLine({0.98, 0.98, 0.96, 1}, 3);
  const Color candy = p.brightHue(0.7, 0.95);
  cairo_arc(p.cr, -0.25, -0.35, 0.55, 0, 2 * kPi);
  p.ink(candy);
  // Two turns of a spiral made of short straight lines. The last angle is 12.5, where the radius
  // is 0.05 + 12.5 * 0.035 = 0.49, so the spiral stays within the sweet.
  for (double a = 0; a < 4 * kPi; a += 0.25) {
    const double r = 0.05 + a * 0.035;
    if (a == 0) {
      cairo_move_to(p.cr, -0.25 + r, -0.35);
    } else {
      cairo_line_to(p.cr, -0.25 + r * std::cos(a), -0.35 + r * std::sin(a));
    }
  }
  p.line({1, 1, 1, 0.9}, 1.4);
}

void battery(const Pen& p) {
  roundedRect(p.cr, -0.95, -0.35, 1.7, 0.7, 0.12);
  p.ink({0.2, 0.22, 0.25, 1});
  roundedRect(p.cr, -0.95, -0.35, 0.7, 0.7, 0.12);
  p.fill(p.brightHue(0.8, 0.9));
  roundedRect(p.cr, 0.75, -0.15, 0.2, 0.3, 0.05);
  p.ink({0.85, 0.85, 0.8, 1});
  cairo_rectangle(p.cr, -0.95, 0.12, 1.7, 0.1);
  p.fill({1, 1, 1, 0.25});
}

void toothpasteTube(const Pen& p) {
  const Color tube = {0.97, 0.97, 0.97, 1};
  cairo_move_to(p.cr, -0.95, -0.4);
  cairo_line_to(p.cr, 0.45, -0.22);
  cairo_curve_to(p.cr, 0.55, -0.1, 0.55, 0.1, 0.45, 0.22);
  cairo_line_to(p.cr, -0.95, 0.4);
  cairo_close_path(p.cr);
  p.ink(tube);
  // The label's corners follow the tube's taper, whose upper edge is at about -0.34 for x = -0.5
  // and -0.28 for x = 0.
  cairo_move_to(p.cr, -0.5, -0.34);
  cairo_line_to(p.cr, 0.0, -0.28);
  cairo_line_to(p.cr, 0.0, 0.28);
  cairo_line_to(p.cr, -0.5, 0.34);
  cairo_close_path(p.cr);
  p.fill(p.brightHue(0.7, 0.85));
  roundedRect(p.cr, 0.5, -0.18, 0.38, 0.36, 0.08);
  p.ink({0.2, 0.5, 0.9, 1});
  cairo_move_to(p.cr, -0.95, -0.4);
  cairo_line_to(p.cr, -0.95, 0.4);
  p.line({0.6, 0.6, 0.6, 1}, 2.5);
}

void sandwichCrust(const Pen& p) {
  cairo_move_to(p.cr, -0.9, 0.7);
  cairo_line_to(p.cr, 0.9, 0.7);
  cairo_line_to(p.cr, -0.6, -0.85);
  cairo_close_path(p.cr);
  p.ink({0.95, 0.85, 0.6, 1});
  // A smaller triangle inside the first; the margin left between them reads as the crust.
  cairo_move_to(p.cr, -0.78, 0.55);
  cairo_line_to(p.cr, 0.55, 0.55);
  cairo_line_to(p.cr, -0.55, -0.55);
  cairo_close_path(p.cr);
  p.fill({1, 0.96, 0.85, 1});
  cairo_move_to(p.cr, -0.5, 0.4);
  cairo_curve_to(p.cr, -0.3, 0.3, -0.1, 0.5, 0.2, 0.38);
  p.line({0.4, 0.75, 0.3, 1}, 2.2);
}

void bottleCap(const Pen& p) {
  // a handful of caps spilled together
  for (int i = 0; i < 3; ++i) {
    // Two caps sit low at x = -0.45 and 0.45, with one above at the middle. Each takes its own
    // hue, and later caps overlap earlier ones.
    const double x = -0.45 + i * 0.45, y = i == 1 ? -0.35 : 0.3;
    starPath(p.cr, x, y, 0.42, 0.34, 14);
    p.ink(p.brightHue(0.75, 0.9), 0.8);
    cairo_arc(p.cr, x, y, 0.22, 0, 2 * kPi);
    p.fill({1, 1, 1, 0.45});
  }
}

void iceLolly(const Pen& p) {
  roundedRect(p.cr, -0.12, 0.2, 0.24, 0.8, 0.1);
  p.ink({0.9, 0.75, 0.5, 1});
  const Color ice = p.brightHue(0.6, 0.95);
  cairo_move_to(p.cr, -0.45, 0.35);
  cairo_line_to(p.cr, -0.45, -0.65);
  cairo_curve_to(p.cr, -0.45, -1.05, 0.45, -1.05, 0.45, -0.65);
  cairo_line_to(p.cr, 0.45, 0.1);
  // These two points cut a notch from the lower right corner, as if a bite had been taken.
  cairo_line_to(p.cr, 0.2, 0.35);
  cairo_line_to(p.cr, 0.0, 0.2);
  cairo_close_path(p.cr);
  p.ink(ice);
  cairo_rectangle(p.cr, 0.15, -0.7, 0.15, 0.7);
  p.fill(ice.shade(-0.2));
  blobPath(p.cr, p.rng, 0.2, 0.75, 0.5, 0.15, 0.2);
  p.fill(ice.withAlpha(0.75));  // the melted drip beside it
}

using ObjectPainter = void (*)(const Pen&);
// More objects than the longest set has pieces, so every set is drawn without a repeat.
constexpr std::array<ObjectPainter, 27> kObjects = {
    crumpledPaper, drinkCan,    glassBottle,    bananaPeel,    crispPacket, appleCore, cardboardBox,
    sweetWrapper,  juiceCarton, yoghurtPot,     fishBone,      oldSock,     newspaper, pizzaCrust,
    brokenPencil,  tinCan,      paperCup,       toiletRoll,    plasticBag,  eggShell,  teaBag,
    lollipop,      battery,     toothpasteTube, sandwichCrust, bottleCap,   iceLolly};
// The array's size is written out by hand, so a new painter needs it raised too. A size larger
// than the list would still compile but leave null pointers at the end, which trashPiece would
// call.
static_assert(kObjects.size() >= 21, "the longest trash set holds 21 pieces");

}  // namespace

int trashObjectCount() {
  return static_cast<int>(kObjects.size());
}

// Chooses the object from the name alone: the stem stands for the set and the trailing number for
// the piece in it. trashPiece uses the result as an index unchecked, so it must stay from 0 to
// trashObjectCount() - 1.
int trashObjectFor(const std::string& name) {
  const NumberedName numbered = splitTrailingNumber(name);
  return pickShape(numbered.stem, numbered.number, trashObjectCount());
}

// The name decides the object and seeds the generator, while the size sets just the scale and line
// width. Both sides must be above zero, because the line width is divided by a radius taken from
// the smaller one.
void trashPiece(cairo_t* cr, const std::string& name, double w, double h) {
  Random rng(name);
  const ObjectPainter paintObject = kObjects[static_cast<std::size_t>(trashObjectFor(name))];
  // A box of [-1, 1] covers 66% of the smaller side. Its corners lie 0.33 * 1.414 = 0.47 of that
  // side from the centre, so turning the object does not push them out of the picture.
  const double r = std::min(w, h) * 0.33;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // Tilts by up to 0.5 radians, about 29 degrees, either way. This takes the generator's first
  // number, before the painter draws any.
  cairo_rotate(cr, rng.range(-0.5, 0.5));
  cairo_scale(cr, r, r);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Dividing by `r` cancels the scale above, so the width comes out in picture units. With a
  // smaller side of 100 it is 3.5 / 33 = 0.106, drawn as 3.5; at 40 the minimum of 2 applies
  // instead of 1.4, keeping small pictures clearly outlined.
  const Pen pen{cr, rng, std::max(2.0, std::min(w, h) * 0.035) / r};
  paintObject(pen);
  cairo_restore(cr);
}

}  // namespace assets::paint
