// Buttons, hints, the eraser brush, the title, the girl of the title screen, the backdrop that
// dims the room behind a popup and the particle textures (white, so that the particle colours
// tint them).
#include <cmath>
#include <string>

#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"

namespace assets::paint {
namespace {

// Stacks the parts shared by the round buttons from back to front: a faint shadow disc 2 pixels
// low, a face with an off-centre radial gradient, and a white rim. For s = 100 the rim runs along
// radius 46 and is 5 wide, so it reaches 48.5 of the 50 available; above s = 160 the canvas edge
// would cut it.
void roundButton(cairo_t* cr, double s, const Color& c) {
  cairo_arc(cr, s / 2, s / 2 + 2, s / 2 - 3, 0, 2 * kPi);
  setColor(cr, {0, 0, 0, 0.25});
  cairo_fill(cr);
  cairo_arc(cr, s / 2, s / 2, s / 2 - 4, 0, 2 * kPi);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(s * 0.4, s * 0.35, s * 0.05, s / 2, s / 2, s / 2);
  const Color hi = c.shade(0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  // Keeping the path lets the stroke below run the rim along the same circle.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the gradient, so this gives up only the one created
  // here.
  cairo_pattern_destroy(p);
  setColor(cr, {1, 1, 1, 1});
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
}

// Works on top of the face that roundButton has already painted. Offsets are fractions of s
// measured from the centre c, so a symbol scales with its button. The name must match exactly: one
// that fits no branch gets the speaker with the cross, so a new button needs a branch here and a
// colour in buttonColor.
void glyph(cairo_t* cr, const std::string& n, double s) {
  const double c = s / 2;
  setColor(cr, {1, 1, 1, 1});
  cairo_set_line_width(cr, s * 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (n == "HomePlay.png") {
    // The triangle reaches further right than left to look centred: for s = 100 its corners lie at
    // x = 36, 76 and 36, which average about 49.
    cairo_move_to(cr, c - s * 0.14, c - s * 0.24);
    cairo_line_to(cr, c + s * 0.26, c);
    cairo_line_to(cr, c - s * 0.14, c + s * 0.24);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (n == "Setting_home.png") {
    cairo_move_to(cr, c - s * 0.26, c - s * 0.02);
    cairo_line_to(cr, c, c - s * 0.26);
    cairo_line_to(cr, c + s * 0.26, c - s * 0.02);
    cairo_stroke(cr);
    cairo_rectangle(cr, c - s * 0.17, c - s * 0.04, s * 0.34, s * 0.26);
    cairo_fill(cr);
  } else if (n == "Setting_replay.png") {
    // Angles grow clockwise because y points down. The arc starts at -54 degrees, upper right, and
    // sweeps 324 degrees round to the top; the arrowhead below sits over the 36 degree gap.
    cairo_arc(cr, c, c, s * 0.2, -kPi * 0.3, kPi * 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, c + s * 0.06, c - s * 0.33);
    cairo_line_to(cr, c + s * 0.2, c - s * 0.2);
    cairo_line_to(cr, c + s * 0.02, c - s * 0.1);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (n == "Setting_next.png") {
    cairo_move_to(cr, c - s * 0.22, c);
    cairo_line_to(cr, c + s * 0.18, c);
    cairo_stroke(cr);
    cairo_move_to(cr, c + s * 0.02, c - s * 0.18);
    cairo_line_to(cr, c + s * 0.24, c);
    cairo_line_to(cr, c + s * 0.02, c + s * 0.18);
    cairo_stroke(cr);
  } else if (n == "Setting_share.png") {
    const double px[3] = {c - s * 0.18, c + s * 0.18, c + s * 0.18};
    const double py[3] = {c, c - s * 0.18, c + s * 0.18};
    // Starting at an outer node and passing through node 0 draws both links in one stroke. The
    // dots then cover the line ends, each filled on its own because cairo_arc would otherwise join
    // it to the previous dot with a line.
    cairo_move_to(cr, px[1], py[1]);
    cairo_line_to(cr, px[0], py[0]);
    cairo_line_to(cr, px[2], py[2]);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, px[i], py[i], s * 0.08, 0, 2 * kPi);
      cairo_fill(cr);
    }
  } else {  // sound on / off: a speaker, with waves or a cross
    cairo_move_to(cr, c - s * 0.24, c - s * 0.08);
    cairo_line_to(cr, c - s * 0.12, c - s * 0.08);
    cairo_line_to(cr, c + s * 0.02, c - s * 0.22);
    cairo_line_to(cr, c + s * 0.02, c + s * 0.22);
    cairo_line_to(cr, c - s * 0.12, c + s * 0.08);
    cairo_line_to(cr, c - s * 0.24, c + s * 0.08);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (n == "Setting_Sound_on.png") {
      // Each wave spans 0.8 radians either side of due right. Stroking one before starting the
      // next keeps cairo from linking the two arcs.
      cairo_arc(cr, c + s * 0.04, c, s * 0.12, -0.8, 0.8);
      cairo_stroke(cr);
      cairo_arc(cr, c + s * 0.04, c, s * 0.22, -0.8, 0.8);
      cairo_stroke(cr);
    } else {
      cairo_move_to(cr, c + s * 0.1, c - s * 0.1);
      cairo_line_to(cr, c + s * 0.28, c + s * 0.1);
      cairo_move_to(cr, c + s * 0.28, c - s * 0.1);
      cairo_line_to(cr, c + s * 0.1, c + s * 0.1);
      cairo_stroke(cr);
    }
  }
}

// Matches the same exact names as glyph. The home and sound-on buttons have no line here and take
// the blue at the end, as does any unlisted name.
Color buttonColor(const std::string& n) {
  if (n == "HomePlay.png") return {0.2, 0.75, 0.3, 1};
  if (n == "Setting_Sound_Off.png") return {0.6, 0.6, 0.62, 1};
  if (n == "Setting_replay.png") return {0.95, 0.6, 0.15, 1};
  if (n == "Setting_next.png") return {0.2, 0.7, 0.35, 1};
  if (n == "Setting_share.png") return {0.6, 0.35, 0.9, 1};
  return {0.2, 0.55, 0.95, 1};
}

// A hand whose index fingertip is the top-left corner: the game anchors it at (0.05, 0.95).
void hand(cairo_t* cr, double w, double h) {
  const Color skin = {1, 0.84, 0.7, 1};
  cairo_save(cr);
  cairo_translate(cr, 6, 6);
  // The negative angle swings the finger's far end to the right: the local point (0, 58) lands
  // near (36, 55), by the palm, while the tip stays close to the corner.
  cairo_rotate(cr, -0.55);
  roundedRect(cr, -9, -4, 18, 62, 9);  // index finger
  outlined(cr, skin, 3);
  // Drops the shift and rotation, so that the palm and the other fingers are placed in plain
  // canvas coordinates.
  cairo_restore(cr);
  roundedRect(cr, w * 0.3, h * 0.38, w * 0.62, h * 0.56, 18);
  outlined(cr, skin, 3);
  for (int i = 0; i < 3; ++i) {
    // Three folded fingers, each 3 pixels lower than the last. They start at 0.5, 0.64 and 0.78 of
    // the width, and the third ends at 0.92, flush with the palm's right edge (0.3 + 0.62).
    roundedRect(cr, w * (0.5 + 0.14 * i), h * 0.3 + i * 3, w * 0.14, h * 0.2, 7);
    outlined(cr, skin, 2);
  }
}

// Paints back to front, so later parts cover the joins of earlier ones. The dress and limbs follow
// w and h in part, but the head is fixed around x = 170, which is the middle only when w is 340; a
// new size means moving the head and the blink overlay's position too.
void girl(cairo_t* cr, double w, double h) {
  const Color skin = {1, 0.85, 0.72, 1};
  // dress
  cairo_move_to(cr, w * 0.5, 190);
  cairo_line_to(cr, w * 0.9, h - 60);
  cairo_line_to(cr, w * 0.1, h - 60);
  cairo_close_path(cr);
  outlined(cr, {0.95, 0.35, 0.55, 1});
  // legs and arms
  roundedRect(cr, w * 0.35, h - 64, 26, 60, 10);
  roundedRect(cr, w * 0.57, h - 64, 26, 60, 10);
  outlined(cr, skin, 2);
  roundedRect(cr, w * 0.12, 230, 26, 150, 12);
  roundedRect(cr, w * 0.8, 230, 26, 150, 12);
  outlined(cr, skin, 2);
  // head and hair; the eyes sit at (140, 130) and (200, 130) for the blink overlay
  cairo_arc(cr, 170, 120, 75, 0, 2 * kPi);
  outlined(cr, {0.45, 0.25, 0.12, 1});
  // The face disc hides most of the hair disc. Hair starts at y = 45 and the face at 73, leaving
  // 28 pixels of hair on top and none under the chin.
  cairo_arc(cr, 170, 135, 62, 0, 2 * kPi);
  outlined(cr, skin, 2);
  for (int i = 0; i < 2; ++i) {
    const double ex = 140 + 60 * i;
    cairo_arc(cr, ex, 130, 11, 0, 2 * kPi);
    setColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, ex + 2, 131, 6, 0, 2 * kPi);
    setColor(cr, {0.15, 0.3, 0.6, 1});
    cairo_fill(cr);
  }
  setColor(cr, {0.85, 0.3, 0.3, 1});
  cairo_set_line_width(cr, 4);
  // With y pointing down, angles between 0 and pi trace the lower half of the circle, which makes
  // a smile.
  cairo_arc(cr, 170, 160, 18, 0.3, kPi - 0.3);
  cairo_stroke(cr);
  cairo_arc(cr, 100, 90, 24, 0, 2 * kPi);
  cairo_arc(cr, 240, 90, 24, 0, 2 * kPi);
  outlined(cr, {0.95, 0.35, 0.55, 1}, 2);
}

// The overlay for girl's blink: its centre has to lie on her (170, 130) for the lids to meet the
// eyes, 30 pixels to either side. The skin discs of radius 14 hide the eye whites of radius 11,
// and the skin colour must stay equal to the one in girl or the patches show.
void closedEyes(cairo_t* cr, double w, double h) {
  const Color skin = {1, 0.85, 0.72, 1};
  for (int i = 0; i < 2; ++i) {
    const double ex = w / 2 - 30 + 60 * i;
    cairo_arc(cr, ex, h / 2, 14, 0, 2 * kPi);
    setColor(cr, skin);
    cairo_fill(cr);
    setColor(cr, {0.3, 0.15, 0.1, 1});
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, ex, h / 2 - 4, 11, 0.3, kPi - 0.3);
    cairo_stroke(cr);
  }
}

void particleTexture(cairo_t* cr, const std::string& n, double s) {
  const double c = s / 2;
  // Paints a white glow over the whole canvas: soft(0.3, 0.4) has alpha 0.4 at the centre, 0.24 at
  // 30% of the radius and 0 at the rim. The corners beyond the rim keep the last stop, so they
  // stay clear.
  auto soft = [&](double inner, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, inner, 1, 1, 1, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
  };
  if (n == "particle_star.png") {
    soft(0.3, 0.4);
    starPath(cr, c, c, c * 0.95, c * 0.4, 5);
    setColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
  } else if (n == "particle_soft.png") {
    soft(0.45, 1.0);
  } else if (n == "particle_dust.png") {
    Random rng(n);
    for (int i = 0; i < 5; ++i) {
      // Separate fills let the translucent puffs build up where they overlap: one gives alpha
      // 0.55, two about 0.8. A puff can reach 15 pixels from the centre along an axis.
      cairo_arc(cr, c + rng.range(-6, 6), c + rng.range(-6, 6), rng.range(5, 9), 0, 2 * kPi);
      setColor(cr, {0.9, 0.9, 0.9, 0.55});
      cairo_fill(cr);
    }
  } else if (n == "particle_bubble.png") {
    cairo_arc(cr, c, c, c - 2, 0, 2 * kPi);
    setColor(cr, {1, 1, 1, 0.25});
    cairo_fill_preserve(cr);
    setColor(cr, {1, 1, 1, 0.95});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, c - 5, c - 5, 3.5, 0, 2 * kPi);
    cairo_fill(cr);
  } else if (n == "particle_drop.png") {
    cairo_move_to(cr, c, 2);
    cairo_curve_to(cr, c + 4, 10, c + 11, 16, c + 11, 22);
    // Runs from right to left through the bottom. Its ends meet the two curves at c + 11 and c -
    // 11, so the outline has no step. The heights are fixed pixels and the drop ends at y = 33.
    cairo_arc(cr, c, 22, 11, 0, kPi);
    cairo_curve_to(cr, c - 11, 16, c - 4, 10, c, 2);
    setColor(cr, {1, 1, 1, 0.95});
    cairo_fill(cr);
  } else {  // particle_spark.png
    soft(0.2, 0.6);
    starPath(cr, c, c, c, c * 0.12, 4);
    setColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
  }
}

// The dim behind a popup: the room shows through it darkened, and where no room lies behind (a
// mini-game run as a scene of its own) it still reads as a backdrop, a deep blue night of faint
// soap bubbles, never bare black. The popups stretch it over the whole width of a wide screen.
void backdrop(cairo_t* cr, const std::string& name, double w, double h) {
  // At alpha 0.72, 28% of what lies behind still comes through, before the glow and bubbles are
  // added.
  setColor(cr, {0.03, 0.05, 0.12, 0.72});
  cairo_paint(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.25, 0.35, 0.6, 0.18);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.25, 0.35, 0.6, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // Seeding with the asset's name repeats the layout on each run. Adding or reordering draws in
  // the loop shifts the bubbles that follow.
  Random rng(name);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 70; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(4, 18);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColor(cr, {0.7, 0.85, 1, 0.06});
    cairo_fill_preserve(cr);
    setColor(cr, {0.75, 0.9, 1, 0.22});
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.22, 0, 2 * kPi);  // the bubble's shine
    setColor(cr, {1, 1, 1, 0.25});
    cairo_fill(cr);
  }
}

}  // namespace

// Entry point for the families that paintPicture sends here. Each call expects a fresh context,
// since the painters leave their line width, caps, dash and source set. Buttons and particles read
// only the width, so their assets are taken to be square.
void interface(cairo_t* cr, const Asset& asset) {
  const std::string& n = asset.name;
  const double w = asset.size.width, h = asset.size.height;
  switch (asset.family) {
    case Family::Button:
      roundButton(cr, w, buttonColor(n));
      glyph(cr, n, w);
      break;
    case Family::Hint:
      if (n == "HandIcon.png") {
        hand(cr, w, h);
      } else if (n == "hint_Arrow.png") {  // points down; its tip is the bottom centre
        cairo_move_to(cr, w * 0.3, 2);
        cairo_line_to(cr, w * 0.7, 2);
        cairo_line_to(cr, w * 0.7, h * 0.5);
        cairo_line_to(cr, w - 2, h * 0.5);
        cairo_line_to(cr, w / 2, h - 2);
        cairo_line_to(cr, 2, h * 0.5);
        cairo_line_to(cr, w * 0.3, h * 0.5);
        cairo_close_path(cr);
        outlined(cr, {1, 0.3, 0.25, 1}, 2.5);
      } else {  // hint_Round.png: a dashed ring that spins round a piece of trash
        const double dash[] = {14, 8};
        // Dashes of 14 with gaps of 8. The ring's outer edge stays 2.5 pixels inside the canvas: 6
        // of margin less half the line width of 7.
        cairo_set_dash(cr, dash, 2, 0);
        cairo_arc(cr, w / 2, h / 2, w / 2 - 6, 0, 2 * kPi);
        setColor(cr, {1, 0.85, 0.1, 1});
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
      }
      break;
    case Family::Brush: {
      // soft round stamp: opaque core, fading edge; its box (48 x scale) is the brush's hit box
      cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
      // Solid up to 55% of the radius: a 48 pixel stamp is opaque for 13.2 of its 24 pixels, then
      // fades out.
      cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 1);
      cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
      cairo_set_source(cr, p);
      cairo_paint(cr);
      cairo_pattern_destroy(p);
      break;
    }
    case Family::Title: {
      Random rng(n);
      for (int i = 0; i < 12; ++i) {
        // The margin of 20 exceeds the largest radius, 16, so no bubble is cut off.
        cairo_arc(cr, rng.range(20, w - 20), rng.range(20, h - 20), rng.range(6, 16), 0, 2 * kPi);
        setColor(cr, {0.7, 0.9, 1, 0.7});
        cairo_fill(cr);
      }
      const std::string word = "Tidyburg";
      for (std::size_t i = 0; i < word.size(); ++i) {
        // Fixed steps put the eight letters at x = 40 to 404, so a longer word needs a wider
        // asset. Even letters sit 6 pixels low and odd ones 6 high, and the hue grows by 45 a
        // letter, from 0 to 315.
        const double x = 40 + static_cast<double>(i) * 52;
        centredText(cr, std::string(1, word[i]), x, h * 0.5 + (i % 2 ? -6 : 6), 84,
                    hsv(static_cast<double>(i) * 45, 0.75, 0.98), {0.15, 0.15, 0.35, 1}, 5);
      }
      break;
    }
    case Family::Backdrop:
      backdrop(cr, n, w, h);
      break;
    case Family::Character:
      if (n == "HomrGirl.png") {
        girl(cr, w, h);
      } else {
        closedEyes(cr, w, h);
      }
      break;
    default:
      // Of the families paintPicture routes here, only ParticleTexture gets this far.
      particleTexture(cr, n, w);
      break;
  }
}

}  // namespace assets::paint
