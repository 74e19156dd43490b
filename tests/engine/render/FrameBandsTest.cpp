// A frame painted in horizontal bands side by side must come out byte for byte as painted in one
// piece, whatever the number of bands (more than the surface has rows too), with the same
// decisions taken: the same draws painted, the same picture and tinted copies kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/render/CanvasRenderer.h"
#include "engine/render/cairo/PictureCopyCache.h"
#include "tests/engine/render/CanvasFixture.h"
#include "tests/engine/render/TestPictures.h"

namespace engine::testing {
namespace {

class FrameBandsTest : public CanvasFixture {
 protected:
  void SetUp() override {
    // 1.25 x 0.9375 pixels a unit on the usual surface: every picture is scaled.
    Director::instance().setDesignResolutionSize(256, 192, ResolutionPolicy::ExactFit);
    scene_ = Scene::create();
    // A background, and over it what every kind of draw takes: layers copied once they stay,
    // a picture moving by fractions of a pixel (drawn from a copy made elsewhere), one moving by
    // whole pixels, a turned one, a mirrored and a tinted one, translucent, additive and erasing
    // ones, a picture partly off the surface, and a small opaque one that covers another.
    sprite(scene_, gradient(64, 48), {128, 96})->setScale(4.0f);
    sprite(scene_, gradient(256, 192, 200, 20, 30, 110, 150), {128.3f, 96.7f}, 1);
    gliding_ = sprite(scene_, gradient(70, 50, 230), {60.2f, 40.6f}, 2);
    stepping_ = sprite(scene_, gradient(30, 30), {200, 150}, 2);
    turned_ = sprite(scene_, picture(40, 30, {{5, 5, {255, 255, 255, 255}}}, {20, 90, 200, 160}),
                     {90, 120}, 3);
    turned_->setRotation(33);
    Sprite* mirrored = sprite(scene_, gradient(40, 30), {180.6f, 60.2f}, 3);
    mirrored->setFlippedX(true);
    tinted_ = sprite(scene_, gradient(50, 40, 180), {150, 110}, 3);
    tinted_->setColor({200, 120, 60});
    // Two pictures of one size whose colours change every frame, as particles' do.
    sparks_[0] = sprite(scene_, gradient(16, 16, 200), {30.3f, 20.6f}, 4);
    sparks_[1] = sprite(scene_, gradient(16, 16, 120), {230.6f, 170.2f}, 4);
    Sprite* added = sprite(scene_, gradient(20, 20, 90), {100, 100}, 4);
    added->setBlendMode(BlendMode::Additive);
    Sprite* erased = sprite(scene_, picture(20, 20, {{10, 10, {0, 0, 0, 255}}}), {180, 120}, 4);
    erased->setBlendMode(BlendMode::Erase);
    sprite(scene_, gradient(60, 60, 150), {250, 10}, 4);  // partly off the surface
    sprite(scene_, gradient(10, 10, 180), {40.5f, 160.5f}, 4);
    sprite(scene_, gradient(30, 30), {40.5f, 160.5f}, 5);  // covers the one under it
  }

  // Frame by frame: some pictures come to rest (and are copied), some move, one changes.
  void step(int f) {
    gliding_->setPosition(gliding_->getPosition() + Vec2(0.37f, 0.21f));
    if (f % 3 == 0) stepping_->setPositionX(stepping_->getPositionX() - 4);
    turned_->setRotation(33.0f + static_cast<float>(f / 3));  // still for three frames
    if (f == 5) tinted_->setColor({60, 200, 120});
    for (int k = 0; k < 2; ++k)
      sparks_[k]->setColor({static_cast<std::uint8_t>(40 * f + 90 * k), 200, 255});
  }

  // The pictures made while drawing a frame, told by the identities they take up.
  static std::uint64_t picturesMadeBy(const std::function<void()>& draw) {
    const std::uint64_t before = Texture("probe", 1, 1).id();
    draw();
    return Texture("probe", 1, 1).id() - before - 1;
  }

  Sprite* gliding_ = nullptr;
  Sprite* stepping_ = nullptr;
  Sprite* turned_ = nullptr;
  Sprite* tinted_ = nullptr;
  Sprite* sparks_[2] = {};
};

TEST_F(FrameBandsTest, BandsPaintThePixelsAndKeepTheCopiesOfOnePiece) {
  struct Case {
    const char* what;
    int width, height, bands;
    bool shortcuts;
  };
  const Case cases[] = {
      {"rows split unevenly", 320, 180, 7, true},
      {"without the shortcuts", 320, 180, 7, false},
      {"a band a row", 320, 180, 180, true},
      {"more bands than rows", 320, 3, 8, true},
      {"a single row", 97, 1, 4, true},
      {"one band", 320, 180, 1, true},
      {"as many as the pool has threads", 320, 181, 0, true},
  };
  constexpr int kFrames = 9;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CanvasRenderer banded(c.width, c.height), whole(c.width, c.height);
    banded.setBands(c.bands);
    whole.setBands(1);
    banded.setShortcuts(c.shortcuts);
    whole.setShortcuts(c.shortcuts);
    for (int f = 0; f < kFrames; ++f) {
      step(f);
      // Tinted copies are taken as in one piece: a picture made the one way and not the other
      // would give every later picture another identity, and the caches keyed by it other turns.
      const std::uint64_t madeBanded = picturesMadeBy([&] { banded.renderFrame(*scene_); });
      const std::uint64_t madeWhole = picturesMadeBy([&] { whole.renderFrame(*scene_); });
      EXPECT_EQ(madeBanded, madeWhole) << "frame " << f;
      ASSERT_TRUE(sameFrames(banded, whole)) << "frame " << f;
      EXPECT_EQ(banded.drawsPainted(), whole.drawsPainted()) << "frame " << f;
      EXPECT_EQ(banded.clearedLastFrame(), whole.clearedLastFrame()) << "frame " << f;
      ASSERT_NE(banded.pictureCopies(), nullptr);
      EXPECT_EQ(banded.pictureCopies()->copies(), whole.pictureCopies()->copies()) << "frame " << f;
      EXPECT_EQ(banded.pictureCopies()->movingCopies(), whole.pictureCopies()->movingCopies())
          << "frame " << f;
      EXPECT_EQ(banded.keptBytes(), whole.keptBytes()) << "frame " << f;
    }
    // The scene made copies, so frames drawn from them were compared too.
    EXPECT_GT(whole.pictureCopies()->copies(), 0u);
  }
}

}  // namespace
}  // namespace engine::testing
