#include "game/app/HintHand.h"

#include <utility>

#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/Sprite.h"
#include "game/app/Parking.h"
#include "game/app/SpriteHelpers.h"

namespace {
constexpr float kHandGlobalZ = 100.0f;
// The picture's fingertip, in its top-left corner.
constexpr engine::Vec2 kFingertip{0.05f, 0.95f};
}  // namespace

engine::Sprite* createHintHand(engine::Node* parent) {
  engine::Sprite* hand = createSprite(parent, "HandIcon.png", kParkedPosition, 0);
  hand->setGlobalZOrder(kHandGlobalZ);
  hand->setAnchorPoint(kFingertip);
  return hand;
}

void blinkHintHand(engine::Sprite* hand, engine::Vec2 at, HintBlink rhythm) {
  hand->stopAllActions();
  if (rhythm == HintBlink::Room) {
    // The room's pulse starts at full strength, so the hand is seen at once where it points.
    hand->setOpacity(255);
    hand->setPosition(at);
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(0.25f), engine::DelayTime::create(0.25f),
                                  engine::FadeOut::create(0.15f)})));
  } else {
    // The popup's flash fades in from wherever the hand was, then shows it fully until it ends.
    hand->setPosition(at);
    hand->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(0.15f), engine::DelayTime::create(0.4f),
                                  engine::FadeOut::create(0), engine::DelayTime::create(0.2f)})));
    hand->setOpacity(255);
  }
  hand->setVisible(true);
}

void loopHintHand(engine::Sprite* hand, std::shared_ptr<engine::ActionInterval> round) {
  hand->stopAllActions();
  hand->setVisible(true);
  hand->setOpacity(255);
  hand->runAction(engine::RepeatForever::create(std::move(round)));
}
