#include "game/popup/Scrubbing.h"

#include <cmath>
#include <optional>

#include "engine/core/Opacity.h"
#include "engine/core/SegmentClip.h"
#include "engine/platform/Platform.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/host/HostHelper.h"
#include "game/popup/CheckPoints.h"
#include "game/popup/ScrubTools.h"

namespace {

constexpr engine::Vec2 kParked{999999, 999999};
constexpr engine::Vec2 kWindowCentre{512, 384};
constexpr engine::Color4F kTransparent{0, 0, 0, 0};

// Foam thickens by 20 a point and shows fully once it is past 199.
void thickenFoam(engine::Node* foam) {
  // From 0, ten cleaned points bring the foam to 200, and the eleventh finds it past 199 and sets
  // 255; after that this test ends the call at once.
  if (foam == nullptr || foam->getOpacity() == 255) return;
  if (foam->getOpacity() <= 199)
    engine::addOpacity(foam, 20);
  else
    foam->setOpacity(255);
}

double strokeLength(engine::Vec2 from, engine::Vec2 to) {
  return std::hypot(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
}

// The finger positions whose stamp can still change the texture: the texture grown by the farthest
// a turned stamp reaches from its centre, less the brush's offset from the finger.
engine::Rect stampReach(const engine::Sprite& stamp, const Scrubbing::Pass& pass) {
  const engine::Size size = stamp.getContentSize();
  const float radius = std::hypot(size.width, size.height) / 2 * std::abs(pass.stampScale);
  return {-radius - pass.offset.x, -radius - pass.offset.y, Scrubbing::kTextureWidth + 2 * radius,
          Scrubbing::kTextureHeight + 2 * radius};
}

}  // namespace

void Scrubbing::DirtSetup(engine::Node* popup, int code, int dirtLayers) {
  brushSprite = createSprite(popup, kBrushPicture, kParked, kBrushZOrder);
  brushSprite->setScale(1.0f);
  brushSprite->setOpacity(0);
  brushSprite->setScale(brushScale(code));

  dirtTexture = engine::RenderTexture::create(kTextureWidth, kTextureHeight);
  popup->addChild(dirtTexture);
  dirtTexture->setPosition(kWindowCentre);

  DirtpushBack(dirtPoints, code, dirtLayers);
}

engine::Sprite* Scrubbing::stamp() {
  if (!stamp_) {
    engine::Sprite* sprite = engine::Sprite::create(kBrushPicture);
    sprite->setBlendMode(engine::BlendMode::Erase);
    // Having no parent, the sprite needs an owner; this share keeps it alive between strokes.
    stamp_ = std::static_pointer_cast<engine::Sprite>(sprite->shared_from_this());
  }
  return stamp_.get();
}

Scrubbing::Stroke Scrubbing::masking(engine::Node* popup, engine::Node* handIcon,
                                     engine::Vec2& touchStartPos, engine::Vec2 touchPos,
                                     const Pass& pass) {
  if (brushSprite == nullptr || dirtTexture == nullptr) return {false, dirtPoints.empty()};
  brushSprite->setPosition(touchPos + pass.offset);

  dirtTexture->begin();
  engine::Sprite* picture = stamp();
  engine::Vec2 from = touchStartPos, to = touchPos;
  double d = strokeLength(from, to);
  // A stamp beyond the texture's reach changes nothing. A stroke longer than the way across that
  // reach (a far-off or broken point, a host's jump) is cut to the part inside it, so its stamps
  // are bounded by the texture, not by the numbers handed in; a shorter stroke, which is every
  // finger's, is stamped unit by unit as it stands.
  const engine::Rect reach = stampReach(*picture, pass);
  if (!(d <= std::hypot(reach.size.width, reach.size.height))) {
    const std::optional<engine::Segment> kept = engine::clipSegment(from, to, reach);
    if (kept) {
      from = kept->from;
      to = kept->to;
    }
    d = kept ? strokeLength(from, to) : 0.0;
  }
  auto& random = engine::Platform::instance().random();
  for (int k = 0; k < d; ++k) {
    if (handIcon != nullptr) handIcon->setVisible(false);
    picture->setRotation(static_cast<float>(random.next() % 361));
    picture->setScale(pass.stampScale);
    const double t = k / d;
    picture->setPosition(static_cast<float>(from.x + t * (to.x - from.x) + pass.offset.x),
                         static_cast<float>(from.y + t * (to.y - from.y) + pass.offset.y));
    dirtTexture->drawNode(picture);
  }
  dirtTexture->end();
  // The host may draw the texture itself; otherwise its new pixels are made current now, so that
  // this frame already shows them.
  if (!HostHelper::disableRender()) dirtTexture->flush();
  touchStartPos = touchPos;

  const engine::Rect box = brushSprite->getBoundingBox();
  auto hit = dirtPoints.begin();
  while (hit != dirtPoints.end() && !box.containsPoint(*hit)) ++hit;
  if (hit == dirtPoints.end()) return {false, dirtPoints.empty()};
  dirtPoints.erase(hit);

  if (pass.sound != nullptr) RepeatSound(popup, pass.sound, pass.soundInterval);
  thickenFoam(pass.foam);
  if (dirtPoints.size() < pass.threshold) {
    stopRepeatSound();
    wipe();
  }
  return {true, dirtPoints.empty()};
}

void Scrubbing::wipe() {
  dirtPoints.clear();
  if (dirtTexture != nullptr) dirtTexture->clear(kTransparent);
}

void Scrubbing::bake(engine::Node* carrier, std::initializer_list<engine::Node*> pictures) {
  if (dirtTexture == nullptr) return;
  const float sx = carrier != nullptr ? carrier->getScaleX() : 1.0f;
  const float sy = carrier != nullptr ? carrier->getScaleY() : 1.0f;
  if (carrier != nullptr) carrier->setScale(1.0f);
  // Window-sized layers: decoded side by side rather than one by one as each is drawn.
  engine::decodePicturesOf(pictures);
  dirtTexture->begin();
  // List order is drawing order: a later picture covers an earlier one.
  for (engine::Node* picture : pictures)
    if (picture != nullptr) dirtTexture->drawNode(picture);
  dirtTexture->end();
  dirtTexture->flush();
  if (carrier != nullptr) carrier->setScale(sx, sy);
}
