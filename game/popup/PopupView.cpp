#include "game/popup/PopupView.h"

#include <cstdint>
#include <string>

#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/ArmedOpacity.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/LevelFacts.h"
#include "game/app/Parking.h"
#include "game/app/ScreenInput.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/menus/CommonClass.h"
#include "game/popup/PopupView2.h"
#include "game/popup/SceneBackKey.h"
#include "game/room/RoomView.h"
#include "game/routes/SceneRouter.h"

namespace {

constexpr float kHandGlobalZ = 100.0f;
constexpr float kAeroplaneCompleteDelay = 2.0f;

// How the frame hands a touch on: by the kind of game the code is.
constexpr bool isPictureCode(int code) {
  return code <= 20;
}
constexpr bool isWireCode(int code) {
  return code == 50;
}
constexpr bool isPuzzleCode(int code) {
  return code <= 50;
}

}  // namespace

PopupView* PopupView::create() {
  auto* popup = engine::make<PopupView>();
  if (!popup->init()) return nullptr;
  return popup;
}

engine::Scene* PopupView::createScene() {
  engine::Scene* scene = engine::Scene::create();
  PopupView* popup = create();
  if (popup == nullptr) return scene;
  // With no room above it to inherit the display fit from, the popup carries it itself. It is
  // scaled only now, after its set-up, so that what the set-up draws lands at design scale.
  popup->setScale(iSx, iSy);
  // The aeroplane wash carries its own overlay, which owns the back key as in a room.
  if (popup->overlay == nullptr) leaveForMapOnBackKey(popup, popup->touchListener);
  scene->addChild(popup);
  return scene;
}

bool PopupView::init() {
  code = SelectedPuzzel;
  selectedTool = 0;

  handIcon = createSprite(this, "HandIcon.png", kParkedPosition);
  handIcon->setGlobalZOrder(kHandGlobalZ);
  handIcon->setAnchorPoint({0.05f, 0.95f});
  handIcon->setVisible(false);

  if (isPuzzleCode(code)) {
    PuzzelSetup();
  } else {
    ScrubSetup();
  }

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

  if (code == levels::kAeroplaneWashCode && objectSprite3 != nullptr &&
      objectSprite3->getOpacity() == kArmedOpacity) {
    openRepairPuzzle();
  } else if (isPictureCode(code)) {
    puzzle.pickUpPiece(touchPos);
  } else if (isWireCode(code)) {
    puzzle.pickUpWireEnd(touchPos);
  } else if (code > 50) {
    pickUpTool();
  }
  return true;
}

void PopupView::onTouchesMoved(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
  if (getChildByTag(kPopupTag) != nullptr) return;

  if (isPictureCode(code)) {
    puzzle.dragPiece(touchPos);
  } else if (isWireCode(code)) {
    puzzle.dragWireEnd(touchPos);
  } else if (code > 50) {
    workWithTool();
  }
}

void PopupView::openRepairPuzzle() {
  // Armed by the aeroplane's last tool stage: the first touch anywhere opens the puzzle of the
  // repaired part, on top of this popup.
  tapSound();
  objectSprite3->setOpacity(255);
  handIcon->setVisible(false);
  SelectedPuzzel = PopupView2::kPuzzleCode;
  if (PopupView2* repair = PopupView2::create()) addChild(repair, kPopupZOrder, kPopupTag);
}

void PopupView::onTouchesEnded(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
  // Whatever loops (the wire's crackle, a tool's sound) stops when the finger lifts.
  stopRepeatSound();
  if (getChildByTag(kPopupTag) != nullptr) return;

  if (isPictureCode(code)) {
    puzzle.dropPiece();
  } else if (isWireCode(code)) {
    puzzle.dropWireEnd();
  } else if (code > 50) {
    releaseHeldTool();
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
  auto* room = dynamic_cast<RoomView*>(getParent());
  if (room == nullptr) {
    // A scene of its own has no room to hand back to: the city map opens instead, and the
    // popup goes with its scene.
    engine::log("popup done " + std::to_string(code));
    playSound("PopupExit.mp3");
    NextScene(Destination::CityMap);
    return;
  }
  room->PopupCallBack();
  playSound("PopupExit.mp3");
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
