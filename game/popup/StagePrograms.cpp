// What the end of each tool's stage does, code by code, and the finger rubbing of gum.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Opacity.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/HintHand.h"
#include "game/app/Parking.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/popup/PopupView.h"

namespace {

using engine::Vec2;

constexpr float kCloseDelay = 1.0f;
constexpr float kGumPhaseDelay = 1.0f;
// Looks like 255: a sprayed germ, the aeroplane's wheel waiting for its puzzle.
constexpr std::uint8_t kArmed = 254;
// Code 81: the paint spots, dirt 5 to 10.
constexpr std::size_t kFirstSpot = 5;
constexpr std::size_t kLastSpot = 10;
constexpr int kSpots = 6;
// Code 82: the germs, dirt 5 to 9.
constexpr int kFirstGerm = 5;
constexpr int kGerms = 5;
// Code 83: the plates, and where a washed one lands.
constexpr int kPlates = 4;
constexpr Vec2 kBasket{785, 370};
// A gum piece this faint comes off with the next rub; a crack this faint is gone.
constexpr int kNearlyGone = 31;
constexpr int kGumRub = 4;
constexpr int kCrackRub = 6;

struct HintPath {
  Vec2 a, b;
};

// Where the hand shows the finger's rubbing, once the scraper is done.
HintPath gumHintPath(int code) {
  switch (code) {
    case 51:
      return {{441, 449}, {692, 331}};
    case 52:
    case 53:
      return {{416, 431}, {576, 431}};
    case 54:
      return {{289, 340}, {398, 290}};
    default:  // 55
      return {{230, 377}, {438, 390}};
  }
}

}  // namespace

void PopupView::endToolStage(int tool) {
  switch (code) {
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
      endScraperStage();
      break;
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    case 78:
    case 79:
      if (tool == 1) {
        stopRepeatSound();
        toolBurst();
        parkHeldTool();
        switch (code) {
          case 73:
          case 75:
            bakeLayer({dirtSprites[1], dirtSprites[2], dirtSprites[3], gumSprites[1], gumSprites[2],
                       gumSprites[3]});
            for (std::size_t k = 1; k <= 3; ++k) {
              dirtSprites[k]->setOpacity(0);
              gumSprites[k]->setOpacity(0);
            }
            break;
          case 78:
            bakeLayer({gumSprites[1], gumSprites[2]});
            gumSprites[1]->setOpacity(0);
            gumSprites[2]->setOpacity(0);
            break;
          default:  // 71, 72, 74, 76, 77, 79: one crack under one gum
            bakeLayer({dirtSprites[1], gumSprites[1]});
            dirtSprites[1]->setOpacity(0);
            gumSprites[1]->setOpacity(0);
            break;
        }
        DirtpushBack();
        slideInTool(2);
      } else {
        toolBurst();
        parkHeldTool();
        closeAfter(kCloseDelay);
      }
      break;
    case 80:
      stopRepeatSound();
      toolBurst();
      parkHeldTool();
      stopRepeatSound();
      closeAfter(kCloseDelay);
      break;
    case 81:  // tool 3 paints (paintSpots)
      if (tool == 1) {
        stopRepeatSound();
        toolBurst();
        parkHeldTool();
        dirtLayers = 2;
        bakeLayer({dirtSprites[2]});
        dirtSprites[2]->setOpacity(0);
        DirtpushBack();
        slideInTool(2);
      } else if (tool == 2) {
        // The paint stage counts spots, not points: nothing to bake or load.
        toolBurst();
        parkHeldTool();
        slideInTool(3);
      } else if (tool == 4) {
        flush();
      }
      break;
    case 82:  // the germ spray (tool 3, sprayGerms) comes first
      if (tool == 1) {
        stopRepeatSound();
        toolBurst();
        parkHeldTool();
        dirtLayers = 2;
        bakeLayer({dirtSprites[2]});
        dirtSprites[2]->setOpacity(0);
        DirtpushBack();
        slideInTool(2);
      } else if (tool == 2) {
        toolBurst();
        parkHeldTool();
        dirtLayers = 3;
        bakeLayer({dirtSprites[3]});
        dirtSprites[3]->setOpacity(0);
        DirtpushBack();
        slideInTool(4);
      } else if (tool == 4) {
        completionBurst(this, dirtSprites[8]->getPosition());
        completionBurst(this, dirtSprites[9]->getPosition());
        parkHeldTool();
        closeAfter(kCloseDelay);
      }
      break;
    case 83:  // every plate is a stage of the one sponge
      plateWashed();
      break;
    case 84:  // tool 3 wipes the drops (wipeDrops)
      if (tool == 1) {
        stopRepeatSound();
        toolBurst();
        parkHeldTool();
        bakeLayer({frameSprite, objectSprite, dirtSprites[2], dirtSprites[3], dirtSprites[1],
                   dirtSprites[4], dirtSprites[5], dirtSprites[6], dirtSprites[7], dirtSprites[8]});
        dirtSprites[1]->setOpacity(0);
        dirtSprites[3]->setOpacity(0);
        waterDrops.setAllOpacity(255);
        DirtpushBack();  // still stage 1: the shower goes over the same points
        slideInTool(2);
      } else if (tool == 2) {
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
        objectSprite3->setOpacity(kArmed);
        showHint(objectSprite3->getPosition(), objectSprite3->getPosition(), 0);
      }
      break;
    default:
      break;
  }
}

void PopupView::paintSpots() {
  scrub.brushSprite->setPosition(touchPos.x + 120, touchPos.y + 180);
  const Vec2 brush = scrub.brushSprite->getPosition();
  for (std::size_t k = kFirstSpot; k <= kLastSpot; ++k) {
    engine::Sprite* spot = dirtSprites[k];
    if (spot->getOpacity() != 0 || !spot->getBoundingBox().containsPoint(brush)) continue;
    playSound("PaintSfx.mp3");
    spot->setOpacity(255);
    if (++progressCount == kSpots) {
      stopRepeatSound();
      parkHeldTool();
      completionBurst(this, dirtSprites[8]->getPosition());
      completionBurst(this, dirtSprites[9]->getPosition());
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

void PopupView::flush() {
  completionBurst(this, dirtSprites[8]->getPosition());
  completionBurst(this, dirtSprites[9]->getPosition());
  parkHeldTool();
  playSound("Flush.mp3");
  dirtSprites[4]->setOpacity(0);  // the dirty water goes down
  flushSprite->setOpacity(255);
  flushSprite->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.5f), engine::FadeOut::create(1)}));
  flushSprite->runAction(
      engine::Sequence::create({engine::DelayTime::create(2), engine::ScaleTo::create(2, 0.25f),
                                engine::FadeOut::create(0.2f), engine::DelayTime::create(1),
                                engine::CallFunc::create([this] { DoneEvent(); })}));
}

void PopupView::sprayGerms() {
  scrub.brushSprite->setPosition(touchPos.x - 50, touchPos.y + 185);
  const Vec2 brush = scrub.brushSprite->getPosition();
  for (int c = 1; c <= kGerms; ++c) {
    engine::Sprite* germ = dirtSprites[static_cast<std::size_t>(kFirstGerm + c - 1)];
    if (germ->getOpacity() != 255 || !germ->getBoundingBox().containsPoint(brush)) continue;
    playSound("spray.mp3");
    effectParticle->resetSystem();
    // Sprayed: it looks the same as before but can no longer be counted.
    germ->setOpacity(kArmed);
    germ->setTexture("92germs1" + std::to_string(c) + ".png");
    if (++progressCount == kGerms) {
      stopRepeatSound();
      parkHeldTool();
      completionBurst(this, dirtSprites[8]->getPosition());
      completionBurst(this, dirtSprites[9]->getPosition());
      dirtLayers = 1;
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

void PopupView::plateWashed() {
  stopRepeatSound();
  toolBurst();
  parkHeldTool();
  engine::Sprite* plate = dirtSprites[0];
  plate->runAction(engine::Sequence::create({
      engine::DelayTime::create(0.5f),
      engine::JumpTo::create(0.4f, kBasket, 50, 1),
      engine::CallFunc::create([this] {
        // In the basket: the washed plate takes the next free place there.
        dirtSprites[0]->setOpacity(0);
        if (dirtLayers >= 1 && dirtLayers <= kPlates)
          plateSprites[static_cast<std::size_t>(dirtLayers)]->setOpacity(255);
      }),
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create([this] { nextPlate(); }),
  }));
  DirtpushBack();
  slideInTool(2);  // the second slot is parked: nothing visible moves
}

void PopupView::nextPlate() {
  const int washed = dirtLayers++;
  if (washed >= kPlates) {
    closeAfter(kCloseDelay);
    return;
  }
  toolIcons[1]->setOpacity(255);
  gumSprites[static_cast<std::size_t>(washed + 1)]->setOpacity(0);  // off the top of the stack
  // Into the sink, where its dirt lies.
  dirtSprites[0]->setPosition(dirtSprites[1]->getPosition());
  dirtSprites[0]->setOpacity(255);
  dirtSprites[1]->setVisible(true);
  DirtpushBack();
  bakeLayer({dirtSprites[1]});
  dirtSprites[1]->setVisible(false);
}

void PopupView::wipeDrops() {
  scrub.brushSprite->setPosition(touchPos.x, touchPos.y + 110);
  if (waterDrops.dropPoints.empty()) return;
  if (waterDrops.wipeFirstUnder(scrub.brushSprite->getBoundingBox()) == nullptr) return;
  RepeatSound(this, "towel.mp3", 0.79f);
  if (++progressCount != WaterDrops::kEnoughWiped) return;
  completionBurst(this, {518, 352});
  progressCount = 0;
  parkHeldTool();
  waterDrops.setAllOpacity(0);
  bakeLayer({frameSprite, objectSprite, dirtSprites[2]});
  dirtSprites[2]->setOpacity(0);
  dirtLayers = 2;
  DirtpushBack();
  slideInTool(4);
}

void PopupView::endScraperStage() {
  stopRepeatSound();
  parkHeldTool();
  const HintPath path = gumHintPath(code);
  loopHintHand(handIcon, engine::Sequence::create({engine::Place::create(path.a),
                                                   engine::MoveTo::create(0.8f, path.b),
                                                   engine::MoveTo::create(0.8f, path.a)}));
  runAfter(this, kGumPhaseDelay, [this] { gumPhase = true; });
}

void PopupView::rubGum() {
  for (std::size_t j = 1; j <= static_cast<std::size_t>(dirtLayers); ++j) {
    engine::Sprite* gum = gumSprites[j];
    if (gum == nullptr || gum->getOpacity() == 0) continue;
    if (!gum->getBoundingBox().containsPoint(touchPos)) continue;
    if (gum->getOpacity() < kNearlyGone) {
      gum->setOpacity(0);
      completionBurst(this, gum->getPosition());
      if (++progressCount == dirtLayers) {
        stopRepeatSound();
        gumPhase = false;
        closeAfter(kCloseDelay);
      }
    } else {
      handIcon->setVisible(false);
      RepeatSound(this, "gumRub.mp3", 1.28f);
      engine::addOpacity(gum, -kGumRub);
      if (engine::Sprite* crack = dirtSprites[j]) {
        if (crack->getOpacity() < kNearlyGone)
          crack->setOpacity(0);
        else
          engine::addOpacity(crack, -kCrackRub);
      }
    }
    return;  // one gum piece a move
  }
}

void PopupView::parkHeldTool() {
  if (selectedTool != 0) {
    if (engine::Sprite* tool = toolSprites[static_cast<std::size_t>(selectedTool)]) park(tool);
  }
  selectedTool = 0;
}

void PopupView::toolBurst() {
  completionBurst(this, scrub.brushSprite->getPosition());
}

void PopupView::slideInTool(int k) {
  engine::Sprite* icon = toolIcons[static_cast<std::size_t>(k)];
  if (icon == nullptr) return;
  icon->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.5f), engine::MoveBy::create(0.8f, {-1024, 0})}));
}

void PopupView::closeAfter(float seconds) {
  runAfter(this, seconds, [this] { DoneEvent(); });
}

engine::Node* PopupView::scaleCarrier() {
  engine::Node* parent = getParent();
  if (parent == nullptr || dynamic_cast<engine::Scene*>(parent) != nullptr) return this;
  return parent;
}

void PopupView::bakeLayer(std::initializer_list<engine::Node*> pictures) {
  scrub.bake(scaleCarrier(), pictures);
}
