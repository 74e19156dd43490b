// The aeroplane wash's busiest frame, against raw cairo doing the least a frame must do, measured
// in the same run so that the ratio does not depend on the machine: the scene in the shower
// stage, all 42 drops dripping on the plane, the shower held and moving with its water running,
// each frame one finger move (its erasing pass), the drops' and the water's timing and the frame
// drawn, at 1920 x 1080 and at 1280 x 720; against one full-surface composite of a 1024 x 768
// picture at the same size.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstdint>

#include "bench/support/FullSurfaceComposite.h"
#include "engine/core/Director.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/ResourceFolders.h"
#include "game/popup/AeroplaneWash.h"
#include "game/popup/PopupView.h"
#include "game/popup/ScrubState.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

void useThePack() {
  engine::Platform::instance().searchPaths().setRoot(TIDYBURG_PACK_DIR);
  registerResourceFolders();
}

// The game played through the director's own queue, one frame a touch, as the host plays it.
class Finger {
 public:
  explicit Finger(PopupView* popup) : popup_(popup) {}
  void down(engine::Vec2 at) { frame(engine::TouchPhase::Began, at); }
  void move(engine::Vec2 at) { frame(engine::TouchPhase::Moved, at); }
  void up(engine::Vec2 at) { frame(engine::TouchPhase::Ended, at); }
  static void wait(double seconds) {
    for (double t = 0; t < seconds; t += kDt) engine::Director::instance().mainLoop(kDt);
  }

 private:
  void frame(engine::TouchPhase phase, engine::Vec2 at) {
    engine::Director& d = engine::Director::instance();
    d.queueTouch(phase, popup_->convertToWorldSpace(at));
    d.mainLoop(kDt);
  }
  PopupView* popup_;
};

engine::Vec2 centreOf(const engine::Node* n) {
  const engine::Rect b = n->getBoundingBox();
  return {b.getMidX(), b.getMidY()};
}

// The purple sponge over every check point of the first stage, until the stage takes it away.
void washWithTheSponge(PopupView* p, Finger& finger) {
  finger.down(centreOf(p->scrubbing()->toolIcons[1]));
  const engine::Vec2 offset{0, 70};
  for (int pass = 0; pass < 4 && p->scrubbing()->selectedTool == 1; ++pass) {
    const auto points = p->scrubbing()->scrub.dirtPoints;
    for (engine::Vec2 q : points) {
      if (p->scrubbing()->selectedTool != 1) break;
      finger.move(q - offset);
    }
  }
  finger.up(p->scrubbing()->touchPos);
}

void BM_AeroplaneShowerFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const double composite = bench::fullSurfaceCompositeSeconds(w, h);
  useThePack();
  engine::Director& director = engine::Director::instance();
  director.reset();
  director.setFrameSize({static_cast<float>(w), static_cast<float>(h)});
  director.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
  resetDisplayFitLatchForTesting();
  applyDisplayFitOnce({static_cast<float>(w), static_cast<float>(h)});
  engine::Platform::instance().random().seed(7);
  ViewNo = 5;
  SelectedPuzzel = 84;
  director.runWithScene(PopupView::createScene());
  director.mainLoop(kDt);
  auto* popup = static_cast<PopupView*>(director.getRunningScene()->childAt(0));
  const AeroplaneWash* wash = popup->gameAs<AeroplaneWash>();
  if (wash == nullptr) {
    state.SkipWithError("code 84 did not open the aeroplane wash");
    return;
  }
  Finger finger(popup);

  washWithTheSponge(popup, finger);
  Finger::wait(1.5);  // the shower slides in
  if (popup->scrubbing()->dirtLayers != 1 ||
      wash->waterDrops().dropPoints.front()->getOpacity() != 255) {
    state.SkipWithError("the sponge's stage did not end");
    return;
  }
  finger.down(centreOf(popup->scrubbing()->toolIcons[2]));
  if (popup->scrubbing()->selectedTool != 2) {
    state.SkipWithError("the shower could not be picked");
    return;
  }
  Finger::wait(1.0);  // the water runs

  engine::CanvasRenderer renderer(w, h);
  director.setRenderer(&renderer);
  // To and fro below the plane, 6 units a frame, clear of the check points, so the layer stays.
  int k = 0;
  double total = 0;
  for (auto _ : state) {
    const float x = 560 + static_cast<float>((k * 6) % 400);
    ++k;
    const auto begin = std::chrono::steady_clock::now();
    finger.move({x, 60});
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    benchmark::DoNotOptimize(renderer.data());
  }
  director.setRenderer(nullptr);
  if (popup->scrubbing()->selectedTool != 2 ||
      popup->scrubbing()->waterParticle->particleCount() == 0) {
    state.SkipWithError("the shower was not running throughout");
    return;
  }
  const double frame = total / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frame * 1e3;
  state.counters["composite_ms"] = composite * 1e3;
  state.counters["ratio"] = frame / composite;
  state.counters["drops"] = static_cast<double>(wash->waterDrops().dropPoints.size());
  director.reset();
  engine::ReleasePool::instance().drain();
}
BENCHMARK(BM_AeroplaneShowerFrame)
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
