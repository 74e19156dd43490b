// The room's name (written by the background at the top middle) and the overlay's corner buttons
// must stay readable and pressable: no room picture, at its start or where its task leaves it, and
// no piece of dirt may lie over them, on a 4:3 screen or a wide one. Boxes come from the layouts
// and the pack's picture sizes, as the game places them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/app/Globals.h"
#include "game/app/LevelFacts.h"
#include "game/room/DirtLayouts.h"
#include "game/room/RoomLayouts.h"
#include "tests/game/room/PackShapeTest.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Rect;
using engine::Vec2;

struct Shape {
  const char* name;
  engine::Size surface;
};
const Shape kShapes[] = {{"4to3", {1024, 768}}, {"1920x1080", {1920, 1080}}};

// Where the background writes "Room N": centred 40 pixels below its top in 30-pixel bold letters,
// about 125 pixels wide for one digit and 147 for two, outline included; room 1 writes it at x
// 557, in the gap its cobwebs leave. The background is stretched across the screen by bgS about
// its middle.
Rect roomNameBox(int level) {
  const float centre = level == 1 ? 557.0f : 512.0f;
  const float x = 512 + (centre - 512) * bgS;
  const float halfWidth = (level < 10 ? 63.0f : 75.0f) * bgS, halfHeight = 20.0f;
  return {x - halfWidth, 728 - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

// Boxes are open: pictures that only touch along an edge do not cover each other.
bool covers(const Rect& a, const Rect& b) {
  return std::min(a.getMaxX(), b.getMaxX()) > std::max(a.getMinX(), b.getMinX()) &&
         std::min(a.getMaxY(), b.getMaxY()) > std::max(a.getMinY(), b.getMinY());
}

class KeepClear : public roomtest::PackShapeTest<Shape> {
 protected:
  void SetUp() override {
    PackShapeTest::SetUp();
    parent_ = harness().runEmptyScene();
  }

  Rect boxOf(const std::string& picture, Vec2 at, float scale = 1.0f, Vec2 anchor = {0.5f, 0.5f},
             float rotation = 0.0f) {
    return roomtest::pictureBox(parent_, picture, at, scale, anchor, rotation);
  }

  // The boxes that must stay clear, each with its name. The home and replay buttons share the
  // top-left corner, next takes the top-right one.
  struct Clear {
    std::string name;
    Rect box;
    bool whilePlaying = true;
    bool whenFinished = true;
  };
  std::vector<Clear> clearBoxes(int level) {
    const Rect corner = boxOf("Setting_home.png", {0, 0});
    const float w = corner.size.width, h = corner.size.height;
    const Rect next = boxOf("Setting_next.png", {0, 0});
    return {
        {"the room's name", roomNameBox(level)},
        {"the home or replay button",
         boxOf("Setting_home.png", {0.55f * w - iDiffX, 768 - 0.6f * h})},
        {"the next button",
         boxOf("Setting_next.png",
               {1024 + iDiffX - 0.55f * next.size.width, 768 - 0.6f * next.size.height}),
         false, true},
    };
  }

  engine::Node* parent_ = nullptr;
};

// One thing the player sees in a room, at one of its places, and when it is seen there: while
// the level is played (only the home button shows) or in the finished room (replay and next).
struct Shown {
  std::string what;
  Rect box;
  bool whilePlaying = true;
  bool whenFinished = false;
};

std::string describe(const std::string& picture, int item, const char* where) {
  return picture + " (item " + std::to_string(item) + ") " + where;
}

// Rooms whose places the game's rules fix to the unit: level 1's pictures and dirt (cobwebs in
// both top corners) and level 7's wire box in the top-left corner. The buttons draw above them.
bool cornersPlacedByTheRules(int level) {
  return level == 1 || level == 7;
}

TEST_P(KeepClear, NoRoomPictureOrDirtCoversTheNameOrTheButtons) {
  const float winWidth = 1024 + 2 * iDiffX;
  std::vector<std::string> faults;
  for (int level = 1; level <= levels::kCount; ++level) {
    if (!levels::hasRoom(level)) continue;
    std::vector<Clear> clear = clearBoxes(level);
    if (cornersPlacedByTheRules(level)) clear.resize(1);  // the name only
    std::vector<Shown> shown;
    const RoomLayout layout = roomLayout(level, iDiffX, winWidth);
    const auto placementOf = [&](int item) -> const ItemPlacement* {
      for (const ItemPlacement& p : layout.placements)
        if (p.item == item) return &p;
      return nullptr;
    };
    const auto isTask = [&](int item) {
      return std::find(layout.taskItems.begin(), layout.taskItems.end(), item) !=
             layout.taskItems.end();
    };
    for (const ItemPlacement& p : layout.placements) {
      // Hidden touch areas are never drawn; the widened curtains carry the name themselves. The
      // drag levels' trash leaves the room (its places come back as silhouettes, below).
      if (!p.visible || p.widened) continue;
      const bool dragged = level >= 26 && p.item >= 31;
      shown.push_back({describe(p.picture, p.item, "at its start"),
                       boxOf(p.picture, p.at, p.scale, p.anchor, p.rotation), true,
                       !dragged && !isTask(p.item)});
    }
    // Where each task leaves its item: upright at its target.
    for (std::size_t t = 0; t < layout.taskItems.size(); ++t) {
      const ItemPlacement* p = placementOf(layout.taskItems[t]);
      if (p == nullptr || !p->visible) continue;
      shown.push_back({describe(p->picture, p->item, "at its target"),
                       boxOf(p->picture, layout.taskTargets[t], p->scale, p->anchor), true, true});
    }
    // The drag levels: each tray item ends on its silhouette, the trash's place, at scale 1.
    for (int trayItem = 41; trayItem <= 49; ++trayItem) {
      const ItemPlacement* tray = placementOf(trayItem);
      const ItemPlacement* silhouette = placementOf(trayItem - 10);
      if (tray == nullptr || silhouette == nullptr) continue;
      shown.push_back({describe(tray->picture, trayItem, "on its silhouette"),
                       boxOf(tray->picture, silhouette->at), true, true});
    }
    // Dirt is gone before the room is finished.
    const DirtLayout dirt = dirtLayoutOf(level);
    for (const auto* list :
         {&dirt.wallDust, &dirt.floorDirt, &dirt.mopMarks, &dirt.cobwebs, &dirt.spongeDirt}) {
      for (const DirtPiece& piece : *list) {
        shown.push_back({piece.picture + " (dirt)",
                         boxOf(piece.picture, piece.point.resolve(iDiffX), piece.scale)});
      }
    }
    for (int k = 1; k <= dirt.trashCount; ++k) {
      shown.push_back({dirt.trashPicture(k) + " (trash)",
                       boxOf(dirt.trashPicture(k), dirt.trashPoints[k - 1].resolve(iDiffX))});
    }

    for (const Shown& s : shown) {
      for (const Clear& c : clear) {
        const bool seenTogether =
            (s.whilePlaying && c.whilePlaying) || (s.whenFinished && c.whenFinished);
        if (seenTogether && covers(s.box, c.box))
          faults.push_back("level " + std::to_string(level) + ": " + s.what + " covers " + c.name);
      }
    }
  }
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " covered on " << GetParam().name << ":" << all;
}

// A drag level's pictures on the running screen shape: its scenery (which stays where it is put),
// and the silhouettes with the tray items that end on them.
struct DragLevelPictures {
  std::vector<Shown> scenery, silhouettes;
};

class KeepClearDragLevels : public KeepClear {
 protected:
  DragLevelPictures picturesOf(int level) {
    const RoomLayout layout = roomLayout(level, iDiffX, 1024 + 2 * iDiffX);
    DragLevelPictures pictures;
    for (const ItemPlacement& p : layout.placements) {
      const int item = p.item;
      const bool isScenery =
          (item == ItemPlacement::kNotKept || item <= 30 || item == 52 || item == 53) &&
          !(level == 28 && (item == 29 || item == 30));
      if (isScenery) {
        pictures.scenery.push_back({describe(p.picture, item, "(scenery)"),
                                    boxOf(p.picture, p.at, p.scale, p.anchor, p.rotation)});
      } else if (item >= 31 && item <= 39) {
        pictures.silhouettes.push_back(
            {describe(p.picture, item, "(trash)"), boxOf(p.picture, p.at)});
        for (const ItemPlacement& tray : layout.placements) {
          if (tray.item == item + 10)
            pictures.silhouettes.push_back(
                {describe(tray.picture, tray.item, "(on its silhouette)"),
                 boxOf(tray.picture, p.at)});
        }
      }
    }
    return pictures;
  }
};

std::string listed(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  return all;
}

// In the drag levels every silhouette (the trash's place, where its tray item ends) has a spot of
// its own: no scenery picture lies over it, so a finished room shows each toy on its shelf.
TEST_P(KeepClearDragLevels, SilhouettesLieClearOfTheScenery) {
  std::vector<std::string> faults;
  for (int level : {26, 27, 28}) {
    const DragLevelPictures pictures = picturesOf(level);
    for (const Shown& s : pictures.silhouettes) {
      for (const Shown& other : pictures.scenery) {
        if (covers(s.box, other.box))
          faults.push_back("level " + std::to_string(level) + ": " + s.what + " under " +
                           other.what);
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " overlaps on " << GetParam().name << ":"
                              << listed(faults);
}

// Nor does one piece of scenery stand in front of another (a toy before a kitchen counter, a
// chair half inside a cabinet): each has a place of its own on the wall or the floor.
TEST_P(KeepClearDragLevels, SceneryPiecesKeepApart) {
  std::vector<std::string> faults;
  for (int level : {26, 27, 28}) {
    const DragLevelPictures pictures = picturesOf(level);
    for (std::size_t i = 0; i < pictures.scenery.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.scenery.size(); ++j) {
        if (covers(pictures.scenery[i].box, pictures.scenery[j].box))
          faults.push_back("level " + std::to_string(level) + ": " + pictures.scenery[i].what +
                           " and " + pictures.scenery[j].what);
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " overlaps on " << GetParam().name << ":"
                              << listed(faults);
}

std::string shapeName(const ::testing::TestParamInfo<Shape>& shape) {
  return shape.param.name;
}
INSTANTIATE_TEST_SUITE_P(Shapes, KeepClear, ::testing::ValuesIn(kShapes), shapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, KeepClearDragLevels, ::testing::ValuesIn(kShapes), shapeName);

}  // namespace
