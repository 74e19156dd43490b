#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::testing {

// Renders a scene of a small design area onto a surface, without running the main loop.
class CanvasFixture : public RenderFixture {
 protected:
  CanvasFixture() { Director::instance().reset(); }
  ~CanvasFixture() override {
    Director::instance().reset();
    ReleasePool::instance().drain();
  }

  // Design area w × h units shown on a surface of pw × ph pixels.
  void useSurface(float w, float h, int pw, int ph) {
    Director::instance().setDesignResolutionSize(w, h, ResolutionPolicy::ExactFit);
    renderer_ = std::make_unique<CanvasRenderer>(pw, ph);
    scene_ = Scene::create();
  }
  void render() { renderer_->renderFrame(*scene_); }

  // The surface pixel under a world point (design units, y up).
  Color4B at(Vec2 world) const {
    const Size design = Director::instance().getWinSize();
    const float px = world.x * static_cast<float>(renderer_->width()) / design.width;
    const float py =
        (design.height - world.y) * static_cast<float>(renderer_->height()) / design.height;
    return renderer_->pixel(static_cast<int>(px), static_cast<int>(py));
  }

  std::unique_ptr<CanvasRenderer> renderer_;
  Scene* scene_ = nullptr;
};

// Whether the last frames of two renderers of one size are byte for byte the same (and if not,
// where they first differ).
inline ::testing::AssertionResult sameFrames(const CanvasRenderer& a, const CanvasRenderer& b) {
  const std::size_t bytes =
      static_cast<std::size_t>(a.stride()) * static_cast<std::size_t>(a.height());
  if (std::memcmp(a.data(), b.data(), bytes) == 0) return ::testing::AssertionSuccess();
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.frame().premultipliedAt(x, y) != b.frame().premultipliedAt(x, y))
        return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
  return ::testing::AssertionFailure() << "the frames differ between their rows";
}

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kYellow{255, 255, 0, 255};

}  // namespace engine::testing
