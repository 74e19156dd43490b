/*
 * Changes screens in two steps joined by the global NextNo. NextScene stores the code and puts up
 * the loading screen; NextScene1 later reads the code back and replaces the running scene with the
 * one it names. Other globals the destination reads, such as ViewNo or SelectedPuzzel, must be set
 * before that second step.
 */
#include "game/routes/SceneRouter.h"

#include <string>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "game/app/Globals.h"
#include "game/app/Loading.h"
#include "game/menus/HomeScreen.h"
#include "game/menus/LevelScreen2.h"
#include "game/menus/LevelScreenScroll2.h"
#include "game/popup/PopupView.h"
#include "game/popup/PopupView2.h"
#include "game/room/RoomView.h"

namespace {

// A function-local static is built on first use, so the observer can be set at any time, even
// during static initialisation.
std::function<void(int)>& routeObserver() {
  static std::function<void(int)> observer;
  return observer;
}

}  // namespace

void NextScene(Destination destination) {
  NextNo = destinationCode(destination);
  engine::Director::instance().replaceScene(Loading::createScene());
}

void NextScene1() {
  if (routeObserver()) routeObserver()(NextNo);

  engine::Scene* destination = nullptr;
  // NextNo is a plain int and may match no case; destination then stays null and the running scene
  // is kept.
  switch (static_cast<Destination>(NextNo)) {
    case Destination::Title:
      destination = HomeScreen::createScene();
      break;
    case Destination::CityMap:
      destination = LevelScreenScroll2::createScene();
      break;
    case Destination::Room:
      destination = RoomView::createScene();
      break;
    case Destination::PopupScene:
      // The repaired wheel's puzzle is the second popup's; run on its own, that popup alone.
      destination = SelectedPuzzel == PopupView2::kPuzzleCode ? PopupView2::createScene()
                                                              : PopupView::createScene();
      break;
    case Destination::SubLevels:
      destination = LevelScreen2::createScene();
      break;
  }
  if (destination == nullptr) {
    engine::log("no screen for destination " + std::to_string(NextNo));
    return;
  }
  engine::Director::instance().replaceScene(destination);
}

void setSceneRouteObserverForTesting(std::function<void(int code)> observer) {
  routeObserver() = std::move(observer);
}
