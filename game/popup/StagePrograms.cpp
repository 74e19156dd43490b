// What the end of each tool's stage does, code by code, and the finger rubbing of gum.
#include <cstddef>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Opacity.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/popup/PopupView.h"

namespace {

using engine::Vec2;

constexpr float kCloseDelay = 1.0f;
constexpr float kGumPhaseDelay = 1.0f;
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
    default:
      break;
  }
}

void PopupView::endScraperStage() {
  stopRepeatSound();
  parkHeldTool();
  const HintPath path = gumHintPath(code);
  handIcon->stopAllActions();
  handIcon->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::Place::create(path.a), engine::MoveTo::create(0.8f, path.b),
                                engine::MoveTo::create(0.8f, path.a)})));
  handIcon->setOpacity(255);
  handIcon->setVisible(true);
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
