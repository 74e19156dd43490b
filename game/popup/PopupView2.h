#pragma once

#include <functional>

#include "game/popup/PopupView.h"

namespace engine {
class Scene;
}  // namespace engine

// A popup opened on top of another popup: the aeroplane wash (code 84) opens it, with
// SelectedPuzzel set to 15, once its last tool stage has armed the broken part. It is the popup
// frame running the one picture puzzle of the repaired part and nothing else (no scrubbing, tools
// or wires); for any other SelectedPuzzel it has no game at all. When the puzzle is solved it hands
// back: what it was made with (the aeroplane's DoneAirPlane()), SelectedPuzzel back to 84, the exit
// sound, and it removes itself.
//
// Over the aeroplane it is added with z-order 50 and tag 911 and is not scaled itself: the
// aeroplane popup above it carries the display fit. Run as a scene of its own (the command line's
// "--popup 15") it carries the fit itself, the back key leaves it for the city map, and, with no
// aeroplane to hand back to, the solved puzzle logs "popup done 15" and opens the city map.
class PopupView2 : public PopupView {
 public:
  static constexpr int kPuzzleCode = 15;

  static PopupView2* create(std::function<void()> handBack = {});
  // A new scene whose only layer is a new second popup, scaled by (iSx, iSy), which takes the
  // back key (SceneBackKey.h).
  static engine::Scene* createScene();

  const char* className() const override { return "PopupView2"; }
};
