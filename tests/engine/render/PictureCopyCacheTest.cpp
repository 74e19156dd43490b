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

// A picture gliding across a surface twice the design size: design positions in eighths land on
// exact quarter pixels, so the drawing a moving picture gets can be named exactly.
class MovingPictureCopyTest : public CanvasFixture {
 protected:
  Sprite* picture = nullptr;

  void SetUp() override {
    useSurface(200, 150, 400, 300);
    writePicture("q.png", quadrants(40, 30, kRed, kGreen, kBlue, kYellow));
    picture = Sprite::create("q.png");
    picture->setPosition(100.125f, 70);  // its left edge at 160.25 pixels
    scene_->addChild(picture);
  }

  std::vector<Color4B> pixels() const { return pixelsOf(*renderer_); }
  static std::vector<Color4B> pixelsOf(const CanvasRenderer& r) {
    std::vector<Color4B> out;
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x) out.push_back(r.pixel(x, y));
    return out;
  }
  // The scene drawn by a renderer of its own, directly (a first frame makes no copies).
  std::vector<Color4B> drawnDirectly() const {
    CanvasRenderer plain(renderer_->width(), renderer_->height());
    plain.renderFrame(*scene_);
    return pixelsOf(plain);
  }
  // The scene drawn directly with the picture at `x` instead.
  std::vector<Color4B> drawnDirectlyAt(float x) {
    const Vec2 was = picture->getPosition();
    picture->setPosition(x, was.y);
    std::vector<Color4B> out = drawnDirectly();
    picture->setPosition(was);
    return out;
  }
  const PictureCopyCache& cache() const { return *renderer_->pictureCopies(); }
};

TEST_F(MovingPictureCopyTest, AGlideIsDrawnFromTheStillCopyAtTheNearestWholePixel) {
  for (int i = 0; i < 3; ++i) render();
  ASSERT_EQ(cache().copies(), 1u);
  // Half a pixel on (160.75): the copy made at 160.25 goes down a whole pixel on, at 161.25.
  picture->setPositionX(100.375f);
  render();
  EXPECT_EQ(pixels(), drawnDirectlyAt(100.625f));
  // A quarter more (161.0): the same copy a whole pixel on, a quarter of a pixel off.
  picture->setPositionX(100.5f);
  render();
  EXPECT_EQ(pixels(), drawnDirectlyAt(100.625f));
  EXPECT_NE(pixels(), drawnDirectly()) << "drawn from the copy, not sampled anew";
  EXPECT_EQ(cache().copies(), 1u);
  EXPECT_EQ(cache().movingCopies(), 0u) << "the still copy served: nothing new was made";
}

TEST_F(MovingPictureCopyTest, APictureAtRestIsDrawnExactlyAsDirectly) {
  for (int i = 0; i < 3; ++i) render();
  for (int step = 1; step <= 5; ++step) {
    picture->setPositionX(100.125f + 0.3f * static_cast<float>(step));
    render();
  }
  render();  // the same transform in two frames running: at rest
  EXPECT_EQ(pixels(), drawnDirectly());
  render();  // drawn from its new copy
  EXPECT_EQ(pixels(), drawnDirectly());
}

TEST_F(MovingPictureCopyTest, APictureMovingFromItsFirstFrameGetsOneMovingCopy) {
  render();
  for (int step = 1; step <= 6; ++step) {
    picture->setPositionX(100.125f + 0.3f * static_cast<float>(step));
    render();
  }
  EXPECT_EQ(cache().movingCopies(), 1u);
  EXPECT_EQ(cache().copies(), 0u) << "never twice at one place: no still copy";
  // Drawn from it within half a pixel: the red quarter's left edge is where it belongs.
  const float left = (picture->getPositionX() - 20) * 2;  // in pixels
  const int y = 300 - 2 * 70 - 10;                        // a row in the top half
  EXPECT_EQ(renderer_->pixel(static_cast<int>(std::round(left)) + 1, y), kRed);
  EXPECT_EQ(renderer_->pixel(static_cast<int>(std::round(left)) - 2, y), kBlack);
}

TEST_F(MovingPictureCopyTest, AMovingPictureFillsItsRectangleAndNoMore) {
  // A width of 80.5 pixels: where the copy's rectangle and the picture's round to different
  // whole pixels, the copy's edge pixels are repeated over the strip between, so abutting tiles
  // leave no seam, and nothing lands past the picture's own rectangle.
  // At rest its rectangle spans 160.6 to 241.1 pixels: a copy 80 pixels wide, narrower than the
  // 81 the rectangle has at some of the places it glides through.
  picture->setScaleX(80.5f / 80.0f);
  picture->setPositionX(100.425f);
  for (int i = 0; i < 3; ++i) render();
  for (int step = 1; step <= 12; ++step) {
    const float x = 100.425f + 0.15f * static_cast<float>(step);
    picture->setPositionX(x);
    render();
    const float left = (x - 20 * 80.5f / 80.0f) * 2, right = left + 80.5f;
    const int x0 = static_cast<int>(std::round(left)), x1 = static_cast<int>(std::round(right));
    for (int y : {135, 150, 185}) {
      EXPECT_NE(renderer_->pixel(x0, y), kBlack) << "step " << step << " row " << y;
      EXPECT_NE(renderer_->pixel(x1 - 1, y), kBlack) << "step " << step << " row " << y;
      EXPECT_EQ(renderer_->pixel(x0 - 1, y), kBlack) << "step " << step << " row " << y;
      EXPECT_EQ(renderer_->pixel(x1, y), kBlack) << "step " << step << " row " << y;
    }
  }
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
