/*
 * Holds a fixed table keyed by level, mini-game code and, where needed, task index, and answers
 * queries on it by linear search. The small builders at the top turn each table entry into a
 * `Change`, leaving unused fields at their defaults. RoomView uses a single matching row when a
 * mini-game ends, and a level's whole set of rows when it opens already cleaned. Nothing here
 * touches a sprite.
 */
#include "game/room/RoomTaskChanges.h"

namespace roomtasks {

namespace {

using Kind = Change::Kind;

constexpr Change hide(int item) {
  return {Kind::Hide, item};
}
constexpr Change show(int item) {
  return {Kind::Show, item};
}
// Only the pointer is stored, so `picture` must outlive the table; the string literals used in the
// rows do.
constexpr Change look(int item, const char* picture) {
  return {Kind::Look, item, picture};
}
// Item 0 is a filler: `applyChange` indexes `items` before it looks at the kind, so the number
// must stay in range even here.
constexpr Change backdrop(const char* picture) {
  return {Kind::Backdrop, 0, picture};
}
// `task` indexes the room's `taskTargets`, not its items: `toTarget(8, 5)` puts item 8 at
// `taskTargets[5]`.
constexpr Change toTarget(int item, int task) {
  return {Kind::ToTarget, item, nullptr, task};
}
// The shift is relative, so applying it twice moves the item twice. Level 14's curtains therefore
// carry it as `onceCleaned()`: during play the film moves them itself.
constexpr Change shiftX(int item, float dx) {
  return {Kind::ShiftX, item, nullptr, 0, dx};
}

// Built on the first call and never modified afterwards, so pointers to its rows stay valid. Row
// order matters: the first match wins, and a cleaned room applies the changes from top to bottom.
const std::vector<TaskRow>& taskRows() {
  static const std::vector<TaskRow> rows = {
      {1, 1, kAnyTask, {look(8, "1BgItem8.png"), toTarget(8, 5)}, Then::LevelEnd},
      {2, 51, kAnyTask, {look(2, "2BgItem2.png"), toTarget(2, 0)}, Then::LevelEnd},
      {3, 83, kAnyTask, {hide(2)}, Then::LevelEnd},
      {4, 81, kAnyTask, {hide(5)}, Then::LevelEnd},
      {6, 78, kAnyTask, {hide(13), hide(14)}, Then::BurstsOnBothWindows, 1},
      {6, 52, kAnyTask, {backdrop("6Bg1.jpg")}, Then::LevelEnd},
      {7, 50, kAnyTask, {hide(2)}, Then::ItemComesIn, 1},
      // The cleaned item leaves the room again, so the cleaned room never shows its new look.
      {7, 53, kAnyTask, {look(3, "7BgItem3.png").whilePlayed()}, Then::ItemGoesOut, 2},
      {7, 80, kAnyTask, {look(4, "7BgItem4.png")}, Then::LevelEnd},
      {8, 16, kAnyTask, {hide(5)}, Then::NextTask},
      {8, 77, kAnyTask, {hide(6)}, Then::DirtPhase, 2},
      {8, 79, kAnyTask, {look(3, "8BgItem2.png")}, Then::LevelEnd},
      {9, 17, kAnyTask, {look(2, "9BgItem2.png"), show(6)}, Then::TaskAfterPause, 1},
      {10, 2, kAnyTask, {look(2, "10BgItem2.png"), toTarget(2, 0)}, Then::LevelEnd},
      {11, 3, kAnyTask, {hide(1), show(11)}, Then::NextTask},
      {11, 4, kAnyTask, {hide(2), show(12)}, Then::NextTask},
      {11, 5, kAnyTask, {hide(3), show(13)}, Then::LevelEnd},
      {12, 73, kAnyTask, {look(2, "12BgItem2.png"), toTarget(2, 0)}, Then::LevelEnd},
      {13, 81, kAnyTask, {}, Then::NextTask},
      {13, 82, kAnyTask, {}, Then::LevelEnd},
      // The film leaves its picture on the screen and the curtains closed.
      {14,
       6,
       kAnyTask,
       {show(5), show(3).onceCleaned(), shiftX(6, kRightCurtainCloses).onceCleaned(),
        shiftX(7, kLeftCurtainCloses).onceCleaned()},
       Then::Film},
      {15, 7, kAnyTask, {}, Then::NextTask},
      {15, 50, kAnyTask, {hide(3)}, Then::NextTask},
      {15, 54, kAnyTask, {backdrop("15BgItem4.png")}, Then::LevelEnd},
      {16, 74, kAnyTask, {look(8, "16BgItem81.png")}, Then::NextTask},
      {16, 75, kAnyTask, {look(2, "16BgItem2.png")}, Then::NextTask},
      {16, 8, kAnyTask, {look(7, "16BgItem71.png")}, Then::NextTask},
      {18, 9, kAnyTask, {look(6, "18BgItem6.png")}, Then::NextTask},
      {18, 10, kAnyTask, {look(7, "18BgItem4.png")}, Then::LevelEnd},
      {20, 11, kAnyTask, {}, Then::NextTask},
      // The same mini-game twice: which task it was tells the two apart.
      {21, 12, 0, {look(6, "21BgItem6.png")}, Then::NextTask},
      {21, 12, 1, {look(7, "21BgItem6.png")}, Then::LevelEnd},
      {22, 72, kAnyTask, {look(3, "22BgItem1.png")}, Then::NextTask},
      {22, 71, kAnyTask, {look(9, "22BgItem2.png")}, Then::NextTask},
      {23, 50, kAnyTask, {hide(7)}, Then::NextTask},
      {23, 13, kAnyTask, {}, Then::LevelEnd},
      {24, 50, kAnyTask, {hide(8)}, Then::NextTask},
      {24, 76, kAnyTask, {look(5, "24BgItem5.png")}, Then::LevelEnd},
      {25, 50, kAnyTask, {hide(10)}, Then::NextTask},
      {25, 55, kAnyTask, {hide(9)}, Then::LevelEnd},
  };
  return rows;
}

}  // namespace

const TaskRow* taskRow(int level, int code, int task) {
  for (const TaskRow& row : taskRows()) {
    // For level 21 and code 12, task 0 finds the row for item 6 and task 1 the row for item 7;
    // another task finds none.
    if (row.level == level && row.code == code && (row.task == kAnyTask || row.task == task))
      return &row;
  }
  return nullptr;
}

// A level without rows, such as 17, gives an empty list, so its cleaned look applies no changes.
std::vector<const TaskRow*> taskRowsOf(int level) {
  std::vector<const TaskRow*> rows;
  for (const TaskRow& row : taskRows())
    if (row.level == level) rows.push_back(&row);
  return rows;
}

// True only for level 8, through its row for code 77.
bool dirtPhaseBetweenTasks(int level) {
  for (const TaskRow* row : taskRowsOf(level))
    if (row->then == Then::DirtPhase) return true;
  return false;
}

}  // namespace roomtasks
