#pragma once

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "game/popup/Puzzles.h"

namespace engine {
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

// A popup opened on top of another popup: the aeroplane wash (code 84) opens it, with
// SelectedPuzzel set to 15, once its last tool stage has armed the broken part. It runs the one
// picture puzzle of the repaired part and nothing else (no scrubbing, tools or wires), and when
// the puzzle is solved it hands back: the aeroplane's DoneAirPlane(), the exit sound,
// SelectedPuzzel back to 84, and it removes itself.
//
// Over the aeroplane it is added with z-order 50 and tag 911 and is not scaled itself: the
// aeroplane popup above it carries the display fit. Run as a scene of its own (the command line's
// "--popup 15") it carries the fit itself, the back key leaves it for the city map, and, with no
// aeroplane to hand back to, the solved puzzle logs "popup done 15" and opens the city map.
class PopupView2 : public engine::Layer {
 public:
  static constexpr int kPuzzleCode = 15;

  static PopupView2* create();
  // A new scene whose only layer is a new second popup, scaled by (iSx, iSy), which takes the
  // back key (SceneBackKey.h).
  static engine::Scene* createScene();

  const char* className() const override { return "PopupView2"; }

  bool init();
  // Builds the puzzle of SelectedPuzzel into `puzzle`; only code 15 has pictures here.
  void PuzzelSetup();

  // One touch at a time; began always claims it.
  bool onTouchesBegan(engine::Touch* touch);
  void onTouchesMoved(engine::Touch* touch);
  void onTouchesEnded(engine::Touch* touch);

  engine::Sprite* handIcon = nullptr;
  engine::Vec2 touchPos;
  engine::Vec2 touchStartPos;
  engine::TouchListener* touchListener = nullptr;
  PuzzleBoard puzzle;

 private:
  // 1.5 s after the last piece: back to the aeroplane.
  void handBack();
};
