#include "game/room/DirtLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/LevelFacts.h"
#include "game/app/SpriteHelpers.h"
#include "game/room/DirtTools.h"
#include "tests/game/support/GameWorld.h"

// Readable failures for the layout types.
void PrintTo(const DesignPoint& p, std::ostream* os) {
  const char* edge = p.edge == Edge::Left ? " - iDiffX" : p.edge == Edge::Right ? " + iDiffX" : "";
  *os << "(" << p.c << edge << ", " << p.y << ")";
}
void PrintTo(const DirtPiece& piece, std::ostream* os) {
  *os << "\"" << piece.picture << "\" at ";
  PrintTo(piece.point, os);
  if (piece.scale != 1.0f) *os << " scale " << piece.scale;
}

namespace {

std::vector<int> span(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// "<stem>N<suffix>" for each number N.
std::vector<std::string> names(const std::string& stem, const std::vector<int>& numbers,
                               const std::string& suffix = ".png") {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(stem + std::to_string(n) + suffix);
  return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::set<std::string> pictureSet(const std::vector<DirtPiece>& pieces) {
  std::set<std::string> out;
  for (const DirtPiece& p : pieces) out.insert(p.picture);
  return out;
}

std::multiset<std::string> pictureMultiset(const std::vector<DirtPiece>& pieces) {
  std::multiset<std::string> out;
  for (const DirtPiece& p : pieces) out.insert(p.picture);
  return out;
}

// --- The table of the rooms -------------------------------------------------------------------

// One row: counts per kind and the pictures used. Cobweb, floor-dirt and wall-dust pictures are
// the set of pictures used; mop marks and sponge dirt are the exact multiset (each picture as
// often as it is used).
struct Row {
  int level;
  int trash;
  int trashSet;
  int cobwebs;
  std::vector<int> cobwebPictures;
  std::vector<int> mopMarks;  // the picture numbers, each as often as it is used
  int wallDust;
  std::vector<std::string> wallDustPictures;
  int floorDirt;
  std::vector<int> spongeDirt;  // the picture numbers, each as often as it is used
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << "level " << row.level;
}

const std::vector<int> kMopMarks = span(1, 13);
const std::vector<int> kMopMarksOf8 = {1,  2,  3,  4,  5,  5,  6,  6,  7,  8,  9, 10,
                                       10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13};
// Eleven pieces over all nine pictures: two of them twice.
const std::vector<int> kSpongeDirt = {1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9};

const std::vector<std::string> kWall1 = names("1walldust", {1, 2, 3, 4, 5, 6, 8, 9, 11, 12});
const std::vector<std::string> kWall9 = names("1walldust", {1, 4, 5, 6, 8, 9, 11, 12});
const std::vector<std::string> kWall19 =
    names("4walldust", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13});
const std::vector<std::string> kWall26 = {"7walldust1.png", "7walldust2.png", "5walldust4.png",
                                          "15 dust8.png"};

const std::vector<Row> kRooms = {
    {1, 14, 1, 7, {1, 2, 3, 4, 5}, kMopMarks, 22, kWall1, 18, kSpongeDirt},
    {2, 14, 1, 7, {1, 2, 3, 4, 5}, kMopMarks, 14, kWall9, 18, kSpongeDirt},
    {3, 14, 1, 7, {1, 2, 3, 4, 5}, kMopMarks, 17, kWall1, 18, kSpongeDirt},
    {4, 14, 1, 7, {1, 2, 3, 4, 5}, kMopMarks, 17, kWall1, 18, kSpongeDirt},
    {6,
     16,
     3,
     5,
     {1, 2, 3, 4},
     kMopMarks,
     12,
     names("3walldust", {11, 12, 14, 15, 16, 17, 18, 19, 110, 111, 112, 113}),
     25,
     kSpongeDirt},
    {7, 21, 3, 4, {1, 2, 3}, kMopMarks, 6, {"2walldust11.png", "2walldust18.png"}, 18, kSpongeDirt},
    {8,
     18,
     2,
     5,
     {1, 2, 3, 4},
     kMopMarksOf8,
     12,
     names("2walldust", span(11, 22)),
     34,
     kSpongeDirt},
    {9, 17, 4, 4, {1, 2, 3}, kMopMarks, 15, kWall9, 18, kSpongeDirt},
    {10,
     17,
     4,
     4,
     {1, 2, 3},
     kMopMarks,
     16,
     kWall9 + std::vector<std::string>{"3walldust113.png"},
     18,
     kSpongeDirt},
    {11, 17, 4, 4, {1, 2, 3}, kMopMarks, 15, kWall9, 18, kSpongeDirt},
    {12, 17, 4, 4, {1, 2, 3}, kMopMarks, 16, kWall9, 18, kSpongeDirt},
    {13, 14, 5, 4, {1, 2, 3}, kMopMarks, 15, kWall9, 18, kSpongeDirt},
    {14,
     19,
     6,
     4,
     {1, 2, 3},
     kMopMarks,
     10,
     names("1walldust", {1, 4, 8, 9}) + std::vector<std::string>{"2walldust17.png"},
     18,
     kSpongeDirt},
    {15,
     13,
     7,
     4,
     {1, 2, 3},
     kMopMarks,
     13,
     names("1walldust", {1, 4, 5, 6, 12, 13}) +
         std::vector<std::string>{"2walldust11.png", "2walldust22.png"},
     18,
     kSpongeDirt},
    {16, 12, 8, 4, {1, 2, 3}, kMopMarks, 18, names("15 dust", span(1, 9)), 18, kSpongeDirt},
    {17, 16, 9, 4, {1, 3, 4}, {}, 0, {}, 28, {1, 2, 3, 5, 6, 7}},
    {18, 16, 9, 0, {}, {}, 0, {}, 28, {1, 2, 3, 5, 6, 6, 7, 8, 9}},
    {19, 14, 10, 4, {1, 2, 3}, kMopMarks, 16, kWall19, 18, kSpongeDirt},
    {20,
     14,
     10,
     4,
     {1, 2, 3},
     kMopMarks,
     18,
     names("4walldust", {1, 2, 3, 4, 5, 10, 11, 13}),
     18,
     kSpongeDirt},
    {21, 14, 10, 4, {1, 2, 3}, kMopMarks, 16, kWall19, 18, kSpongeDirt},
    {22,
     14,
     10,
     4,
     {1, 2, 3},
     kMopMarks,
     13,
     names("4walldust", {1, 2, 3, 4, 5, 8, 10, 11, 13}),
     18,
     kSpongeDirt},
    {23,
     11,
     11,
     4,
     {1, 2, 3},
     kMopMarks,
     12,
     names("4walldust", {1, 2, 4, 5, 10, 11, 13}),
     18,
     kSpongeDirt},
    {24, 13, 12, 4, {1, 2, 3}, kMopMarks, 9, names("5walldust", {1, 2, 4}), 18, kSpongeDirt},
    {25,
     15,
     13,
     4,
     {1, 2, 3},
     kMopMarks,
     10,
     names("6walldust", span(1, 6)) + std::vector<std::string>{"4walldust4.png", "4walldust5.png"},
     18,
     kSpongeDirt},
    {26, 11, 14, 4, {1, 2, 4}, kMopMarks, 10, kWall26, 18, kSpongeDirt},
    {27, 12, 15, 4, {1, 2, 3}, kMopMarks, 8, kWall26, 18, kSpongeDirt},
    {28, 13, 16, 4, {1, 2, 4}, kMopMarks, 8, kWall26, 18, kSpongeDirt},
};

class RoomDirt : public ::testing::TestWithParam<Row> {};

TEST_P(RoomDirt, HasTheCountsAndPicturesOfItsRow) {
  const Row& row = GetParam();
  const DirtLayout layout = dirtLayoutOf(row.level);

  EXPECT_EQ(layout.trashSet, row.trashSet);
  EXPECT_EQ(layout.trashCount, row.trash);
  EXPECT_GE(layout.trashPoints.size(), static_cast<std::size_t>(row.trash));
  char first[64];
  std::snprintf(first, sizeof first, "%dDustbinDirt1.png", row.trashSet);
  EXPECT_EQ(layout.trashPicture(1), first);

  EXPECT_EQ(layout.cobwebs.size(), static_cast<std::size_t>(row.cobwebs));
  const std::vector<std::string> cobwebNames = names("1netdust", row.cobwebPictures);
  EXPECT_EQ(pictureSet(layout.cobwebs),
            std::set<std::string>(cobwebNames.begin(), cobwebNames.end()));

  const std::vector<std::string> mopNames = names("8pochadust", row.mopMarks);
  EXPECT_EQ(pictureMultiset(layout.mopMarks),
            std::multiset<std::string>(mopNames.begin(), mopNames.end()));

  EXPECT_EQ(layout.wallDust.size(), static_cast<std::size_t>(row.wallDust));
  EXPECT_EQ(pictureSet(layout.wallDust),
            std::set<std::string>(row.wallDustPictures.begin(), row.wallDustPictures.end()));

  EXPECT_EQ(layout.floorDirt.size(), static_cast<std::size_t>(row.floorDirt));
  const std::vector<std::string> floorNames = names("7dirtFloor", span(1, 5));
  EXPECT_EQ(pictureSet(layout.floorDirt),
            std::set<std::string>(floorNames.begin(), floorNames.end()));

  const std::vector<std::string> spongeNames = names("9spongeDirt", row.spongeDirt);
  if (row.level == 17 || row.level == 18) {
    EXPECT_EQ(pictureMultiset(layout.spongeDirt),
              std::multiset<std::string>(spongeNames.begin(), spongeNames.end()));
  } else {
    // Eleven pieces over all nine pictures; which two come twice is the room's own choice.
    EXPECT_EQ(layout.spongeDirt.size(), spongeNames.size());
    EXPECT_EQ(pictureSet(layout.spongeDirt),
              std::set<std::string>(spongeNames.begin(), spongeNames.end()));
  }

  for (const auto* kind : {&layout.wallDust, &layout.floorDirt, &layout.mopMarks, &layout.cobwebs,
                           &layout.spongeDirt}) {
    for (const DirtPiece& piece : *kind) {
      EXPECT_GT(piece.scale, 0.0f) << testing::PrintToString(piece);
      EXPECT_LE(piece.scale, 1.0f) << testing::PrintToString(piece);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomDirt, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<Row>& row) {
                           return "Level" + std::to_string(row.param.level);
                         });

TEST(DirtLayouts, TheTableCoversEveryRoomAndNoOtherNumberHasDirt) {
  std::set<int> tabled;
  for (const Row& row : kRooms) tabled.insert(row.level);
  for (int level = 1; level <= levels::kCount; ++level) {
    EXPECT_EQ(tabled.count(level) == 1, levels::hasRoom(level)) << "level " << level;
  }
  for (int level : {-1, 0, levels::kAeroplaneLevel, levels::kCount + 1}) {
    const DirtLayout layout = dirtLayoutOf(level);
    EXPECT_EQ(layout.trashCount, 0) << level;
    EXPECT_TRUE(layout.trashPoints.empty() && layout.wallDust.empty() && layout.floorDirt.empty() &&
                layout.mopMarks.empty() && layout.cobwebs.empty() && layout.spongeDirt.empty())
        << level;
  }
}

TEST(DirtLayouts, APointFollowsItsEdgeOnWideScreens) {
  EXPECT_EQ((DesignPoint{100, 50, Edge::Fixed}.resolve(170.5f)), engine::Vec2(100, 50));
  EXPECT_EQ((DesignPoint{100, 50, Edge::Left}.resolve(170.5f)), engine::Vec2(-70.5f, 50));
  EXPECT_EQ((DesignPoint{100, 50, Edge::Right}.resolve(170.5f)), engine::Vec2(270.5f, 50));
  for (Edge edge : {Edge::Fixed, Edge::Left, Edge::Right}) {
    EXPECT_EQ((DesignPoint{100, 50, edge}.resolve(0.0f)), engine::Vec2(100, 50));
  }
}

// --- Room 1 in full -----------------------------------------------------------------------------

constexpr DesignPoint fixedAt(float c, float y) {
  return {c, y, Edge::Fixed};
}
constexpr DesignPoint leftAt(float c, float y) {
  return {c, y, Edge::Left};
}
constexpr DesignPoint rightAt(float c, float y) {
  return {c, y, Edge::Right};
}

TEST(DirtLayouts, RoomOneIsLaidOutPointForPoint) {
  const DirtLayout layout = dirtLayoutOf(1);
  EXPECT_EQ(layout.trashPoints,
            (std::vector<DesignPoint>{fixedAt(134, 210), leftAt(162, 51), leftAt(35, 91),
                                      rightAt(548, 47), fixedAt(318, 117), rightAt(648, 27),
                                      leftAt(335, 151), fixedAt(471, 301), fixedAt(1006, 298),
                                      leftAt(249, 160), fixedAt(743, 300), rightAt(744, 43),
                                      fixedAt(634, 276), leftAt(432, 47)}));
  EXPECT_EQ(layout.cobwebs, (std::vector<DirtPiece>{
                                {"1netdust1.png", fixedAt(412, 736)},
                                {"1netdust1.png", rightAt(994, 728)},
                                {"1netdust1.png", fixedAt(38, 722)},
                                {"1netdust2.png", fixedAt(181, 744)},
                                {"1netdust3.png", leftAt(220, 566)},
                                {"1netdust4.png", rightAt(697, 734)},
                                {"1netdust5.png", fixedAt(455, 635)},
                            }));
  EXPECT_EQ(layout.mopMarks, (std::vector<DirtPiece>{
                                 {"8pochadust1.png", rightAt(875, 25)},
                                 {"8pochadust2.png", rightAt(912, 77)},
                                 {"8pochadust3.png", fixedAt(653, 25)},
                                 {"8pochadust4.png", fixedAt(415, 37)},
                                 {"8pochadust5.png", fixedAt(144, 40)},
                                 {"8pochadust6.png", leftAt(110, 174)},
                                 {"8pochadust7.png", leftAt(51, 51)},
                                 {"8pochadust8.png", leftAt(154, 117)},
                                 {"8pochadust9.png", fixedAt(349, 133)},
                                 {"8pochadust10.png", fixedAt(654, 78)},
                                 {"8pochadust11.png", rightAt(947, 21), 0.7f},
                                 {"8pochadust12.png", fixedAt(339, 91)},
                                 {"8pochadust13.png", leftAt(254, 19), 0.7f},
                             }));
  EXPECT_EQ(layout.wallDust,
            (std::vector<DirtPiece>{
                {"1walldust1.png", rightAt(726, 652)},  {"1walldust1.png", fixedAt(408, 654)},
                {"1walldust1.png", leftAt(179, 653)},   {"1walldust1.png", leftAt(263, 303)},
                {"1walldust1.png", fixedAt(498, 163)},  {"1walldust1.png", rightAt(964, 656)},
                {"1walldust2.png", fixedAt(329, 210)},  {"1walldust3.png", fixedAt(874, 311)},
                {"1walldust4.png", fixedAt(605, 577)},  {"1walldust4.png", leftAt(76, 577)},
                {"1walldust4.png", rightAt(880, 577)},  {"1walldust5.png", fixedAt(693, 315)},
                {"1walldust5.png", fixedAt(609, 386)},  {"1walldust6.png", fixedAt(580, 306)},
                {"1walldust8.png", fixedAt(705, 406)},  {"1walldust9.png", fixedAt(582, 157)},
                {"1walldust9.png", fixedAt(774, 156)},  {"1walldust9.png", fixedAt(895, 154)},
                {"1walldust11.png", fixedAt(649, 544)}, {"1walldust11.png", rightAt(952, 485)},
                {"1walldust12.png", fixedAt(798, 160)}, {"1walldust12.png", fixedAt(643, 159)},
            }));
  EXPECT_EQ(layout.floorDirt, (std::vector<DirtPiece>{
                                  {"7dirtFloor1.png", rightAt(686, 38)},
                                  {"7dirtFloor1.png", fixedAt(347, 23)},
                                  {"7dirtFloor1.png", leftAt(124, 21)},
                                  {"7dirtFloor1.png", fixedAt(227, 123)},
                                  {"7dirtFloor5.png", leftAt(199, 190), 0.8f},
                                  {"7dirtFloor5.png", rightAt(906, 45)},
                                  {"7dirtFloor2.png", fixedAt(359, 32)},
                                  {"7dirtFloor2.png", leftAt(40, 29)},
                                  {"7dirtFloor2.png", fixedAt(372, 170)},
                                  {"7dirtFloor2.png", leftAt(250, 203)},
                                  {"7dirtFloor3.png", fixedAt(385, 88), 0.8f},
                                  {"7dirtFloor3.png", rightAt(792, 14)},
                                  {"7dirtFloor3.png", leftAt(40, 198)},
                                  {"7dirtFloor3.png", fixedAt(222, 24)},
                                  {"7dirtFloor4.png", leftAt(47, 128)},
                                  {"7dirtFloor4.png", fixedAt(287, 171)},
                                  {"7dirtFloor4.png", fixedAt(508, 56), 0.8f},
                                  {"7dirtFloor4.png", fixedAt(509, 54)},
                              }));
  EXPECT_EQ(layout.spongeDirt, (std::vector<DirtPiece>{
                                   {"9spongeDirt1.png", fixedAt(805, 205)},
                                   {"9spongeDirt1.png", fixedAt(644, 334)},
                                   {"9spongeDirt2.png", fixedAt(595, 121)},
                                   {"9spongeDirt3.png", fixedAt(441, 159)},
                                   {"9spongeDirt4.png", leftAt(148, 321)},
                                   {"9spongeDirt5.png", fixedAt(325, 344)},
                                   {"9spongeDirt6.png", fixedAt(536, 399)},
                                   {"9spongeDirt6.png", fixedAt(879, 401)},
                                   {"9spongeDirt7.png", fixedAt(488, 433)},
                                   {"9spongeDirt8.png", fixedAt(627, 153)},
                                   {"9spongeDirt9.png", fixedAt(623, 205)},
                               }));
}

// --- Every piece on screen and within reach ------------------------------------------------------

// A finger needs some room: a spot that works only to the unit is no spot for a child.
constexpr float kFingerRoom = 10.0f;

struct Shape {
  const char* name;
  engine::Size surface;
};
const Shape kShapes[] = {{"4:3", {1024, 768}}, {"1920x1080", {1920, 1080}}};

float diffXOf(const Shape& shape) {
  return computeDisplayFit(shape.surface, 1.0f).iDiffX;
}

// The visible part of the design area: the design width plus the margins of a wider screen.
engine::Rect visibleArea(float diffX) {
  return {-diffX, 0, 1024 + 2 * diffX, 768};
}

// The overlap of two rectangles; an empty rectangle (negative extents clamped to 0) if none.
engine::Rect common(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
  const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float area(const engine::Rect& r) {
  return r.size.width * r.size.height;
}

engine::Rect grown(const engine::Rect& r, engine::Size by) {
  return {r.getMinX() - by.width, r.getMinY() - by.height, r.size.width + 2 * by.width,
          r.size.height + 2 * by.height};
}

engine::Rect shifted(const engine::Rect& r, engine::Vec2 by) {
  return {r.origin + by, r.size};
}

// The pictures as the pack has them, built as the dirt layer builds them.
class Pictures {
 public:
  explicit Pictures(engine::Node* parent) : parent_(parent) {}

  // The box of `picture` centred at `at` with `scale`; a missing picture fails the test.
  engine::Rect boxOf(const std::string& picture, engine::Vec2 at, float scale = 1.0f) {
    engine::Sprite* sprite = createSprite(parent_, picture, at);
    sprite->setScale(scale);
    EXPECT_GT(sprite->getContentSize().width, 0.0f) << picture << " is not in the pack";
    const engine::Rect box = sprite->getBoundingBox();
    sprite->removeFromParent();
    return box;
  }

  engine::Size sizeOf(const std::string& picture) { return boxOf(picture, {0, 0}).size; }

 private:
  engine::Node* parent_;
};

// The working end of tool 1..6, as the dirt layer puts its hit marker: its offset from the finger.
engine::Vec2 tipOffset(int tool, engine::Size picture) {
  return dirttools::toolTipPoint(tool, {0, 0}, picture);
}

// What a room's pieces are checked against on one screen shape.
struct Stage {
  float diffX = 0.0f;
  engine::Rect screen;
  engine::Size tools[7];
  engine::Size marker;  // the hit marker: "BurnSprite.png" at scale 2
  engine::Size binBody, binLid;
  engine::Rect homeButton;  // the overlay's button in the top-left corner, shown while cleaning
};

Stage stageFor(Pictures& pictures, float diffX) {
  Stage stage;
  stage.diffX = diffX;
  stage.screen = visibleArea(diffX);
  for (int tool = 1; tool <= 6; ++tool)
    stage.tools[tool] = pictures.sizeOf(dirttools::toolLook(tool).picture);
  stage.marker = pictures.boxOf("BurnSprite.png", {0, 0}, 2.0f).size;
  stage.binBody = pictures.sizeOf("dustbeen.png");
  stage.binLid = pictures.sizeOf("dustbeenUp.png");
  const engine::Size home = pictures.sizeOf("Setting_home.png");
  stage.homeButton =
      pictures.boxOf("Setting_home.png", {0.55f * home.width - diffX, 768 - 0.6f * home.height});
  return stage;
}

// Empty when the piece shows on the screen: wholly in the rooms laid out here, at least half of it
// in room 1, whose given points let some pieces reach over the screen's edge.
std::string offScreen(const Stage& stage, int level, const engine::Rect& box) {
  const float shown = area(common(box, stage.screen));
  if (level == 1) return shown >= 0.5f * area(box) ? "" : "mostly off the screen";
  return shown >= area(box) - 0.5f ? "" : "partly off the screen";
}

// Empty when the piece keeps clear of the home button (room 1's pieces are given as they are; the
// rooms laid out here leave the corner free so that no dirt hides under the button).
std::string underHomeButton(const Stage& stage, int level, const engine::Rect& box) {
  if (level == 1 || !box.intersectsRect(stage.homeButton)) return {};
  return "under the home button";
}

// Empty when a finger inside the screen can hold `tool` so that its marker hits `box`: the web
// brush's marker point must lie in the box, the other tools' marker box must meet it. The finger
// places the tool's anchor, so the marker sits at finger + tipOffset.
std::string outOfReach(const Stage& stage, int tool, const engine::Rect& box, Pictures& pictures) {
  const engine::Vec2 offset = tipOffset(tool, stage.tools[tool]);
  const engine::Rect markerSpots =
      tool == 1 ? box : grown(box, {stage.marker.width / 2, stage.marker.height / 2});
  const engine::Rect fingers = common(shifted(markerSpots, -offset), stage.screen);
  if (fingers.size.width < kFingerRoom || fingers.size.height < kFingerRoom) {
    return "out of reach of tool " + std::to_string(tool);
  }
  // The middle of those finger spots, played through the engine's own boxes and tests.
  const engine::Vec2 finger{fingers.getMidX(), fingers.getMidY()};
  const engine::Vec2 tip = finger + offset;
  const bool hit = tool == 1 ? box.containsPoint(tip)
                             : box.intersectsRect(pictures.boxOf("BurnSprite.png", tip, 2.0f));
  return hit ? std::string() : "missed by tool " + std::to_string(tool) + " at its best spot";
}

engine::Vec2 dustbinPoint(int level, float diffX) {
  switch (level) {
    case 8:
      return {70 - diffX, 0};
    case 27:
      return {860 + diffX, 0};
    default:
      return {954 + diffX, 0};
  }
}

// Empty when the trash piece can be picked up and is not covered by the dustbin where it stops
// (body at y 185, lid at y 87). Trash pulses up to scale 1.0, on wide screens 1.2.
std::string trashProblem(const Stage& stage, int level, const engine::Rect& box) {
  const engine::Rect onScreen = common(box, stage.screen);
  if (onScreen.size.width < kFingerRoom || onScreen.size.height < kFingerRoom) {
    return "cannot be picked up";
  }
  const float pulse = stage.diffX != 0.0f ? 1.2f : 1.0f;
  const engine::Vec2 centre{box.getMidX(), box.getMidY()};
  const engine::Size big{box.size.width * pulse, box.size.height * pulse};
  const engine::Rect pulsed{centre - engine::Vec2(big.width / 2, big.height / 2), big};
  const float binX = dustbinPoint(level, stage.diffX).x;
  const engine::Rect body{binX - stage.binBody.width / 2, 185 - stage.binBody.height / 2,
                          stage.binBody.width, stage.binBody.height};
  const engine::Rect lid{binX - stage.binLid.width / 2, 87 - stage.binLid.height / 2,
                         stage.binLid.width, stage.binLid.height};
  if (pulsed.intersectsRect(body) || pulsed.intersectsRect(lid)) return "behind the dustbin";
  return {};
}

class DirtPlacement : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override { return {.usePack = true}; }
};

class EveryRoomsDirt : public DirtPlacement, public ::testing::WithParamInterface<int> {};

TEST_P(EveryRoomsDirt, LiesOnTheScreenWithinReachOfItsToolOnBothShapes) {
  const int level = GetParam();
  const DirtLayout layout = dirtLayoutOf(level);
  Pictures pictures(harness().runEmptyScene());
  struct Kind {
    const std::vector<DirtPiece>& pieces;
    std::vector<int> tools;
  };
  const Kind kinds[] = {{layout.cobwebs, {1}},
                        {layout.mopMarks, {2}},
                        {layout.wallDust, {3, 4}},
                        {layout.floorDirt, {5}},
                        {layout.spongeDirt, {6}}};
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const Stage stage = stageFor(pictures, diffXOf(shape));
    for (const Kind& kind : kinds) {
      for (const DirtPiece& piece : kind.pieces) {
        const engine::Rect box =
            pictures.boxOf(piece.picture, piece.point.resolve(stage.diffX), piece.scale);
        EXPECT_EQ(offScreen(stage, level, box), "") << testing::PrintToString(piece);
        EXPECT_EQ(underHomeButton(stage, level, box), "") << testing::PrintToString(piece);
        for (int tool : kind.tools) {
          EXPECT_EQ(outOfReach(stage, tool, box, pictures), "") << testing::PrintToString(piece);
        }
      }
    }
    // The spray wets the wall dust through its water mark, which lies at the same point.
    for (const DirtPiece& piece : layout.wallDust) {
      const engine::Rect water =
          pictures.boxOf(kWaterMarkPicture, piece.point.resolve(stage.diffX));
      EXPECT_EQ(outOfReach(stage, 3, water, pictures), "") << testing::PrintToString(piece);
    }
    for (int k = 1; k <= layout.trashCount; ++k) {
      const DesignPoint& point = layout.trashPoints[static_cast<std::size_t>(k - 1)];
      const engine::Rect box = pictures.boxOf(layout.trashPicture(k), point.resolve(stage.diffX));
      EXPECT_EQ(offScreen(stage, level, box), "")
          << "trash " << k << " at " << testing::PrintToString(point);
      EXPECT_EQ(underHomeButton(stage, level, box), "")
          << "trash " << k << " at " << testing::PrintToString(point);
      EXPECT_EQ(trashProblem(stage, level, box), "")
          << "trash " << k << " at " << testing::PrintToString(point);
    }
  }
}

std::vector<int> roomLevels() {
  std::vector<int> out;
  for (int level = 1; level <= levels::kCount; ++level)
    if (levels::hasRoom(level)) out.push_back(level);
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, EveryRoomsDirt, ::testing::ValuesIn(roomLevels()),
                         [](const ::testing::TestParamInfo<int>& room) {
                           return "Level" + std::to_string(room.param);
                         });

// The checks above would catch a misplaced piece: each kind's worst spot is reported.
TEST_F(DirtPlacement, MisplacedPiecesAreReported) {
  Pictures pictures(harness().runEmptyScene());
  const Stage wide = stageFor(pictures, diffXOf(kShapes[1]));
  const Stage square = stageFor(pictures, 0.0f);
  // A cobweb on the floor: the web brush's point stands above the finger.
  EXPECT_NE(outOfReach(square, 1, pictures.boxOf("1netdust1.png", {500, 30}), pictures), "");
  // A mop mark past the right edge: the mop's face works 75 left of the finger.
  EXPECT_NE(outOfReach(square, 2, pictures.boxOf("8pochadust1.png", {1080, 300}), pictures), "");
  // Floor dirt past the right edge is beyond the broom's bristles, left of the finger.
  EXPECT_NE(outOfReach(square, 5, pictures.boxOf("7dirtFloor1.png", {1125, 300}), pictures), "");
  // Wall dust at the very bottom is below the spray's nozzle.
  EXPECT_NE(outOfReach(square, 3, pictures.boxOf("1walldust1.png", {500, 10}), pictures), "");
  // A piece in the margin of a wide screen is off a 4:3 screen.
  EXPECT_NE(offScreen(square, 2, pictures.boxOf("9spongeDirt1.png", {-120, 300})), "");
  EXPECT_EQ(offScreen(wide, 2, pictures.boxOf("9spongeDirt1.png", {-120, 300})), "");
  // Room 2's pieces stay wholly on the screen; room 1's given ones may reach over its edge.
  EXPECT_NE(offScreen(square, 2, pictures.boxOf("1netdust1.png", {38, 722})), "");
  EXPECT_EQ(offScreen(square, 1, pictures.boxOf("1netdust1.png", {38, 722})), "");
  EXPECT_NE(offScreen(square, 1, pictures.boxOf("1netdust1.png", {-10, 722})), "");
  // Trash where the dustbin stops, on either shape, and in level 8 on the left.
  EXPECT_NE(trashProblem(square, 1, pictures.boxOf("1DustbinDirt1.png", {950, 150})), "");
  EXPECT_NE(trashProblem(wide, 1, pictures.boxOf("1DustbinDirt1.png", {1100, 150})), "");
  EXPECT_NE(trashProblem(square, 8, pictures.boxOf("2DustbinDirt1.png", {80, 100})), "");
  EXPECT_EQ(trashProblem(square, 8, pictures.boxOf("2DustbinDirt1.png", {950, 150})), "");
  // A cobweb in the top-left corner hides under the home button, on either shape.
  EXPECT_NE(underHomeButton(square, 2, pictures.boxOf("1netdust1.png", {90, 680})), "");
  EXPECT_NE(underHomeButton(wide, 2, pictures.boxOf("1netdust1.png", {90 - wide.diffX, 680})), "");
  EXPECT_EQ(underHomeButton(wide, 2, pictures.boxOf("1netdust1.png", {90, 680})), "");
  // Trash all but out of the screen cannot be picked up.
  EXPECT_NE(trashProblem(square, 1, pictures.boxOf("1DustbinDirt1.png", {-36, 150})), "");
}

}  // namespace
