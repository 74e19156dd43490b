#include "engine/render/cairo/CairoTextureCanvas.h"

#include <optional>

#include "engine/render/cairo/CairoCanvas.h"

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
    if (!stamps_) stamps_ = std::make_unique<TurnedStampEraser>();
    if (std::optional<TurnedStampEraser::Stamp> stamp = stamps_->prepare(texture_, draw, world)) {
      kept_.push_back(std::move(*stamp));
      if (kept_.size() >= kMaxKeptStamps) settle();
      return;
    }
  }
  settle();  // the stamps drawn before this draw are under it
  canvas_->drawTexture(draw, world);
}

void CairoTextureCanvas::clear(Color4F color) {
  // Every pixel is replaced: stamps drawn before the clearing would leave no trace.
  kept_.clear();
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

void CairoTextureCanvas::settle() {
  if (kept_.empty()) return;
  if (canvas_) canvas_->flush();  // cairo's drawing so far is in the pixels before they change here
  for (const TurnedStampEraser::Stamp& stamp : kept_) TurnedStampEraser::apply(texture_, stamp);
  kept_.clear();
  texture_.markModified();
}

}  // namespace engine
