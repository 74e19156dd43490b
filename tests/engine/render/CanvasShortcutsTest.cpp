#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CanvasRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/cairo/PictureFacts.h"
#include "tests/engine/render/CanvasFixture.h"
#include "tests/engine/render/TestPictures.h"

namespace engine::testing {
namespace {

// --- The shortcuts give the plain way's pixels -----------------------------------------------

// Two renderers draw the same frames of a scene, one with the shortcuts and one without; every
// frame must come out byte for byte the same. Frames move some pictures by whole and by fractions
// of a pixel in between, so the picture copies are made, used and dropped along the way.
class ShortcutsChangeNoPixelTest : public CanvasFixture {
 protected:
  void SetUp() override {
    // 1.25 x 0.9375 pixels a unit: every picture is scaled, as on a 16:9 window.
    Director::instance().setDesignResolutionSize(256, 192, ResolutionPolicy::ExactFit);
    scene_ = Scene::create();
  }

  void expectSameFrames(const std::function<void(int frame)>& between, int frames = 6) {
    CanvasRenderer fast(320, 180), plain(320, 180);
    plain.setShortcuts(false);
    plain.setBands(1);
    fast.setBands(7);  // and in bands: rows split unevenly
    for (int f = 0; f < frames; ++f) {
      between(f);
      fast.renderFrame(*scene_);
      plain.renderFrame(*scene_);
      ASSERT_TRUE(sameFrames(fast, plain)) << "frame " << f;
    }
  }
};

TEST_F(ShortcutsChangeNoPixelTest, ASparseLayerOverABackgroundAsItStaysAndMoves) {
  sprite(scene_, gradient(256, 192), {128, 96});
  // Layers the size of the window, transparent but for a spot away from their middle, and for
  // dots near their corners.
  Sprite* layer = sprite(scene_, gradient(256, 192, 200, 20, 30, 110, 150), {128.3f, 96.7f});
  sprite(scene_, gradient(256, 192, 255, 170, 10, 250, 60), {128.6f, 95.45f});
  sprite(scene_,
         picture(256, 192,
                 {{20, 30, {200, 10, 10, 255}},
                  {21, 30, {200, 10, 10, 128}},
                  {200, 150, {10, 200, 10, 255}},
                  {230, 40, {10, 10, 200, 60}}}),
         {127.9f, 96.2f});
  expectSameFrames([&](int f) {
    if (f == 3) layer->setPosition(layer->getPosition() + Vec2(4, -3.2f));  // whole pixels and not
    if (f == 5) layer->setOpacity(150);
  });
}

TEST_F(ShortcutsChangeNoPixelTest, PicturesUnderAnOpaqueBackgroundAndOverIt) {
  Sprite* under = sprite(scene_, gradient(60, 40, 200), {50.2f, 60.1f}, -1);
  Sprite* background = sprite(scene_, gradient(64, 48), {128, 96}, 0);
  background->setScale(4.0f);  // the whole window
  Sprite* over = sprite(scene_, gradient(30, 20, 120), {100.4f, 70.3f}, 1);
  Sprite* opaque = sprite(scene_, gradient(50, 50), {140.5f, 100.5f}, 2);
  Sprite* inside = sprite(scene_, gradient(10, 10, 180), {140.5f, 100.5f}, 1);  // covered by it
  expectSameFrames(
      [&](int f) {
        under->setPositionX(under->getPositionX() + 0.3f);
        if (f == 2) over->setRotation(17);
        if (f == 3) inside->setPositionX(inside->getPositionX() + 30);  // out from under it
        if (f == 4) opaque->setColor({200, 120, 60});
        if (f == 5) background->setOpacity(200);
      },
      7);
}

TEST_F(ShortcutsChangeNoPixelTest, TranslucentTurnedMirroredAndBlendedPictures) {
  sprite(scene_, gradient(256, 192, 180), {128, 96});  // a translucent background: cleared first
  Sprite* turned = sprite(scene_, picture(40, 30, {{5, 5, {255, 255, 255, 255}}}), {60, 50});
  turned->setRotation(33);
  Sprite* mirrored = sprite(scene_, gradient(40, 30), {180.6f, 120.2f});
  mirrored->setFlippedX(true);
  Sprite* added = sprite(scene_, gradient(20, 20, 90), {100, 100});
  added->setBlendMode(BlendMode::Additive);
  Sprite* erased = sprite(scene_, picture(20, 20, {{10, 10, {0, 0, 0, 255}}}), {180, 120});
  erased->setBlendMode(BlendMode::Erase);
  expectSameFrames([&](int f) {
    turned->setRotation(33.0f + static_cast<float>(f % 2));  // still every other frame
    if (f == 4) mirrored->setPositionY(mirrored->getPositionY() + 1.5f);
  });
}

TEST_F(ShortcutsChangeNoPixelTest, PicturesPartlyOffTheSurfaceAndTextureRectsPastTheEdges) {
  // Content that touches the picture's edge is padded past it: the trimmed paint must follow.
  Sprite* wide =
      sprite(scene_, picture(40, 40, {{0, 20, {250, 200, 0, 255}}, {39, 0, {0, 200, 250, 255}}}),
             {80.5f, 90.2f});
  wide->setTextureRect({-20, -10, 80, 60});
  // A picture whose spots all lie off the surface, though its rectangle is on it.
  Sprite* off = sprite(scene_, picture(100, 100, {{2, 50, {255, 0, 0, 255}}}), {300, 96});
  expectSameFrames([&](int f) {
    if (f == 2) wide->setScaleX(1.7f);
    if (f == 4) off->setPositionX(off->getPositionX() - 20);  // its spot comes on
  });
}

// --- What the shortcuts leave out ------------------------------------------------------------

using CanvasShortcutsTest = CanvasFixture;

TEST_F(CanvasShortcutsTest, AnOpaqueBackgroundOverTheWholeSurfaceSavesTheClearAndWhatItCovers) {
  useSurface(200, 150, 400, 300);
  sprite(scene_, gradient(40, 40), {50, 50}, -1);
  sprite(scene_, gradient(40, 40, 128), {150, 100}, -1);
  Sprite* background = sprite(scene_, gradient(200, 150), {100, 75});
  sprite(scene_, gradient(20, 20, 128), {100, 75}, 1);
  render();
  EXPECT_FALSE(renderer_->clearedLastFrame());
  EXPECT_EQ(renderer_->drawsPainted(), 2u) << "the background and the picture over it";

  background->setOpacity(254);  // no longer covers: everything is drawn, over a cleared surface
  render();
  EXPECT_TRUE(renderer_->clearedLastFrame());
  EXPECT_EQ(renderer_->drawsPainted(), 4u);
}

TEST_F(CanvasShortcutsTest, APictureIsLeftOutOnlyWhenALaterOpaqueOneCoversItWhole) {
  useSurface(200, 150, 400, 300);
  Sprite* small = sprite(scene_, gradient(20, 20, 128), {60, 60});
  sprite(scene_, gradient(60, 60), {60, 60}, 1);  // opaque, over all of `small`
  render();
  EXPECT_TRUE(renderer_->clearedLastFrame());
  EXPECT_EQ(renderer_->drawsPainted(), 1u);

  small->setPositionX(85);  // half out from under it
  render();
  EXPECT_EQ(renderer_->drawsPainted(), 2u);
}

TEST_F(CanvasShortcutsTest, AFullyTransparentPictureIsNotPainted) {
  useSurface(200, 150, 400, 300);
  sprite(scene_, picture(50, 50, {}), {100, 75});
  sprite(scene_, picture(50, 50, {{3, 4, {255, 0, 0, 255}}}), {100, 75});
  render();
  EXPECT_EQ(renderer_->drawsPainted(), 1u);
}

// --- What is known of a picture's pixels -----------------------------------------------------

TEST(PictureFactsTest, ContentBoxAndOpacityOfAPicture) {
  struct Case {
    const char* what;
    std::shared_ptr<Texture> texture;
    PictureFacts expected;
  };
  const Color4B red{255, 0, 0, 255}, faint{255, 0, 0, 1};
  const std::vector<Case> cases = {
      {"all transparent", picture(8, 6, {}), {0, 0, 0, 0, false}},
      {"one pixel", picture(8, 6, {{3, 2, red}}), {3, 2, 4, 3, false}},
      {"the corners", picture(8, 6, {{0, 0, faint}, {7, 5, faint}}), {0, 0, 8, 6, false}},
      {"two rows apart", picture(8, 6, {{5, 1, red}, {2, 4, red}}), {2, 1, 6, 5, false}},
      {"opaque", picture(8, 6, {}, red), {0, 0, 8, 6, true}},
      {"opaque but one pixel", picture(8, 6, {{7, 5, {255, 0, 0, 254}}}, red), {0, 0, 8, 6, false}},
  };
  for (const Case& c : cases) {
    const PictureFacts f = PictureFacts::of(*c.texture);
    EXPECT_EQ(f.empty(), c.expected.empty()) << c.what;
    if (!c.expected.empty()) {
      EXPECT_EQ(f.x0, c.expected.x0) << c.what;
      EXPECT_EQ(f.y0, c.expected.y0) << c.what;
      EXPECT_EQ(f.x1, c.expected.x1) << c.what;
      EXPECT_EQ(f.y1, c.expected.y1) << c.what;
    }
    EXPECT_EQ(f.opaque, c.expected.opaque) << c.what;
  }
}

TEST(PictureFactsTest, APictureDrawnIntoIsLookedAtOnlyOnceItStaysAsItIs) {
  PictureFactsCache cache;
  const auto decoded = picture(8, 6, {{3, 2, {255, 0, 0, 255}}});
  ASSERT_NE(cache.find(*decoded), nullptr) << "a picture never changed is looked at at once";
  EXPECT_EQ(cache.find(*decoded)->x0, 3);

  Texture drawn("drawn", 8, 6);
  drawn.markModified();
  EXPECT_EQ(cache.find(drawn), nullptr);
  cache.nextFrame();
  drawn.markModified();  // changed again in the next frame
  EXPECT_EQ(cache.find(drawn), nullptr);
  cache.nextFrame();
  const PictureFacts* facts = cache.find(drawn);  // unchanged for a frame
  ASSERT_NE(facts, nullptr);
  EXPECT_TRUE(facts->empty());
  drawn.markModified();
  EXPECT_EQ(cache.find(drawn), nullptr) << "a change makes the facts unknown again";
}

}  // namespace
}  // namespace engine::testing
