#include "engine/render/CanvasRenderer.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>

#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/render/PngWriter.h"
#include "engine/render/cairo/CairoCanvas.h"
#include "engine/render/gles/GlesCanvas.h"
#include "engine/render/gles/GlesDevice.h"

namespace engine {

namespace {

// Opaque pictures kept while looking for what they cover: the largest few are what covers much.
constexpr std::size_t kCoversKept = 8;

// The picture copies a frame keeps: a screen's still pictures come to a few surfaces' worth (its
// background one of them); more is what past screens and stopping places leave behind. Four
// surfaces keep a whole game's memory low on a large surface, at the price of the busiest screen
// (the aeroplane wash) drawing a few of its layers directly.
std::size_t copyBudget(const Texture& frame) {
  constexpr std::size_t kSurfaces = 4, kAtLeast = 24u << 20;
  return std::max(kAtLeast, kSurfaces * static_cast<std::size_t>(frame.stride()) *
                                static_cast<std::size_t>(frame.height()));
}

// New copies in one frame: about one surface's worth, so that a screen coming to rest makes its
// copies over a few frames rather than all in one.
std::size_t copyAllowance(const Texture& frame) {
  return static_cast<std::size_t>(frame.stride()) * static_cast<std::size_t>(frame.height());
}

// Pictures, picture copies and surfaces are large buffers that come and go screen by screen.
// glibc's allocator raises its threshold for giving such a buffer pages of its own each time it
// sees one freed, until they all come from its heap, where they fragment it and the memory freed
// with a screen stays with the process, growing over a whole game. A fixed threshold keeps them
// out of the heap.
void keepLargeBuffersOutOfTheHeap() {
#if defined(__GLIBC__)
  static const bool done = [] { return mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1; }();
  (void)done;
#endif
}

}  // namespace

// Writes the frame's draws down instead of drawing them. The pictures stay alive until they are
// drawn: nodes hold them, and no game code runs between the writing and the drawing.
class CanvasRenderer::Recorder final : public Canvas {
 public:
  Recorder(std::vector<Draw>& draws, const Texture& target) : draws_(draws), target_(target) {}
  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override {
    draws_.push_back({draw, world, std::nullopt});
  }
  void clear(Color4F color) override { draws_.push_back({TextureDraw{}, {}, color}); }
  const Texture* target() const override { return &target_; }

 private:
  std::vector<Draw>& draws_;
  const Texture& target_;
};

CanvasRenderer::CanvasRenderer(int surfaceWidth, int surfaceHeight)
    : backend_(currentRenderBackend()) {
  keepLargeBuffersOutOfTheHeap();
  resize(surfaceWidth, surfaceHeight);
}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::resize(int width, int height) {
  canvas_.reset();
  frame_ = std::make_unique<Texture>("frame", std::clamp(width, 1, Texture::kMaxSide),
                                     std::clamp(height, 1, Texture::kMaxSide));
}

void CanvasRenderer::setShortcuts(bool on) {
  shortcuts_ = on;
  if (canvas_) canvas_->setShortcuts(on);
}

void CanvasRenderer::renderFrame(Scene& scene) {
  const Size design = Director::instance().getWinSize();
  const float sx = design.width > 0 ? static_cast<float>(frame_->width()) / design.width : 1.0f;
  const float sy = design.height > 0 ? static_cast<float>(frame_->height()) / design.height : 1.0f;
  if (backend_ == RenderBackend::Gles) {
    renderWithGles(scene, sx, sy);
    return;
  }
  // The canvas outlives frames (its caches with it) until the surface or the fit changes.
  if (canvas_ && canvasScale_ != Size{sx, sy}) canvas_.reset();
  if (!canvas_) {
    canvas_ = std::make_unique<CairoCanvas>(*frame_, sx, sy);
    canvas_->enablePictureCopies(copyBudget(*frame_), copyAllowance(*frame_));
    canvas_->setShortcuts(shortcuts_);
    canvasScale_ = {sx, sy};
  }
  canvas_->nextFrame();

  draws_.clear();
  Recorder recorder(draws_, *frame_);
  for (const DrawItem& item : buildDrawList(&scene)) item.node->draw(recorder, item.world);

  // Pictures are decoded when first drawn; a screen's first frame draws dozens at once, so those
  // that land on the surface are decoded side by side on the machine's cores first (placing a
  // draw looks at its picture's pixels).
  std::vector<const Texture*> undecoded;
  for (const Draw& d : draws_) {
    const Texture* t = d.draw.texture;
    if (!d.clear && t != nullptr && !t->isDecoded() &&
        canvas_->place(d.draw, d.world, false).reaches)
      undecoded.push_back(t);
  }
  Texture::decodeTogether(undecoded);
  canvas_->learnPictures(undecoded);

  std::vector<CairoCanvas::Placement> placed(draws_.size());
  for (std::size_t i = 0; i < draws_.size(); ++i)
    if (!draws_[i].clear) placed[i] = canvas_->place(draws_[i].draw, draws_[i].world);

  // From the last draw back: a draw that lies wholly inside the box of a later opaque one can
  // change no pixel that shows. What comes before a clear, or before an opaque picture over the
  // whole surface, cannot show at all.
  std::vector<bool> paint(draws_.size(), true);
  bool hidden = false;  // everything before this point is covered
  const PixelBox surface{0, 0, frame_->width(), frame_->height()};
  if (shortcuts_) {
    std::vector<PixelBox> covers;
    for (std::size_t i = draws_.size(); i-- > 0;) {
      if (hidden) {
        paint[i] = false;
        continue;
      }
      if (draws_[i].clear) {
        hidden = true;
        continue;
      }
      const CairoCanvas::Placement& p = placed[i];
      if (p.box.empty()) continue;
      paint[i] = std::none_of(covers.begin(), covers.end(),
                              [&](const PixelBox& c) { return c.contains(p.box); });
      if (!p.covers) continue;
      if (p.box.contains(surface)) {
        hidden = true;
        continue;
      }
      if (covers.size() < kCoversKept) {
        covers.push_back(p.box);
      } else {
        auto smallest = std::min_element(
            covers.begin(), covers.end(),
            [](const PixelBox& a, const PixelBox& b) { return a.area() < b.area(); });
        if (smallest->area() < p.box.area()) *smallest = p.box;
      }
    }
  }

  cleared_ = !hidden;
  if (cleared_) canvas_->clear({0, 0, 0, 1});
  painted_ = 0;
  for (std::size_t i = 0; i < draws_.size(); ++i) {
    if (draws_[i].clear) {
      canvas_->clear(*draws_[i].clear);
      continue;
    }
    canvas_->drawPlaced(draws_[i].draw, placed[i], paint[i]);
    if (paint[i] && !placed[i].box.empty()) ++painted_;
  }
  canvas_->flush();
  draws_.clear();
  stats_ = {painted_, 0, 0};
}

// Every draw is drawn, in order, batched by the device: a GPU fills covered pixels for little,
// and what the software path skips costs it more to find than to draw.
void CanvasRenderer::renderWithGles(Scene& scene, float sx, float sy) {
  const GlesDevice::Counters before = GlesDevice::instance().counters();
  draws_.clear();
  Recorder recorder(draws_, *frame_);
  for (const DrawItem& item : buildDrawList(&scene)) item.node->draw(recorder, item.world);
  // A screen's first frame needs dozens of pictures: decoded side by side before any is uploaded.
  std::vector<const Texture*> undecoded;
  for (const Draw& d : draws_)
    if (!d.clear && d.draw.texture != nullptr && !d.draw.texture->isDecoded())
      undecoded.push_back(d.draw.texture);
  Texture::decodeTogether(undecoded);

  GlesCanvas canvas(*frame_, sx, sy);
  canvas.clear({0, 0, 0, 1});
  painted_ = 0;
  for (const Draw& d : draws_) {
    if (d.clear) {
      canvas.clear(*d.clear);
      continue;
    }
    canvas.drawTexture(d.draw, d.world);
    if (canvas.lastDrawReached()) ++painted_;
  }
  canvas.submit();
  draws_.clear();
  cleared_ = true;
  const GlesDevice::Counters& after = GlesDevice::instance().counters();
  stats_ = {after.drawCalls - before.drawCalls, after.uploads - before.uploads,
            after.uploadedBytes - before.uploadedBytes};
}

void CanvasRenderer::compositeFullSurface(const Texture& picture) {
  TextureDraw d;
  d.texture = &picture;
  d.source = {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
  d.size = {static_cast<float>(frame_->width()), static_cast<float>(frame_->height())};
  if (backend_ == RenderBackend::Gles) {
    GlesCanvas canvas(*frame_, 1.0f, 1.0f);
    canvas.drawTexture(d, AffineTransform::identity());
    GlesDevice::instance().finish();
    return;
  }
  CairoCanvas canvas(*frame_, 1.0f, 1.0f);
  canvas.drawTexture(d, AffineTransform::identity());
}

void CanvasRenderer::present(int windowWidth, int windowHeight, int x, int y, int width,
                             int height) {
  if (backend_ == RenderBackend::Gles)
    GlesDevice::instance().present(*frame_, windowWidth, windowHeight, x, y, width, height);
}

bool CanvasRenderer::savePng(const std::filesystem::path& file) const {
  return writePng(*frame_, file);
}

const PictureCopyCache* CanvasRenderer::pictureCopies() const {
  return canvas_ ? canvas_->pictureCopies() : nullptr;
}

std::size_t CanvasRenderer::keptBytes() const {
  if (!canvas_) return 0;
  return canvas_->tints().bytes() +
         (canvas_->pictureCopies() ? canvas_->pictureCopies()->bytes() : 0);
}

}  // namespace engine
