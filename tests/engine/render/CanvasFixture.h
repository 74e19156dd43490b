#pragma once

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

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kYellow{255, 255, 0, 255};

}  // namespace engine::testing
