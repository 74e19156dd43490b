#include "engine/render/cairo/CairoTextureCanvas.h"

#include "engine/render/cairo/CairoCanvas.h"
#include "engine/render/cairo/TurnedStampEraser.h"

namespace engine {

CairoTextureCanvas::CairoTextureCanvas(Texture& texture) : texture_(texture) {}

CairoTextureCanvas::~CairoTextureCanvas() = default;

void CairoTextureCanvas::begin() {
  if (!canvas_) canvas_ = std::make_unique<CairoCanvas>(texture_, 1.0f, 1.0f);
}

void CairoTextureCanvas::end() {
  canvas_.reset();  // flushes
}

void CairoTextureCanvas::drawTexture(const TextureDraw& draw, const AffineTransform& world) {
  if (!canvas_) return;
  if (draw.blend == BlendMode::Erase) {
    canvas_->flush();  // cairo's drawing so far is in the pixels before they are changed here
    if (!stamps_) stamps_ = std::make_unique<TurnedStampEraser>();
    if (stamps_->erase(texture_, draw, world)) return;
  }
  canvas_->drawTexture(draw, world);
}

void CairoTextureCanvas::clear(Color4F color) {
  if (canvas_) {
    canvas_->clear(color);
    return;
  }
  CairoCanvas(texture_, 1.0f, 1.0f).clear(color);
}

void CairoTextureCanvas::flush() {
  if (canvas_)
    canvas_->flush();
  else
    texture_.markModified();
}

}  // namespace engine
