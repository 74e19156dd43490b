#pragma once

#include <array>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "game/popup/Puzzles.h"

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

class CommonClass;

// The close-up layer in which a mini-game runs, for the code in SelectedPuzzel. Over a room it is
// added by the room (z-order 50, tag 911), inherits the room's scale, receives the touches until
// its game is finished, calls the room's PopupCallBack() and removes itself (DoneEvent). As a
// scene of its own (the aeroplane wash, or any code run from the command line) it scales itself
// by the display fit. A popup is never reused.
//
// The frame (this class) builds what every mini-game shares, dispatches the touches by the kind
// of game and closes; the puzzles live in `puzzle` (Puzzles.h), the scrubbing games in the
// members that follow the frame's.
class PopupView : public engine::Layer {
 public:
  // A child with this tag is a popup open on top of this one (the aeroplane's second popup):
  // while it exists, this popup ignores its touches.
  static constexpr int kPopupTag = 911;
  static constexpr int kPopupZOrder = 50;

  // A new popup for SelectedPuzzel, built by init() before it has a parent.
  static PopupView* create();
  // A new scene whose only layer is a new popup, scaled by (iSx, iSy).
  static engine::Scene* createScene();

  const char* className() const override { return "PopupView"; }

  bool init();

  // One touch at a time; began always claims it.
  bool onTouchesBegan(engine::Touch* touch);
  void onTouchesMoved(engine::Touch* touch);
  void onTouchesEnded(engine::Touch* touch);

  // Ends a popup over a room: the room's PopupCallBack(), the exit sound, removal. With no room
  // above it (a scene of its own) it logs "popup done CODE" and opens the city map instead.
  void DoneEvent();
  // Ends the aeroplane wash (code 84): the repaired part, a burst, and 2 s later the overlay's
  // ViewComplete(). Also called by the second popup on its parent.
  void DoneAirPlane();

  // Builds the puzzle of SelectedPuzzel (codes 50 and below) into `puzzle`.
  void PuzzelSetup();

  // --- the frame --------------------------------------------------------------------------------
  int code = 0;  // SelectedPuzzel as the popup was built
  engine::Sprite* handIcon = nullptr;
  engine::Sprite* bgSprite = nullptr;
  engine::Sprite* sceneBgSprite = nullptr;
  engine::Sprite* frameSprite = nullptr;
  engine::Sprite* objectSprite = nullptr;
  engine::Sprite* objectSprite2 = nullptr;
  engine::Sprite* objectSprite3 = nullptr;
  std::array<engine::Sprite*, 6> toolIcons{};    // [1..5]
  std::array<engine::Sprite*, 7> toolSprites{};  // [1..6], parked while not held
  engine::ParticleSystem* toolParticle = nullptr;
  engine::ParticleSystem* effectParticle = nullptr;
  engine::ParticleSystem* waterParticle = nullptr;
  CommonClass* overlay = nullptr;  // code 84 only
  int selectedTool = 0;            // 1..5; 0 = none
  engine::Vec2 pickStart;          // where the picked-up tool icon stood
  engine::Vec2 touchPos;
  engine::Vec2 touchStartPos;
  engine::TouchListener* touchListener = nullptr;

  // --- the puzzles (codes 1-17 and 50) ---------------------------------------------------------
  PuzzleBoard puzzle;

  // --- the scrubbing games (codes 51-84) -------------------------------------------------------

 private:
  // Lifting the finger with a tool held puts the tool back on its icon.
  void releaseHeldTool();
};
