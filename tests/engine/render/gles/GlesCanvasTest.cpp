#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/gles/GlesContext.h"
#include "engine/render/gles/GlesDevice.h"
#include "tests/engine/render/CanvasFixture.h"

namespace engine::testing {
namespace {

// Runs with OpenGL ES current (GlesEnvironment); a test that draws with cairo too switches back.
class GlesCanvasTest : public CanvasFixture {
 protected:
  ~GlesCanvasTest() override { use(RenderBackend::Gles); }

  static void use(RenderBackend backend) {
    std::string error;
    ASSERT_TRUE(useRenderBackend(backend, error)) << error;
  }

  Sprite* sprite(const std::string& file, Vec2 at) {
    Sprite* s = Sprite::create(file);
    s->setPosition(at);
    scene_->addChild(s);
    return s;
  }

  // The largest difference of any channel between two frames of the same size, and where.
  static std::string largestDifference(const Texture& a, const Texture& b, int& largest) {
    largest = 0;
    std::string where = "none";
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const std::uint32_t p = a.premultipliedAt(x, y), q = b.premultipliedAt(x, y);
        for (int shift = 0; shift < 32; shift += 8) {
          const int off = std::abs(static_cast<int>((p >> shift) & 0xFFu) -
                                   static_cast<int>((q >> shift) & 0xFFu));
          if (off > largest) {
            largest = off;
            where = std::to_string(x) + "," + std::to_string(y);
          }
        }
      }
    }
    return where;
  }
};

TEST_F(GlesCanvasTest, TheContextIsOpenGlEs3) {
  EXPECT_TRUE(GlesContext::ready());
  EXPECT_EQ(currentRenderBackend(), RenderBackend::Gles);
  EXPECT_NE(GlesContext::describe().find("OpenGL ES 3"), std::string::npos)
      << GlesContext::describe();
}

TEST_F(GlesCanvasTest, RunsOfOnePictureAndBlendAreOneDrawCallEach) {
  writePicture("a.png", solid(8, 8, kRed));
  writePicture("b.png", solid(8, 8, kBlue));
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, BlendMode>> sprites;
    std::size_t drawCalls;  // the clear to black included
  };
  const Case cases[] = {
      {"one picture ten times", std::vector(10, std::pair{"a.png", BlendMode::Normal}), 2},
      {"two pictures alternating",
       {{"a.png", BlendMode::Normal},
        {"b.png", BlendMode::Normal},
        {"a.png", BlendMode::Normal},
        {"b.png", BlendMode::Normal}},
       5},
      {"one picture, two blends",
       {{"a.png", BlendMode::Normal},
        {"a.png", BlendMode::Normal},
        {"a.png", BlendMode::Additive},
        {"a.png", BlendMode::Additive}},
       3},
  };
  for (const Case& c : cases) {
    useSurface(100, 100, 100, 100);
    float x = 5;
    for (const auto& [file, blend] : c.sprites) {
      sprite(file, {x, 50})->setBlendMode(blend);
      x += 9;
    }
    render();
    EXPECT_EQ(renderer_->lastFrameStats().drawCalls, c.drawCalls) << c.name;
  }
}

TEST_F(GlesCanvasTest, PicturesAreUploadedOnceAndReleasedWithTheirLastHolder) {
  useSurface(100, 100, 100, 100);
  writePicture("a.png", solid(16, 16, kRed));
  Sprite* s = sprite("a.png", {50, 50});
  render();
  // The picture, and the frame's own pixels on their first use as a target.
  EXPECT_EQ(renderer_->lastFrameStats().uploads, 2u);
  const std::size_t held = GlesDevice::instance().deviceBytes();
  render();
  EXPECT_EQ(renderer_->lastFrameStats().uploads, 0u);
  EXPECT_TRUE(near(renderer_->pixel(50, 50), kRed));

  // A picture changed in memory is uploaded again.
  Texture& picture = *TextureCache::instance().get("a.png");
  std::fill_n(reinterpret_cast<std::uint32_t*>(picture.data()), 16 * 16, premultiply(kGreen));
  picture.markModified();
  render();
  EXPECT_EQ(renderer_->lastFrameStats().uploads, 1u);
  EXPECT_TRUE(near(renderer_->pixel(50, 50), kGreen));

  s->removeFromParent();
  ReleasePool::instance().drain();
  TextureCache::instance().removeAll();
  EXPECT_EQ(GlesDevice::instance().deviceBytes(), held - 16 * 16 * 4);
}

// The same small scene with every kind of draw, by both backends: only the rounding of filtering
// and blending differs.
TEST_F(GlesCanvasTest, DrawsWhatCairoDrawsWithinRounding) {
  writePicture("q.png", quadrants(24, 16, kRed, kGreen, kBlue, kYellow));
  writePicture("glow.png", solid(10, 10, {40, 80, 120, 255}));
  // A layer that is mostly transparent: only what its spots reach is drawn, one spot touching
  // the picture's edge (whose pixels an upright picture repeats beyond it).
  Texture sparse("sparse", 80, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x)
      if ((x >= 40 && x < 46 && y >= 20 && y < 26) || (x >= 74 && y >= 50 && y < 55))
        reinterpret_cast<std::uint32_t*>(sparse.data())[y * 80 + x] =
            premultiply({250, 250, 250, 200});
  writePicture("sparse.png", sparse);
  const auto scene = [&] {
    useSurface(160, 120, 320, 240);  // two pixels per unit: pictures scaled up
    sprite("q.png", {30, 30});
    Sprite* turned = sprite("q.png", {80, 60});
    turned->setRotation(33);
    turned->setScale(1.7f);
    turned->setOpacity(180);
    Sprite* mirrored = sprite("q.png", {130, 30});
    mirrored->setFlippedX(true);
    mirrored->setFlippedY(true);
    mirrored->setColor({255, 128, 0});
    Sprite* layer = sprite("sparse.png", {80.3f, 60.2f});
    layer->setScale(1.9f, 1.6f);
    Sprite* turnedLayer = sprite("sparse.png", {60, 50});
    turnedLayer->setRotation(-20);
    for (int i = 0; i < 3; ++i) {
      Sprite* glow = sprite("glow.png", {110.0f + 6.3f * static_cast<float>(i), 95});
      glow->setBlendMode(BlendMode::Additive);
    }
    render();
    return std::make_unique<Texture>(
        "copy", renderer_->width(), renderer_->height(),
        std::vector<std::uint32_t>(reinterpret_cast<const std::uint32_t*>(renderer_->data()),
                                   reinterpret_cast<const std::uint32_t*>(renderer_->data()) +
                                       renderer_->width() * renderer_->height()));
  };
  const auto gles = scene();
  use(RenderBackend::Cairo);
  const auto cairo = scene();
  int largest = 0;
  const std::string where = largestDifference(*gles, *cairo, largest);
  // Bilinear weights and blending are worked out at different precision (3 at most measured here,
  // along the turned picture's edges).
  EXPECT_LE(largest, 4) << "at " << where;
  // Nothing is missing or misplaced: the pictures' middles agree closely.
  for (const auto& [x, y] : {std::pair{60, 180}, {160, 120}, {260, 180}, {230, 50}})
    EXPECT_TRUE(near(gles->pixel(x, y), cairo->pixel(x, y), 3)) << x << "," << y;
}

TEST_F(GlesCanvasTest, RenderTexturePixelsAreReadBackAfterEveryChange) {
  useSurface(64, 64, 64, 64);
  writePicture("dot.png", solid(4, 4, kWhite));
  RenderTexture* rt = RenderTexture::create(32, 32);
  rt->beginWithClear({1, 0, 0, 1});
  EXPECT_EQ(rt->pixel(5, 5), kRed);
  Sprite* dot = Sprite::create("dot.png");
  dot->setPosition(6, 6);
  dot->setBlendMode(BlendMode::Erase);
  rt->drawNode(dot);
  EXPECT_EQ(rt->pixel(5, 5).a, 0) << "read back without an end()";
  rt->end();
  rt->clear({0, 0, 1, 1});
  EXPECT_EQ(rt->pixel(5, 5), kBlue);
  // Shown in a frame, the frame buffer is drawn as a picture without a read-back.
  rt->setPosition(32, 32);
  scene_->addChild(rt);
  render();
  EXPECT_TRUE(near(renderer_->pixel(32, 32), kBlue));
}

TEST_F(GlesCanvasTest, TwoRunsGiveTheSameBytes) {
  writePicture("q.png", quadrants(24, 16, kRed, kGreen, kBlue, kYellow));
  std::vector<std::vector<std::uint8_t>> runs;
  for (int run = 0; run < 2; ++run) {
    useSurface(100, 100, 256, 256);
    for (int i = 0; i < 20; ++i) {
      Sprite* s = sprite("q.png", {5.0f + 4.7f * static_cast<float>(i), 50});
      s->setRotation(17.0f * static_cast<float>(i));
      s->setOpacity(static_cast<std::uint8_t>(100 + 7 * i));
    }
    render();
    runs.emplace_back(renderer_->data(), renderer_->data() + renderer_->stride() * 256);
  }
  EXPECT_TRUE(runs[0] == runs[1]);
}

}  // namespace
}  // namespace engine::testing
