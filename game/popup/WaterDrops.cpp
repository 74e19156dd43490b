/*
 * Covers a popup with dripping drops and lets them be wiped off one by one. addWaterDrops creates
 * a sprite for each place and gives it an endless swell, run and reset cycle timed by rhythmOf.
 * The drops start at opacity 0, so nothing shows or can be wiped until setAllOpacity raises them
 * to 255. wipeFirstUnder then reads both the opacity and the moving position of the same sprites.
 */
#include "game/popup/WaterDrops.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "game/app/SpriteHelpers.h"

namespace {

// The largest 32-bit value, so dividing by it maps a random number onto 0 to 1 with both ends
// included.
constexpr double kMaxRandom = 4294967295.0;
constexpr float kSwellSeconds = 0.3f;

}  // namespace

const std::array<engine::Vec2, WaterDrops::kDrops>& WaterDrops::places() {
  static constexpr std::array<engine::Vec2, kDrops> kPlaces = {{
      {191, 291}, {181, 365}, {211, 418}, {285, 433}, {314, 360}, {241, 347}, {282, 282},
      {300, 230}, {330, 447}, {360, 402}, {383, 323}, {369, 256}, {366, 479}, {412, 473},
      {402, 410}, {459, 402}, {488, 439}, {508, 380}, {500, 323}, {486, 281}, {523, 238},
      {597, 244}, {683, 216}, {631, 173}, {682, 348}, {597, 380}, {613, 327}, {704, 294},
      {745, 291}, {741, 372}, {796, 386}, {240, 579}, {263, 609}, {338, 541}, {352, 594},
      {421, 535}, {454, 553}, {507, 490}, {553, 521}, {609, 450}, {642, 484}, {710, 446},
  }};
  return kPlaces;
}

WaterDrops::Rhythm WaterDrops::rhythmOf(std::uint32_t r1, std::uint32_t r2, std::uint32_t r3) {
  // Computed in double precision, kept in single precision, as every timed action takes it.
  return {static_cast<float>(r1 / kMaxRandom + 1.0),
          static_cast<float>(r2 * 0.30000000000000004 / kMaxRandom + 0.7),
          static_cast<float>(2.0 * r3 / kMaxRandom + 1.5)};
}

void WaterDrops::addWaterDrops(engine::Node* popup) {
  for (const engine::Vec2 at : places()) dropPoints.push_back(createSprite(popup, kPicture, at));

  auto& random = engine::Platform::instance().random();
  for (engine::Sprite* drop : dropPoints) {
    drop->setOpacity(0);
    drop->setScale(0);
    // Hung from its top point and moved up by half its height, it still covers the same area,
    // but it now swells downwards like a real drop.
    drop->setAnchorPoint({0.5f, 1.0f});
    const engine::Vec2 at = drop->getPosition();
    drop->setPosition(at.x, at.y + drop->getContentSize().height / 2);

    // Three statements, because C++ does not fix the order in which the arguments of one call are
    // evaluated.
    const std::uint32_t r1 = random.next();
    const std::uint32_t r2 = random.next();
    const std::uint32_t r3 = random.next();
    const Rhythm rhythm = rhythmOf(r1, r2, r3);
    // The drop shrinks to nothing before it jumps back up, so the jump is not seen. Both resets
    // take no time.
    drop->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::DelayTime::create(rhythm.pauseSeconds),
        engine::ScaleTo::create(kSwellSeconds, rhythm.size),
        engine::MoveBy::create(rhythm.dripSeconds, {0, -kRunDistance}),
        engine::ScaleTo::create(0, 0),
        engine::MoveBy::create(0, {0, kRunDistance}),
    })));
  }
}

void WaterDrops::setAllOpacity(std::uint8_t opacity) {
  for (engine::Sprite* drop : dropPoints) drop->setOpacity(opacity);
}

engine::Sprite* WaterDrops::wipeFirstUnder(const engine::Rect& towel) {
  for (engine::Sprite* drop : dropPoints) {
    // A drop at any opacity between 0 and 255 is passed over.
    if (drop->getOpacity() == 255 && towel.containsPoint(drop->getPosition())) {
      drop->setOpacity(0);
      return drop;
    }
  }
  return nullptr;
}
