/*
 * Keeps a GlesCanvas on the texture between begin and end; draws outside that span are dropped,
 * while clear works at any time through a temporary canvas.
 */
#include "engine/render/gles/GlesTextureCanvas.h"

#include "engine/render/gles/GlesCanvas.h"

namespace engine {

GlesTextureCanvas::GlesTextureCanvas(Texture& texture) : texture_(texture) {}

GlesTextureCanvas::~GlesTextureCanvas() = default;

// A repeated begin keeps the canvas already open.
void GlesTextureCanvas::begin() {
  if (!canvas_) canvas_ = std::make_unique<GlesCanvas>(texture_, 1.0f, 1.0f, true);
}

void GlesTextureCanvas::end() {
  if (canvas_) canvas_->submit();
  canvas_.reset();
}

void GlesTextureCanvas::drawTexture(const TextureDraw& draw, const AffineTransform& world) {
  if (canvas_) canvas_->drawTexture(draw, world);
}

void GlesTextureCanvas::clear(Color4F color) {
  GlesCanvas(texture_, 1.0f, 1.0f).clear(color);
}

void GlesTextureCanvas::flush() {
  if (canvas_) canvas_->flush();
}

}  // namespace engine
