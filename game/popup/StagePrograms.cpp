// What the end of each tool's stage does for the crack-and-gum, two-tool and welding codes, and
// the finger rubbing of gum. The scenes (81-84) have their own programmes in their own files.
#include <cstddef>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Opacity.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/HintHand.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/popup/ScrubbingGame.h"

namespace {

constexpr float kGumPhaseDelay = 1.0f;
// A gum piece this faint comes off with the next rub; a crack this faint is gone.
constexpr int kNearlyGone = 31;
constexpr int kGumRub = 4;
// On each touch move a gum piece loses 4 and its crack 6. Starting from 255, the crack is at 27
// after 38 rubs and the next one clears it, while the gum needs 57 rubs to reach 27 and comes off
// on the 58th.
constexpr int kCrackRub = 6;

}  // namespace

// Reached when the held tool has no check points left. In a two-tool code the first tool hands
// over to the second, and the end of the second starts the closing.
void ScrubbingGame::endToolStage(int tool) {
  switch (kind_) {
    case MiniGame::CrackAndGum:
      endScraperStage();
      break;
    case MiniGame::TwoToolScrub:
      if (tool == 1) {
        stopRepeatSound();
        toolBurst();
        parkHeldTool();
        bakeFirstLayer();
        // An empty point list is what ends a stage, so it has to be refilled before tool 2 starts
        // to work.
        DirtpushBack();
        slideInTool(2);
      } else {
        toolBurst();
        parkHeldTool();
        closeAfter(kCloseDelay);
      }
      break;
    case MiniGame::Welding:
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

// Copies the listed pictures into the dirt texture while they still show, then hides the sprites,
// so that erasing the copy uncovers what lies beneath. The row's choice must match the slots its
// set-up filled, since no slot is tested for null.
void ScrubbingGame::bakeFirstLayer() {
  switch (row().firstBake) {
    case FirstBake::ThreeSpots:
      bakeLayer({dirtSprites[1], dirtSprites[2], dirtSprites[3], gumSprites[1], gumSprites[2],
                 gumSprites[3]});
      for (std::size_t k = 1; k <= 3; ++k) {
        dirtSprites[k]->setOpacity(0);
        gumSprites[k]->setOpacity(0);
      }
      break;
    case FirstBake::TwoGumsOnly:
      bakeLayer({gumSprites[1], gumSprites[2]});
      gumSprites[1]->setOpacity(0);
      gumSprites[2]->setOpacity(0);
      break;
    case FirstBake::OneSpot:
      bakeLayer({dirtSprites[1], gumSprites[1]});
      dirtSprites[1]->setOpacity(0);
      gumSprites[1]->setOpacity(0);
      break;
    case FirstBake::None:
      break;
  }
}

void ScrubbingGame::endSceneBrushStage() {
  stopRepeatSound();
  toolBurst();
  parkHeldTool();
  nextWashLayer(2, 2);
}

void ScrubbingGame::nextWashLayer(int layer, int nextTool) {
  // Must be set before DirtpushBack, which picks the points by this number.
  dirtLayers = layer;
  engine::Sprite* dirt = dirtSprites[static_cast<std::size_t>(layer)];
  bakeLayer({dirt});
  dirt->setOpacity(0);
  DirtpushBack();
  slideInTool(nextTool);
}

void ScrubbingGame::endScraperStage() {
  stopRepeatSound();
  parkHeldTool();
  loopHintHand(hand(), engine::Sequence::create({engine::Place::create(row().gumHintFrom),
                                                 engine::MoveTo::create(0.8f, row().gumHintTo),
                                                 engine::MoveTo::create(0.8f, row().gumHintFrom)}));
  // Until this delay is over, a finger moving without a tool does nothing, because workWithTool
  // checks gumPhase before it calls rubGum.
  runAfter(layer(), kGumPhaseDelay, [this] { gumPhase = true; });
}

void ScrubbingGame::rubGum() {
  for (std::size_t j = 1; j <= static_cast<std::size_t>(dirtLayers); ++j) {
    engine::Sprite* gum = gumSprites[j];
    if (gum == nullptr || gum->getOpacity() == 0) continue;
    if (!gum->getBoundingBox().containsPoint(touchPos)) continue;
    if (gum->getOpacity() < kNearlyGone) {
      gum->setOpacity(0);
      completionBurst(layer(), gum->getPosition());
      // Here dirtLayers is also the number of gum pieces, so the last one to come off ends the
      // game; clearing gumPhase stops further rubbing during the closing delay.
      if (++progressCount == dirtLayers) {
        stopRepeatSound();
        gumPhase = false;
        closeAfter(kCloseDelay);
      }
    } else {
      hand()->setVisible(false);
      RepeatSound(layer(), "gumRub.mp3", 1.28f);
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
