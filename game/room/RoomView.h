#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

class DirtView;

// The layer of one room level (ViewNo): background, the level's items and tasks, the hint hand,
// and the dirt layer that runs the first cleaning phase. Contract with the dirt layer and the
// popups: createScene, init, addedTask, PopupCallBack, DirectCallBack and the public dirtLayer.
//
// The state of a task lives on its picture: opacity 254 arms it (only armed items react to
// touches), the tag tells its kind (-1 tap-to-fix, 123 draggable, anything else the code of the
// mini-game its popup runs). The room's fields are public so that the dirt layer, the popups, the
// built-in player and the tests read the same state the touch code reads.
class RoomView : public engine::Layer {
 public:
  static constexpr int kPopupTag = 911;
  static constexpr int kPopupZOrder = 50;
  static constexpr int kDirtLayerTag = 5050;

  static constexpr int kItemCount = 200;
  static constexpr int kRingCount = 40;
  // Task kinds carried by the item's tag.
  static constexpr int kTapToFixTag = -1;
  static constexpr int kDraggableTag = 123;
  // Opacities that carry state.
  static constexpr int kArmedOpacity = 254;
  static constexpr int kSilhouetteOpacity = 150;
  // The dustbin of the drag levels 26-28.
  static constexpr int kDustbinBody = 101;
  static constexpr int kDustbinLid = 102;
  // The first tray item; tray item k belongs on the silhouette k - kTrayOffset.
  static constexpr int kFirstTrayItem = 41;
  static constexpr int kTrayOffset = 10;

  // A new scene holding a new, initialised room.
  static engine::Scene* createScene();

  const char* className() const override { return "RoomView"; }

  bool init();

  // The room's one-touch listener. Began always claims the touch.
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);

  // Called by the dirt layer when its tools stage ends (and by the room itself): arms the first
  // room task, or runs the next step of the drag levels 26-28.
  void addedTask();
  // Called by the popup when its mini-game is complete, before the popup removes itself. Reads
  // SelectedPuzzel (the code played) and doneCount (the task it was).
  void PopupCallBack();
  // The level was cleaned before: its cleaned look at once.
  void DirectCallBack();

  // Rings 31..39 (drag levels): 1 shows them as ghosts (opacity 150), anything else hides them.
  void showRoundHint(int show);
  // The blinking hint hand with its top-left corner at `at`. `to` and `mode` are kept for the
  // other hand paths of the game; the room always asks for (0, 0) and mode 0.
  void ShowHandHint(engine::Vec2 at, engine::Vec2 to, int mode);

  // --- State ----------------------------------------------------------------------------------
  engine::Sprite* background = nullptr;  // "%dBg.jpg" of the level
  DirtView* dirtLayer = nullptr;         // the dirt layer child (tag 5050)
  // The level's pictures by item number; numbers the level does not use stay null.
  std::array<engine::Sprite*, kItemCount> items{};
  engine::Sprite* handIcon = nullptr;  // the hint hand
  // Ring markers of the drag levels: entry k marks item k (31..39).
  std::array<engine::Sprite*, kRingCount> roundHints{};
  int dragItem = 0;                       // item number being dragged; 0 = none
  int doneCount = 0;                      // tasks completed so far (the index of the armed task)
  int stage = 0;                          // step of the drag levels' sequence, 0..4
  std::vector<int> taskItems;             // item numbers of the tasks, in order
  std::vector<engine::Vec2> taskTargets;  // per task: where its item ends / where the hand blinks
  engine::Vec2 dragStart;                 // where the dragged item was picked up
  engine::Vec2 touchPos;                  // last touch point, in the room's space
  engine::TouchListener* touchListener = nullptr;

 private:
  // What a finished mini-game leads to.
  enum class PopupThen {
    NotListed,  // the level does not list the code: nothing changes
    Next,       // the next task is armed, the hand at its target
    Last,       // the level completes 2 s later
    OwnWay,     // the level's own sequence goes on
  };

  // Layout and start (RoomView.cpp).
  void placeLevel();
  void start();

  // Touches (RoomTouch.cpp).
  void updateTouchPos(engine::Touch* touch);
  bool popupOpen() const;
  void fixInPlace(std::size_t task);
  void openMiniGame(std::size_t task);
  void pickUp(std::size_t task);
  void dragTrash();
  void dragTrayItem();
  void dropFailed();

  // Task flow (RoomTasks.cpp).
  engine::Sprite* itemOfTask(int task) const;
  // Arms the task at doneCount; the hand blinks on its item, or at its target.
  void armTask(bool handAtTarget);
  void nextTaskAfterPopup();
  void showCompletion();
  void completeAfter(engine::Node* on, float seconds);
  void burstAtTask();
  PopupThen applyPopupChange(int code);
  void applyCleanedLook();
  void filmSequence();
  void runDragStep();
  void armAllTrash();
  void turnTrashIntoSilhouettes();
  void bringTrayItems(engine::Vec2 by);
};
