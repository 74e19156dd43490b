/*
 * Creates the surface and then the context that draws on it, and throws if either fails.
 */
#include "tools/assets/Canvas.h"

#include <stdexcept>
#include <string>

namespace assets {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  if (width <= 0 || height <= 0 || cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot create a " + std::to_string(width) + "x" +
                             std::to_string(height) + " picture");
  }
  // The context needs a valid surface, and being the later member it is destroyed first.
  context_.reset(cairo_create(surface_.get()));
  if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot create a drawing context");
  }
}

}  // namespace assets
