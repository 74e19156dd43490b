#include "web/PageSurface.h"

#include <algorithm>
#include <cmath>

#include "desktop/CommandLine.h"

namespace web {
namespace {

int side(double v) {
  return std::clamp(static_cast<int>(std::floor(v)), desktop::kMinSurfaceSide,
                    desktop::kMaxSurfaceSide);
}

// Scales (w, h) down to at most the surface pixels allowed, and up to the least side.
void holdToLimits(double& w, double& h) {
  const double pixels = w * h;
  if (pixels > static_cast<double>(desktop::kMaxSurfacePixels)) {
    const double scale = std::sqrt(static_cast<double>(desktop::kMaxSurfacePixels) / pixels);
    w *= scale;
    h *= scale;
  }
  const double least = desktop::kMinSurfaceSide;
  if (w < least || h < least) {
    const double scale = least / std::min(w, h);
    w *= scale;
    h *= scale;
  }
}

}  // namespace

SurfaceSize openingSurface(double cssWidth, double cssHeight, double ratio) {
  double w = std::max(1.0, cssWidth * ratio), h = std::max(1.0, cssHeight * ratio);
  const double aspect = desktop::kMaxSurfaceAspect;
  if (w > h * aspect) w = h * aspect;
  if (h > w * aspect) h = w * aspect;
  holdToLimits(w, h);
  return {side(w), side(h)};
}

SurfaceSize resizedSurface(SurfaceSize opening, double cssWidth, double cssHeight, double ratio) {
  const double shape = static_cast<double>(opening.first) / static_cast<double>(opening.second);
  // The fitted canvas in device pixels: as large as the window holds with the shape kept.
  const double windowWidth = std::max(1.0, cssWidth * ratio);
  const double windowHeight = std::max(1.0, cssHeight * ratio);
  double w = std::min(windowWidth, windowHeight * shape);
  double h = w / shape;
  holdToLimits(w, h);
  // The width is rounded; the height follows it, so the shape is the opening one to the pixel.
  const int width = side(std::round(w));
  return {width, side(std::round(width / shape))};
}

}  // namespace web
