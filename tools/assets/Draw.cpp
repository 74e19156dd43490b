/*
 * Adds shapes, colours, text and decoration to a cairo context that the caller owns. The path
 * helpers only append an outline to the current path, so a fill or stroke must follow, and that
 * call uses up the path. Colours are plain values computed here and handed to cairo as the current
 * source. The text, glint and dirt routines bracket their work with save and restore, while the
 * simpler helpers leave their source colour and line width set. The random shapes take their
 * numbers from the caller's generator and so advance it.
 */
#include "tools/assets/Draw.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assets {
namespace {}

// Alpha is kept. A channel of 0.8 becomes 0.9 for amount 0.5, and 0.32 for -0.6; amounts outside
// -1 to 1 would push channels out of range.
Color Color::shade(double amount) const {
  if (amount >= 0) {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
  }
  const double k = 1 + amount;
  return {r * k, g * k, b * k, a};
}

Color hsv(double hue, double saturation, double value, double alpha) {
  // fmod keeps the sign of its argument, so -30 stays -30 until the next step turns it into 330.
  double h = std::fmod(hue, 360.0);
  if (h < 0) h += 360.0;
  const double c = value * saturation;
  const double x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1));
  // The sector picks which channels get c and x, and m lifts all three to the wanted value. Hue
  // 330 at full saturation and value has x = 0.5 and gives (1, 0, 0.5).
  const double m = value - c;
  double r = 0, g = 0, b = 0;
  if (h < 60) {
    r = c;
    g = x;
  } else if (h < 120) {
    r = x;
    g = c;
  } else if (h < 180) {
    g = c;
    b = x;
  } else if (h < 240) {
    g = x;
    b = c;
  } else if (h < 300) {
    r = x;
    b = c;
  } else {
    r = c;
    b = x;
  }
  return {r + m, g + m, b + m, alpha};
}

void setColor(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void outlined(cairo_t* cr, const Color& fill, double width) {
  setColor(cr, fill);
  // The path must survive the fill for the stroke below, which is centred on the edge and so
  // reaches half its width outside the shape.
  cairo_fill_preserve(cr);
  setColor(cr, fill.shade(-0.6));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Keeps opposite corners from overlapping: a 40 by 20 box asked for radius 15 gets 10.
  const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r1, double r2, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // With y pointing down, -kPi / 2 puts the first tip straight up; turn is in radians. Even
    // steps are tips, odd ones notches.
    const double a = turn - kPi / 2 + i * kPi / points;
    const double r = (i % 2 == 0) ? r1 : r2;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void blobPath(cairo_t* cr, Random& rng, double cx, double cy, double rx, double ry,
              double roughness) {
  constexpr int kPoints = 14;
  double radius[kPoints];
  // All radii are drawn before the loop so that its last step, back at point 0, meets the same
  // radius and closes without a jump.
  for (double& r : radius) r = 1.0 - roughness + roughness * rng.unit() * 1.6;
  cairo_new_sub_path(cr);
  for (int i = 0; i <= kPoints; ++i) {
    const int k = i % kPoints;
    const double a = 2 * kPi * k / kPoints;
    const double x = cx + rx * radius[k] * std::cos(a);
    const double y = cy + ry * radius[k] * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      // Control points on the tangent of each neighbour give a smooth, lumpy outline.
      const int p = (i - 1) % kPoints;
      const double ap = 2 * kPi * p / kPoints;
      // A third of the angle between points; dividing by its cosine puts the control point on the
      // tangent, so the curves meet without a corner.
      const double step = 2 * kPi / kPoints / 3;
      const double x1 = cx + rx * radius[p] * std::cos(ap + step) / std::cos(step);
      const double y1 = cy + ry * radius[p] * std::sin(ap + step) / std::cos(step);
      const double x2 = cx + rx * radius[k] * std::cos(a - step) / std::cos(step);
      const double y2 = cy + ry * radius[k] * std::sin(a - step) / std::cos(step);
      cairo_curve_to(cr, x1, y1, x2, y2, x, y);
    }
  }
  cairo_close_path(cr);
}

void fillVerticalGradient(cairo_t* cr, double x, double y, double w, double h, const Color& top,
                          const Color& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(p);
}

void centredText(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                 const Color& fill, const Color& outline, double outlineWidth) {
  // cairo needs a terminated string, which a string_view doesn't promise.
  const std::string s(text);
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // Centres the ink rather than the advance box: width 40 and bearing 2 around cx 100 start at 78,
  // so the ink spans 80 to 120.
  const double x = cx - ext.width / 2 - ext.x_bearing;
  const double y = cy - ext.height / 2 - ext.y_bearing;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
  if (outlineWidth > 0) {
    setColor(cr, outline);
    // Doubled because the fill drawn afterwards covers the inner half of the stroke.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void sparkles(cairo_t* cr, Random& rng, double w, double h, int count) {
  cairo_save(cr);
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(0.12, 0.88) * w;
    const double y = rng.range(0.12, 0.7) * h;
    // The floor of 4 keeps glints visible on small pictures.
    const double r = std::max(4.0, std::min(w, h) * rng.range(0.05, 0.09));
    starPath(cr, x, y, r, r * 0.22, 4);
    setColor(cr, {1, 1, 0.85, 0.95});
    cairo_fill_preserve(cr);
    setColor(cr, {1, 0.85, 0.2, 0.9});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void grime(cairo_t* cr, Random& rng, double w, double h, int count) {
  cairo_save(cr);
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(0.15, 0.85) * w;
    const double y = rng.range(0.15, 0.85) * h;
    const double r = std::min(w, h) * rng.range(0.08, 0.18);
    blobPath(cr, rng, x, y, r * 1.3, r, 0.35);
    setColor(cr, hsv(rng.range(25, 40), 0.7, rng.range(0.25, 0.4), 0.75));
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, std::max(1.5, std::min(w, h) * 0.015));
  setColor(cr, {0.2, 0.13, 0.05, 0.8});
  // The two scratches are drawn even when count is 0. Each starts in the upper half and only moves
  // down, by at most 4 * 0.12 of the height, so it ends above 0.98 h.
  for (int i = 0; i < 2; ++i) {
    double x = rng.range(0.2, 0.8) * w, y = rng.range(0.2, 0.5) * h;
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      x += rng.range(-0.12, 0.12) * w;
      y += rng.range(0.05, 0.12) * h;
      cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace assets
