#include "engine/render/cairo/CairoTextureCanvas.h"

#include <optional>

#include "engine/render/cairo/CairoCanvas.h"

namespace engine {

CairoTextureCanvas::CairoTextureCanvas(Texture& texture) : texture_(texture) {}

CairoTextureCanvas::~CairoTextureCanvas() = default;

void CairoTextureCanvas::begin() {
  if (!canvas_) canvas_ = std::make_unique<CairoCanvas>(texture_, 1.0f, 1.0f);
  drawing_ = true;
}

void CairoTextureCanvas::end() {
  if (!drawing_) return;
  canvas_->flush();
  drawing_ = false;
}

void CairoTextureCanvas::drawTexture(const TextureDraw& draw, const AffineTransform& world) {
  if (!drawing_) return;
  if (draw.blend == BlendMode::Erase) {
    // Cairo's drawing so far is in the pixels before the stamp changes them (and the revision
    // moves as the stamp's direct draw moves it).
    canvas_->flush();
  }
  if (draw.blend == BlendMode::Erase && draw.texture != nullptr && draw.texture != &texture_) {
    if (!stamps_) stamps_ = std::make_unique<TurnedStampEraser>();
    if (std::optional<TurnedStampEraser::Stamp> stamp = stamps_->prepare(texture_, draw, world)) {
      kept_.emplace_back(std::move(*stamp));
      texture_.markModified();
    } else {
      const Texture& picture = *draw.texture;
      if (!lastSnapshot_ || lastSnapshot_->id() != picture.id() ||
          lastSnapshot_->revision() != picture.revision()) {
        lastSnapshot_ = picture.snapshot();
      }
      PlainErase plain{draw, world, lastSnapshot_};
      plain.draw.texture = plain.picture.get();
      kept_.emplace_back(std::move(plain));
    }
    if (kept_.size() >= kMaxKeptStamps) settle();
    return;
  }
  settle();  // the erasing draws before this one are under it
  canvas_->drawTexture(draw, world);
}

void CairoTextureCanvas::clear(Color4F color) {
  // Every pixel is replaced: stamps kept from before would leave no trace. The few draws of the
  // plain way are made all the same, for the revision they move (only a draw that paints moves
  // it), so that it stays the one caches would have met.
  for (const auto& kept : kept_)
    if (const auto* plain = std::get_if<PlainErase>(&kept))
      canvas_->drawTexture(plain->draw, plain->world);
  kept_.clear();
  if (drawing_) {
    canvas_->clear(color);
    return;
  }
  CairoCanvas(texture_, 1.0f, 1.0f).clear(color);
}

void CairoTextureCanvas::flush() {
  if (drawing_)
    canvas_->flush();
  else
    texture_.markModified();
}

void CairoTextureCanvas::settle() {
  // Cairo's own drawing was flushed when the first kept draw was made, and any later drawing of
  // its own settles first. The revision already moved with each draw.
  for (const auto& kept : kept_) {
    if (const auto* stamp = std::get_if<TurnedStampEraser::Stamp>(&kept)) {
      TurnedStampEraser::apply(texture_, *stamp);
    } else {
      const auto& plain = std::get<PlainErase>(kept);
      canvas_->drawTexture(plain.draw, plain.world);
    }
  }
  kept_.clear();
}

}  // namespace engine
