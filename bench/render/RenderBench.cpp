// Frame and scrubbing costs of the software canvas, each against raw cairo doing the least the same
// job needs, measured in the same run so that the ratio does not depend on the machine.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "bench/support/FullSurfaceComposite.h"
#include "engine/core/Director.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using engine::Texture;

constexpr int kSurfaceW = 1920, kSurfaceH = 1080;
constexpr float kDesignW = 1024, kDesignH = 768;

std::shared_ptr<Texture> gradientPicture(const char* name, int w, int h, std::uint8_t alpha) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      px[static_cast<std::size_t>(y * w + x)] =
          engine::premultiply({static_cast<std::uint8_t>(x * 255 / w),
                               static_cast<std::uint8_t>(y * 255 / h), 90, alpha});
    }
  }
  return std::make_shared<Texture>(name, w, h, std::move(px));
}

// A soft round brush: opaque in the middle, fading to nothing at the rim.
std::shared_ptr<Texture> softBrush(int diameter) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(diameter * diameter));
  const float r = static_cast<float>(diameter) / 2.0f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
      const float a = d >= 1 ? 0.0f : (d < 0.5f ? 1.0f : (1.0f - d) / 0.5f);
      px[static_cast<std::size_t>(y * diameter + x)] =
          engine::premultiply({255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)});
    }
  }
  return std::make_shared<Texture>("brush", diameter, diameter, std::move(px));
}

// A frame of 300 pictures: one full-screen background, 299 scattered (a third of them rotated),
// sizes and places from a fixed seed.
void BM_FrameOf300Pictures(benchmark::State& state) {
  const double composite = bench::fullSurfaceCompositeSeconds(kSurfaceW, kSurfaceH);
  engine::Director::instance().reset();
  engine::Director::instance().setDesignResolutionSize(kDesignW, kDesignH,
                                                       engine::ResolutionPolicy::ExactFit);
  engine::Scene* scene = engine::Scene::create();
  engine::Sprite* background = engine::Sprite::create();
  background->setTexture(gradientPicture("bg", 1024, 768, 255));
  background->setPosition(kDesignW / 2, kDesignH / 2);
  scene->addChild(background);
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> x(0, kDesignW), y(0, kDesignH), angle(0, 360);
  std::uniform_int_distribution<int> side(48, 160);
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 12; ++i)
    pictures.push_back(gradientPicture("item", side(rng), side(rng), 230));
  for (int i = 0; i < 299; ++i) {
    engine::Sprite* s = engine::Sprite::create();
    s->setTexture(pictures[static_cast<std::size_t>(i) % pictures.size()]);
    s->setPosition(x(rng), y(rng));
    if (i % 3 == 0) s->setRotation(angle(rng));
    scene->addChild(s);
  }
  engine::CanvasRenderer renderer(kSurfaceW, kSurfaceH);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    renderer.renderFrame(*scene);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(renderer.data());
  }
  const double frame = total / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frame * 1e3;
  state.counters["composite_ms"] = composite * 1e3;
  state.counters["ratio"] = frame / composite;
  engine::Director::instance().reset();
  engine::ReleasePool::instance().drain();
}
BENCHMARK(BM_FrameOf300Pictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Raw cairo: the same stamp (48 px soft brush at scale 2, a random turn) erased with
// destination-out at nearest filtering, the least the scrubbing path must do per stamp.
double rawStampSeconds(const Texture& brush, int calls) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
  cairo_surface_t* source = bench::surfaceOver(brush);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 1);
  cairo_paint(cr);
  std::mt19937 rng(7);
  int k = 0;
  const double seconds = bench::secondsPerCall(
      [&] {
        cairo_save(cr);
        cairo_translate(cr, 200 + (k % 600), 384 + (k % 50));
        cairo_rotate(cr, static_cast<double>(rng() % 361) * std::numbers::pi / 180.0);
        cairo_scale(cr, 2, 2);
        cairo_translate(cr, -24, -24);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_paint(cr);
        cairo_restore(cr);
        ++k;
      },
      calls);
  cairo_destroy(cr);
  cairo_surface_destroy(source);
  cairo_surface_destroy(target);
  return seconds;
}

// Erasing stamps through the engine: a new stamp sprite per design unit of a stroke, as scrubbing
// does, drawn into a 1024 × 768 render texture.
void BM_EraseStamps(benchmark::State& state) {
  const auto brush = softBrush(48);
  const double raw = rawStampSeconds(*brush, 4000);
  engine::RenderTexture* rt = engine::RenderTexture::create(1024, 768);
  const auto keepAlive = rt->shared_from_this();  // the pool is drained between stamps
  rt->beginWithClear({0.3f, 0.2f, 0.1f, 1});
  rt->end();
  std::mt19937 rng(7);
  int k = 0;
  double total = 0;
  rt->begin();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine::Sprite* stamp = engine::Sprite::create();
    stamp->setTexture(brush);
    stamp->setBlendMode(engine::BlendMode::Erase);
    stamp->setRotation(static_cast<float>(rng() % 361));
    stamp->setScale(2);
    stamp->setPosition(static_cast<float>(200 + (k % 600)), static_cast<float>(384 + (k % 50)));
    rt->drawNode(stamp);
    (void)rt->texture();  // erased now, not kept for a later reader
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (++k % 1000 == 0) engine::ReleasePool::instance().drain();
  }
  rt->end();
  const double stamp = total / static_cast<double>(state.iterations());
  state.counters["stamps_per_s"] = 1.0 / stamp;
  state.counters["raw_stamps_per_s"] = 1.0 / raw;
  state.counters["ratio"] = stamp / raw;
  engine::ReleasePool::instance().drain();
}
BENCHMARK(BM_EraseStamps)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
