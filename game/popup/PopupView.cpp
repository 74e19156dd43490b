#include "game/popup/PopupView.h"

#include <string>
#include <utility>

#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/ArmedOpacity.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/HintHand.h"
#include "game/app/Parking.h"
#include "game/app/ScreenInput.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/menus/CommonClass.h"
#include "game/popup/PopupView2.h"
#include "game/popup/SceneBackKey.h"
#include "game/routes/SceneRouter.h"

namespace {

constexpr float kAeroplaneCompleteDelay = 2.0f;

}  // namespace

PopupView* PopupView::create(int code, std::function<void()> done) {
  auto* popup = engine::make<PopupView>();
  if (!popup->init(code, std::move(done))) return nullptr;
  return popup;
}

engine::Scene* PopupView::createScene() {
  const int code = SelectedPuzzel;
  return sceneOf(create(code, [code] { engine::log("popup done " + std::to_string(code)); }));
}

engine::Scene* PopupView::sceneOf(PopupView* popup) {
  engine::Scene* scene = engine::Scene::create();
  if (popup == nullptr) return scene;
  popup->runsAlone_ = true;
  // With no room above it to inherit the display fit from, the popup carries it itself. It is
  // scaled only now, after its set-up, so that what the set-up draws lands at design scale.
  popup->setScale(iSx, iSy);
  // The aeroplane wash carries its own overlay, which owns the back key as in a room.
  if (popup->overlay == nullptr) leaveForMapOnBackKey(popup, popup->touchListener);
  scene->addChild(popup);
  return scene;
}

bool PopupView::init(int popupCode, std::function<void()> done) {
  code = popupCode;
  kind_ = miniGameOf(code);
  done_ = std::move(done);
  selectedTool = 0;

  handIcon = createHintHand(this);
  handIcon->setVisible(false);

  switch (kind_) {
    case MiniGame::PicturePuzzle:
    case MiniGame::WirePuzzle:
      PuzzelSetup();
      break;
    case MiniGame::None:
      break;
    default:
      ScrubSetup();
      break;
  }

  // A cancelled touch reaches the handlers as a release at its last point, so a held piece or
  // tool goes back as after a lift there.
  touchListener =
      addScreenTouchListener(this, {[this](engine::Touch* t) { return onTouchesBegan(t); },
                                    [this](engine::Touch* t) { onTouchesMoved(t); },
                                    [this](engine::Touch* t) { onTouchesEnded(t); }});

  playSound("PopupEntry.mp3");
  return true;
}

void PopupView::PuzzelSetup() {
  puzzle.PuzzelSetup(this, handIcon, code, [this] { DoneEvent(); });
  effectParticle = puzzle.effectParticle;
}

bool PopupView::onTouchesBegan(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
  touchStartPos = touchPos;
  if (getChildByTag(kPopupTag) != nullptr) return true;

  switch (kind_) {
    case MiniGame::PicturePuzzle:
      puzzle.pickUpPiece(touchPos);
      break;
    case MiniGame::WirePuzzle:
      puzzle.pickUpWireEnd(touchPos);
      break;
    case MiniGame::None:
      break;
    case MiniGame::AeroplaneWash:
      if (objectSprite3 != nullptr && objectSprite3->getOpacity() == kArmedOpacity) {
        openRepairPuzzle();
        break;
      }
      pickUpTool();
      break;
    default:
      pickUpTool();
      break;
  }
  return true;
}

void PopupView::onTouchesMoved(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
  if (getChildByTag(kPopupTag) != nullptr) return;

  switch (kind_) {
    case MiniGame::PicturePuzzle:
      puzzle.dragPiece(touchPos);
      break;
    case MiniGame::WirePuzzle:
      puzzle.dragWireEnd(touchPos);
      break;
    case MiniGame::None:
      break;
    default:
      workWithTool();
      break;
  }
}

void PopupView::openRepairPuzzle() {
  // Armed by the aeroplane's last tool stage: the first touch anywhere opens the puzzle of the
  // repaired part, on top of this popup.
  tapSound();
  objectSprite3->setOpacity(255);
  handIcon->setVisible(false);
  SelectedPuzzel = PopupView2::kPuzzleCode;
  PopupView2* repair = PopupView2::create([this] { DoneAirPlane(); });
  if (repair != nullptr) addChild(repair, kPopupZOrder, kPopupTag);
}

void PopupView::onTouchesEnded(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
  // Whatever loops (the wire's crackle, a tool's sound) stops when the finger lifts.
  stopRepeatSound();
  if (getChildByTag(kPopupTag) != nullptr) return;

  switch (kind_) {
    case MiniGame::PicturePuzzle:
      puzzle.dropPiece();
      break;
    case MiniGame::WirePuzzle:
      puzzle.dropWireEnd();
      break;
    case MiniGame::None:
      break;
    default:
      releaseHeldTool();
      break;
  }
}

void PopupView::releaseHeldTool() {
  if (selectedTool == 0) return;
  stopRepeatSound();
  const auto slot = static_cast<std::size_t>(selectedTool);
  if (toolIcons[slot] != nullptr) toolIcons[slot]->setOpacity(255);
  if (toolSprites[slot] != nullptr) park(toolSprites[slot]);
  selectedTool = 0;
}

void PopupView::DoneEvent() {
  if (done_) done_();
  playSound("PopupExit.mp3");
  if (runsAlone_) {
    // A scene of its own has nothing to go back to: the city map opens instead, and the popup
    // goes with its scene.
    NextScene(Destination::CityMap);
    return;
  }
  removeFromParent();
}

void PopupView::DoneAirPlane() {
  // The repaired part replaces the broken one.
  if (objectSprite3 != nullptr) objectSprite3->setOpacity(0);
  if (objectSprite2 != nullptr) {
    objectSprite2->setOpacity(255);
    completionBurst(this, objectSprite2->getPosition());
  }
  runAfter(this, kAeroplaneCompleteDelay, [this] {
    if (overlay != nullptr) overlay->ViewComplete();
  });
}
