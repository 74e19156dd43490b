// Erasing stamps kept back until something reads the render texture's pixels: whatever the
// reader (a pixel, the picture, a saved file, a frame, another render texture drawing it), it sees
// the pixels, and the texture's revision, it would have seen had every stamp been erased as it was
// drawn.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/cairo/CairoTextureCanvas.h"
#include "tests/engine/render/CanvasFixture.h"

namespace engine::testing {
namespace {

constexpr int kSide = 64;
constexpr Color4F kDirt{0.3f, 0.5f, 0.2f, 1};

// A soft, lopsided brush: a stamp in the wrong place, turn or order shows in the pixels.
std::shared_ptr<Texture> lopsidedBrush() {
  constexpr int kBrush = 10;
  std::vector<std::uint32_t> px(kBrush * kBrush);
  for (int y = 0; y < kBrush; ++y)
    for (int x = 0; x < kBrush; ++x)
      px[static_cast<std::size_t>(y * kBrush + x)] =
          premultiply({255, 255, 255, static_cast<std::uint8_t>(250 - 11 * x - 6 * y)});
  return std::make_shared<Texture>("brush", kBrush, kBrush, std::move(px));
}

// One thing done to the render texture.
struct Step {
  enum Kind { Stamp, Upright, Picture, Begin, End, Clear, Flush, RepaintBrush } kind;
  Vec2 at{};
  float degrees = 0;
};

Step stamp(float x, float y, float degrees) {
  return {Step::Stamp, {x, y}, degrees};
}

std::vector<Step> stroke(float fromX, float y, int stamps) {
  std::vector<Step> steps;
  for (int k = 0; k < stamps; ++k)
    steps.push_back(stamp(fromX + static_cast<float>(k), y, static_cast<float>((k * 47) % 361)));
  return steps;
}

std::vector<Step> join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<Step> just(Step::Kind kind, Vec2 at = {}) {
  return {Step{kind, at}};
}

const std::vector<Step> kBegin = just(Step::Begin), kEnd = just(Step::End);

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

const Sequence kSequences[] = {
    {"one stroke", join({kBegin, stroke(8, 30, 40), kEnd})},
    {"strokes over several begin/end pairs and flushes",
     join({kBegin, stroke(10, 20, 12), kEnd, just(Step::Flush), kBegin, stroke(14, 24, 12),
           just(Step::Flush), stroke(30, 40, 8), kEnd})},
    {"a picture drawn between stamps",
     join({kBegin, stroke(5, 32, 20), just(Step::Picture, {26, 32}), stroke(18, 34, 20), kEnd})},
    {"stamps that are drawn plainly between kept ones",
     join({kBegin, stroke(5, 10, 6), just(Step::Upright, {12, 11}), stroke(9, 12, 6),
           just(Step::Upright, {20, 50}), kEnd})},
    {"kept, cleared, stamped again",
     join({kBegin, stroke(4, 16, 30), kEnd, just(Step::Clear), kBegin, stroke(20, 44, 30), kEnd})},
    {"cleared while drawing",
     join({kBegin, stroke(4, 16, 30), just(Step::Clear), stroke(20, 44, 10), kEnd})},
    {"the brush repainted between stamps",
     join({kBegin, stroke(6, 28, 15), just(Step::RepaintBrush), stroke(6, 36, 15), kEnd})},
    {"stamps past the edges", join({kBegin, stroke(-6, 1, 12), stroke(58, 62, 12), kEnd})},
};

// What a reader saw of the render texture: its pixels through that reader.
using Reader = std::function<std::vector<std::uint32_t>(RenderTexture&)>;

std::vector<std::uint32_t> pixelsOf(const Texture& t) {
  std::vector<std::uint32_t> px;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) px.push_back(t.premultipliedAt(x, y));
  return px;
}

class KeptStampsTest : public CanvasFixture {
 protected:
  KeptStampsTest() {
    writePicture("red.png", solid(6, 6, kRed));
    useSurface(kSide, kSide, kSide, kSide);
  }

  // Runs `steps` on a fresh dirt texture shown in the scene. `eachStep` sees the texture after
  // every step (reading it there erases every stamp as it is drawn); `reader` reads it at the end.
  std::vector<std::uint32_t> run(const std::vector<Step>& steps, const Reader& reader,
                                 const std::function<void(RenderTexture&)>& eachStep) {
    scene_ = Scene::create();
    const std::shared_ptr<Texture> brush = lopsidedBrush();
    RenderTexture* rt = RenderTexture::create(kSide, kSide);
    rt->setPosition(kSide / 2.0f, kSide / 2.0f);
    scene_->addChild(rt);
    rt->beginWithClear(kDirt);
    rt->end();
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::Stamp:
        case Step::Upright: {
          Sprite* s = Sprite::create();
          s->setTexture(brush);
          s->setBlendMode(BlendMode::Erase);
          s->setRotation(step.degrees);
          s->setScale(1.5f);
          s->setPosition(step.at);
          rt->drawNode(s);
          break;
        }
        case Step::Picture: {
          Sprite* s = Sprite::create("red.png");
          s->setPosition(step.at);
          rt->drawNode(s);
          break;
        }
        case Step::Begin:
          rt->begin();
          break;
        case Step::End:
          rt->end();
          break;
        case Step::Clear:
          rt->clear({0.1f, 0.1f, 0.6f, 1});
          break;
        case Step::Flush:
          rt->flush();
          break;
        case Step::RepaintBrush: {
          auto* px = reinterpret_cast<std::uint32_t*>(brush->data());
          for (int i = 0; i < brush->width() * brush->height(); ++i)
            px[i] = (i % 3 == 0) ? premultiply({255, 255, 255, 255}) : 0u;
          brush->markModified();
          break;
        }
      }
      eachStep(*rt);
    }
    std::vector<std::uint32_t> seen = reader(*rt);
    // Caches of derived pictures know the texture by its revision: it must come out as drawing
    // every stamp at once makes it.
    const std::uint64_t revision = rt->texture().revision();
    seen.push_back(static_cast<std::uint32_t>(revision));
    seen.push_back(static_cast<std::uint32_t>(revision >> 32));
    return seen;
  }
};

TEST_F(KeptStampsTest, EveryReaderSeesThePixelsOfStampsErasedAsTheyWereDrawn) {
  const std::pair<const char*, Reader> readers[] = {
      {"pixel()",
       [](RenderTexture& rt) {
         std::vector<std::uint32_t> px;
         for (int y = 0; y < kSide; ++y)
           for (int x = 0; x < kSide; ++x) px.push_back(premultiply(rt.pixel(x, y)));
         return px;
       }},
      {"texture()", [](RenderTexture& rt) { return pixelsOf(rt.texture()); }},
      {"saveToFile()",
       [&](RenderTexture& rt) {
         EXPECT_TRUE(rt.saveToFile("dirt.png"));
         const std::string bytes = readFile(Platform::instance().writableFolder() / "dirt.png");
         EXPECT_FALSE(bytes.empty());
         return std::vector<std::uint32_t>(bytes.begin(), bytes.end());
       }},
      {"a frame that shows it",
       [&](RenderTexture&) {
         render();
         std::vector<std::uint32_t> px;
         for (int y = 0; y < kSide; ++y)
           for (int x = 0; x < kSide; ++x) px.push_back(premultiply(renderer_->pixel(x, y)));
         return px;
       }},
      {"another render texture that draws it",
       [](RenderTexture& rt) {
         RenderTexture* copy = RenderTexture::create(kSide, kSide);
         copy->begin();
         copy->drawNode(&rt);
         copy->end();
         return pixelsOf(copy->texture());
       }},
  };
  for (const Sequence& sequence : kSequences) {
    for (const auto& [readerName, reader] : readers) {
      SCOPED_TRACE(std::string(sequence.name) + ", read by " + readerName);
      const auto atOnce = run(sequence.steps, reader, [&](RenderTexture& rt) {
        (void)rt.texture();
        render();  // as a run that draws every frame
      });
      const auto kept = run(sequence.steps, reader, [](RenderTexture&) {});
      EXPECT_TRUE(kept == atOnce) << "the pixels differ";
    }
  }
}

TEST_F(KeptStampsTest, TheStampsChangeThePixelsTheyReach) {
  // The comparison above would pass if stamps erased nothing at all.
  const Reader texture = [](RenderTexture& rt) { return pixelsOf(rt.texture()); };
  const auto untouched = run(join({kBegin, kEnd}), texture, [](RenderTexture&) {});
  for (const Sequence& sequence : kSequences) {
    SCOPED_TRACE(sequence.name);
    const auto stamped = run(sequence.steps, texture, [](RenderTexture&) {});
    EXPECT_FALSE(stamped == untouched);
  }
}

// The software canvas itself: stamps wait, in memory, until the pixels are asked for.
class KeptStampsCanvasTest : public RenderFixture {
 protected:
  KeptStampsCanvasTest() {
    Sprite* sprite = Sprite::create();
    sprite->setTexture(lopsidedBrush());
    sprite->setBlendMode(BlendMode::Erase);
    stamp_ = std::static_pointer_cast<Sprite>(sprite->shared_from_this());
    target_ = std::make_unique<Texture>("dirt", kSide, kSide);
    canvas_ = std::make_unique<CairoTextureCanvas>(*target_);
    canvas_->clear(kDirt);
  }
  void drawStamp(Vec2 at, float degrees) {
    stamp_->setRotation(degrees);
    stamp_->setPosition(at);
    stamp_->draw(*canvas_, stamp_->nodeToParentTransform());
  }

  std::shared_ptr<Sprite> stamp_;
  std::unique_ptr<Texture> target_;
  std::unique_ptr<CairoTextureCanvas> canvas_;
};

TEST_F(KeptStampsCanvasTest, StampsWaitUntilSettledAndAClearForgetsThem) {
  const auto dirt = pixelsOf(*target_);
  const std::uint64_t revision = target_->revision();
  canvas_->begin();
  for (float k = 0; k < 5; ++k) drawStamp({20 + 4 * k, 30}, 15 + 30 * k);
  canvas_->end();
  canvas_->flush();
  EXPECT_EQ(canvas_->keptStamps(), 5u);
  EXPECT_TRUE(pixelsOf(*target_) == dirt) << "nothing erased before settling";

  canvas_->settle();
  EXPECT_EQ(canvas_->keptStamps(), 0u);
  EXPECT_FALSE(pixelsOf(*target_) == dirt);
  EXPECT_GT(target_->revision(), revision) << "caches of the picture see it changed";

  canvas_->begin();
  drawStamp({40, 40}, 10);
  canvas_->clear(kDirt);
  EXPECT_EQ(canvas_->keptStamps(), 0u) << "the clearing covers the stamp";
  canvas_->end();
  EXPECT_TRUE(pixelsOf(*target_) == dirt);
}

TEST_F(KeptStampsCanvasTest, UprightStampsWaitTooWithoutMakingPicturesOfTheirOwn) {
  // Caches of derived pictures go by picture ids: a kept draw that took an id of its own would
  // shift the ids of every picture made after it.
  const Texture before("before", 1, 1);
  canvas_->begin();
  drawStamp({20, 20}, 0);
  drawStamp({30, 24}, 360);
  drawStamp({26, 22}, 40);
  EXPECT_EQ(canvas_->keptStamps(), 3u);
  canvas_->end();
  canvas_->settle();
  EXPECT_EQ(canvas_->keptStamps(), 0u);
  const Texture after("after", 1, 1);
  EXPECT_EQ(after.id(), before.id() + 1);
  EXPECT_LT(target_->pixel(20, kSide - 20).a, 255) << "the upright stamp erased";
}

TEST_F(KeptStampsCanvasTest, KeptStampsAreBoundedByErasingThemAtTheLimit) {
  canvas_->begin();
  for (std::size_t k = 0; k + 1 < CairoTextureCanvas::kMaxKeptStamps; ++k)
    drawStamp({static_cast<float>(k % kSide), 5}, 45);
  EXPECT_EQ(canvas_->keptStamps(), CairoTextureCanvas::kMaxKeptStamps - 1);
  drawStamp({32, 32}, 45);
  EXPECT_EQ(canvas_->keptStamps(), 0u);
  EXPECT_LT(target_->pixel(32, kSide - 32).a, 255) << "erased when the limit was reached";
  canvas_->end();
}

}  // namespace
}  // namespace engine::testing
