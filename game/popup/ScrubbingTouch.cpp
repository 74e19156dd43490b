// The scrubbing games' side of the popup: the dirt texture and brush, picking up a tool and
// working with it as the finger moves.
#include <cstddef>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "game/app/HintHand.h"
#include "game/app/SoundHelpers.h"
#include "game/popup/CheckPoints.h"
#include "game/popup/PopupView.h"
#include "game/popup/ScrubTools.h"

namespace {

// The welding torch never goes further left than this; the brush still follows the finger.
constexpr float kTorchLeftmost = 500;

constexpr bool isCrackAndGum(int code) {
  return code >= 51 && code <= 55;
}

// The tools a touch may pick, in the order they are tried.
int toolsOffered(int code) {
  switch (code) {
    case 81:
    case 82:
      return 4;
    case 84:
      return 5;
    default:
      return 2;
  }
}

// The scraper rocks to and fro on the object.
engine::ActionPtr wiggle() {
  return engine::Sequence::create(
      {engine::RotateBy::create(0.25f, 8), engine::RotateBy::create(0.25f, -8),
       engine::RotateBy::create(0.25f, -8), engine::RotateBy::create(0.25f, 8)});
}

// The spray bottle is squeezed once.
engine::ActionPtr squeeze() {
  return engine::Animate::create({"PanelTool31.png", "PanelTool3.png"}, 0.15f);
}

}  // namespace

void PopupView::DirtSetup() {
  scrub.DirtSetup(this, code, dirtLayers);
}

void PopupView::DirtpushBack() {
  ::DirtpushBack(scrub.dirtPoints, code, dirtLayers);
}

void PopupView::masking(int dx, int dy, float scale) {
  Scrubbing::Pass pass;
  pass.offset = {static_cast<float>(dx), static_cast<float>(dy)};
  pass.stampScale = scale;
  if (const ScrubTool* tool = scrubTool(code, selectedTool)) {
    pass.sound = tool->sound;
    pass.soundInterval = tool->soundInterval;
    // A sponge's foam is slot 5; a code without one simply has none to thicken.
    if (tool->extra == ToolExtra::Foam) pass.foam = toolSprites[5];
  }
  pass.threshold = clearThreshold(code, selectedTool);
  scrub.masking(this, handIcon, touchStartPos, touchPos, pass);
}

void PopupView::showHint(engine::Vec2 from, engine::Vec2 /*to*/, int type) {
  if (handIcon == nullptr || type != 0) return;
  blinkHintHand(handIcon, from, HintBlink::Popup);
}

void PopupView::pickUpTool() {
  for (int k = 1; k <= toolsOffered(code) && selectedTool == 0; ++k) {
    engine::Sprite* icon = toolIcons[static_cast<std::size_t>(k)];
    if (icon == nullptr || !icon->getBoundingBox().containsPoint(touchPos)) continue;
    if (icon->getOpacity() != 255) continue;
    if (code == 84 && k == 5) RepeatSound("weldMachine.mp3");
    icon->setOpacity(0);
    tapSound();
    pickStart = icon->getPosition();
    selectedTool = k;
    if (engine::Sprite* tool = toolSprites[static_cast<std::size_t>(k)])
      tool->setPosition(touchPos);
    if (code == 80 && k == 1) RepeatSound("weldMachine.mp3");
    if (code == 84 && k == 2) RepeatSound("Shower.mp3");
  }
}

void PopupView::workWithTool() {
  if (isCrackAndGum(code) && selectedTool == 0) {
    if (gumPhase) rubGum();
    return;
  }
  if (selectedTool == 0) return;
  engine::Sprite* tool = toolSprites[static_cast<std::size_t>(selectedTool)];
  if (tool == nullptr) return;
  tool->setPosition(touchPos);
  const ScrubTool* rule = scrubTool(code, selectedTool);
  if (rule == nullptr) {
    // The tools that do not erase follow their own stage rules.
    if (code == 81) paintSpots();
    if (code == 82) sprayGerms();
    if (code == 84) wipeDrops();
    return;
  }
  if (rule->extra == ToolExtra::TorchLimit && tool->getPositionX() < kTorchLeftmost)
    tool->setPosition(kTorchLeftmost, touchPos.y);
  masking(static_cast<int>(rule->offset.x), static_cast<int>(rule->offset.y), rule->stampScale);

  const bool onObject = objectSprite != nullptr && objectSprite->getBoundingBox().containsPoint(
                                                       scrub.brushSprite->getPosition());
  if (onObject && tool->getNumberOfRunningActions() == 0) {
    if (rule->extra == ToolExtra::Wiggle) tool->runAction(wiggle());
    if (rule->extra == ToolExtra::SprayAnimation) tool->runAction(squeeze());
  }
  if (scrub.dirtPoints.empty()) endToolStage(selectedTool);
}
