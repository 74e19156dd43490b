#include "engine/render/cairo/CairoTextureCanvas.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
  if (draw.blend == BlendMode::Erase && draw.texture != nullptr && draw.texture != &texture_) {
    if (!stamps_) stamps_ = std::make_unique<TurnedStampEraser>();
    if (std::optional<TurnedStampEraser::Stamp> stamp = stamps_->prepare(texture_, draw, world)) {
      kept_.emplace_back(std::move(*stamp));
    } else {
      PlainErase plain{draw, world, copyOf(*draw.texture)};
      plain.draw.texture = plain.picture.get();
      kept_.emplace_back(std::move(plain));
    }
    if (kept_.size() >= kMaxKeptStamps) settle();
    return;
  }
  settle();  // the erasing draws before this one are under it
  canvas_->drawTexture(draw, world);
}

std::shared_ptr<const Texture> CairoTextureCanvas::copyOf(const Texture& picture) {
  if (!lastCopy_ || lastCopyOf_ != picture.id() || lastCopyRevision_ != picture.revision()) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(picture.data());
    lastCopy_ = std::make_shared<const Texture>(
        picture.name(), picture.width(), picture.height(),
        std::vector<std::uint32_t>(
            pixels, pixels + static_cast<std::ptrdiff_t>(picture.width()) * picture.height()));
    lastCopyOf_ = picture.id();
    lastCopyRevision_ = picture.revision();
  }
  return lastCopy_;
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
  std::optional<CairoCanvas> afterEnd;  // for plain draws kept past end()
  for (const auto& kept : kept_) {
    if (const auto* stamp = std::get_if<TurnedStampEraser::Stamp>(&kept)) {
      TurnedStampEraser::apply(texture_, *stamp);
      continue;
    }
    const auto& plain = std::get<PlainErase>(kept);
    CairoCanvas* canvas = canvas_.get();
    if (canvas == nullptr) canvas = afterEnd ? &*afterEnd : &afterEnd.emplace(texture_, 1.0f, 1.0f);
    canvas->flush();  // the stamps erased so far are in the pixels cairo reads
    canvas->drawTexture(plain.draw, plain.world);
    canvas->flush();
  }
  kept_.clear();
  texture_.markModified();
}

}  // namespace engine
