// The comparison between the two renderers fails when it should. A small scene (an opaque
// background, a soft round picture turned and scaled over it, a sharp-edged one beside it) is
// drawn by cairo as it is, and by OpenGL ES as it is and with one thing wrong: a picture a few
// pixels from its place, its tint or opacity a little off, mirrored, or missing. As it is, the
// tolerance admits it; every fault is refused, on the scale that is there to catch it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/frames/BackendTolerance.h"
#include "tests/frames/FrameDifference.h"

namespace {

using frametest::FrameDifference;
using frametest::kFrameTolerance;

constexpr int kSide = 16;  // FrameDifference::kBlockSide, for building pictures around it

std::shared_ptr<engine::Texture> pictureOf(int w, int h,
                                           const std::function<engine::Color4B(int, int)>& at) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y * w + x)] = engine::premultiply(at(x, y));
  return std::make_shared<engine::Texture>("fixture", w, h, std::move(px));
}

std::uint8_t byte(double v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// A slow ramp: moved by a pixel or two, no pixel changes by more than a few steps.
std::shared_ptr<engine::Texture> backgroundPicture() {
  return pictureOf(320, 180, [](int x, int y) {
    return engine::Color4B{byte(40 + x * 0.5), byte(60 + y * 0.4), 120, 255};
  });
}

// A soft round spot, fading out to its edge, with a gentle ramp of colour across it.
std::shared_ptr<engine::Texture> softSpotPicture() {
  return pictureOf(96, 96, [](int x, int y) {
    const double r = std::hypot(x - 47.5, y - 47.5) / 48.0;
    const double a = std::clamp(1.0 - r, 0.0, 1.0);
    return engine::Color4B{byte(250 - 2 * x), byte(40 + 2 * y), 60, byte(255 * a)};
  });
}

// A sharp-edged card of two colours.
std::shared_ptr<engine::Texture> cardPicture() {
  return pictureOf(40, 30, [](int x, int) {
    return x < 20 ? engine::Color4B{250, 240, 40, 255} : engine::Color4B{30, 30, 200, 255};
  });
}

struct Fault {
  const char* name;
  std::function<void(engine::Sprite* spot, engine::Sprite* card)> apply;
};

void PrintTo(const Fault& f, std::ostream* out) {
  *out << f.name;
}

// The scene as both renderers see it; each fault changes it between the two drawings.
class FixtureScene {
 public:
  FixtureScene() {
    engine::TextureCache::instance().removeAll();
    engine::Director::instance().reset();
    engine::Director::instance().setDesignResolutionSize(256, 192,
                                                         engine::ResolutionPolicy::ExactFit);
    scene_ = engine::Scene::create();
    add(backgroundPicture(), {128, 96})->setScale(0.8f, 1.0667f);
    spot_ = add(softSpotPicture(), {90.3f, 95.6f});
    spot_->setRotation(17.0f);
    spot_->setScale(1.3f);
    card_ = add(cardPicture(), {211.45f, 70.61f});
    card_->setScale(0.75f, 1.0f);
  }
  ~FixtureScene() {
    engine::Director::instance().reset();
    engine::ReleasePool::instance().drain();
    engine::TextureCache::instance().removeAll();
  }

  engine::Scene& scene() { return *scene_; }
  engine::Sprite* spot() { return spot_; }
  engine::Sprite* card() { return card_; }

 private:
  engine::Sprite* add(std::shared_ptr<engine::Texture> t, engine::Vec2 at) {
    engine::Sprite* s = engine::Sprite::create();
    s->setTexture(std::move(t));
    s->setPosition(at);
    scene_->addChild(s);
    return s;
  }

  engine::Scene* scene_ = nullptr;
  engine::Sprite* spot_ = nullptr;
  engine::Sprite* card_ = nullptr;
};

// Cairo draws the scene as it is; then `fault` changes it and OpenGL ES draws it.
FrameDifference drawnWith(const std::function<void(engine::Sprite*, engine::Sprite*)>& fault) {
  FixtureScene fixture;
  std::string error;
  EXPECT_TRUE(engine::useRenderBackend(engine::RenderBackend::Cairo, error)) << error;
  engine::CanvasRenderer cairo(320, 180);
  cairo.renderFrame(fixture.scene());
  EXPECT_TRUE(engine::useRenderBackend(engine::RenderBackend::Gles, error)) << error;
  engine::CanvasRenderer gles(320, 180);
  EXPECT_TRUE(engine::useRenderBackend(engine::RenderBackend::Cairo, error)) << error;
  if (fault) fault(fixture.spot(), fixture.card());
  gles.renderFrame(fixture.scene());
  return frametest::differenceOf(cairo.frame(), gles.frame());
}

TEST(BackendFixture, TheSameSceneIsAdmitted) {
  const FrameDifference d = drawnWith({});
  std::printf("as it is: %s\n", d.describe().c_str());
  EXPECT_TRUE(kFrameTolerance.admits(d)) << d.describe();
}

class BackendFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(BackendFaultTest, IsRefused) {
  const FrameDifference d = drawnWith(GetParam().apply);
  std::printf("%s: %s\n", GetParam().name, d.describe().c_str());
  EXPECT_FALSE(kFrameTolerance.admits(d)) << d.describe();
}

const auto moveBy = [](float dx, float dy) {
  return [dx, dy](engine::Sprite* spot, engine::Sprite*) {
    spot->setPosition(spot->getPosition() + engine::Vec2{dx, dy});
  };
};

INSTANTIATE_TEST_SUITE_P(
    Faults, BackendFaultTest,
    ::testing::Values(Fault{"the soft spot two pixels to the right", moveBy(2, 0)},
                      Fault{"the soft spot three pixels down", moveBy(0, -3)},
                      Fault{"the card two pixels up",
                            [](engine::Sprite*, engine::Sprite* card) {
                              card->setPosition(card->getPosition() + engine::Vec2{0, 2});
                            }},
                      Fault{"the card turned three degrees",
                            [](engine::Sprite*, engine::Sprite* card) { card->setRotation(3.0f); }},
                      Fault{"the spot tinted a little red",
                            [](engine::Sprite* spot, engine::Sprite*) {
                              spot->setColor({255, 235, 235});
                            }},
                      Fault{"the card a little transparent",
                            [](engine::Sprite*, engine::Sprite* card) { card->setOpacity(235); }},
                      Fault{"the card mirrored",
                            [](engine::Sprite*, engine::Sprite* card) { card->setFlippedX(true); }},
                      Fault{
                          "the card missing",
                          [](engine::Sprite*, engine::Sprite* card) { card->setVisible(false); }}),
    [](const ::testing::TestParamInfo<Fault>& param) {
      std::string name;
      bool upper = true;
      for (const char* p = param.param.name; *p != '\0'; ++p) {
        if (*p == ' ') {
          upper = true;
          continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
        upper = false;
      }
      return name;
    });

// The comparison itself, on pictures made to differ in one known way.
TEST(FrameDifference, MeasuresBothScales) {
  const auto flat = [](std::uint8_t v) {
    return pictureOf(64, 48, [v](int, int) { return engine::Color4B{v, v, v, 255}; });
  };
  const FrameDifference same = frametest::differenceOf(*flat(100), *flat(100));
  EXPECT_EQ(same.largestChannel, 0);
  EXPECT_EQ(same.largestBlockMean, 0.0);
  EXPECT_EQ(same.channelsDiffering, 0);

  const FrameDifference step = frametest::differenceOf(*flat(100), *flat(103));
  EXPECT_EQ(step.largestChannel, 3);
  EXPECT_DOUBLE_EQ(step.largestBlockMean, 3.0);
  EXPECT_EQ(step.channelsDiffering, 64 * 48 * 3);

  // One far-off pixel stands out pixel by pixel and weighs 1/256 of its block's mean.
  auto dotted = flat(100);
  dotted->data()[static_cast<std::size_t>(20 * 64 + 37) * 4] = 200;  // blue of (37, 20)
  const FrameDifference dot = frametest::differenceOf(*flat(100), *dotted);
  EXPECT_EQ(dot.largestChannel, 100);
  EXPECT_EQ(dot.channelX, 37);
  EXPECT_EQ(dot.channelY, 20);
  EXPECT_DOUBLE_EQ(dot.largestBlockMean, 100.0 / (kSide * kSide));
  EXPECT_EQ(dot.blockX, 32);
  EXPECT_EQ(dot.blockY, 16);

  const FrameDifference sizes = frametest::differenceOf(*flat(1), *pictureOf(64, 47, [](int, int) {
    return engine::Color4B{1, 1, 1, 255};
  }));
  EXPECT_FALSE(sizes.sameSize);
  EXPECT_FALSE(kFrameTolerance.admits(sizes));
}

}  // namespace
