// The room with the most dirt (level 8) during its tools stage: the broom held over the room, an
// arrow bouncing over each of its 34 pieces of floor dirt, the broom's dust particles running.
// Each frame is the engine's update (actions, timers, particles) and the frame drawn, measured as
// the median and the worst steady frame, and the one frame in which the canvas makes its copies of
// the pictures that stay as they were, against one full-surface composite of a 1024 x 768 picture
// in raw cairo at the same surface size, in the same run, so that the ratios do not depend on the
// machine.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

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
#include "engine/render/TextureCache.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/ResourceFolders.h"
#include "game/room/DirtTools.h"
#include "game/room/DirtView.h"
#include "game/room/RoomView.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kLevel = 8;

// Plays the dirt layer by touches through the director's input queue, one frame a touch.
class Finger {
 public:
  explicit Finger(DirtView* dirt) : dirt_(dirt) {}

  void down(engine::Vec2 at) { touch(engine::TouchPhase::Began, at); }
  void move(engine::Vec2 at) { touch(engine::TouchPhase::Moved, at); }
  void up(engine::Vec2 at) { touch(engine::TouchPhase::Ended, at); }

  // Frames until `done` holds, for at most `seconds` of game time.
  bool until(const std::function<bool()>& done, double seconds) {
    for (double t = 0; !done(); t += kDt) {
      if (t > seconds) return false;
      engine::Director::instance().mainLoop(kDt);
    }
    return true;
  }

 private:
  void touch(engine::TouchPhase phase, engine::Vec2 at) {
    engine::Director::instance().queueTouch(phase, dirt_->convertToWorldSpace(at));
    engine::Director::instance().mainLoop(kDt);
  }

  DirtView* dirt_;
};

bool dropAllTrash(DirtView* dirt, Finger& finger) {
  const engine::Vec2 overBin{dirt->view().binBody->getPositionX(),
                             dirt->view().binBody->getPositionY() - 80};
  for (;;) {
    const bool ready = finger.until(
        [dirt] {
          return dirt->view().trash.empty() || (dirt->view().touchListener->isEnabled() &&
                                                dirt->view().trash.front()->getOpacity() == 255);
        },
        2.0);
    if (!ready) return false;
    if (dirt->view().trash.empty()) return true;
    finger.down(dirt->view().trash.front()->getPosition());
    finger.move(overBin);
    finger.up(overBin);
  }
}

const std::vector<engine::Sprite*>& piecesFor(const DirtView* dirt, int tool) {
  switch (tool) {
    case dirttools::kWebBrush:
      return dirt->view().cobwebs;
    case dirttools::kMop:
      return dirt->view().mopMarks;
    default:
      return dirt->view().wallDust;
  }
}

bool pickUp(DirtView* dirt, Finger& finger, int tool) {
  engine::Sprite* sprite = dirt->view().tools[static_cast<std::size_t>(tool)];
  const engine::Vec2 home = dirt->view().toolHomes[static_cast<std::size_t>(tool)];
  if (!finger.until(
          [&] {
            return dirt->view().phase == tool && sprite->getOpacity() == 255 &&
                   sprite->getPosition() == home;
          },
          6.0))
    return false;
  finger.down(home);
  return dirt->view().heldTool == tool;
}

// Tools 1 to 4 clean everything of theirs, so that the broom is in play.
bool cleanUpToTheBroom(DirtView* dirt, Finger& finger) {
  for (int tool = dirttools::kWebBrush; tool < dirttools::kBroom; ++tool) {
    if (!pickUp(dirt, finger, tool)) return false;
    const engine::Vec2 offset = dirttools::toolTipPoint(
        tool, {0, 0}, dirt->view().tools[static_cast<std::size_t>(tool)]->getContentSize());
    const std::vector<engine::Sprite*>& pieces = piecesFor(dirt, tool);
    for (std::size_t i = 0; i < pieces.size() && dirt->view().heldTool == tool; ++i) {
      finger.move(pieces[i]->getPosition() - offset);
      finger.until(
          [&] {
            return tool == dirttools::kSpray ? dirt->view().waterMarks[i]->getOpacity() == 255
                                             : pieces[i]->getOpacity() == 0;
          },
          2.0);
    }
    finger.up({512, 700});
  }
  return true;
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_Room8FrameDuringTools(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const double composite = bench::fullSurfaceCompositeSeconds(width, height);

  engine::Platform::instance().reset();
  engine::Platform::instance().searchPaths().setRoot(TIDYBURG_PACK_DIR);
  registerResourceFolders();
  engine::Director& director = engine::Director::instance();
  director.reset();
  director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  director.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
  resetGlobalsForTesting();
  resetDisplayFitLatchForTesting();
  applyDisplayFitOnce({static_cast<float>(width), static_cast<float>(height)});
  ViewNo = kLevel;
  engine::Scene* scene = RoomView::createScene();
  director.runWithScene(scene);
  director.mainLoop(kDt);
  auto* room = static_cast<RoomView*>(scene->childAt(0));
  DirtView* dirt = room->view().dirtLayer;
  if (engine::TextureCache::instance().get("8Bg.jpg") == nullptr) {
    state.SkipWithError("the resource pack is missing");
    return;
  }

  // Level 8's dirt phase comes after its second task; the popup would start it here.
  Finger finger(dirt);
  dirt->DustBinIn();
  if (!finger.until([dirt] { return dirt->view().trashActive; }, 4.0) ||
      !dropAllTrash(dirt, finger) || !cleanUpToTheBroom(dirt, finger) ||
      !pickUp(dirt, finger, dirttools::kBroom)) {
    state.SkipWithError("could not play level 8 up to its broom");
    return;
  }
  // The broom held high over the room, clear of the floor dirt, so every arrow stays.
  finger.move({512, 700});
  dirt->view().broomParticle->resetSystem();

  engine::CanvasRenderer renderer(width, height);
  renderer.renderFrame(*scene);
  // The frame after the first one makes the canvas's copies of the pictures that stayed as they
  // were; it is timed on its own, and the frames measured below are the stage's steady ones.
  const auto settleBegin = std::chrono::steady_clock::now();
  director.mainLoop(kDt);
  renderer.renderFrame(*scene);
  const double settle =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - settleBegin).count();
  std::vector<double> frames;
  for (auto _ : state) {
    if (!dirt->view().broomParticle->isActive()) dirt->view().broomParticle->resetSystem();
    const auto begin = std::chrono::steady_clock::now();
    director.mainLoop(kDt);
    renderer.renderFrame(*scene);
    frames.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    benchmark::DoNotOptimize(renderer.data());
  }
  const double p50 = percentile(frames, 0.5);
  const double worst = *std::max_element(frames.begin(), frames.end());
  std::size_t arrowsShown = 0;
  for (const engine::Sprite* arrow : dirt->view().arrows)
    arrowsShown += arrow->getPositionX() < 5000;
  state.counters["arrows"] = static_cast<double>(arrowsShown);
  state.counters["particles"] = static_cast<double>(dirt->view().broomParticle->particleCount());
  state.counters["p50_ms"] = p50 * 1e3;
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["composite_ms"] = composite * 1e3;
  state.counters["p50_ratio"] = p50 / composite;
  state.counters["worst_ratio"] = worst / composite;
  state.counters["settle_ms"] = settle * 1e3;
  state.counters["settle_ratio"] = settle / composite;
  director.reset();
  engine::ReleasePool::instance().drain();
  resetGlobalsForTesting();
  resetDisplayFitLatchForTesting();
}
BENCHMARK(BM_Room8FrameDuringTools)
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace
