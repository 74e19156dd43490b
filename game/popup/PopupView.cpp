#include "game/popup/PopupView.h"

#include <string>
#include <utility>

#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/HintHand.h"
#include "game/app/ScreenInput.h"
#include "game/app/SoundHelpers.h"
#include "game/popup/AeroplaneWash.h"
#include "game/popup/BathGame.h"
#include "game/popup/KitchenSink.h"
#include "game/popup/PicturePuzzle.h"
#include "game/popup/SceneBackKey.h"
#include "game/popup/ScrubbingGame.h"
#include "game/popup/ToiletGame.h"
#include "game/popup/WirePuzzle.h"
#include "game/routes/SceneRouter.h"

PopupView::PopupView() = default;
PopupView::~PopupView() = default;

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
  if (popup->kind_ != MiniGame::AeroplaneWash) leaveForMapOnBackKey(popup, popup->touchListener_);
  scene->addChild(popup);
  return scene;
}

bool PopupView::init(int popupCode, std::function<void()> done) {
  code_ = popupCode;
  kind_ = miniGameOf(code_);
  done_ = std::move(done);

  handIcon_ = createHintHand(this);
  handIcon_->setVisible(false);

  makeGame();
  if (game_) game_->setUp();

  // A cancelled touch reaches the handlers as a release at its last point, so a held piece or
  // tool goes back as after a lift there.
  touchListener_ =
      addScreenTouchListener(this, {[this](engine::Touch* t) { return onTouchesBegan(t); },
                                    [this](engine::Touch* t) { onTouchesMoved(t); },
                                    [this](engine::Touch* t) { onTouchesEnded(t); }});

  playSound("PopupEntry.mp3");
  return true;
}

void PopupView::makeGame() {
  const PopupHost host{this, handIcon_, [this] { DoneEvent(); }};
  switch (kind_) {
    case MiniGame::PicturePuzzle:
      return holdPuzzle(std::make_unique<PicturePuzzle>(host, code_));
    case MiniGame::WirePuzzle:
      return holdPuzzle(std::make_unique<WirePuzzle>(host, code_));
    case MiniGame::CrackAndGum:
    case MiniGame::TwoToolScrub:
    case MiniGame::Welding:
      return holdScrubbing(std::make_unique<ScrubbingGame>(host, code_));
    case MiniGame::Toilet:
      return holdScrubbing(std::make_unique<ToiletGame>(host, code_));
    case MiniGame::Bath:
      return holdScrubbing(std::make_unique<BathGame>(host, code_));
    case MiniGame::KitchenSink:
      return holdScrubbing(std::make_unique<KitchenSink>(host, code_));
    case MiniGame::AeroplaneWash: {
      auto wash = std::make_unique<AeroplaneWash>(host, code_);
      aeroplane_ = wash.get();
      return holdScrubbing(std::move(wash));
    }
    case MiniGame::None:
      return;
  }
}

template <class Puzzle>
void PopupView::holdPuzzle(std::unique_ptr<Puzzle> puzzle) {
  board_ = &puzzle->board();
  game_ = std::move(puzzle);
}

void PopupView::holdScrubbing(std::unique_ptr<ScrubbingGame> game) {
  scrubbing_ = &game->state();
  game_ = std::move(game);
}

bool PopupView::onTouchesBegan(engine::Touch* touch) {
  touchPos_ = convertToNodeSpace(touch->getLocation());
  touchStartPos_ = touchPos_;
  if (getChildByTag(kPopupTag) != nullptr) return true;
  if (game_) game_->touchBegan(touchPos_);
  return true;
}

void PopupView::onTouchesMoved(engine::Touch* touch) {
  touchPos_ = convertToNodeSpace(touch->getLocation());
  if (getChildByTag(kPopupTag) != nullptr) return;
  if (game_) game_->touchMoved(touchPos_);
}

void PopupView::onTouchesEnded(engine::Touch* touch) {
  touchPos_ = convertToNodeSpace(touch->getLocation());
  // Whatever loops (the wire's crackle, a tool's sound) stops when the finger lifts.
  stopRepeatSound();
  if (getChildByTag(kPopupTag) != nullptr) return;
  if (game_) game_->touchEnded(touchPos_);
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
  if (aeroplane_ != nullptr) aeroplane_->DoneAirPlane();
}
