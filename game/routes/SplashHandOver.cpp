/*
 * Keeps an optional one-time route for the end of the splash and falls back to the router when
 * none is set.
 */
#include "game/routes/SplashHandOver.h"

#include <utility>

#include "game/routes/SceneRouter.h"

namespace {

std::function<void()>& startRoute() {
  static std::function<void()> route;
  return route;
}

}  // namespace

void setSplashHandOver(std::function<void()> route) {
  startRoute() = std::move(route);
}

void handOverFromSplash() {
  if (!startRoute()) {
    NextScene1();
    return;
  }
  // Emptied before the call, so a route that sets a new hand-over does not have it wiped
  // afterwards.
  const std::function<void()> route = std::exchange(startRoute(), {});
  route();
}
