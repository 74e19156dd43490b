#pragma once

// The yardstick every drawing benchmark reports against, measured in the same run as what it
// measures, so that figures from machines of different speeds (or one machine under different
// loads) compare: one full-surface bilinear composite of a 1024 x 768 ARGB32 picture in raw cairo.
#include <cairo.h>

#include <chrono>
#include <cstdint>

#include "engine/render/Texture.h"

namespace bench {

// The mean time of one call over `calls` calls, after one call to warm the caches.
template <class Fn>
double secondsPerCall(Fn&& fn, int calls) {
  fn();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

// A cairo surface over a picture's own pixels (the picture must outlive it).
inline cairo_surface_t* surfaceOver(const engine::Texture& t) {
  return cairo_image_surface_create_for_data(
      const_cast<std::uint8_t*>(t.data()), CAIRO_FORMAT_ARGB32, t.width(), t.height(), t.stride());
}

// Raw cairo: one opaque 1024 x 768 picture stretched bilinearly over the whole width x height
// target.
inline double fullSurfaceCompositeSeconds(int width, int height) {
  engine::Texture picture("bg", 1024, 768);
  cairo_surface_t* source = surfaceOver(picture);
  {
    cairo_t* fill = cairo_create(source);
    cairo_set_source_rgba(fill, 0.4, 0.5, 0.6, 1);
    cairo_paint(fill);
    cairo_destroy(fill);
  }
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(target);
  const double seconds = secondsPerCall(
      [&] {
        cairo_save(cr);
        cairo_scale(cr, width / 1024.0, height / 768.0);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_flush(target);
      },
      30);
  cairo_destroy(cr);
  cairo_surface_destroy(source);
  cairo_surface_destroy(target);
  return seconds;
}

}  // namespace bench
