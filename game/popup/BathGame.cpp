/*
 * Plays the bath with its tools in the order 3, 1, 2, 4. The germ stage works on sprites:
 * sprayGerms() counts the hits, ends the stage itself and brings in tool 1. The remaining stages
 * end in endToolStage(), the last of them closing the popup. Dirt 1 to 4 are layers of the bath
 * and 5 to 9 the germs, which are baked into the dirt texture once all are sprayed.
 */
#include "game/popup/BathGame.h"

#include <cstddef>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/ArmedOpacity.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"

namespace {

using engine::Sprite;
using engine::Vec2;

// The germs, dirt 5 to 9.
constexpr int kFirstGerm = 5;
constexpr int kGerms = 5;

}  // namespace

void BathGame::ScrubSetup() {
  bgSprite = picture("92PBathBg.jpg", kWindowCentre, bgS, 1);
  frameSprite = picture("92PBath.png", kWindowCentre);
  for (std::size_t k = 1; k <= 3; ++k)
    dirtSprites[k] = picture("92Pdirt" + std::to_string(k) + ".png", kWindowCentre);
  dirtSprites[4] = picture("91Pdirt4.png", kParkedPosition);
  // Five germs in the bath, sprayed first.
  const Vec2 germAt[] = {{250, 400}, {400, 470}, {540, 380}, {690, 460}, {820, 370}};
  // Dirt index and picture number differ by 4: dirt 5 is "92germs1.png" at (250, 400), dirt 9 is
  // "92germs5.png" at (820, 370).
  for (std::size_t k = 5; k <= 9; ++k)
    dirtSprites[k] = picture("92germs" + std::to_string(k - 4) + ".png", germAt[k - 5]);
  dirtLayers = 1;
  DirtSetup();  // the stage-1 points are loaded now; the germ stage uses none
  // Tool 3 is the one placed ready for use; the other icons start kWaiting further right.
  icon(3, "92Ptool3.png", {960, 140});
  icon(1, "91Ptool1.png", {kWaiting + 900, 130});
  icon(2, "91Ptool2.png", {kWaiting + 950, 130});
  icon(4, "SpongeTool.png", {kWaiting + 950, 130});
  held(1, "91Ptool1.png", {0.5f, 1});
  Sprite* soapBrush = held(2, "91Ptool2.png", {0.5f, 0});
  toolParticle = carried(soapBrush, "bubblesSoap.plist", centreOf(soapBrush));
  Sprite* sprayer = held(3, "92Ptool3.png", {0.5f, 0});
  effectParticle = carried(sprayer, "Spray_Particle.plist", {15, 190});
  colour(effectParticle, 0.376f, 0.725f, 0.925f);
  effectParticle->setRotation(30);
  effectParticle->setDuration(0.4f);
  effectParticle->setLife(0.3f);
  // The emitter is silent until a germ is hit; resetSystem() then gives one short puff of 0.4 s.
  effectParticle->stopSystem();
  Sprite* sponge = held(4, "SpongeTool.png", {0.5f, 0});
  toolSprites[5] = createSprite(sponge, "SpongeTool1.png", centreOf(sponge));
  toolSprites[5]->setOpacity(0);
}

void BathGame::endToolStage(int tool) {
  // The germ spray (tool 3, sprayGerms) comes first.
  if (tool == 1) {
    endSceneBrushStage();
  } else if (tool == 2) {
    toolBurst();
    parkHeldTool();
    nextWashLayer(3, 4);
  } else if (tool == 4) {
    // Germs 8 and 9 are transparent by now, but their positions still serve as the two spots for
    // the bursts.
    completionBurst(layer(), dirtSprites[8]->getPosition());
    completionBurst(layer(), dirtSprites[9]->getPosition());
    parkHeldTool();
    closeAfter(kCloseDelay);
  }
}

void BathGame::sprayGerms() {
  // The spray acts at a point offset from the finger: a touch at (300, 215) puts it at (250, 400),
  // right on the first germ.
  scrub.brushSprite->setPosition(touchPos.x - 50, touchPos.y + 185);
  const Vec2 brush = scrub.brushSprite->getPosition();
  for (int c = 1; c <= kGerms; ++c) {
    Sprite* germ = dirtSprites[static_cast<std::size_t>(kFirstGerm + c - 1)];
    // Full opacity marks a germ not yet sprayed, so passing over the same one again adds nothing
    // to the count.
    if (germ->getOpacity() != 255 || !germ->getBoundingBox().containsPoint(brush)) continue;
    playSound("spray.mp3");
    effectParticle->resetSystem();
    // Sprayed: it looks the same as before but can no longer be counted.
    germ->setOpacity(kArmedOpacity);
    // The extra 1 in the name selects the sprayed picture: germ 2 changes from "92germs2.png" to
    // "92germs12.png".
    germ->setTexture("92germs1" + std::to_string(c) + ".png");
    if (++progressCount == kGerms) {
      stopRepeatSound();
      parkHeldTool();
      completionBurst(layer(), dirtSprites[8]->getPosition());
      completionBurst(layer(), dirtSprites[9]->getPosition());
      dirtLayers = 1;
      // The bake has to come before the opacities are cleared, or the texture would lack the germs
      // and dirt 1. From here on they exist in the texture alone, where the brush can wipe them
      // off.
      bakeLayer({dirtSprites[1], dirtSprites[5], dirtSprites[6], dirtSprites[7], dirtSprites[8],
                 dirtSprites[9]});
      dirtSprites[1]->setOpacity(0);
      for (std::size_t k = 5; k <= 9; ++k) dirtSprites[k]->setOpacity(0);
      DirtpushBack();  // after the set-up's: the first table twice
      slideInTool(1);
    }
    return;  // one germ a move
  }
}
