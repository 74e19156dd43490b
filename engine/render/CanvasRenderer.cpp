#include "engine/render/CanvasRenderer.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>

#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/render/PngWriter.h"

namespace engine {

namespace {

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
  Recorder(std::vector<FrameDraw>& draws, const Texture& target) : draws_(draws), target_(target) {}
  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override {
    draws_.push_back({draw, world, std::nullopt});
  }
  void clear(Color4F color) override { draws_.push_back({TextureDraw{}, {}, color}); }
  const Texture* target() const override { return &target_; }

 private:
  std::vector<FrameDraw>& draws_;
  const Texture& target_;
};

CanvasRenderer::CanvasRenderer(int surfaceWidth, int surfaceHeight)
    : backend_(currentRenderBackend()) {
  keepLargeBuffersOutOfTheHeap();
  resize(surfaceWidth, surfaceHeight);
}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::resize(int width, int height) {
  canvas_.reset();  // it draws into the frame it was made for
  frame_ = std::make_unique<Texture>("frame", std::clamp(width, 1, Texture::kMaxSide),
                                     std::clamp(height, 1, Texture::kMaxSide));
  canvas_ = canvasFactory(backend_).frameCanvas(*frame_);
  canvas_->setShortcuts(shortcuts_);
  canvas_->setBands(bands_);
}

void CanvasRenderer::setShortcuts(bool on) {
  shortcuts_ = on;
  canvas_->setShortcuts(on);
}

void CanvasRenderer::setBands(int bands) {
  bands_ = bands;
  canvas_->setBands(bands);
}

void CanvasRenderer::renderFrame(Scene& scene) {
  const Size design = Director::instance().getWinSize();
  const float sx = design.width > 0 ? static_cast<float>(frame_->width()) / design.width : 1.0f;
  const float sy = design.height > 0 ? static_cast<float>(frame_->height()) / design.height : 1.0f;
  draws_.clear();
  Recorder recorder(draws_, *frame_);
  for (const DrawItem& item : buildDrawList(&scene)) item.node->draw(recorder, item.world);
  canvas_->drawFrame(draws_, sx, sy);
  draws_.clear();
}

void CanvasRenderer::compositeFullSurface(const Texture& picture) {
  TextureDraw d;
  d.texture = &picture;
  d.source = {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
  d.size = {static_cast<float>(frame_->width()), static_cast<float>(frame_->height())};
  canvas_->drawAloneAndFinish(d);
}

void CanvasRenderer::present(int windowWidth, int windowHeight, int x, int y, int width,
                             int height) {
  canvas_->present(windowWidth, windowHeight, x, y, width, height);
}

bool CanvasRenderer::savePng(const std::filesystem::path& file) const {
  return writePng(*frame_, file);
}

const PictureCopyCache* CanvasRenderer::pictureCopies() const {
  return canvas_->pictureCopies();
}

std::size_t CanvasRenderer::keptBytes() const {
  return canvas_->keptBytes();
}

}  // namespace engine
