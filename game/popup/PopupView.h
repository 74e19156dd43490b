#pragma once

#include <functional>
#include <memory>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "game/popup/Catalogue.h"

namespace engine {
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

class AeroplaneWash;
class PopupGame;
class PuzzleBoard;
class ScrubbingGame;
struct ScrubState;

// The close-up layer in which a mini-game runs, for the code it is made with. Over a room it is
// added by the room (z-order 50, tag 911), inherits the room's scale, receives the touches until
// its game is finished, calls what it was made with (the room's PopupCallBack()) and removes
// itself (DoneEvent). As a scene of its own (the aeroplane wash, or any code run from the command
// line) it scales itself by the display fit, logs "popup done CODE" when its game is finished and
// opens the city map, and the back key leaves it for the city map (the aeroplane wash's own overlay
// owns the key there). A popup is never reused.
//
// The popup is the frame alone: the hint hand, the touches (handed on to its game, except while a
// second popup lies on it), and the closing. What it shows and how it plays is its game's, one
// class a kind (PicturePuzzle, WirePuzzle, ScrubbingGame and the scenes derived from it), chosen by
// the kind of the code (miniGameOf, Catalogue.h).
class PopupView : public engine::Layer {
 public:
  // A child with this tag is a popup open on top of this one (the aeroplane's second popup):
  // while it exists, this popup ignores its touches.
  static constexpr int kPopupTag = 911;
  static constexpr int kPopupZOrder = 50;

  // A new popup for `code`, built before it has a parent; `done` runs when its game is finished,
  // just before the popup closes. A code that is no mini-game (popupPlays, Catalogue.h) gets only
  // the frame, which never closes: screens ask popupPlays() before they open one.
  static PopupView* create(int code, std::function<void()> done);
  // A new scene whose only layer is a new popup for SelectedPuzzel, scaled by (iSx, iSy); without
  // an overlay of its own the popup takes the back key (SceneBackKey.h).
  static engine::Scene* createScene();

  PopupView();
  ~PopupView() override;

  const char* className() const override { return "PopupView"; }

  // One touch at a time; began always claims it.
  bool onTouchesBegan(engine::Touch* touch);
  void onTouchesMoved(engine::Touch* touch);
  void onTouchesEnded(engine::Touch* touch);

  // Ends the popup: what it was made with (over a room, the room's PopupCallBack()), the exit
  // sound, and its removal; a scene of its own opens the city map instead of being removed.
  void DoneEvent();
  // Ends the aeroplane wash (code 84): the repaired part, a burst, and 2 s later the overlay's
  // ViewComplete(). What the second popup on it hands back; nothing for any other code.
  void DoneAirPlane();

  // --- what those who read the popup see (the tests, the benchmarks) ---------------------------
  int code() const { return code_; }
  MiniGame kind() const { return kind_; }
  engine::Sprite* handIcon() const { return handIcon_; }
  engine::TouchListener* touchListener() const { return touchListener_; }
  // The last touch and where it went down, in the popup's own units (design units).
  engine::Vec2 touchPos() const { return touchPos_; }
  engine::Vec2 touchStartPos() const { return touchStartPos_; }
  // The board of a picture or wire puzzle; nullptr for any other game.
  const PuzzleBoard* puzzle() const { return board_; }
  // The state of a scrubbing game or scene; nullptr for any other game.
  const ScrubState* scrubbing() const { return scrubbing_; }
  // The game itself, if it is a `Game`: for what only one kind has.
  template <class Game>
  const Game* gameAs() const {
    return dynamic_cast<const Game*>(game_.get());
  }

 protected:
  // Builds the frame and the game of `code`.
  bool init(int code, std::function<void()> done);
  // Makes `popup` the only layer of a new scene of its own, which it closes by opening the map.
  static engine::Scene* sceneOf(PopupView* popup);

 private:
  // The game of the popup's kind, built into the popup.
  void makeGame();
  template <class Puzzle>
  void holdPuzzle(std::unique_ptr<Puzzle> puzzle);
  void holdScrubbing(std::unique_ptr<ScrubbingGame> game);

  int code_ = 0;
  MiniGame kind_ = MiniGame::None;
  std::function<void()> done_;
  bool runsAlone_ = false;
  engine::Sprite* handIcon_ = nullptr;
  engine::TouchListener* touchListener_ = nullptr;
  engine::Vec2 touchPos_;
  engine::Vec2 touchStartPos_;
  std::unique_ptr<PopupGame> game_;
  // The same game, seen as what it is.
  const PuzzleBoard* board_ = nullptr;
  const ScrubState* scrubbing_ = nullptr;
  AeroplaneWash* aeroplane_ = nullptr;
};
