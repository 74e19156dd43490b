/*
 * Stacks the toilet's pictures and leads the player through four tools, each stage sliding in the
 * next tool. Tools 1, 2 and 4 finish in endToolStage, while paintSpots counts its spots in
 * progressCount and ends the stage of tool 3 itself. The dirt pictures enter the erasable texture
 * in turn: dirt 1 at set-up, dirt 2 after the first tool, dirt 3 with the painted spots after the
 * third. The flush comes last and closes the popup from its own action.
 */
#include "game/popup/ToiletGame.h"

#include <cstddef>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/SoundHelpers.h"

namespace {

using engine::Sprite;
using engine::Vec2;

// The paint spots, dirt 5 to 10.
constexpr std::size_t kFirstSpot = 5;
constexpr std::size_t kLastSpot = 10;
constexpr int kSpots = 6;

}  // namespace

void ToiletGame::ScrubSetup() {
  bgSprite = picture("91PToiletBg.jpg", kWindowCentre, bgS, 1);
  frameSprite = picture("91PToilet.png", kWindowCentre);
  dirtSprites[1] = picture("91Pdirt1.png", kWindowCentre);
  dirtSprites[2] = picture("91Pdirt2.png", kWindowCentre);
  dirtSprites[3] = picture("91Pdirt3.png", {481, 354}, 1.1f, 1.1f);
  dirtSprites[4] = picture("91Pdirt4.png", {488, 300}, 0.75f, 0.75f);  // in the bowl
  // Six paint spots on the bowl, unseen until painted.
  const char* spots[] = {"91Pdirt5.png", "91Pdirt6.png", "91Pdirt7.png",
                         "91Pdirt8.png", "91Pdirt5.png", "91Pdirt8.png"};
  const Vec2 spotAt[] = {{375, 420}, {488, 440}, {601, 420}, {375, 270}, {488, 250}, {601, 270}};
  for (std::size_t k = 5; k <= 10; ++k) {
    // Four picture files serve six spots: slot 9 is slot 5's picture flipped upside down, and slot
    // 10 is slot 8's turned by 180 degrees.
    dirtSprites[k] = picture(spots[k - 5], spotAt[k - 5], 1.5f, k == 9 ? -1.5f : 1.5f);
    dirtSprites[k]->setOpacity(0);
  }
  dirtSprites[10]->setRotation(180);
  flushSprite_ = picture("91flush1.png", {488, 217}, 0.98f, 1.1f);
  flushSprite_->setAnchorPoint({0.5f, 0.1f});
  flushSprite_->setOpacity(0);
  flushSprite_->runAction(engine::RepeatForever::create(
      engine::Animate::create({"91flush1.png", "91flush2.png", "91flush3.png"}, 0.15f)));
  dirtSprites[14] = flushSprite_;
  // DirtSetup loads the points of this layer, so the number has to be set first.
  dirtLayers = 1;
  DirtSetup();
  scrub.bake(nullptr, {dirtSprites[1]});
  dirtSprites[1]->setVisible(false);
  icon(1, "91Ptool1.png", {850, 550});
  icon(2, "91Ptool2.png", {kWaiting + 850, 550});
  // File and slot numbers cross here: tool 3 uses picture 91Ptool4 and tool 4 uses 91Ptool3, for
  // the icons and the held tools alike.
  icon(3, "91Ptool4.png", {kWaiting + 850, 550});
  icon(4, "91Ptool3.png", {kWaiting + 900, 550})->setRotation(-45);
  held(1, "91Ptool1.png", {0.5f, 1});
  Sprite* soapBrush = held(2, "91Ptool2.png", {0.5f, 0});
  toolParticle = carried(soapBrush, "bubblesSoap.plist", centreOf(soapBrush));
  held(3, "91Ptool4.png", {0.5f, 0})->setRotation(30);
  held(4, "91Ptool3.png", {1, 0.5f})->setRotation(-45);
}

void ToiletGame::endToolStage(int tool) {
  if (tool == 1) {
    endSceneBrushStage();
  } else if (tool == 2) {
    // The paint stage counts spots, not points: nothing to bake or load.
    toolBurst();
    parkHeldTool();
    slideInTool(3);
  } else if (tool == 4) {
    flush();
  }
}

void ToiletGame::paintSpots() {
  // The painting point lies up and to the right of the finger: a touch at (255, 240) puts it at
  // (375, 420), the centre of spot 5.
  scrub.brushSprite->setPosition(touchPos.x + 120, touchPos.y + 180);
  const Vec2 brush = scrub.brushSprite->getPosition();
  for (std::size_t k = kFirstSpot; k <= kLastSpot; ++k) {
    Sprite* spot = dirtSprites[k];
    // Opacity doubles as the painted flag, so a spot already shown is passed over and cannot be
    // counted twice.
    if (spot->getOpacity() != 0 || !spot->getBoundingBox().containsPoint(brush)) continue;
    playSound("PaintSfx.mp3");
    spot->setOpacity(255);
    if (++progressCount == kSpots) {
      stopRepeatSound();
      parkHeldTool();
      completionBurst(layer(), dirtSprites[8]->getPosition());
      completionBurst(layer(), dirtSprites[9]->getPosition());
      // All six spots are opaque by now, so they are baked together with dirt 3 and tool 4 scrubs
      // them off as one layer.
      dirtLayers = 3;
      bakeLayer({dirtSprites[3], dirtSprites[5], dirtSprites[6], dirtSprites[7], dirtSprites[8],
                 dirtSprites[9], dirtSprites[10]});
      dirtSprites[3]->setOpacity(0);
      for (std::size_t j = kFirstSpot; j <= kLastSpot; ++j) dirtSprites[j]->setOpacity(0);
      DirtpushBack();
      slideInTool(4);
    }
    return;  // one spot a move
  }
}

void ToiletGame::flush() {
  completionBurst(layer(), dirtSprites[8]->getPosition());
  completionBurst(layer(), dirtSprites[9]->getPosition());
  parkHeldTool();
  playSound("Flush.mp3");
  dirtSprites[4]->setOpacity(0);  // the dirty water goes down
  flushSprite_->setOpacity(255);
  flushSprite_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.5f), engine::FadeOut::create(1)}));
  // Runs alongside the fade above, which is over after 1.5 s. Its steps add up to 2 + 2 + 0.2 + 1,
  // so the popup closes 5.2 s after the flush begins.
  flushSprite_->runAction(
      engine::Sequence::create({engine::DelayTime::create(2), engine::ScaleTo::create(2, 0.25f),
                                engine::FadeOut::create(0.2f), engine::DelayTime::create(1),
                                engine::CallFunc::create([this] { close(); })}));
}
