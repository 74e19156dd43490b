#pragma once

#include <utility>

namespace web {

// The drawing surface of a page, in device pixels (width, height).
using SurfaceSize = std::pair<int, int>;

// The surface for a window of `cssWidth` x `cssHeight` CSS pixels at `ratio` device pixels a CSS
// pixel, when the page opens: the window in device pixels, held to what the game can be played on
// (the command line's surface limits); a too thin window gets the widest playable surface, shown
// with bands.
SurfaceSize openingSurface(double cssWidth, double cssHeight, double ratio);

// The surface once the window or its pixel ratio has changed. The game laid itself out for the
// opening surface's shape, so that shape stays; its size becomes the device pixels the canvas
// covers where it is fitted into the window now, so the picture stays sharp, held to the same
// limits (the largest surface of that shape when the window would need more). `opening` is what
// openingSurface() gave.
SurfaceSize resizedSurface(SurfaceSize opening, double cssWidth, double cssHeight, double ratio);

}  // namespace web
