#include "engine/render/CanvasRenderer.h"

#include <algorithm>

#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/render/PngWriter.h"
#include "engine/render/cairo/CairoCanvas.h"

namespace engine {

CanvasRenderer::CanvasRenderer(int surfaceWidth, int surfaceHeight) {
  resize(surfaceWidth, surfaceHeight);
}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::resize(int width, int height) {
  canvas_.reset();
  frame_ = std::make_unique<Texture>("frame", std::clamp(width, 1, Texture::kMaxSide),
                                     std::clamp(height, 1, Texture::kMaxSide));
}

void CanvasRenderer::renderFrame(Scene& scene) {
  const Size design = Director::instance().getWinSize();
  const float sx = design.width > 0 ? static_cast<float>(frame_->width()) / design.width : 1.0f;
  const float sy = design.height > 0 ? static_cast<float>(frame_->height()) / design.height : 1.0f;
  // The canvas outlives frames (its tint cache with it) until the surface or the fit changes.
  if (canvas_ && canvasScale_ != Size{sx, sy}) canvas_.reset();
  if (!canvas_) {
    canvas_ = std::make_unique<CairoCanvas>(*frame_, sx, sy);
    canvas_->enablePictureCopies();
    canvasScale_ = {sx, sy};
  }
  canvas_->nextFrame();
  canvas_->clear({0, 0, 0, 1});
  for (const DrawItem& item : buildDrawList(&scene)) item.node->draw(*canvas_, item.world);
  canvas_->flush();
}

bool CanvasRenderer::savePng(const std::filesystem::path& file) const {
  return writePng(*frame_, file);
}

const PictureCopyCache* CanvasRenderer::pictureCopies() const {
  return canvas_ ? canvas_->pictureCopies() : nullptr;
}

}  // namespace engine
