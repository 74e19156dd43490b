#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Sprite.h"
#include "engine/render/cairo/PictureCopyCache.h"
#include "tests/engine/render/CanvasFixture.h"

namespace engine::testing {
namespace {

class TurnedPictureCopyTest : public CanvasFixture {
 protected:
  Sprite* picture = nullptr;

  void SetUp() override {
    useSurface(200, 150, 200, 150);
    writePicture("q.png", quadrants(40, 30, kRed, kGreen, kBlue, kYellow));
    picture = Sprite::create("q.png");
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

  static int worstDifference(const std::vector<Color4B>& a, const std::vector<Color4B>& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                        std::abs(a[i].b - b[i].b), std::abs(a[i].a - b[i].a)});
    }
    return worst;
  }

  std::size_t copies() const { return renderer_->pictureCopies()->copies(); }
};

TEST_F(TurnedPictureCopyTest, AStillTurnedPictureIsDrawnFromACopyThatLooksTheSame) {
  render();
  const std::vector<Color4B> direct = pixels();
  EXPECT_EQ(copies(), 0u) << "one frame is no sign that the picture stays";
  render();
  EXPECT_EQ(copies(), 1u);
  render();
  // The same transform; compositing in two steps rounds the faint edge pixels a level or two apart.
  EXPECT_LE(worstDifference(direct, pixels()), 3);
  EXPECT_NE(renderer_->pixel(100, 79), kBlack) << "the picture is there";
}

TEST_F(TurnedPictureCopyTest, MovingByWholePixelsReusesTheCopy) {
  render();
  render();
  ASSERT_EQ(copies(), 1u);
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
  EXPECT_LE(worstDifference(direct, fromCopy), 3);
}

TEST_F(TurnedPictureCopyTest, AnAnimatedTurnMakesNoCopiesAndUnusedCopiesGo) {
  for (int i = 0; i < 5; ++i) {
    picture->setRotation(static_cast<float>(10 * i));
    render();
  }
  EXPECT_EQ(copies(), 0u);
  render();
  EXPECT_EQ(copies(), 1u);
  picture->removeFromParent();  // its copy falls out of use
  for (int i = 0; i < 40; ++i) render();
  EXPECT_EQ(copies(), 0u);
  EXPECT_EQ(renderer_->pictureCopies()->bytes(), 0u);
}

TEST_F(TurnedPictureCopyTest, AStillScaledUprightPictureIsDrawnFromACopyPixelForPixel) {
  // A design of 200 × 150 on 347 × 263 pixels: every picture is scaled by a fraction.
  useSurface(200, 150, 347, 263);
  Sprite* upright = Sprite::create("q.png");
  upright->setPosition(100.3f, 70.6f);
  upright->setFlippedX(true);
  scene_->addChild(upright);
  render();
  const std::vector<Color4B> direct = pixels();
  render();
  EXPECT_EQ(copies(), 1u);
  render();
  EXPECT_EQ(worstDifference(direct, pixels()), 0) << "the copy is made with the same transform";
}

TEST(PictureCopyCache, StaysWithinItsBudgetWithoutPushingOutCopiesInUse) {
  constexpr std::size_t kCopy = 64 * 64 * 4;
  PictureCopyCache cache(kCopy);
  int made = 0;
  auto make = [&made] {
    ++made;
    return PictureCopyCache::Copy{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64), 0, 0};
  };
  PictureCopyCache::Key a, b;
  a.texture = 1;
  b.texture = 2;
  // Both are drawn every frame but only one fits: the first copy stays, the other is drawn
  // directly, and no copy is made again and again.
  for (int frame = 0; frame < 5; ++frame) {
    cache.find(a, kCopy, make);
    cache.find(b, kCopy, make);
    cache.nextFrame();
  }
  EXPECT_EQ(made, 1);
  EXPECT_EQ(cache.copies(), 1u);
  EXPECT_LE(cache.bytes(), kCopy);

  // Once `a` falls out of use, `b` gets its room.
  for (int frame = 0; frame < 3; ++frame) {
    cache.find(b, kCopy, make);
    cache.nextFrame();
  }
  EXPECT_EQ(made, 2);
  EXPECT_EQ(cache.copies(), 1u);

  PictureCopyCache tiny(16);
  PictureCopyCache::Key c;
  EXPECT_EQ(tiny.find(c, kCopy, make), nullptr);
  tiny.nextFrame();
  EXPECT_EQ(tiny.find(c, kCopy, make), nullptr) << "a copy larger than the budget is not made";
  EXPECT_EQ(tiny.copies(), 0u);
}

TEST(PictureCopyCache, CopiesDueTogetherAreMadeOverSeveralFrames) {
  constexpr std::size_t kCopy = 64 * 64 * 4;
  PictureCopyCache cache;
  cache.setFrameAllowance(kCopy);  // one copy a frame
  int made = 0;
  auto make = [&made] {
    ++made;
    return PictureCopyCache::Copy{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64), 0, 0};
  };
  PictureCopyCache::Key keys[3];
  for (int i = 0; i < 3; ++i) keys[i].texture = static_cast<std::uint64_t>(i + 1);
  // The frame after all three were first drawn they are all due, but only one is made a frame;
  // the others are drawn directly until their turn, and stay due meanwhile.
  std::vector<int> copiesAfterFrame;
  for (int frame = 0; frame < 5; ++frame) {
    for (const auto& key : keys) cache.find(key, kCopy, make);
    copiesAfterFrame.push_back(static_cast<int>(cache.copies()));
    cache.nextFrame();
  }
  EXPECT_EQ(copiesAfterFrame, (std::vector<int>{0, 1, 2, 3, 3}));
  EXPECT_EQ(made, 3);

  // The first copy of a frame is made even when it alone is over the allowance.
  PictureCopyCache narrow;
  narrow.setFrameAllowance(16);
  narrow.find(keys[0], kCopy, make);
  narrow.nextFrame();
  EXPECT_NE(narrow.find(keys[0], kCopy, make), nullptr);
}

}  // namespace
}  // namespace engine::testing
