/*
 * Runs the aeroplane wash as five tool stages in numerical order. Tools 1, 2, 4 and 5 finish in
 * endToolStage() and tool 3 in wipeDrops(); each of the first four parks its tool and slides in
 * the next. Before a scrubbing stage the current look is baked into the dirt texture and the
 * sprites beneath are switched to the next look, so wiping the texture away reveals it. The last
 * stage arms objectSprite3 through its opacity, touchBegan() then opens the wheel puzzle, and
 * DoneAirPlane() finishes the level through the overlay.
 */
#include "game/popup/AeroplaneWash.h"

#include <cstddef>

#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/app/ArmedOpacity.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/LevelProgress.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/menus/CommonClass.h"
#include "game/popup/PopupView2.h"

namespace {

using engine::Sprite;
using engine::Vec2;

// The nose wheel, broken until its puzzle is solved.
constexpr Vec2 kPlaneWheel{226, 175};
constexpr float kCompleteDelay = 2.0f;

}  // namespace

void AeroplaneWash::ScrubSetup() {
  overlay_ = CommonClass::create();
  layer()->addChild(overlay_, CommonClass::kZOrder, CommonClass::kTag);
  sceneBgSprite = picture("5Bg.jpg", kWindowCentre, bgS, 1);
  frameSprite = picture("5BgItem1.png", kWindowCentre);
  objectSprite = picture("5BgItem2.png", kWindowCentre);
  objectSprite2 = picture("5BgItem3.png", kPlaneWheel);  // the repaired part
  objectSprite2->setOpacity(0);
  const char* dirt[] = {"5BgItem11.png", "5BgItem12.png", "5BgItem10.png", "5BgItem5.png",
                        "5BgItem6.png",  "5BgItem7.png",  "5BgItem8.png",  "5BgItem9.png"};
  // Pictures are created in drawing order but stored by the index the stages use: the first,
  // "5BgItem11.png", goes to slot 2 and the third, "5BgItem10.png", to slot 1. Dirt 1 is therefore
  // drawn above 2 and 3 and below 4 to 8. Slot 0 is not filled here.
  const std::size_t slot[] = {2, 3, 1, 4, 5, 6, 7, 8};
  for (std::size_t i = 0; i < 8; ++i) dirtSprites[slot[i]] = picture(dirt[i], kWindowCentre);
  addWaterDrops();
  dirtLayers = 1;
  DirtSetup();
  // Dirt 1 is left out of this first bake while its sprite is visible underneath, so the purple
  // sponge uncovers it as it wipes.
  scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[2], dirtSprites[3], dirtSprites[4],
                       dirtSprites[5], dirtSprites[6], dirtSprites[7], dirtSprites[8]});
  // Made after the bake, so it is not part of the dirt texture and scrubbing leaves it alone. It
  // shares its position with the repaired part, which lets DoneAirPlane() swap the two by opacity.
  objectSprite3 = picture("5BgItem4.png", kPlaneWheel);  // the broken part
  icon(1, "SpongeToolPurple.png", {880, 604});
  // Tools 2 to 5 wait kWaiting further right until slideInTool() brings them in.
  toolIcons[2] = picture("AirPlaneShower.png", {kWaiting + 880, 604});
  toolIcons[2]->setAnchorPoint({0.12f, 0.92f});
  toolIcons[3] = picture("PanelTool4.png", {kWaiting + 880, 604});
  toolIcons[4] = picture("SpongeTool.png", {kWaiting + 880, 604});
  const Vec2 torchGrip{0.12f, 0.82f};
  toolIcons[5] = picture("80PTool1.png", {kWaiting + 950, 500});
  toolIcons[5]->setAnchorPoint(torchGrip);
  Sprite* purple = held(1, "SpongeToolPurple.png", {0.5f, 0});
  toolParticle = carried(purple, "bubblesSoap.plist", centreOf(purple));
  Sprite* shower = held(2, "AirPlaneShower.png", {0.12f, 0.92f});
  waterParticle = carried(shower, "waterPipe.plist", {45, 1210});
  waterParticle->setRotation(-125);
  held(3, "PanelTool4.png", {0.5f, 0});
  held(4, "SpongeTool.png", {0.5f, 0});
  Sprite* welder = held(5, "80PTool1.png", torchGrip);
  toolSprites[6] = weldingSpark(welder);
  // Has to come last: it changes dirt, wheel parts, texture and tool icon, which must all exist by
  // then.
  if (levelCleaned(ViewNo)) showFinishedPlane();
}

void AeroplaneWash::addWaterDrops() {
  waterDrops_.addWaterDrops(layer());
}

void AeroplaneWash::showFinishedPlane() {
  for (std::size_t k = 1; k <= 8; ++k) dirtSprites[k]->setScale(0);
  objectSprite2->setOpacity(255);
  scrub.dirtTexture->clear({0, 0, 0, 0});
  objectSprite3->setOpacity(0);
  toolIcons[1]->setPosition(kWaiting + 880, 604);
}

void AeroplaneWash::touchBegan(engine::Vec2 at) {
  // The exact opacity value serves as the armed flag. An armed touch does not reach the base
  // class, so it picks up no tool.
  if (objectSprite3 != nullptr && objectSprite3->getOpacity() == kArmedOpacity) {
    touchPos = at;
    touchStartPos = at;
    openRepairPuzzle();
    return;
  }
  ScrubbingGame::touchBegan(at);
}

void AeroplaneWash::openRepairPuzzle() {
  // Armed by the last tool stage: the first touch anywhere opens the puzzle of the repaired part,
  // on top of this popup.
  tapSound();
  // Full opacity also disarms the wheel, so a further touch does not open a second puzzle.
  objectSprite3->setOpacity(255);
  hand()->setVisible(false);
  SelectedPuzzel = PopupView2::kPuzzleCode;
  PopupView2* repair = PopupView2::create([this] { DoneAirPlane(); });
  if (repair != nullptr) layer()->addChild(repair, PopupView::kPopupZOrder, PopupView::kPopupTag);
}

void AeroplaneWash::DoneAirPlane() {
  // The repaired part replaces the broken one.
  if (objectSprite3 != nullptr) objectSprite3->setOpacity(0);
  if (objectSprite2 != nullptr) {
    objectSprite2->setOpacity(255);
    completionBurst(layer(), objectSprite2->getPosition());
  }
  // The delay gives the burst and the repaired wheel time to be seen before the overlay completes
  // the level.
  runAfter(layer(), kCompleteDelay, [this] {
    if (overlay_ != nullptr) overlay_->ViewComplete();
  });
}

void AeroplaneWash::endToolStage(int tool) {
  if (tool == 1) {
    stopRepeatSound();
    toolBurst();
    parkHeldTool();
    // Dirt 1 and 3 are baked before their sprites are hidden; the other way round they would be
    // missing from the texture. The drops turn opaque beneath it, so the shower uncovers them
    // while washing.
    bakeLayer({frameSprite, objectSprite, dirtSprites[2], dirtSprites[3], dirtSprites[1],
               dirtSprites[4], dirtSprites[5], dirtSprites[6], dirtSprites[7], dirtSprites[8]});
    dirtSprites[1]->setOpacity(0);
    dirtSprites[3]->setOpacity(0);
    waterDrops_.setAllOpacity(255);
    DirtpushBack();  // still stage 1: the shower goes over the same points
    slideInTool(2);
  } else if (tool == 2) {
    // Nothing is baked here, because the towel works on the drop sprites and not on the dirt
    // texture.
    toolBurst();
    parkHeldTool();
    slideInTool(3);
  } else if (tool == 4) {
    stopRepeatSound();
    toolBurst();
    parkHeldTool();
    bakeLayer({frameSprite, objectSprite, dirtSprites[4], dirtSprites[5], dirtSprites[6],
               dirtSprites[7], dirtSprites[8]});
    for (std::size_t k = 4; k <= 8; ++k) dirtSprites[k]->setOpacity(0);
    dirtLayers = 3;
    DirtpushBack();
    slideInTool(5);
  } else if (tool == 5) {
    // The plane is clean but for its broken wheel: the next touch opens its puzzle.
    stopRepeatSound();
    toolBurst();
    parkHeldTool();
    objectSprite3->setOpacity(kArmedOpacity);
    showHint(objectSprite3->getPosition(), objectSprite3->getPosition(), 0);
  }
}

// The brush is held 110 above the finger, and one call wipes at most one drop.
void AeroplaneWash::wipeDrops() {
  scrub.brushSprite->setPosition(touchPos.x, touchPos.y + 110);
  if (waterDrops_.dropPoints.empty()) return;
  if (waterDrops_.wipeFirstUnder(scrub.brushSprite->getBoundingBox()) == nullptr) return;
  RepeatSound(layer(), "towel.mp3", 0.79f);
  // The stage ends on the exact count, and drops still left are hidden together below. The counter
  // goes back to 0 for later use.
  if (++progressCount != WaterDrops::kEnoughWiped) return;
  completionBurst(layer(), {518, 352});
  progressCount = 0;
  parkHeldTool();
  waterDrops_.setAllOpacity(0);
  bakeLayer({frameSprite, objectSprite, dirtSprites[2]});
  dirtSprites[2]->setOpacity(0);
  dirtLayers = 2;
  DirtpushBack();
  slideInTool(4);
}
