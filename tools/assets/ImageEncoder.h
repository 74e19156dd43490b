#pragma once

#include <cairo.h>

#include <vector>

namespace assets {

// PNG with alpha of an ARGB32 surface: one unfiltered deflate stream, nothing but the header,
// the pixels and the end (no time stamp, so the bytes repeat).
std::vector<unsigned char> encodePng(cairo_surface_t* surface);

// Baseline JPEG of an ARGB32 surface (alpha ignored), through TurboJPEG.
std::vector<unsigned char> encodeJpeg(cairo_surface_t* surface, int quality);

}  // namespace assets
