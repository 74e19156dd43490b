/*
 * Draws a region of a texture as a node. Setting a picture resets the region and the content size
 * to the whole picture, so setTextureRect has to come after setTexture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/ReleasePool.h"
#include "engine/render/StandInPicture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
  return make<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
  Sprite* sprite = make<Sprite>();
  sprite->setTexture(file);
  return sprite;
}

void Sprite::setTexture(const std::string& file) {
  fileName_ = file;
  texture_ = TextureCache::instance().get(file);
  if (!texture_) texture_ = standInPicture();  // the cache has logged the name
  rect_ = {0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
  setContentSize(rect_.size);
}

// Null empties the sprite: no name, a default rectangle, and draw returns early.
void Sprite::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  // Reads the member, because the parameter has just been moved from.
  fileName_ = texture_ ? texture_->name() : std::string();
  rect_ = texture_ ? Rect{0, 0, static_cast<float>(texture_->width()),
                          static_cast<float>(texture_->height())}
                   : Rect{};
  setContentSize(rect_.size);
}

void Sprite::setTextureRect(const Rect& r) {
  rect_ = r;
  setContentSize(r.size);
}

void Sprite::draw(Canvas& canvas, const AffineTransform& world) {
  if (!texture_) return;
  TextureDraw d = TextureDraw::ofNode(*this, *texture_);
  d.source = rect_;
  d.blend = blend_;
  d.filter = blend_ == BlendMode::Erase ? SamplingFilter::Nearest : SamplingFilter::Smooth;
  canvas.drawTexture(d, world);
}

}  // namespace engine
