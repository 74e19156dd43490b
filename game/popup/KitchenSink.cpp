/*
 * Washes four plates in turn with one pair of sprites: dirtSprites[0] is the plate in the sink and
 * dirtSprites[1] is its dirt. ScrubSetup() builds the scene and bakes the first layer of dirt.
 * When a tool stage ends, plateWashed() sends the plate to the basket, and nextPlate() then either
 * brings in another or closes. They share dirtLayers, which counts plates from 1 and picks both
 * the basket place to fill and the stack plate to remove.
 */
#include "game/popup/KitchenSink.h"

#include <cstddef>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"

namespace {

using engine::Sprite;
using engine::Vec2;

// Where the plate being washed lies, and where a washed one lands.
constexpr Vec2 kPlateInSink{308, 312};
constexpr Vec2 kBasket{785, 370};

}  // namespace

void KitchenSink::ScrubSetup() {
  bgSprite = picture("93KitchenBg.jpg", kWindowCentre, bgS, 1);
  frameSprite = picture("93KitchenSink.png", kWindowCentre);
  objectSprite = picture("93KitchenTap.png", kWindowCentre);
  objectSprite2 = picture("93KitchenBasket.png", kWindowCentre);
  const Vec2 inBasket[] = {{843, 297}, {763, 297}, {734, 288}, {869, 288}};
  // k starts at 1 so that dirtLayers can index plateSprites_ directly; slot 0 stays null.
  for (std::size_t k = 1; k <= 4; ++k) {
    plateSprites_[k] = picture("93KitchenPlate.png", inBasket[k - 1]);
    plateSprites_[k]->setOpacity(0);
  }
  basketFrontSprite_ = picture("93KitchenBasket1.png", kWindowCentre);
  // The stack of dirty plates, the top one (gum 2) last.
  gumSprites[4] = picture("93KitchenPlateSmall.png", {522, 248});
  gumSprites[3] = picture("93KitchenPlateSmall.png", {522, 258});
  gumSprites[2] = picture("93KitchenPlateSmall.png", {522, 268});
  dirtSprites[0] = picture("93KitchenPlate.png", kPlateInSink);
  dirtSprites[1] = picture("93KitchenDirt.png", kPlateInSink);
  dirtLayers = 1;
  DirtSetup();
  scrub.bake(nullptr, {dirtSprites[1]});
  dirtSprites[1]->setVisible(false);
  icon(1, "SpongeTool.png", {552, 446});
  toolIcons[2] = picture("91Ptool2.png", kParkedPosition);
  Sprite* sponge = held(1, "SpongeTool.png", {0.5f, 0});
  toolSprites[5] = createSprite(sponge, "SpongeTool1.png", centreOf(sponge));
  toolSprites[5]->setOpacity(0);
}

void KitchenSink::endToolStage(int /*tool*/) {
  plateWashed();
}

void KitchenSink::plateWashed() {
  stopRepeatSound();
  toolBurst();
  parkHeldTool();
  Sprite* plate = dirtSprites[0];
  // The plate lands after 0.9 s (0.5 + 0.4) and nextPlate() runs at 1.4 s. At the landing
  // dirtLayers still holds this plate's number, because only nextPlate() raises it.
  plate->runAction(engine::Sequence::create({
      engine::DelayTime::create(0.5f),
      engine::JumpTo::create(0.4f, kBasket, 50, 1),
      engine::CallFunc::create([this] {
        // In the basket: the washed plate takes the next free place there.
        dirtSprites[0]->setOpacity(0);
        if (dirtLayers >= 1 && dirtLayers <= kPlates)
          plateSprites_[static_cast<std::size_t>(dirtLayers)]->setOpacity(255);
      }),
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create([this] { nextPlate(); }),
  }));
  DirtpushBack();
  slideInTool(2);  // the second slot is parked: nothing visible moves
}

void KitchenSink::nextPlate() {
  // After plate 1, washed is 1, dirtLayers becomes 2 and gum 2 leaves the stack. After plate 4 the
  // early return comes before a gum 5 would be looked up.
  const int washed = dirtLayers++;
  if (washed >= kPlates) {
    closeAfter(kCloseDelay);
    return;
  }
  toolIcons[1]->setOpacity(255);
  gumSprites[static_cast<std::size_t>(washed + 1)]->setOpacity(0);  // off the top of the stack
  // Into the sink, where its dirt lies.
  dirtSprites[0]->setPosition(dirtSprites[1]->getPosition());
  // Shown only after the move, or it would flash up in the basket.
  dirtSprites[0]->setOpacity(255);
  dirtSprites[1]->setVisible(true);
  DirtpushBack();
  bakeLayer({dirtSprites[1]});
  dirtSprites[1]->setVisible(false);
}
