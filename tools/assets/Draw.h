#pragma once

#include <cairo.h>

#include <string_view>

#include "tools/assets/Random.h"

namespace assets {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes toward white (amount > 0) or black (amount < 0).
  Color shade(double amount) const;
};

// Hue in degrees, saturation and value in [0, 1].
Color hsv(double hue, double saturation, double value, double alpha = 1.0);

inline constexpr double kPi = 3.14159265358979323846;

void setColor(cairo_t* cr, const Color& c);
// Fills the current path with `fill` and strokes it with a darker shade of the same colour.
void outlined(cairo_t* cr, const Color& fill, double width = 3);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A star with `points` tips, outer radius r1 and inner radius r2.
void starPath(cairo_t* cr, double cx, double cy, double r1, double r2, int points, double turn = 0);
// A closed, irregular round blob: the shape of stains, dust and foam.
void blobPath(cairo_t* cr, Random& rng, double cx, double cy, double rx, double ry,
              double roughness = 0.25);
void fillVerticalGradient(cairo_t* cr, double x, double y, double w, double h, const Color& top,
                          const Color& bottom);

// Text, drawn with the system's bold sans, centred on (cx, cy).
void centredText(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                 const Color& fill, const Color& outline, double outlineWidth);
// Four-point glints that mark a cleaned look.
void sparkles(cairo_t* cr, Random& rng, double w, double h, int count);
// Brown blotches and scratches that mark a dirty look.
void grime(cairo_t* cr, Random& rng, double w, double h, int count);

}  // namespace assets
