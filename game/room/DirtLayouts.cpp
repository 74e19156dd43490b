#include "game/room/DirtLayouts.h"

#include <cstdio>
#include <initializer_list>

namespace {

// The short forms of the tables: at(c, y) stays put, fromLeft(c, y) lies at c - iDiffX and
// fromRight(c, y) at iDiffX + c.
constexpr DesignPoint at(float c, float y) {
  return {c, y, Edge::Fixed};
}
constexpr DesignPoint fromLeft(float c, float y) {
  return {c, y, Edge::Left};
}
constexpr DesignPoint fromRight(float c, float y) {
  return {c, y, Edge::Right};
}

// Where one piece lies and how big it is drawn.
struct Spot {
  DesignPoint point;
  float scale = 1.0f;

  // A plain point is a piece at its natural size.
  constexpr Spot(DesignPoint p) : point(p) {}  // NOLINT(google-explicit-constructor)
  constexpr Spot(DesignPoint p, float s) : point(p), scale(s) {}
};

constexpr Spot scaled(DesignPoint p, float scale) {
  return {p, scale};
}

// Pieces of one picture, in order.
struct Group {
  const char* picture;
  std::initializer_list<Spot> spots;
};

// The pieces of the groups, group after group.
std::vector<DirtPiece> pieces(std::initializer_list<Group> groups) {
  std::vector<DirtPiece> out;
  for (const Group& group : groups) {
    for (const Spot& spot : group.spots) out.push_back({group.picture, spot.point, spot.scale});
  }
  return out;
}

// One piece of each numbered picture of `format` in turn: the first spot gets picture 1, the
// second picture 2, and so on.
std::vector<DirtPiece> series(const char* format, std::initializer_list<Spot> spots) {
  std::vector<DirtPiece> out;
  int number = 0;
  for (const Spot& spot : spots) {
    char name[64];
    std::snprintf(name, sizeof name, format, ++number);
    out.push_back({name, spot.point, spot.scale});
  }
  return out;
}

}  // namespace

std::string DirtLayout::trashPicture(int k) const {
  char name[64];
  std::snprintf(name, sizeof name, "%dDustbinDirt%d.png", trashSet, k);
  return name;
}

DirtLayout dirtLayoutOf(int level) {
  switch (level) {
    case 1:
      return {
          .trashSet = 1,
          .trashCount = 14,
          .trashPoints = {at(134, 210), fromLeft(162, 51), fromLeft(35, 91), fromRight(548, 47),
                          at(318, 117), fromRight(648, 27), fromLeft(335, 151), at(471, 301),
                          at(1006, 298), fromLeft(249, 160), at(743, 300), fromRight(744, 43),
                          at(634, 276), fromLeft(432, 47)},
          .wallDust = pieces({
              {"1walldust1.png",
               {fromRight(726, 652), at(408, 654), fromLeft(179, 653), fromLeft(263, 303),
                at(498, 163), fromRight(964, 656)}},
              {"1walldust2.png", {at(329, 210)}},
              {"1walldust3.png", {at(874, 311)}},
              {"1walldust4.png", {at(605, 577), fromLeft(76, 577), fromRight(880, 577)}},
              {"1walldust5.png", {at(693, 315), at(609, 386)}},
              {"1walldust6.png", {at(580, 306)}},
              {"1walldust8.png", {at(705, 406)}},
              {"1walldust9.png", {at(582, 157), at(774, 156), at(895, 154)}},
              {"1walldust11.png", {at(649, 544), fromRight(952, 485)}},
              {"1walldust12.png", {at(798, 160), at(643, 159)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(686, 38), at(347, 23), fromLeft(124, 21), at(227, 123)}},
              {"7dirtFloor5.png", {scaled(fromLeft(199, 190), 0.8f), fromRight(906, 45)}},
              {"7dirtFloor2.png",
               {at(359, 32), fromLeft(40, 29), at(372, 170), fromLeft(250, 203)}},
              {"7dirtFloor3.png",
               {scaled(at(385, 88), 0.8f), fromRight(792, 14), fromLeft(40, 198), at(222, 24)}},
              {"7dirtFloor4.png",
               {fromLeft(47, 128), at(287, 171), scaled(at(508, 56), 0.8f), at(509, 54)}},
          }),
          .mopMarks = series(
              "8pochadust%d.png",
              {fromRight(875, 25), fromRight(912, 77), at(653, 25), at(415, 37), at(144, 40),
               fromLeft(110, 174), fromLeft(51, 51), fromLeft(154, 117), at(349, 133), at(654, 78),
               scaled(fromRight(947, 21), 0.7f), at(339, 91), scaled(fromLeft(254, 19), 0.7f)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(412, 736), fromRight(994, 728), at(38, 722)}},
              {"1netdust2.png", {at(181, 744)}},
              {"1netdust3.png", {fromLeft(220, 566)}},
              {"1netdust4.png", {fromRight(697, 734)}},
              {"1netdust5.png", {at(455, 635)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(805, 205), at(644, 334)}},
              {"9spongeDirt2.png", {at(595, 121)}},
              {"9spongeDirt3.png", {at(441, 159)}},
              {"9spongeDirt4.png", {fromLeft(148, 321)}},
              {"9spongeDirt5.png", {at(325, 344)}},
              {"9spongeDirt6.png", {at(536, 399), at(879, 401)}},
              {"9spongeDirt7.png", {at(488, 433)}},
              {"9spongeDirt8.png", {at(627, 153)}},
              {"9spongeDirt9.png", {at(623, 205)}},
          }),
      };
    default:
      return {};
  }
}
