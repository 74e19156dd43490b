#include <gtest/gtest.h>

#include "desktop/CommandLine.h"
#include "web/PageSurface.h"

using web::openingSurface;
using web::resizedSurface;
using web::SurfaceSize;

namespace {

double shapeOf(SurfaceSize size) {
  return static_cast<double>(size.first) / size.second;
}

TEST(PageSurface, OpensAtTheWindowsDevicePixelsWithinThePlayableSizes) {
  struct Case {
    double width, height, ratio;
    SurfaceSize surface;
  } cases[] = {
      {1024, 768, 1, {1024, 768}},
      {1170, 540, 2, {2340, 1080}},  // a phone on its side at twice the pixels
      {360, 800, 3, {1080, 2400}},   // upright, 3 device pixels a CSS pixel
      {3000, 300, 1, {750, 300}},    // too thin: the widest playable shape
      {100, 100, 1, {240, 240}},     // too small: the least side
  };
  for (const Case& c : cases) {
    EXPECT_EQ(openingSurface(c.width, c.height, c.ratio), c.surface)
        << c.width << "x" << c.height << " at " << c.ratio;
  }
  const SurfaceSize huge = openingSurface(8000, 4500, 2);
  EXPECT_LE(static_cast<long long>(huge.first) * huge.second, desktop::kMaxSurfacePixels);
}

TEST(PageSurface, AResizedWindowKeepsTheOpeningShapeAtItsNewDevicePixels) {
  const SurfaceSize opening{1024, 768};
  struct Case {
    double width, height, ratio;
    SurfaceSize surface;
  } cases[] = {
      {1024, 768, 1, {1024, 768}},   // unchanged
      {1024, 768, 2, {2048, 1536}},  // the page moved to a screen with twice the pixels
      {2000, 768, 1, {1024, 768}},   // wider: bands beside, the height decides
      {512, 1000, 1, {512, 384}},    // turned upright: the width decides
      {640, 480, 1.5, {960, 720}},   // smaller, at a zoom
      {100, 100, 1, {320, 240}},     // never below the least side, shape kept
  };
  for (const Case& c : cases) {
    const SurfaceSize surface = resizedSurface(opening, c.width, c.height, c.ratio);
    EXPECT_EQ(surface, c.surface) << c.width << "x" << c.height << " at " << c.ratio;
    EXPECT_NEAR(shapeOf(surface), shapeOf(opening), 0.005);
  }
  // Far more device pixels than a surface may have: the largest of the shape.
  const SurfaceSize most = resizedSurface({1920, 1080}, 8000, 4500, 4);
  EXPECT_LE(static_cast<long long>(most.first) * most.second, desktop::kMaxSurfacePixels);
  EXPECT_LE(most.first, desktop::kMaxSurfaceSide);
  EXPECT_NEAR(shapeOf(most), 1920.0 / 1080.0, 0.005);
}

}  // namespace
