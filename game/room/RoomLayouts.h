#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// What a room level lays out: its pictures in placing order (later pictures draw above earlier
// ones at equal z-order), with their item numbers, looks and task tags, and its tasks in the order
// they must be done. The layout depends on the screen only through the extra visible width on
// each side (`diffX`, iDiffX) and the window width (`winWidth`, W), so it can be read and checked
// without building a room.

// One picture of a room.
struct ItemPlacement {
  // Item number 0..199 the room keeps it under; kNotKept for a picture that only decorates.
  static constexpr int kNotKept = -1;

  int item = kNotKept;
  std::string picture;
  engine::Vec2 at;
  engine::Vec2 anchor{0.5f, 0.5f};
  float rotation = 0.0f;
  float scale = 1.0f;
  int z = 0;
  std::uint8_t opacity = 255;
  bool visible = true;
  int tag = -1;  // -1 tap-to-fix (or no task), else the code of the task's mini-game
  // The picture is stretched over both screen margins: its texture rectangle starts diffX left
  // of the picture and is 2 * diffX wider.
  bool widened = false;
  // A spinning ring marker ("hint_Round.png", opacity 0) at the same point, kept as the room's
  // roundHints[item]; rings alternate their turn, the first turning anticlockwise.
  bool ring = false;
};

struct RoomLayout {
  std::vector<ItemPlacement> placements;  // in placing order
  std::vector<int> taskItems;             // item numbers of the tasks, in order
  std::vector<engine::Vec2> taskTargets;  // per task: where its item ends / the hand blinks
};

// The layout of room `level` (1-4, 6-28); an empty layout for any other number.
RoomLayout roomLayout(int level, float diffX, float winWidth);
