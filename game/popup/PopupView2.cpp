#include "game/popup/PopupView2.h"

#include <string>
#include <utility>

#include "engine/core/ReleasePool.h"
#include "engine/platform/Log.h"
#include "game/app/Globals.h"
#include "game/app/LevelFacts.h"

PopupView2* PopupView2::create(std::function<void()> handBack) {
  auto* popup = engine::make<PopupView2>();
  // Only the repaired part's puzzle plays here; the aeroplane is what the game goes back to.
  const int code = SelectedPuzzel == kPuzzleCode ? kPuzzleCode : 0;
  auto done = [handBack = std::move(handBack)] {
    if (handBack) handBack();
    SelectedPuzzel = levels::kAeroplaneWashCode;
  };
  if (!popup->init(code, std::move(done))) return nullptr;
  return popup;
}

engine::Scene* PopupView2::createScene() {
  return sceneOf(create([] { engine::log("popup done " + std::to_string(kPuzzleCode)); }));
}
