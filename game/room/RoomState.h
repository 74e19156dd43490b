#pragma once

#include <array>
#include <vector>

#include "engine/core/EventListeners.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}  // namespace engine

class DirtView;

// What a room holds and where its tasks stand. Only the room changes it; the tests and the
// built-in player read it through RoomView::view(), so they see the same state the touch code
// reads. The state of a task also lives on its picture: the armed opacity arms it (only armed
// items react to touches), the tag tells its kind (-1 tap-to-fix, 123 draggable, anything else
// the code of the mini-game its popup runs).
struct RoomState {
  static constexpr int kItemCount = 200;
  static constexpr int kRingCount = 40;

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
};
