// The furniture of the room backgrounds: every place where a room shows a picture is read from
// the game's layouts on both screen shapes, and each has something under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assets/RoomPalette.h"
#include "tools/assets/RoomSupports.h"

namespace assets {
namespace {

const std::vector<int>& roomLevels() {
  static const std::vector<int> levels = [] {
    std::vector<int> all = {1, 2, 3, 4};
    for (int level = 6; level <= 28; ++level) all.push_back(level);
    return all;
  }();
  return levels;
}

bool near(double a, double b) {
  return std::abs(a - b) < 0.5;
}

bool hasRest(const std::vector<RoomRest>& rests, const RoomRest& want) {
  for (const RoomRest& r : rests) {
    if (near(r.left, want.left) && near(r.right, want.right) && near(r.top, want.top) &&
        near(r.bottom, want.bottom) && r.settled == want.settled)
      return true;
  }
  return false;
}

struct PlaceCase {
  const char* what;
  int level;
  RoomRest rest;
};

TEST(RoomRestsTest, PlacesAreWhereTheGameShowsThePictures) {
  const PlaceCase cases[] = {
      // upright at its target: 80 x 200, anchored at its bottom middle on (972, 284)
      {"level 1 plant pot righted", 1, {932, 1012, 284, 484, true}},
      // tilted start: 120 x 100 turned 30 degrees about (451, 583)
      {"level 1 frame tilted at start",
       1,
       {451 - 60 * std::cos(0.5236) - 50 * std::sin(0.5236),
        451 + 60 * std::cos(0.5236) + 50 * std::sin(0.5236),
        768 - 583 - 60 * std::sin(0.5236) - 50 * std::cos(0.5236),
        768 - 583 + 60 * std::sin(0.5236) + 50 * std::cos(0.5236), false}},
      // 180 x 220 at 222 - iDiffX on 1920x1080, the background stretched by 4/3 about its middle
      {"level 1 frame at the left edge of a wide screen",
       1,
       {512 + (222 - 1024.0 / 6 - 90 - 512) * 0.75, 512 + (222 - 1024.0 / 6 + 90 - 512) * 0.75,
        768 - 503 - 110, 768 - 503 + 110, true}},
      // the silhouette of the first tray piece (64 x 64) where the first trash lay
      {"level 27 silhouette", 27, {28, 92, 768 - 492, 768 - 428, true}},
      {"level 27 trash before it is picked up", 27, {20, 100, 768 - 500, 768 - 420, false}},
      // the film's television, 150 x 130, ends at x 978
      {"level 14 television at the end", 14, {903, 1053, 768 - 497, 768 - 367, true}},
      // brought in from off the screen for its task
      {"level 7 item brought in", 7, {121, 281, 768 - 495, 768 - 335, true}},
  };
  for (const PlaceCase& c : cases) {
    EXPECT_TRUE(hasRest(roomRests(c.level), c.rest)) << c.what;
  }
}

TEST(RoomRestsTest, EveryPlaceLiesOnTheBackground) {
  for (const int level : roomLevels()) {
    const std::vector<RoomRest> rests = roomRests(level);
    EXPECT_FALSE(rests.empty()) << "level " << level;
    for (const RoomRest& r : rests) {
      // pictures parked off the screen, and those only passing through, have no place
      EXPECT_LT(r.left, 1024) << "level " << level;
      EXPECT_GT(r.right, 0) << "level " << level;
      EXPECT_LT(r.top, 768) << "level " << level;
      EXPECT_GT(r.bottom, 0) << "level " << level;
      EXPECT_LT(r.left, r.right) << "level " << level;
      EXPECT_LT(r.top, r.bottom) << "level " << level;
    }
  }
}

// The piece a rest stands on, or nullptr: its surface carries the middle of the picture's part on
// the background, at or a little above its bottom (a settled picture sinks at most 10 pixels into
// the board, a passing one 28).
const RoomSupport* supportUnder(const std::vector<RoomSupport>& supports, const RoomRest& r) {
  const double middle = (std::max(r.left, 0.0) + std::min(r.right, 1024.0)) / 2;
  const double sink = r.settled ? 10.0 : 28.0;
  for (const RoomSupport& s : supports) {
    if (s.kind == SupportKind::Floor) continue;
    if (s.left <= middle && middle <= s.right && s.top - 1e-9 <= r.bottom &&
        r.bottom <= s.top + sink)
      return &s;
  }
  return nullptr;
}

TEST(RoomSupportsTest, EveryPictureOfEveryRoomStandsOnSomething) {
  for (const int level : roomLevels()) {
    const std::vector<RoomRest> rests = roomRests(level);
    const std::vector<RoomSupport> supports = roomSupports(rests);
    for (const RoomRest& r : rests) {
      if (r.bottom >= kRoomFloorTop - 4) continue;  // on the floor itself
      EXPECT_NE(supportUnder(supports, r), nullptr)
          << "level " << level << ": nothing under the picture at x " << r.left << ".." << r.right
          << ", bottom " << r.bottom;
    }
    for (const RoomSupport& s : supports) {
      EXPECT_LT(s.left, s.right) << "level " << level;
      EXPECT_GE(s.left, -12) << "level " << level;
      EXPECT_LE(s.right, 1036) << "level " << level;
      if (s.kind != SupportKind::Floor) {
        EXPECT_LT(s.top, kRoomFloorTop) << "level " << level;
      }
    }
  }
}

struct JoinCase {
  const char* what;
  std::vector<RoomRest> rests;
  std::vector<RoomSupport> supports;  // in drawing order
};

TEST(RoomSupportsTest, NeighboursShareAPieceAndHeightsPickTheKind) {
  const JoinCase cases[] = {
      {"a row at one height shares one shelf",
       {{100, 190, 200, 280, true}, {210, 300, 195, 286, true}},
       {{SupportKind::Shelf, 88, 312, 280}}},
      {"far apart: two shelves",
       {{100, 190, 200, 280, true}, {400, 490, 200, 280, true}},
       {{SupportKind::Shelf, 88, 202, 280}, {SupportKind::Shelf, 388, 502, 280}}},
      {"one above the other: two pieces, the higher drawn first",
       {{100, 190, 300, 400, true}, {100, 190, 150, 250, true}},
       {{SupportKind::Shelf, 88, 202, 250}, {SupportKind::Table, 88, 202, 400}}},
      {"a tilted start leans on the shelf of its settled place",
       {{100, 200, 190, 300, false}, {110, 190, 200, 280, true}},
       {{SupportKind::Shelf, 88, 212, 280}}},
      {"a start far below its settled place gets its own piece",
       {{100, 200, 400, 500, false}, {110, 190, 200, 280, true}},
       {{SupportKind::Shelf, 98, 202, 280}, {SupportKind::Cabinet, 88, 212, 500}}},
      {"standing at the back of the floor: a shadow",
       {{500, 600, 420, 538, true}},
       {{SupportKind::Floor, 500, 600, 538}}},
      {"high on the wall: a shelf, not a table on long legs",
       {{100, 190, 270, 360, true}},
       {{SupportKind::Shelf, 88, 202, 360}}},
      {"the lower standing piece is drawn in front",
       {{100, 200, 300, 500, true}, {150, 250, 250, 400, true}},
       {{SupportKind::Table, 138, 262, 400}, {SupportKind::Cabinet, 88, 212, 500}}},
  };
  for (const JoinCase& c : cases) {
    const std::vector<RoomSupport> got = roomSupports(c.rests);
    ASSERT_EQ(got.size(), c.supports.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, c.supports[i].kind) << c.what << ", piece " << i;
      EXPECT_NEAR(got[i].left, c.supports[i].left, 1e-9) << c.what << ", piece " << i;
      EXPECT_NEAR(got[i].right, c.supports[i].right, 1e-9) << c.what << ", piece " << i;
      EXPECT_NEAR(got[i].top, c.supports[i].top, 1e-9) << c.what << ", piece " << i;
    }
  }
}

// Every room has a look of its own (a missing row would quietly give a room the first one's), and
// the colours its pictures are drawn in come from it: two rooms of different walls give their
// pictures different accents.
TEST(RoomPaletteTest, EveryRoomHasItsOwnLookAndItsPicturesTakeTheirColoursFromIt) {
  for (const int level : roomLevels()) {
    EXPECT_EQ(roomStyle(level).level, level);
    for (const int other : roomLevels()) {
      if (other <= level || roomStyle(other).wallHue == roomStyle(level).wallHue) continue;
      const Color a = roomPalette(level).accents[0], b = roomPalette(other).accents[0];
      EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.01)
          << "rooms " << level << " and " << other;
    }
  }
}

}  // namespace
}  // namespace assets
