#pragma once

#include <cstddef>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "game/app/ArmedOpacity.h"
#include "game/room/DragLevels.h"
#include "game/room/RoomState.h"

namespace engine {
class Node;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

namespace roomtasks {
struct Change;
struct TaskRow;
}  // namespace roomtasks

// The layer of one room level (ViewNo): background, the level's items and tasks, the hint hand,
// and the dirt layer that runs the first cleaning phase. Contract with the dirt layer and the
// popups: createScene, init, addedTask, PopupCallBack and DirectCallBack. Its state (RoomState)
// only it changes; view() shows it to the tests and the built-in player.
class RoomView : public engine::Layer, private RoomState {
 public:
  static constexpr int kPopupTag = 911;
  static constexpr int kPopupZOrder = 50;
  static constexpr int kDirtLayerTag = 5050;

  using RoomState::kItemCount;
  using RoomState::kRingCount;
  // Task kinds carried by the item's tag.
  static constexpr int kTapToFixTag = -1;
  static constexpr int kDraggableTag = 123;
  // A drag level's silhouette waiting for its item (and its rings while they show).
  static constexpr int kSilhouetteOpacity = 150;
  // The dustbin of the drag levels 26-28.
  static constexpr int kDustbinBody = 101;
  static constexpr int kDustbinLid = 102;
  // The first tray item; tray item k belongs on the silhouette k - kTrayOffset.
  static constexpr int kFirstTrayItem = draglevels::kFirstTrayItem;
  static constexpr int kTrayOffset = draglevels::kTrayOffset;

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

  // The room's state, read-only.
  const RoomState& view() const { return *this; }

 private:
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
  void applyChange(const roomtasks::Change& change);
  // The changes of a finished mini-game's row that hold while the level is played.
  void applyPlayedChanges(const roomtasks::TaskRow& row);
  // Every change of the level's rows that holds in the cleaned room, at once.
  void applyCleanedLook();
  // What follows a finished mini-game's changes: the next task, the level's end, or the level's
  // own sequence.
  void goOnAfter(const roomtasks::TaskRow& row);
  void placeTrayItemsOnTheirPlaces();
  void filmSequence();
  void runDragStep();
  void armAllTrash();
  void turnTrashIntoSilhouettes();
  void bringTrayItems(engine::Vec2 by);
};
