#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// Where the dirt of each room lies: the trash the dustbin stage collects and the pieces the six
// tools clean. Plain data, one layout a level; the dirt layer turns it into pictures.

// Which screen edge a design x keeps its distance to. On a screen wider than 4:3 the design area
// gains iDiffX on each side; a point near an edge follows that edge so it stays in the same
// place on the picture of the room, which is stretched over the whole width.
enum class Edge {
  Fixed,  // x = c
  Left,   // x = c - iDiffX
  Right,  // x = iDiffX + c
};

// A point of the 1024 x 768 design area with its edge rule.
struct DesignPoint {
  float c = 0.0f;  // the x on a 4:3 screen
  float y = 0.0f;
  Edge edge = Edge::Fixed;

  constexpr bool operator==(const DesignPoint&) const = default;

  // The point on a screen whose design area is widened by `diffX` on each side (iDiffX).
  constexpr engine::Vec2 resolve(float diffX) const {
    switch (edge) {
      case Edge::Left:
        return {c - diffX, y};
      case Edge::Right:
        return {diffX + c, y};
      case Edge::Fixed:
        break;
    }
    return {c, y};
  }
};

// One piece of dirt: its picture, where its centre lies, and the scale it is created with.
struct DirtPiece {
  std::string picture;
  DesignPoint point;
  float scale = 1.0f;

  bool operator==(const DirtPiece&) const = default;
};

// Everything a room's dirt layer creates. The five piece lists are in the order the layer
// creates them (wall dust, floor dirt, mop marks, cobwebs, sponge dirt); within a list the order
// is the order of the arrows and of the hit test. Each wall dust gets its water mark
// (kWaterMarkPicture) at the same point.
struct DirtLayout {
  int trashSet = 0;    // the first number of "%dDustbinDirt%d.png"
  int trashCount = 0;  // pieces of trash; piece k (1-based) lies at trashPoints[k - 1]
  // At least trashCount points; any further points are never used.
  std::vector<DesignPoint> trashPoints;
  std::vector<DirtPiece> wallDust;    // tool 3 wets it, tool 4 wipes it
  std::vector<DirtPiece> floorDirt;   // tool 5, the broom
  std::vector<DirtPiece> mopMarks;    // tool 2, the mop
  std::vector<DirtPiece> cobwebs;     // tool 1, the web brush
  std::vector<DirtPiece> spongeDirt;  // tool 6, the sponge

  // "%dDustbinDirt%d.png" of this layout's trash set and piece k (1-based).
  std::string trashPicture(int k) const;
};

inline constexpr const char* kWaterMarkPicture = "WaterImage.png";

// The layout of room `level` (1-4, 6-28). Level 5 is no room and, like any number outside
// 1..28, has an empty layout.
DirtLayout dirtLayoutOf(int level);
