#include "game/popup/PopupView2.h"

#include <string>

#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LevelFacts.h"
#include "game/app/Parking.h"
#include "game/app/ScreenInput.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/popup/PopupView.h"
#include "game/popup/SceneBackKey.h"
#include "game/routes/SceneRouter.h"

namespace {
constexpr float kHandGlobalZ = 100.0f;
}

PopupView2* PopupView2::create() {
  auto* popup = engine::make<PopupView2>();
  if (!popup->init()) return nullptr;
  return popup;
}

engine::Scene* PopupView2::createScene() {
  engine::Scene* scene = engine::Scene::create();
  PopupView2* popup = create();
  if (popup == nullptr) return scene;
  popup->setScale(iSx, iSy);
  leaveForMapOnBackKey(popup, popup->touchListener);
  scene->addChild(popup);
  return scene;
}

bool PopupView2::init() {
  puzzle.selectedPiece = 0;

  handIcon = createSprite(this, "HandIcon.png", kParkedPosition);
  handIcon->setGlobalZOrder(kHandGlobalZ);
  handIcon->setAnchorPoint({0.05f, 0.95f});
  handIcon->setVisible(false);

  PuzzelSetup();

  // A cancelled touch reaches the handlers as a release at its last point, so a held piece goes
  // back to the tray as after a lift there.
  touchListener =
      addScreenTouchListener(this, {[this](engine::Touch* t) { return onTouchesBegan(t); },
                                    [this](engine::Touch* t) { onTouchesMoved(t); },
                                    [this](engine::Touch* t) { onTouchesEnded(t); }});

  playSound("PopupEntry.mp3");
  return true;
}

void PopupView2::PuzzelSetup() {
  if (SelectedPuzzel != kPuzzleCode) return;
  puzzle.PuzzelSetup(this, handIcon, kPuzzleCode, [this] { handBack(); });
}

bool PopupView2::onTouchesBegan(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
  touchStartPos = touchPos;
  puzzle.pickUpPiece(touchPos);
  return true;
}

void PopupView2::onTouchesMoved(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
  puzzle.dragPiece(touchPos);
}

void PopupView2::onTouchesEnded(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
  stopRepeatSound();
  puzzle.dropPiece();
}

void PopupView2::handBack() {
  auto* aeroplane = dynamic_cast<PopupView*>(getParent());
  if (aeroplane == nullptr) {
    // Run alone there is no aeroplane to repair: the city map opens, and this layer goes with
    // its scene.
    engine::log("popup done " + std::to_string(kPuzzleCode));
    playSound("PopupExit.mp3");
    SelectedPuzzel = levels::kAeroplaneWashCode;
    NextScene(Destination::CityMap);
    return;
  }
  aeroplane->DoneAirPlane();
  playSound("PopupExit.mp3");
  SelectedPuzzel = levels::kAeroplaneWashCode;
  removeFromParent();
}
