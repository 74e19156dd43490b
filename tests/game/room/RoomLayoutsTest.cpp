// The rooms as built: every level's pictures, tags, looks, placing order and tasks against the
// level tables, the exactly placed levels on both screen shapes, and on-screen placement.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/app/Parking.h"
#include "game/menus/CommonClass.h"
#include "game/room/DirtView.h"
#include "game/room/RoomLayouts.h"
#include "tests/game/room/RoomTestSupport.h"

namespace {

using roomtest::kSquareScreen;
using roomtest::kWideScreen;
using ::testing::ElementsAreArray;

// The room levels are 1 to 28 without 5, which has no layout, so there are 27. The on-screen cases
// are built from this list while the picture checks use levelTable(), so a level that is added or
// dropped has to change in both.
constexpr int kRoomLevels[] = {1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

std::string png(const std::string& stem) {
  return stem + ".png";
}
std::string numbered(const std::string& prefix, int n) {
  return prefix + std::to_string(n) + ".png";
}

// One row of the level table: the item numbers with their pictures, and the tasks in order with
// their tags (-1 tap-to-fix, else the mini-game code). Drag levels list their scenery apart.
struct LevelRow {
  int level = 0;
  std::map<int, std::string> items;
  // The order counts: it is compared with the room's taskItems as a sequence, so the same tasks in
  // another order fail.
  std::vector<std::pair<int, int>> tasks;
  // Drag levels: scenery item numbers and the set of pictures they share out among them.
  std::set<int> sceneryItems;
  std::set<std::string> sceneryPictures;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as the row type. Failures then name the level instead of dumping the raw bytes of the
// row.
void PrintTo(const LevelRow& row, std::ostream* os) {
  *os << "level " << row.level;
}

// Both ends are included, and the picture number advances in step with the item number. For
// example run(31, 36, "26BgItemC", 20) maps 31 to 26BgItemC20.png and 36 to 26BgItemC25.png.
std::map<int, std::string> run(int first, int last, const std::string& prefix, int firstNumber) {
  std::map<int, std::string> m;
  for (int k = first; k <= last; ++k) m[k] = numbered(prefix, firstNumber + (k - first));
  return m;
}
// insert() leaves keys that already exist alone, so where both maps hold an item number the
// picture from `a` stays. An entry in `b` can add an item but not replace one; replacing takes an
// assignment to the finished row.
std::map<int, std::string> with(std::map<int, std::string> a, const std::map<int, std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The scenery sets stay empty here, which makes the table test compare each item of the level by
// its exact number and picture.
LevelRow row(int level, std::map<int, std::string> items, std::vector<std::pair<int, int>> tasks) {
  LevelRow r;
  r.level = level;
  r.items = std::move(items);
  r.tasks = std::move(tasks);
  return r;
}

std::vector<LevelRow> levelTable() {
  // A sprite that is no task is expected to have the tag -1 too, so the tag does not tell a tap
  // task from a plain picture; being listed among the tasks does.
  const int tap = -1;
  std::vector<LevelRow> rows;
  rows.push_back(row(1,
                     {{1, png("1BgItem1")},
                      {2, png("1BgItem2")},
                      {3, png("1BgItem3")},
                      {4, png("1BgItem4")},
                      {5, png("1BgItem3")},
                      {6, png("1BgItem6")},
                      {7, png("1BgItem7")},
                      {8, png("1BgItem5")}},
                     {{3, tap}, {4, tap}, {5, tap}, {6, tap}, {7, tap}, {8, 1}}));
  // Item numbers and picture numbers need not agree: item 2 here shows picture 6. That is why such
  // rows are spelled out instead of using run().
  rows.push_back(row(2,
                     {{1, png("2BgItem1")},
                      {2, png("2BgItem6")},
                      {3, png("2BgItem3")},
                      {4, png("2BgItem4")},
                      {5, png("2BgItem5")}},
                     {{2, 51}}));
  rows.push_back(row(3, {{1, png("3BgItem1")}, {2, png("3BgItem2")}}, {{2, 83}}));
  rows.push_back(row(4, run(1, 5, "4BgItem", 1), {{1, 81}}));
  // Most pictures come in pairs, an odd item and the even one after it. Item 15 uses a background
  // file with a .jpg ending, so its name is written out in full instead of going through png().
  rows.push_back(row(6,
                     {{1, png("6BgItem2")},
                      {2, png("6BgItem2")},
                      {3, png("6BgItem3")},
                      {4, png("6BgItem3")},
                      {5, png("6BgItem1")},
                      {6, png("6BgItem1")},
                      {7, png("6BgItem4")},
                      {8, png("6BgItem4")},
                      {9, png("6BgItem5")},
                      {10, png("6BgItem5")},
                      {11, png("6BgItem6")},
                      {12, png("6BgItem6")},
                      {13, png("78Pcrack1")},
                      {14, png("78Pcrack1")},
                      {15, "6Bg.jpg"}},
                     {{9, 78}, {15, 52}}));
  rows.push_back(row(
      7, {{1, png("7BgItem1")}, {2, png("7BgItem2")}, {3, png("7BgItem31")}, {4, png("7BgItem41")}},
      {{2, 50}, {3, 53}, {4, 80}}));
  rows.push_back(row(8,
                     {{1, png("8BgItem1")},
                      {2, png("8BgItem1")},
                      {3, png("8BgItem21")},
                      {4, png("8BgItem3")},
                      {5, png("8BgItem4")},
                      {6, png("8BgItem5")}},
                     {{5, 16}, {6, 77}, {3, 79}}));
  rows.push_back(row(9,
                     {{1, png("9BgItem1")},
                      {2, png("9BgItem21")},
                      {3, png("9BgItem3")},
                      {4, png("9BgItem4")},
                      {5, png("9BgItem5")},
                      {6, png("9BgItem6")},
                      {7, png("9BgItem7")},
                      {8, png("9BgItem8")},
                      {9, png("9BgItem8")},
                      {10, png("9BgItem9")}},
                     {{2, 17}, {8, tap}, {9, tap}, {10, tap}}));
  rows.push_back(row(10, {{1, png("10BgItem1")}, {2, png("10BgItem21")}}, {{2, 2}}));
  // The run covers items 4 to 10 with pictures 2 to 8, shifted by two because items 1 to 3 all
  // share picture 1.
  rows.push_back(row(11,
                     with({{1, png("11BgItem1")},
                           {2, png("11BgItem1")},
                           {3, png("11BgItem1")},
                           {11, png("11BgItem9")},
                           {12, png("11BgItem10")},
                           {13, png("11BgItem11")}},
                          run(4, 10, "11BgItem", 2)),
                     {{1, 3}, {2, 4}, {3, 5}}));
  rows.push_back(row(12, run(1, 3, "12BgItem", 1), {{2, 73}}));
  // Replaces the 12BgItem2.png that run() gave item 2. The assignment works on the row just
  // pushed, so it has to come before the next push_back.
  rows.back().items[2] = png("12BgItem21");
  rows.push_back(row(13,
                     {{1, png("13BgItem1")},
                      {2, png("13BgItem2")},
                      {3, png("13BgItem3")},
                      {4, png("13BgItem4")},
                      {5, png("13BgItem4")},
                      {6, png("13BgItem5")}},
                     {{1, 81}, {3, 82}}));
  // This level also uses item number 0, so code that walks the items has to start at 0 and not at
  // 1.
  rows.push_back(row(14,
                     with({{0, png("14Bg1")}, {8, png("14BgItem41")}, {9, png("14BgItem8")}},
                          run(1, 7, "14BgItem", 1)),
                     {{9, 6}}));
  rows.push_back(row(
      15,
      {{1, png("15BgItem1")}, {2, png("15BgItem2")}, {3, png("15BgItem3")}, {4, png("15BgItem5")}},
      {{2, 7}, {3, 50}, {4, 54}}));
  // Tasks are played in the order listed, not by item number: here 8, 2, 7, 4, 5.
  rows.push_back(row(16, run(1, 8, "16BgItem", 1), {{8, 74}, {2, 75}, {7, 8}, {4, tap}, {5, tap}}));
  rows.back().items[2] = png("16BgItem21");
  // An empty task list is a check of its own: the room must report no task items, and each of its
  // pictures must have the tag -1.
  rows.push_back(row(17,
                     with(run(1, 3, "17BgItem", 1), {{4, png("17BgItem4")},
                                                     {5, png("17BgItem4")},
                                                     {6, png("17BgItem5")},
                                                     {7, png("17BgItem5")},
                                                     {8, png("17BgItem5")},
                                                     {9, png("17BgItem5")}}),
                     {}));
  rows.push_back(row(18,
                     {{1, png("18BgItem3")},
                      {2, png("18BgItem4")},
                      {3, png("18BgItem5")},
                      {4, png("18BgItem1")},
                      {5, png("18BgItem2")},
                      {6, png("18BgItem61")},
                      {7, png("18BgItem41")}},
                     {{6, 9}, {7, 10}}));
  rows.push_back(row(19, run(1, 4, "19BgItem", 1), {}));
  rows.push_back(row(20,
                     {{1, png("20BgItem1")},
                      {2, png("20BgItem2")},
                      {3, png("20BgItem3")},
                      {4, png("20BgItem4")},
                      {5, png("20BgItem4")},
                      {6, png("20BgItem4")},
                      {7, png("20BgItem5")},
                      {8, png("20BgItem6")}},
                     {{8, 11}, {3, tap}}));
  rows.push_back(row(21,
                     with(run(1, 5, "21BgItem", 1), {{6, png("21BgItem61")},
                                                     {7, png("21BgItem61")},
                                                     {8, png("21BgItem7")},
                                                     {9, png("21BgItem8")}}),
                     {{6, 12}, {7, 12}}));
  rows.push_back(row(22,
                     {{1, png("22BgItem5")},
                      {2, png("22BgItem3")},
                      {3, png("22BgItem11")},
                      {4, png("22BgItem4")},
                      {5, png("22BgItem6")},
                      {6, png("22BgItem7")},
                      {7, png("22BgItem8")},
                      {8, png("22BgItem9")},
                      {9, png("22BgItem21")}},
                     {{3, 72}, {9, 71}, {7, tap}, {8, tap}, {6, tap}}));
  rows.push_back(row(23, run(1, 8, "23BgItem", 1), {{7, 50}, {8, 13}}));
  rows.push_back(
      row(24, with(run(1, 7, "24BgItem", 1), {{5, png("24BgItem51")}, {8, png("23BgItem7")}}),
          {{8, 50}, {5, 76}}));
  // run() already filled item 5 with 24BgItem5.png and with() does not overwrite it, so this
  // assignment is what makes the row expect 24BgItem51.png.
  rows.back().items[5] = png("24BgItem51");
  rows.push_back(row(25,
                     with(run(1, 8, "25BgItem", 1), {{9, png("25BgItem10")},
                                                     {10, png("23BgItem7")},
                                                     {11, png("25BgItem7")},
                                                     {12, png("25BgItem9")}}),
                     {{10, 50}, {9, 55}}));

  // The drag levels: their tasks are set as they play.
  LevelRow l26 =
      row(26,
          with(with(run(31, 36, "26BgItemC", 20), run(41, 46, "26BgItem", 20)),
               {{40, png("26BgItem30")}, {101, png("dustbeen")}, {102, png("dustbeenUp")}}),
          {});
  // The 28 scenery items share 20 pictures, numbers 1 to 19 and 26, so some repeat. The row fixes
  // which items exist and which pictures appear among them, but not which item shows which
  // picture.
  for (int k = 1; k <= 28; ++k) l26.sceneryItems.insert(k);
  for (int n = 1; n <= 19; ++n) l26.sceneryPictures.insert(numbered("26BgItem", n));
  l26.sceneryPictures.insert(png("26BgItem26"));
  rows.push_back(l26);

  // Items 31 to 39 and 41 to 49 run over the same picture numbers 24 to 32, with and without the
  // C, so item k and item k + 10 belong together: 31 shows 27BgItemC24.png and 41 shows
  // 27BgItem24.png.
  LevelRow l27 = row(27,
                     with(with(run(31, 39, "27BgItemC", 24), run(41, 49, "27BgItem", 24)),
                          {{50, png("27BgItem40")},
                           {51, png("27BgItem41")},
                           {52, png("27BgItem22")},
                           {53, png("27BgItem22")},
                           {101, png("dustbeen")},
                           {102, png("dustbeenUp")}}),
                     {});
  // Number 9 has to stay unused in this level. It is in neither list, so a sprite in that slot
  // would end up among the exactly compared items and fail the test.
  for (int k = 1; k <= 29; ++k)
    if (k != 9) l27.sceneryItems.insert(k);
  for (int n = 1; n <= 23; ++n) l27.sceneryPictures.insert(numbered("27BgItem", n));
  rows.push_back(l27);

  // Unlike the two levels before it, this one gives each item a fixed picture, so it needs no
  // scenery sets.
  rows.push_back(row(28,
                     with(with(with(run(0, 12, "28BgItem", 0), run(31, 39, "28BgItemC", 51)),
                               run(41, 49, "28BgItem", 51)),
                          {{29, png("28BgItem49")},
                           {30, png("28BgItem50")},
                           {101, png("dustbeen")},
                           {102, png("dustbeenUp")}}),
                     {}));
  return rows;
}

// --- The level table ----------------------------------------------------------------------------

class RoomTable : public roomtest::RoomFixture, public ::testing::WithParamInterface<LevelRow> {};

// Sorts the sprites of the opened room into scenery and exactly listed items, compares both with
// the row, then checks the tasks, the tags and the state a room starts in.
TEST_P(RoomTable, PicturesTagsAndTasksFollowTheLevelTable) {
  const LevelRow& row = GetParam();
  RoomView* r = open(row.level);

  ASSERT_NE(r->view().background, nullptr);
  EXPECT_EQ(r->view().background->getFileName(), std::to_string(row.level) + "Bg.jpg");

  std::map<int, std::string> built;
  std::multiset<std::string> sceneryShown;
  for (int k = 0; k < RoomView::kItemCount; ++k) {
    const engine::Sprite* s = item(k);
    // Slots the level does not use hold null. Skipping them is harmless here, since a listed item
    // that is missing still shows up as a difference in the map comparison.
    if (s == nullptr) continue;
    if (row.sceneryItems.count(k) != 0) {
      sceneryShown.insert(s->getFileName());
      continue;
    }
    built[k] = s->getFileName();
  }
  // Comparing whole maps catches missing, extra and swapped pictures at once, and the failure
  // message prints both sides.
  EXPECT_EQ(built, row.items);

  if (!row.sceneryItems.empty()) {
    // Needed beside the set comparison: a missing scenery item would go unnoticed there whenever
    // another item shows the same picture.
    for (int k : row.sceneryItems) EXPECT_NE(item(k), nullptr) << "scenery item " << k;
    // Turning the multiset into a set drops the repeats, as the row lists each shared picture
    // once.
    const std::set<std::string> used(sceneryShown.begin(), sceneryShown.end());
    EXPECT_EQ(used, row.sceneryPictures);
  }

  std::vector<int> taskItems;
  for (const auto& [k, tag] : row.tasks) taskItems.push_back(k);
  EXPECT_EQ(r->view().taskItems, taskItems);
  // Targets and task items are parallel lists: the target at index i belongs to the task item at
  // index i, so their lengths have to match.
  EXPECT_EQ(r->view().taskTargets.size(), r->view().taskItems.size());
  for (const auto& [k, tag] : row.tasks) {
    // An assertion, not an expectation, because the next line dereferences the item; a null one
    // ends the test here.
    ASSERT_NE(item(k), nullptr);
    EXPECT_EQ(item(k)->getTag(), tag) << "task item " << k;
  }
  // Only task items carry a tag: no other picture can pass for a mini-game.
  for (int k = 0; k < RoomView::kItemCount; ++k) {
    if (item(k) == nullptr) continue;
    const bool isTask = std::count(taskItems.begin(), taskItems.end(), k) != 0;
    if (!isTask) {
      // Tap tasks also have the tag -1, so this loop is about the others: no picture outside the
      // task list may hold a mini-game code.
      EXPECT_EQ(item(k)->getTag(), -1) << "item " << k;
    }
  }

  // The room's own children: the dirt layer under its tag, the hand parked above everything.
  EXPECT_EQ(r->getChildByTag(RoomView::kDirtLayerTag), r->view().dirtLayer);
  ASSERT_NE(r->view().handIcon, nullptr);
  EXPECT_EQ(r->view().handIcon->getFileName(), "HandIcon.png");
  EXPECT_EQ(r->view().handIcon->getGlobalZOrder(), 100.0f);
  // An anchor this close to the top-left corner means the hand's position marks a point near that
  // corner and not the middle of its picture.
  EXPECT_EQ(r->view().handIcon->getAnchorPoint(), engine::Vec2(0.05f, 0.95f));
  EXPECT_EQ(r->view().dragItem, 0);
  EXPECT_EQ(r->view().doneCount, 0);
  EXPECT_EQ(r->view().stage, 0);
  if (row.level == 8) {
    // Level 8 starts with its first room task; its dirt phase comes later.
    EXPECT_THAT(armedItems(), ElementsAreArray({5}));
  } else {
    EXPECT_TRUE(isParked(r->view().handIcon));
    EXPECT_TRUE(armedItems().empty()) << "nothing is armed while the dirt phase runs";
  }
}

// GoogleTest needs unique names made of letters, digits and underscores, so a level may have just
// one row in the table.
INSTANTIATE_TEST_SUITE_P(AllRooms, RoomTable, ::testing::ValuesIn(levelTable()),
                         [](const auto& tested) {
                           return "Level" + std::to_string(tested.param.level);
                         });

// --- Looks the table gives
// -------------------------------------------------------------------------

struct LookCase {
  int level = 0;
  int item = 0;
  float rotation = 0.0f;
  std::uint8_t opacity = 255;
  bool visible = true;
  float scale = 1.0f;
  engine::Vec2 anchor{0.5f, 0.5f};
  int z = 0;
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << "level " << c.level << " item " << c.item;
}

LookCase plain(int level, int item) {
  LookCase c;
  c.level = level;
  c.item = item;
  return c;
}
LookCase rotated(int level, int item, float degrees) {
  LookCase c = plain(level, item);
  c.rotation = degrees;
  return c;
}
// Fully transparent but still flagged visible. This is a different state from unseen(), which
// clears the visible flag and leaves the opacity at 255; the test tells the two apart.
LookCase faded(int level, int item) {
  LookCase c = plain(level, item);
  c.opacity = 0;
  return c;
}
LookCase unseen(int level, int item) {
  LookCase c = plain(level, item);
  c.visible = false;
  return c;
}
LookCase scaled(int level, int item, float s) {
  LookCase c = plain(level, item);
  c.scale = s;
  return c;
}
// Takes a finished case instead of a level and item, so it can wrap the other helpers:
// anchored(rotated(1, 3, -90), 0.5f, 0.0f) keeps the rotation and moves the anchor to the bottom
// centre.
LookCase anchored(LookCase c, float x, float y) {
  c.anchor = {x, y};
  return c;
}
LookCase ordered(LookCase c, int z) {
  c.z = z;
  return c;
}

// Lists selected items, not all of them. An item left out has no check on its look here, so a new
// rotation, scale or draw order needs its own row.
std::vector<LookCase> lookTable() {
  std::vector<LookCase> c = {
      anchored(rotated(1, 3, -90), 0.5f, 0.0f),
      rotated(1, 4, -45),
      anchored(rotated(1, 5, -130), 0.5f, 0.0f),
      rotated(1, 6, -30),
      rotated(1, 7, 30),
      plain(1, 8),
      scaled(3, 2, 0.6f),
      anchored(unseen(6, 15), 1.0f, 0.5f),
      faded(9, 6),
      rotated(9, 8, -90),
      rotated(9, 9, 90),
      rotated(9, 10, -90),
      faded(11, 11),
      faded(11, 12),
      faded(11, 13),
      faded(14, 3),
      faded(14, 5),
      faded(14, 8),
      unseen(14, 9),
      unseen(15, 4),
      rotated(16, 4, 30),
      rotated(16, 5, -90),
      scaled(17, 7, 0.7f),
      scaled(17, 9, 0.7f),
      anchored(faded(18, 4), 0.5f, 0.0f),
      unseen(18, 7),
      rotated(20, 3, -90),
      unseen(20, 8),
      faded(21, 8),
      faded(21, 9),
      rotated(22, 6, -45),
      rotated(22, 7, 45),
      rotated(22, 8, -60),
      unseen(23, 8),
      scaled(24, 8, 0.4f),
      scaled(25, 10, 0.5f),
      anchored(plain(25, 11), 1.0f, 0.5f),
      anchored(plain(25, 12), 0.0f, 0.5f),
      ordered(plain(26, 102), 10),
      ordered(scaled(27, 50, 0.8f), 0),
      ordered(scaled(27, 51, 0.8f), 20),
      ordered(plain(27, 102), 10),
      ordered(plain(28, 30), 10),
      ordered(plain(28, 102), 10),
  };
  // These loops must not repeat an item from the list above, since level and item together form
  // the test name. Items 41 to 49 do not occur there for levels 27 and 28.
  for (int k = 41; k <= 49; ++k) c.push_back(scaled(27, k, 1.5f));
  for (int k = 41; k <= 49; ++k) c.push_back(scaled(28, k, 1.7f));
  return c;
}

class RoomLook : public roomtest::RoomFixture, public ::testing::WithParamInterface<LookCase> {};

// Values are compared exactly, as the room is expected to pass on the same constants without
// calculating. Both scale axes are read, so an uneven scale fails too.
TEST_P(RoomLook, ItemsStartAsTheTableSays) {
  const LookCase& c = GetParam();
  open(c.level);
  const engine::Sprite* s = item(c.item);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getRotation(), c.rotation);
  EXPECT_EQ(s->getOpacity(), c.opacity);
  EXPECT_EQ(s->isVisible(), c.visible);
  EXPECT_EQ(s->getScaleX(), c.scale);
  EXPECT_EQ(s->getScaleY(), c.scale);
  EXPECT_EQ(s->getAnchorPoint(), c.anchor);
  EXPECT_EQ(s->getLocalZOrder(), c.z);
}

// The name joins level and item, as in Level27Item50; GoogleTest rejects duplicates, so each pair
// may appear once.
INSTANTIATE_TEST_SUITE_P(TableLooks, RoomLook, ::testing::ValuesIn(lookTable()),
                         [](const auto& tested) {
                           return "Level" + std::to_string(tested.param.level) + "Item" +
                                  std::to_string(tested.param.item);
                         });

// --- Placing order
// --------------------------------------------------------------------------------

struct OrderCase {
  int level;
  std::vector<int> order;  // item numbers in the order they must have been placed
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

// Both ends are included; a first number above the last gives an empty list.
std::vector<int> numbers(int first, int last) {
  std::vector<int> v;
  for (int k = first; k <= last; ++k) v.push_back(k);
  return v;
}
std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

class RoomPlacingOrder : public roomtest::RoomFixture,
                         public ::testing::WithParamInterface<OrderCase> {};

// Collects each listed item's arrival number, sorts by it and reads the item numbers back, so a
// failure shows the real order beside the expected one. Arrival decides between pictures with
// equal local z order; a higher z wins over it. In level 28 item 30 arrives before items 41 to 49,
// yet its z of 10 puts it above their 0.
TEST_P(RoomPlacingOrder, LaterPicturesDrawAboveEarlierOnes) {
  const OrderCase& c = GetParam();
  open(c.level);
  std::vector<std::pair<std::uint64_t, int>> arrivals;
  for (int k : c.order) {
    ASSERT_NE(item(k), nullptr) << "item " << k;
    arrivals.emplace_back(item(k)->arrivalOrder(), k);
  }
  // Pairs compare by their first member, so having the arrival number there sorts the items by
  // when they were placed.
  std::sort(arrivals.begin(), arrivals.end());
  std::vector<int> placed;
  for (const auto& [arrival, k] : arrivals) placed.push_back(k);
  EXPECT_EQ(placed, c.order);
}

// Leaves out 9 just as the level 27 row of the level table does; the order test asserts that each
// listed item exists, so the two must stay in step.
std::vector<int> level27Scenery() {
  std::vector<int> v;
  for (int k = 1; k <= 29; ++k)
    if (k != 9) v.push_back(k);
  return v;
}

// Levels missing from this list have no check on their placing order. Level 4 shows how to read a
// case: 1, 5, 2, 3, 4 means item 5 is placed second and so lies beneath items 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Levels, RoomPlacingOrder,
    ::testing::Values(
        OrderCase{1, numbers(1, 8)}, OrderCase{4, {1, 5, 2, 3, 4}}, OrderCase{9, numbers(1, 10)},
        OrderCase{11, concat({numbers(1, 3), numbers(11, 13), numbers(4, 10)})},
        OrderCase{14, {2, 1, 3, 8, 4, 5, 6, 7, 0, 9}}, OrderCase{16, {1, 2, 3, 4, 6, 5, 7, 8}},
        OrderCase{20, {4, 5, 6, 7, 1, 2, 3, 8}}, OrderCase{24, {1, 2, 6, 7, 4, 3, 5, 8}},
        OrderCase{26, concat({numbers(1, 28), numbers(31, 36), numbers(40, 46), {101, 102}})},
        OrderCase{27, concat({level27Scenery(),
                              {52, 53},
                              numbers(31, 39),
                              {50, 51},
                              numbers(41, 49),
                              {101, 102}})},
        OrderCase{
            28, concat({numbers(0, 12), numbers(31, 39), {29, 30}, numbers(41, 49), {101, 102}})}),
    [](const auto& tested) { return "Level" + std::to_string(tested.param.level); });

class RoomExtras : public roomtest::RoomFixture {};

// Such a sprite cannot be reached through the item slots, so the test searches the room's children
// for the shared picture and rules out the two kept sprites that also show it.
TEST_F(RoomExtras, Level27PlacesOneMoreCounterPictureThatItDoesNotKeep) {
  RoomView* r = open(27);
  const engine::Sprite* extra = nullptr;
  for (engine::Node* child : r->getChildren()) {
    // The room has children that are not sprites; the cast gives null for those and they are
    // passed over.
    auto* s = dynamic_cast<engine::Sprite*>(child);
    if (s == nullptr || s->getFileName() != "27BgItem22.png") continue;
    if (s != item(52) && s != item(53)) extra = s;
  }
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->getPosition(), engine::Vec2(iDiffX + 914, 238));
  // Arriving earlier puts it behind item 52 where the two overlap.
  EXPECT_LT(extra->arrivalOrder(), item(52)->arrivalOrder());
}

// --- Exactly placed levels, on both shapes
// ----------------------------------------------------------

class ExactRooms : public roomtest::RoomOnBothShapes {};

TEST_P(ExactRooms, Level1StandsExactlyWhereItsRowSays) {
  RoomView* r = open(1);
  // The margin by which the screen reaches past the 1024 wide design area on each side, so the
  // visible range is -d to 1024 + d. Positions that subtract it follow the left edge: with d = 100
  // item 2 stands at x = 122.
  const float d = iDiffX;
  const std::vector<engine::Vec2> at = {{703, 280}, {222 - d, 503}, {984, 308}, {622, 301},
                                        {435, 302}, {861, 597},     {451, 583}, {188 - d, 158}};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(item(k)->getPosition(), at[k - 1]) << "item " << k;
  EXPECT_EQ(item(8)->getTag(), 1);
  // One point per task in task order, so the first belongs to item 3 and the last to item 8. The
  // hand's target is a separate value from the item's own position: item 3 stands at (984, 308)
  // but its target is (972, 284).
  const std::vector<engine::Vec2> targets = {{972, 284}, {693, 317}, {448, 278},
                                             {837, 591}, {476, 583}, {136, 265}};
  EXPECT_EQ(r->view().taskTargets, targets);

  EXPECT_EQ(r->view().background->getPosition(), engine::Vec2(512, 384));
  EXPECT_EQ(r->view().background->getScaleX(), bgS);
  EXPECT_EQ(r->getScaleX(), iSx);
  EXPECT_EQ(r->getScaleY(), iSy);
  EXPECT_EQ(r->view().dirtLayer->getTag(), RoomView::kDirtLayerTag);
  EXPECT_EQ(r->view().dirtLayer->getParent(), r);
}

TEST_P(ExactRooms, Level7KeepsItsThirdItemOffScreenLeftUntilItsTurn) {
  RoomView* r = open(7);
  const float d = iDiffX;
  const float w = 1024;
  EXPECT_EQ(item(1)->getPosition(), engine::Vec2(501, 368));
  EXPECT_EQ(item(2)->getPosition(), engine::Vec2(150, 588));
  // Exactly one window width left of its target, which is (201 - d, 415). With d = 0 the item
  // waits at x = -823.
  EXPECT_EQ(item(3)->getPosition(), engine::Vec2(201 - d - w, 415));
  EXPECT_EQ(item(4)->getPosition(), engine::Vec2(526, 442));
  const std::vector<engine::Vec2> targets = {{150, 588}, {201 - d, 415}, {526, 442}};
  EXPECT_EQ(r->view().taskTargets, targets);
  // Checks the right edge of the box, so no strip of the picture may peep in at the left before
  // its turn.
  EXPECT_LT(item(3)->getBoundingBox().getMaxX(), roomtest::visibleArea().getMinX());
}

// Besides the positions, this checks that item 0 grows with the margin. With d = 100 its texture
// rectangle starts at -100 and is 1224 wide, and centred on x = 512 its box runs from -100 to
// 1124.
TEST_P(ExactRooms, Level14WidensItsCurtainsOverBothMargins) {
  RoomView* r = open(14);
  const float d = iDiffX;
  const float w = 1024;
  const std::map<int, engine::Vec2> at = {
      {0, {512, 384}}, {1, {511, 319}},  {2, {512, 576}},  {3, {556, 354}}, {4, {219 - w, 371}},
      {5, {175, 439}}, {6, {1038, 432}}, {7, {-314, 433}}, {8, {515, 304}}, {9, {146, 439}}};
  for (const auto& [k, p] : at) EXPECT_EQ(item(k)->getPosition(), p) << "item " << k;
  EXPECT_EQ(item(9)->getTag(), 6);
  EXPECT_EQ(r->view().taskTargets, (std::vector<engine::Vec2>{{146, 439}}));

  const engine::Rect rect = item(0)->getTextureRect();
  EXPECT_EQ(rect.origin, engine::Vec2(-d, 0));
  EXPECT_EQ(rect.size.width, 1024 + 2 * d);
  EXPECT_EQ(rect.size.height, 768);
  // The box also takes in scale, anchor and position, so it confirms that the widened rectangle
  // really lands on both screen edges.
  const engine::Rect box = item(0)->getBoundingBox();
  EXPECT_FLOAT_EQ(box.getMinX(), -d);
  EXPECT_FLOAT_EQ(box.getMaxX(), 1024 + d);
}

TEST_P(ExactRooms, Level26LaysItsTrashRingsTrayAndDustbinOut) {
  RoomView* r = open(26);
  const float d = iDiffX;
  const float w = 1024;
  const std::vector<engine::Vec2> trash = {{522, 291}, {311, 575}, {607, 438},
                                           {101, 554}, {928, 557}, {706, 698}};
  for (int k = 31; k <= 36; ++k) {
    EXPECT_EQ(item(k)->getPosition(), trash[k - 31]) << "trash " << k;
    // Rings are stored under the number of the item they surround, so ring 31 belongs to trash
    // item 31 and shares its position.
    const engine::Sprite* ring = r->view().roundHints[static_cast<std::size_t>(k)];
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getFileName(), "hint_Round.png");
    EXPECT_EQ(ring->getPosition(), trash[k - 31]);
    // The rings exist from the start but are fully transparent, so they have to be faded in before
    // a player can see them.
    EXPECT_EQ(ring->getOpacity(), 0);
  }
  // The trash items end at 36, so the ring slots after that must stay empty.
  for (int k = 37; k < RoomView::kRingCount; ++k)
    EXPECT_EQ(r->view().roundHints[static_cast<std::size_t>(k)], nullptr);

  // The tray and what belongs to it wait one window width plus the margin to the right. The tray's
  // centre would be x = 512, so with d = 0 it starts at 1536.
  EXPECT_EQ(item(40)->getPosition(), engine::Vec2(w + 512 + d, 127));
  const std::vector<float> trayX = {277, 336, 450, 535, 650, 762};
  const std::vector<float> trayY = {252, 254, 268, 238, 264, 244};
  for (int k = 41; k <= 46; ++k)
    EXPECT_EQ(item(k)->getPosition(), engine::Vec2(w + trayX[k - 41] + d, trayY[k - 41]));
  EXPECT_EQ(item(101)->getPosition(), engine::Vec2(w + 512 + d, 185));
  EXPECT_EQ(item(102)->getPosition(), engine::Vec2(w + 512 + d, 87));

  // The rings alternate their turn, the first anticlockwise: after a quarter of their 3 s turn
  // the first stands at -90 degrees, the second at +90.
  harness().advance(0.75);
  // A full turn in 3 s is 120 degrees per second, which makes 90 degrees after 0.75 s. The
  // tolerance of 5 degrees allows for about 0.04 s of frame stepping.
  EXPECT_NEAR(r->view().roundHints[31]->getRotation(), -90.0f, 5.0f);
  EXPECT_NEAR(r->view().roundHints[32]->getRotation(), 90.0f, 5.0f);
  EXPECT_NEAR(r->view().roundHints[33]->getRotation(), -90.0f, 5.0f);
}

TEST_P(ExactRooms, Level6SpreadsItsPairsWithTheScreenWidth) {
  RoomView* r = open(6);
  const double d = iDiffX;
  // The shift is worked out in double and cut to a whole number before it becomes a float. With d
  // = 171 the fractions give 17.1, 42.75 and 68.4, hence shifts of 17, 42 and 68.
  const auto spread = [&](double f) { return static_cast<float>(std::trunc(f * d)); };
  // Every pair stands mirrored about the centre, moved outwards by its fraction of the margin.
  const std::vector<std::pair<int, double>> fractions = {{1, 0.1},  {3, 0.1}, {5, 0.25},
                                                         {7, 0.25}, {9, 0.4}, {11, 0.4}};
  // A layout with no margin serves as the base, so the pair positions are not repeated here as
  // numbers; the test checks just the shift added to them.
  const RoomLayout onSquare = roomLayout(6, 0.0f, 1024.0f);
  for (const auto& [left, f] : fractions) {
    // Placements are counted from 0 while items start at 1, so item `left` is at index left - 1
    // and its partner, item left + 1, at index left.
    const float c = onSquare.placements[static_cast<std::size_t>(left - 1)].at.x;
    const float cRight = onSquare.placements[static_cast<std::size_t>(left)].at.x;
    EXPECT_LT(c, 512.0f);
    EXPECT_GT(cRight, 512.0f);
    EXPECT_EQ(item(left)->getPositionX(), c - spread(f)) << "item " << left;
    EXPECT_EQ(item(left + 1)->getPositionX(), cRight + spread(f)) << "item " << left + 1;
  }
  EXPECT_EQ(item(9)->getPosition(), engine::Vec2(71 - spread(0.4), 305));
  // The first target moves with its pair by the truncated 0.4 share; the second follows the left
  // edge by the whole margin.
  const std::vector<engine::Vec2> targets = {{79 - spread(0.4), 427},
                                             {129 - static_cast<float>(d), 633}};
  EXPECT_EQ(r->view().taskTargets, targets);
}

// Items 3, 5 and 6 share the base x of 833 and fan out by half, one and one and a half margins:
// 883, 933 and 983 with d = 100, and the same x with no margin. The sum is done in double and
// narrowed once at the end, which matters for an exact comparison.
TEST_P(ExactRooms, Level25FollowsHalfTheMarginOnItsEdgeItems) {
  open(25);
  const double d = iDiffX;
  EXPECT_EQ(item(1)->getPositionX(), static_cast<float>(171 - 0.5 * d));
  EXPECT_EQ(item(3)->getPositionX(), static_cast<float>(833 + 0.5 * d));
  EXPECT_EQ(item(5)->getPositionX(), static_cast<float>(833 + 1.0 * d));
  EXPECT_EQ(item(6)->getPositionX(), static_cast<float>(833 + 1.5 * d));
}

// Opens two rooms in turn; after the second open the item numbers refer to level 28. Subtracting
// 1024 from y puts the items below the screen: a tray point at y = 110 becomes -914.
TEST_P(ExactRooms, Levels27And28KeepTheirTrayItemsOneWindowBelowTheirTrayPoints) {
  open(27);
  const std::vector<engine::Vec2> tray27 = {{405, 110}, {460, 110}, {560, 110},
                                            {600, 110}, {405, 190}, {480, 190},
                                            {560, 190}, {622, 190}, {500, 110}};
  for (int k = 41; k <= 49; ++k)
    EXPECT_EQ(item(k)->getPosition(), tray27[k - 41] - engine::Vec2(0, 1024)) << "item " << k;

  open(28);
  // The x positions repeat every three items, so 41, 44 and 47 stand at 462, 42, 45 and 48 at 562,
  // and 43, 46 and 49 at 512.
  const float x28[3] = {462, 562, 512};
  for (int k = 41; k <= 49; ++k)
    EXPECT_EQ(item(k)->getPosition(), engine::Vec2(x28[(k - 41) % 3], 180 - 1024.0f))
        << "item " << k;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExactRooms, ::testing::Values(kSquareScreen, kWideScreen),
                         [](const auto& tested) { return roomtest::shapeName(tested.param); });

// --- On the visible screen
// --------------------------------------------------------------------------

// Pictures that start off screen on purpose: they come in later (or, level 17's, never).
bool startsOffScreen(int level, int k) {
  // An item named here is also left out of the home button check and of the check that it lies
  // under the hand, so keep the lists tight. In level 27 items 52 and 53 are left out on purpose
  // of the range and must be on screen.
  switch (level) {
    case 7:
      return k == 3;
    case 14:
      return k == 4 || k == 6 || k == 7;
    case 17:
      return k == 4 || k == 5;
    case 26:
      return k >= 40 || k == 101 || k == 102;
    case 27:
      return (k >= 41 && k <= 51) || k == 101 || k == 102;
    case 28:
      return k == 29 || k == 30 || k >= 41;
    default:
      return false;
  }
}

struct ScreenCase {
  int level;
  engine::Size surface;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << "level " << c.level << " on " << roomtest::shapeName(c.surface);
}

// Two shapes times 27 levels gives 54 cases, with the square screen's cases first.
std::vector<ScreenCase> screenCases() {
  std::vector<ScreenCase> cases;
  for (engine::Size s : {kSquareScreen, kWideScreen})
    for (int level : kRoomLevels) cases.push_back({level, s});
  return cases;
}

class RoomOnScreen : public roomtest::RoomFixture,
                     public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // GoogleTest sets the parameter before it creates the test object, so it can already be read
  // while the fixture sets itself up.
  engine::Size surface() const override { return GetParam().surface; }
};

// Works in the room's own coordinates throughout: first each item against the visible area, then
// against the home button, and last the rings and the hand's targets.
TEST_P(RoomOnScreen, EveryItemRingAndHandPointLiesOnTheVisibleScreen) {
  const int level = GetParam().level;
  RoomView* r = open(level);
  const engine::Rect screen = roomtest::visibleArea();

  for (int k = 0; k < RoomView::kItemCount; ++k) {
    const engine::Sprite* s = item(k);
    if (s == nullptr || startsOffScreen(level, k)) continue;
    const engine::Rect box = s->getBoundingBox();
    // A box without width would fit inside any screen, so an item without a picture has to be
    // caught before the placement check.
    EXPECT_GT(box.size.width, 0.0f) << "item " << k << " has a picture";
    if (level == 6 && k == 15) {
      // The invisible wall area of level 6 is a whole-screen picture pinned by its right edge:
      // its on-screen part is what the player touches.
      EXPECT_GT(box.getMaxX(), screen.getMinX() + 100.0f);
      // The general check below wants the whole box on screen, which a picture of this size
      // hanging over the left edge cannot meet.
      continue;
    }
    EXPECT_TRUE(roomtest::inside(box, screen))
        << "item " << k << " " << s->getFileName() << " box [" << box.getMinX() << ", "
        << box.getMinY() << ", " << box.getMaxX() << ", " << box.getMaxY() << "]";
  }
  // The overlay's home button stands in the top-left corner while the room is played: nothing
  // the room shows hides under it (the levels placed exactly as given keep their places).
  const engine::Node* home = r->view().dirtLayer->view().overlay->homeButton();
  const engine::Rect homeBox = home->getBoundingBox();
  // The button's box is in its parent's space while the items' boxes are in the room's, so its
  // corners go through world space to reach the room. Without this the two rectangles would not be
  // comparable.
  const engine::Vec2 homeMin = r->convertToNodeSpace(
      home->getParent()->convertToWorldSpace({homeBox.getMinX(), homeBox.getMinY()}));
  const engine::Vec2 homeMax = r->convertToNodeSpace(
      home->getParent()->convertToWorldSpace({homeBox.getMaxX(), homeBox.getMaxY()}));
  // Two opposite corners are enough because both spaces are taken to be unrotated; the size comes
  // from their difference, which also takes in any scale between them.
  const engine::Rect underHome{homeMin, {homeMax.x - homeMin.x, homeMax.y - homeMin.y}};
  // These four levels have positions pinned by the exact placement tests above, and the loop
  // condition below then skips the overlap check altogether.
  const bool placedAsGiven = level == 1 || level == 7 || level == 14 || level == 26;
  for (int k = 0; k < RoomView::kItemCount && !placedAsGiven; ++k) {
    const engine::Sprite* s = item(k);
    // An item that is hidden or fully transparent at the start covers nothing and is not covered
    // in any way the player could see.
    if (s == nullptr || !s->isVisible() || s->getOpacity() == 0 || startsOffScreen(level, k))
      continue;
    EXPECT_FALSE(s->getBoundingBox().intersectsRect(underHome))
        << "item " << k << " " << s->getFileName() << " lies under the home button";
  }

  for (int k = 0; k < RoomView::kRingCount; ++k) {
    const engine::Sprite* ring = r->view().roundHints[static_cast<std::size_t>(k)];
    if (ring != nullptr) {
      // Just the centre of a ring has to be on screen; its edge may reach past the border.
      EXPECT_TRUE(screen.containsPoint(ring->getPosition())) << "ring " << k;
    }
  }
  for (std::size_t i = 0; i < r->view().taskTargets.size(); ++i) {
    const engine::Vec2 p = r->view().taskTargets[i];
    EXPECT_TRUE(screen.containsPoint(p)) << "target " << i;
    // A task armed by a finished mini-game gets the hand at its target: the item must lie under
    // the hand there, so that a child taps what the hand shows.
    const int k = r->view().taskItems[i];
    // The first task has no mini-game before it, after a tap task the rule does not apply, and an
    // item still off screen cannot be under its target yet. In level 7 the tasks are 2, 3, 4: the
    // first is skipped, item 3 starts off screen, and item 4 must cover (526, 442).
    if (i == 0 || item(r->view().taskItems[i - 1])->getTag() == RoomView::kTapToFixTag ||
        startsOffScreen(level, k)) {
      continue;
    }
    EXPECT_TRUE(item(k)->getBoundingBox().containsPoint(p)) << "task " << i << " item " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(AllRooms, RoomOnScreen, ::testing::ValuesIn(screenCases()),
                         [](const auto& tested) {
                           return "Level" + std::to_string(tested.param.level) + "On" +
                                  roomtest::shapeName(tested.param.surface);
                         });

// Covers the gap at 5 as well as numbers below and above the range. Asking for such a level must
// give an empty layout and not fail. The layout takes margin and width as arguments, so no room or
// fixture is needed.
TEST(RoomLayouts, LevelsWithoutARoomHaveNoLayout) {
  for (int level : {0, 5, 29, -1, 100}) {
    const RoomLayout layout = roomLayout(level, 0.0f, 1024.0f);
    EXPECT_TRUE(layout.placements.empty()) << "level " << level;
    EXPECT_TRUE(layout.taskItems.empty()) << "level " << level;
  }
}

}  // namespace
