/*
 * These tests check that a rotated picture which stays still is drawn from a ready-turned copy,
 * and that the copy looks like the direct drawing. The fixture renders one sprite through the
 * canvas renderer and reads back its pixels and the number of copies held. A copy appears on the
 * second frame with the same turn and goes after enough frames without use. The last test drives
 * the cache directly, without a renderer, to check its byte budget.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Sprite.h"
#include "engine/render/TurnedPictureCache.h"
#include "tests/engine/render/CanvasFixture.h"

namespace engine::testing {
namespace {

class TurnedPictureCacheTest : public CanvasFixture {
 protected:
  Sprite* picture = nullptr;

  void SetUp() override {
    useSurface(200, 150, 200, 150);
    writePicture("q.png", quadrants(40, 30, kRed, kGreen, kBlue, kYellow));
    picture = Sprite::create("q.png");
    // Fractions of a pixel on both axes, so the copy's rounded sub-pixel offset has an effect that
    // the comparisons can measure.
    picture->setPosition(100.3f, 70.6f);
    picture->setRotation(33);
    scene_->addChild(picture);
  }

  std::vector<Color4B> pixels() const {
    std::vector<Color4B> out;
    for (int y = 0; y < renderer_->height(); ++y)
      for (int x = 0; x < renderer_->width(); ++x) out.push_back(renderer_->pixel(x, y));
    return out;
  }

  // The largest difference in any one channel of any pixel, so a single bad pixel is not averaged
  // away. b must be at least as long as a, whose length sets the loop.
  static int worstDifference(const std::vector<Color4B>& a, const std::vector<Color4B>& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                        std::abs(a[i].b - b[i].b), std::abs(a[i].a - b[i].a)});
    }
    return worst;
  }

  std::size_t copies() const { return renderer_->turnedPictureCopies()->copies(); }
};

TEST_F(TurnedPictureCacheTest, AStillTurnedPictureIsDrawnFromACopyThatLooksTheSame) {
  render();
  const std::vector<Color4B> direct = pixels();
  EXPECT_EQ(copies(), 0u) << "one frame is no sign that the picture stays";
  render();
  EXPECT_EQ(copies(), 1u);
  render();
  // The copy's sub-pixel offset is rounded to an eighth of a pixel: edges may differ a little.
  EXPECT_LE(worstDifference(direct, pixels()), 40);
  // The sprite's centre: 150 - 70.6 = 79.4, as rows count from the top and the scene's y upwards.
  // Without this check two empty frames would pass the comparison.
  EXPECT_NE(renderer_->pixel(100, 79), kBlack) << "the picture is there";
}

TEST_F(TurnedPictureCacheTest, MovingByWholePixelsReusesTheCopy) {
  render();
  render();
  ASSERT_EQ(copies(), 1u);
  // Whole steps leave the fractions .3 and .6 as they were, at (107.3, 67.6), so the same copy
  // still fits.
  picture->setPosition(picture->getPosition() + Vec2(7, -3));
  render();
  const std::vector<Color4B> fromCopy = pixels();
  EXPECT_EQ(copies(), 1u);

  // The same frame drawn without copies, for comparison.
  CanvasRenderer plain(200, 150);
  Director::instance().setDesignResolutionSize(200, 150, ResolutionPolicy::ExactFit);
  plain.renderFrame(*scene_);  // a first frame draws directly
  std::vector<Color4B> direct;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) direct.push_back(plain.pixel(x, y));
  EXPECT_LE(worstDifference(direct, fromCopy), 40);
}

TEST_F(TurnedPictureCacheTest, AnAnimatedTurnMakesNoCopiesAndUnusedCopiesGo) {
  // Turns of 0, 10, 20, 30 and 40 degrees, each seen for one frame only. The render after the loop
  // is the second at 40 degrees and makes the copy.
  for (int i = 0; i < 5; ++i) {
    picture->setRotation(static_cast<float>(10 * i));
    render();
  }
  EXPECT_EQ(copies(), 0u);
  render();
  EXPECT_EQ(copies(), 1u);
  picture->setRotation(0);  // upright pictures are never copied; the turned copy falls out of use
  for (int i = 0; i < 40; ++i) render();
  EXPECT_EQ(copies(), 0u);
  EXPECT_EQ(renderer_->turnedPictureCopies()->bytes(), 0u);
}

TEST(TurnedPictureCache, StaysWithinItsBudget) {
  // 16384 bytes, exactly one 64 x 64 copy at 4 bytes a pixel.
  TurnedPictureCache cache(64 * 64 * 4);
  // The surface is handed over inside the Copy; the test itself does not destroy it.
  auto make = [] {
    return TurnedPictureCache::Copy{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64), 0, 0};
  };
  TurnedPictureCache::Key a, b;
  a.texture = 1;
  b.texture = 2;
  for (const auto* key : {&a, &b}) {
    EXPECT_EQ(cache.find(*key, make), nullptr);  // first sighting
  }
  cache.nextFrame();
  EXPECT_NE(cache.find(a, make), nullptr);
  EXPECT_NE(cache.find(b, make), nullptr);  // evicts a: both do not fit
  EXPECT_EQ(cache.copies(), 1u);
  EXPECT_LE(cache.bytes(), 64u * 64u * 4u);

  // A budget of 16 bytes against a copy of 16384: evicting others could never make room, so even
  // the second sighting yields null.
  TurnedPictureCache tiny(16);
  TurnedPictureCache::Key c;
  EXPECT_EQ(tiny.find(c, make), nullptr);
  tiny.nextFrame();
  EXPECT_EQ(tiny.find(c, make), nullptr) << "a copy larger than the budget is not kept";
  EXPECT_EQ(tiny.copies(), 0u);
}

}  // namespace
}  // namespace engine::testing
