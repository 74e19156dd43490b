/*
 * Checks how a surface is fitted into a window without changing its shape, and how window points
 * map back to surface pixels. SurfaceFit::compute yields the picture's place and size in the
 * window, and windowToSurface and contains then work from that result.
 */
#include <gtest/gtest.h>

#include "desktop/SurfaceFit.h"

using desktop::SurfaceFit;
using engine::Size;
using engine::Vec2;

namespace {

TEST(SurfaceFit, KeepsTheShapeAndCentres) {
  struct Case {
    Size surface, window;
    SurfaceFit expected;
  };
  for (const Case& c : {
           Case{{1280, 720}, {1280, 720}, {0, 0, 1280, 720}},      // same size
           Case{{1280, 720}, {640, 360}, {0, 0, 640, 360}},        // smaller, same shape
           Case{{1280, 720}, {1280, 1024}, {0, 152, 1280, 720}},   // bands above and below
           Case{{1280, 720}, {2560, 720}, {640, 0, 1280, 720}},    // bands left and right
           Case{{1024, 768}, {1920, 1080}, {240, 0, 1440, 1080}},  // 4:3 on a wide screen
       }) {
    // For 1024 x 768 in 1920 x 1080 the smaller ratio, 1080 / 768 = 1.40625, wins: the picture is
    // 1440 wide and the spare 480 is split into 240 on either side.
    const SurfaceFit f = SurfaceFit::compute(c.surface, c.window);
    EXPECT_FLOAT_EQ(f.x, c.expected.x);
    EXPECT_FLOAT_EQ(f.y, c.expected.y);
    EXPECT_FLOAT_EQ(f.width, c.expected.width);
    EXPECT_FLOAT_EQ(f.height, c.expected.height);
  }
}

TEST(SurfaceFit, WindowPointsMapOntoSurfacePixelsAndClampAtTheEdges) {
  const Size surface{1024, 768};
  const SurfaceFit f = SurfaceFit::compute(surface, {1920, 1080});  // picture at x 240 … 1680
  EXPECT_EQ(f.windowToSurface({240, 0}, surface), Vec2(0, 0));
  EXPECT_EQ(f.windowToSurface({960, 540}, surface), Vec2(512, 384));
  EXPECT_EQ(f.windowToSurface({1680, 1080}, surface), Vec2(1024, 768));
  EXPECT_EQ(f.windowToSurface({0, 540}, surface), Vec2(0, 384));
  EXPECT_EQ(f.windowToSurface({1900, 2000}, surface), Vec2(1024, 768));
  EXPECT_TRUE(f.contains({240, 540}));
  EXPECT_FALSE(f.contains({239, 540}));
}

TEST(SurfaceFit, EmptyWindowMapsNothing) {
  // A window without area leaves no scale to divide by, yet the mapped point must still be the
  // origin.
  const SurfaceFit f = SurfaceFit::compute({1280, 720}, {0, 0});
  EXPECT_EQ(f.windowToSurface({10, 10}, {1280, 720}), Vec2(0, 0));
}

}  // namespace
