/*
 * Changes screens in two steps. NextScene() stores a code in the global NextNo and shows the
 * loading screen; once that has run its time, NextScene1() builds the scene for whatever code
 * NextNo holds by then.
 */
#include "game/app/SceneRouter.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/app/Globals.h"
#include "game/app/Loading.h"
#include "game/menus/HomeScreen.h"
#include "game/menus/LevelScreen2.h"
#include "game/menus/LevelScreenScroll2.h"

namespace {

// A function-local static is built on first use, so setting the observer never depends on static
// initialisation order.
std::function<void(int)>& routeObserver() {
  static std::function<void(int)> observer;
  return observer;
}

}  // namespace

void NextScene(int code) {
  NextNo = code;
  engine::Director::instance().replaceScene(Loading::createScene());
}

void NextScene1() {
  // Runs before the switch, so the observer also hears of codes that build no scene.
  if (routeObserver()) routeObserver()(NextNo);

  engine::Scene* destination = nullptr;
  switch (NextNo) {
    case 0:  // title screen
      destination = HomeScreen::createScene();
      break;
    case 1:  // city map
      destination = LevelScreenScroll2::createScene();
      break;
    // case 2: room, RoomView::createScene() — with the rooms
    // case 3: mini-game popup as a scene, PopupView::createScene() — with the popups
    case 4:  // sub-level screen
      destination = LevelScreen2::createScene();
      break;
    default:
      break;
  }
  if (destination != nullptr) engine::Director::instance().replaceScene(destination);
}

void setSceneRouteObserverForTesting(std::function<void(int code)> observer) {
  routeObserver() = std::move(observer);
}
