// The scrubbing popup's costs, each against raw cairo doing the least the same job needs, measured
// in the same run so that the ratio does not depend on the machine:
//   - a 30-unit stroke at brush scale 2 through the game's own masking (one turned erasing stamp
//     per design unit, the brush's point walk, the flush, the stamps reaching the pixels) against
//     the same 30 stamps in cairo, and against a dedicated scalar erase kernel doing the same
//     stamps (kernel_vs_raw);
//   - a frame of code 73 during a stroke at 1920 x 1080 against one full-surface composite of a
//     1024 x 768 picture.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "bench/support/FullSurfaceComposite.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/ResourceFolders.h"
#include "game/popup/PopupView.h"
#include "game/popup/ScrubState.h"
#include "game/popup/Scrubbing.h"

namespace {

constexpr int kSurfaceW = 1920, kSurfaceH = 1080;
constexpr int kStroke = 30;
constexpr float kStampScale = 2.0f;
constexpr std::uint32_t kSeed = 7;

void useThePack() {
  engine::Platform::instance().searchPaths().setRoot(TIDYBURG_PACK_DIR);
  registerResourceFolders();
}

// Raw cairo: the stroke's 30 stamps of the brush picture, each turned by the next random number,
// at scale 2, erased with destination-out at nearest filtering, then the flush.
double rawStrokeSeconds(const engine::Texture& brush, int calls) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
  cairo_surface_t* source = bench::surfaceOver(brush);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 1);
  cairo_paint(cr);
  engine::RandomSource random(kSeed);
  const double half = brush.width() / 2.0;
  const double seconds = bench::secondsPerCall(
      [&] {
        for (int k = 0; k < kStroke; ++k) {
          cairo_save(cr);
          cairo_translate(cr, 300 + k, 768 - 384);
          cairo_rotate(cr, static_cast<double>(random.next() % 361) * std::numbers::pi / 180.0);
          cairo_scale(cr, kStampScale, kStampScale);
          cairo_translate(cr, -half, -half);
          cairo_set_source_surface(cr, source, 0, 0);
          cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
          cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
          cairo_paint(cr);
          cairo_restore(cr);
        }
        cairo_surface_flush(target);
      },
      calls);
  cairo_destroy(cr);
  cairo_surface_destroy(source);
  cairo_surface_destroy(target);
  return seconds;
}

// A dedicated erase kernel, as the engine could have one: one pass over the rows of the turned
// stamp's box, each row walked only over the span that maps inside the picture, the source
// sampled at the nearest pixel, every destination channel scaled by (1 - source alpha).
// The range of i (a whole number) with lo <= a + b·i < hi, intersected with [first, last].
void clampSpan(double a, double b, double lo, double hi, int& first, int& last) {
  if (b == 0) {
    if (a < lo || a >= hi) last = first - 1;
    return;
  }
  double from = (lo - a) / b, to = (hi - a) / b;
  if (b < 0) std::swap(from, to);
  first = std::max(first, static_cast<int>(std::ceil(from)));
  last = std::min(last, static_cast<int>(std::ceil(to)) - 1);
}

void eraseStamp(std::uint32_t* target, int targetW, int targetH, const engine::Texture& brush,
                double cx, double cy, double degrees, double scale) {
  const double turn = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(turn) / scale, s = std::sin(turn) / scale;
  const int w = brush.width(), h = brush.height();
  const double reach = std::hypot(w, h) * scale / 2;
  const int y0 = std::max(0, static_cast<int>(cy - reach)),
            y1 = std::min(targetH - 1, static_cast<int>(cy + reach));
  const int x0 = std::max(0, static_cast<int>(cx - reach)),
            x1 = std::min(targetW - 1, static_cast<int>(cx + reach));
  constexpr double kOne = 65536.0;
  const auto du = static_cast<std::int32_t>(c * kOne), dv = static_cast<std::int32_t>(-s * kOne);
  const auto* source = reinterpret_cast<const std::uint32_t*>(brush.data());
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - cy;
    const double u0 = c * (x0 + 0.5 - cx) + s * dy + w / 2.0;
    const double v0 = -s * (x0 + 0.5 - cx) + c * dy + h / 2.0;
    int first = 0, last = x1 - x0;
    clampSpan(u0, c, 0, w, first, last);
    clampSpan(v0, -s, 0, h, first, last);
    auto u = static_cast<std::int32_t>((u0 + c * first) * kOne);
    auto v = static_cast<std::int32_t>((v0 - s * first) * kOne);
    std::uint32_t* row = target + static_cast<std::ptrdiff_t>(y) * targetW + x0;
    for (int i = first; i <= last; ++i, u += du, v += dv) {
      const int su = std::clamp(u >> 16, 0, w - 1), sv = std::clamp(v >> 16, 0, h - 1);
      const std::uint32_t a = source[sv * w + su] >> 24;
      if (a == 0) continue;
      if (a == 255) {  // the brush's opaque core clears the pixel
        row[i] = 0;
        continue;
      }
      const std::uint32_t keep = 255 - a, p = row[i];
      // Each channel times keep / 255, rounded, without a division.
      const auto channel = [&](int shift) {
        const std::uint32_t t = ((p >> shift) & 0xff) * keep + 128;
        return ((t + (t >> 8)) >> 8) << shift;
      };
      row[i] = channel(24) | channel(16) | channel(8) | channel(0);
    }
  }
}

double kernelStrokeSeconds(const engine::Texture& brush, int calls) {
  std::vector<std::uint32_t> target(1024 * 768, 0xff4d331aU);
  engine::RandomSource random(kSeed);
  return bench::secondsPerCall(
      [&] {
        for (int k = 0; k < kStroke; ++k) {
          eraseStamp(target.data(), 1024, 768, brush, 300 + k, 384,
                     static_cast<double>(random.next() % 361), kStampScale);
        }
        benchmark::DoNotOptimize(target.data());
      },
      calls);
}

void BM_MaskingStroke(benchmark::State& state) {
  useThePack();
  const auto brush = engine::TextureCache::instance().get(Scrubbing::kBrushPicture);
  if (!brush) {
    state.SkipWithError("the resource pack is missing");
    return;
  }
  const double raw = rawStrokeSeconds(*brush, 400);
  const double kernel = kernelStrokeSeconds(*brush, 400);

  engine::Director::instance().reset();
  engine::Scene* scene = engine::Scene::create();
  const auto keepAlive = scene->shared_from_this();
  auto* popup = engine::make<engine::Layer>();
  scene->addChild(popup);
  Scrubbing scrub;
  scrub.DirtSetup(popup, 78, 0);  // the brush at scale 2, 21 check points none of which is hit
  scrub.dirtTexture->beginWithClear({0.3f, 0.2f, 0.1f, 1});
  scrub.dirtTexture->end();
  engine::Platform::instance().random().seed(kSeed);
  Scrubbing::Pass pass;
  pass.stampScale = kStampScale;
  pass.threshold = 5;
  double total = 0;
  for (auto _ : state) {
    engine::Vec2 start{300, 384};
    const auto begin = std::chrono::steady_clock::now();
    scrub.masking(popup, nullptr, start, {300 + kStroke, 384}, pass);
    // The stamps reach the pixels when something reads them, as a drawn frame does.
    (void)scrub.dirtTexture->texture();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double game = total / static_cast<double>(state.iterations());
  state.counters["stroke_us"] = game * 1e6;
  state.counters["raw_stroke_us"] = raw * 1e6;
  state.counters["ratio"] = game / raw;
  state.counters["kernel_stroke_us"] = kernel * 1e6;
  state.counters["kernel_vs_raw"] = kernel / raw;
  engine::Director::instance().reset();
  engine::ReleasePool::instance().drain();
}
BENCHMARK(BM_MaskingStroke)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Code 73 as a scene at 1920 x 1080, the scraper held and moving: each frame is one finger move of
// 6 units (its masking pass) and the frame drawn.
void BM_Code73FrameDuringStroke(benchmark::State& state) {
  const double composite = bench::fullSurfaceCompositeSeconds(kSurfaceW, kSurfaceH);
  useThePack();
  engine::Director& director = engine::Director::instance();
  director.reset();
  director.setFrameSize({kSurfaceW, kSurfaceH});
  director.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
  resetDisplayFitLatchForTesting();
  applyDisplayFitOnce({kSurfaceW, kSurfaceH});
  SelectedPuzzel = 73;
  engine::Scene* scene = PopupView::createScene();
  const auto keepAlive = scene->shared_from_this();
  auto* popup = static_cast<PopupView*>(scene->childAt(0));
  // The scraper in the hand: picked up by a touch on its icon.
  engine::Touch finger;
  finger.location = popup->convertToWorldSpace(popup->scrubbing()->toolIcons[1]->getPosition());
  popup->onTouchesBegan(&finger);
  engine::CanvasRenderer renderer(kSurfaceW, kSurfaceH);
  renderer.renderFrame(*scene);
  double total = 0, moves = 0;
  int k = 0;
  for (auto _ : state) {
    // To and fro over the middle of the object, clear of the check points so that the layer stays.
    const float x = 260 + static_cast<float>((k * 6) % 500);
    finger.location = popup->convertToWorldSpace({x, 200});
    ++k;
    const auto begin = std::chrono::steady_clock::now();
    popup->onTouchesMoved(&finger);
    const auto moved = std::chrono::steady_clock::now();
    renderer.renderFrame(*scene);
    const auto end = std::chrono::steady_clock::now();
    moves += std::chrono::duration<double>(moved - begin).count();
    total += std::chrono::duration<double>(end - begin).count();
    benchmark::DoNotOptimize(renderer.data());
    if (k % 200 == 0) engine::ReleasePool::instance().drain();
  }
  const double frame = total / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frame * 1e3;
  state.counters["move_ms"] = moves / static_cast<double>(state.iterations()) * 1e3;
  state.counters["composite_ms"] = composite * 1e3;
  state.counters["ratio"] = frame / composite;
  director.reset();
  engine::ReleasePool::instance().drain();
}
BENCHMARK(BM_Code73FrameDuringStroke)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
