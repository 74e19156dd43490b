#pragma once

// The drag levels 26-28: after the dirt phase their trash is dragged into a dustbin that comes in,
// the trash turns into silhouettes, and the tray's items are dragged onto them. Item numbers:
// trash 31..lastTrash (each with its ring), tray items 41..lastTrayItem, where tray item k belongs
// on the silhouette k - 10.
namespace draglevels {

inline constexpr int kFirstTrash = 31;
inline constexpr int kFirstTrayItem = 41;
// Tray item k belongs on the silhouette k - kTrayOffset.
inline constexpr int kTrayOffset = kFirstTrayItem - kFirstTrash;

struct DragLevel {
  int level;
  int lastTrash;
  int lastTrayItem;
  int tray;       // the tray's picture, which carries the level's last call-back
  int trayFront;  // the tray's front picture; 0 for a tray drawn in one piece
  // A silhouette k (and the placed item there) shows the level's picture "BgItem(k + offset)".
  int pictureOffset;
  // The first item put back into its drawing order when a drag fails (level 28 reorders only its
  // tray items; its trash keeps the order it was given when lifted).
  int firstReordered;
  bool trayFromTheRight;  // level 26's dustbin and tray come in from the right, the others from
                          // below
};

constexpr DragLevel kDragLevels[] = {
    {26, 36, 46, 40, 0, -11, kFirstTrash, true},
    {27, 39, 49, 50, 51, -7, kFirstTrash, false},
    {28, 39, 49, 29, 30, 20, kFirstTrayItem, false},
};

constexpr bool isDragLevel(int level) {
  for (const DragLevel& d : kDragLevels)
    if (d.level == level) return true;
  return false;
}

// The row of drag level `level`; the first row for a level that is not one (callers ask only for
// drag levels).
constexpr const DragLevel& dragLevel(int level) {
  for (const DragLevel& d : kDragLevels)
    if (d.level == level) return d;
  return kDragLevels[0];
}

// Pieces of trash of a drag level, and all its drags (trash and tray items) counted together.
constexpr int trashCount(const DragLevel& d) {
  return d.lastTrash - kFirstTrash + 1;
}
constexpr int dragCount(const DragLevel& d) {
  return 2 * trashCount(d);
}

}  // namespace draglevels
