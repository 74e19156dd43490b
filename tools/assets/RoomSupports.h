#pragma once

#include <vector>

// What a room's background has to carry: every place where the room shows one of its pictures,
// and the furniture drawn under those places so that nothing floats. Places are read from the
// game's own room layouts, on a 4:3 screen and on a 1920x1080 one (where the background is
// stretched over the wider screen while most pictures keep their design x), and mapped into the
// background picture's pixels: x across its 1024 columns, y downwards from its top row.
namespace assets {

// The top row of the floor in a room background; the wall is above it.
inline constexpr double kRoomFloorTop = 540;

// The box of one picture at one of its places.
struct RoomRest {
  double left = 0, right = 0;
  double top = 0, bottom = 0;  // bottom: the picture's lowest point, where it rests
  // Where the picture stays once its task is done (or for good): a finished room has to look
  // tidy, so these places decide the height of the furniture they share with a passing place.
  bool settled = true;
};

// Every place where room `level` shows a picture that stays in the room: at its start, where its
// task leaves it, and (levels 26-28) the silhouettes the tray's pieces are put on. Pictures kept
// off screen, hidden touch areas, the curtains, the dustbin and the tray are left out: they only
// pass through.
std::vector<RoomRest> roomRests(int level);

enum class SupportKind {
  Floor,    // the picture stands on the floor itself: a shadow under it
  Cabinet,  // a low cabinet standing on the floor
  Table,    // a table standing on the floor
  Shelf     // a shelf on brackets, high on the wall
};

struct RoomSupport {
  SupportKind kind = SupportKind::Floor;
  double left = 0, right = 0;
  double top = 0;  // the surface the pictures rest on
};

// The furniture under `rests`: rests at about the same height side by side share one piece, as a
// row of pictures shares one shelf, and so do a picture's start and its settled place close above
// or below it. A piece's surface is the highest bottom resting on it; a settled rest sinks at most
// 10 pixels into the board, a passing one 28 (a tilted start leans on the board's edge). Shelves
// come first, then the standing pieces from the tallest to the lowest, then the floor's shadows:
// the order they are drawn in, so that the lower pieces stand in front.
std::vector<RoomSupport> roomSupports(const std::vector<RoomRest>& rests);

}  // namespace assets
