/*
 * Holds the hand-placed dirt tables of the rooms and hands out one complete layout for a level
 * number. The level's case writes its pieces with the short point and spot helpers, and two
 * builders flatten those nested lists into plain vectors: one takes named pictures with several
 * spots each, the other numbers the pictures by position. Coordinates are design positions tagged
 * with an edge, so nothing here depends on the screen width. No state is kept between calls. The
 * trash is stored as points only, and its picture names are formed later from the layout's set
 * number.
 */
#include "game/room/DirtLayouts.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// The short forms of the tables: at(c, y) stays put, fromLeft(c, y) lies at c - iDiffX and
// fromRight(c, y) at iDiffX + c.
constexpr DesignPoint at(float c, float y) {
  // The braces fill DesignPoint in its member order: x, y, then the edge. The tag Fixed means that
  // the screen's extra width does not enter into x, so at(318, 117) is at x 318 on a narrow and on
  // a wide screen alike.
  return {c, y, Edge::Fixed};
}
// Nothing is subtracted here; the point keeps c and only carries the Left tag, so the tables stay
// the same for every screen. With iDiffX at 100, fromLeft(162, 51) ends at x 62 and fromLeft(35,
// 91) at -65, so a result below 0 is possible. With iDiffX at 0 it equals at(c, y).
constexpr DesignPoint fromLeft(float c, float y) {
  return {c, y, Edge::Left};
}
// The mirror of fromLeft: with iDiffX at 100, fromRight(548, 47) ends at x 648. Choose the edge by
// which side the piece must keep its distance to, because a right-tagged piece moves away from
// fixed pieces on its left and towards, or past, fixed ones on its right. The y is not touched by
// either edge.
constexpr DesignPoint fromRight(float c, float y) {
  return {c, y, Edge::Right};
}

// Where one piece lies and how big it is drawn.
struct Spot {
  // The point still carries its edge tag, so scaling a piece never changes which side it follows.
  DesignPoint point;
  // The default is what the one-argument constructor relies on: it sets only the point, and a
  // plain at(...) in a table therefore gets size 1.
  float scale = 1.0f;

  // A plain point is a piece at its natural size.
  constexpr Spot(DesignPoint p) : point(p) {}  // NOLINT(google-explicit-constructor)
  // Needed by scaled(). Because Spot declares constructors it is no aggregate, so without this one
  // the braces in scaled() would have nothing to call.
  constexpr Spot(DesignPoint p, float s) : point(p), scale(s) {}
};

// Lets a table mix sizes in one list, as in {scaled(fromLeft(199, 190), 0.8f), fromRight(906,
// 45)}: the first entry is already a Spot, and the second is turned into one by the implicit
// constructor. The tables use 0.8 for small floor dirt and 0.7 for small mop marks. The factor is
// stored as given, without a range check.
constexpr Spot scaled(DesignPoint p, float scale) {
  return {p, scale};
}

// Pieces of one picture, in order.
struct Group {
  // Points at a string literal in the tables, which lives as long as the program, so a Group owns
  // nothing. The full file name is written out, with its extension, unlike the stem that series()
  // takes.
  const char* picture;
  // A view of an array that the compiler makes for the braces of the call. It is valid while
  // pieces() runs and must not be kept afterwards, which is why the spots are copied into the
  // vector rather than handed on.
  std::initializer_list<Spot> spots;
};

// The pieces of the groups, group after group.
std::vector<DirtPiece> pieces(std::initializer_list<Group> groups) {
  // The result is a flat list: the grouping exists only to spare the tables from repeating a
  // picture name. Level 1's floor dirt, with groups of 4, 2, 4, 4 and 4 spots, becomes 18 pieces.
  std::vector<DirtPiece> out;
  // Groups are taken in the order written, not sorted by picture number. In level 1 the group of
  // 7dirtFloor5.png stands second, so its two pieces come before those of 7dirtFloor2.png; moving
  // a group changes the indices of the pieces after it.
  for (const Group& group : groups) {
    // Each spot yields one piece that repeats the group's picture. For {"1walldust5.png", {at(693,
    // 315), at(609, 386)}} two pieces come out with the same picture and different points. A group
    // with an empty spot list adds nothing, and equal or overlapping spots are all kept.
    for (const Spot& spot : group.spots) out.push_back({group.picture, spot.point, spot.scale});
  }
  return out;
}

// One piece of each numbered picture "<stem>1.png", "<stem>2.png", ... in turn: the first spot
// gets picture 1, the second picture 2, and so on.
std::vector<DirtPiece> series(const std::string& stem, std::initializer_list<Spot> spots) {
  // The picture number depends on a spot's place in the list alone. Inserting or deleting a spot
  // in the middle therefore renumbers all the later ones; swap two spots to swap their pictures,
  // and append to leave the others as they are.
  std::vector<DirtPiece> out;
  // Starts at 0 because it is raised before use, so the first name ends in 1.
  int number = 0;
  for (const Spot& spot : spots) {
    // to_string adds no leading zeros: with the stem "8pochadust" the first spot gets
    // 8pochadust1.png and the tenth 8pochadust10.png. The list length decides the highest number
    // asked for. The tables pass thirteen spots, which ends at 8pochadust13.png; a fourteenth
    // would ask for 8pochadust14.png, so a longer list needs a picture to match. An empty list
    // gives an empty vector, with no name built.
    out.push_back({stem + std::to_string(++number) + ".png", spot.point, spot.scale});
  }
  return out;
}

}  // namespace

// Builds the name from the layout's own set number, which is why the trash needs points but no
// pictures in the tables. In level 9, with set 4, trashPicture(5) gives 4DustbinDirt5.png; levels
// 10 to 12 give the same name, as they use the same set. In level 28, with set 16, k = 13 gives
// 16DustbinDirt13.png. k is put in as it comes, without a check against trashCount, so the caller
// keeps it within the numbers of the set.
std::string DirtLayout::trashPicture(int k) const {
  // The fixed text takes 15 characters and a 32-bit int at most 11, sign included, so the longest
  // name has 37 characters plus the closing zero and fits in 64. Count again if the pattern grows.
  char name[64];
  // snprintf never writes past the given size and always ends the text with a zero, so a longer
  // pattern would be cut short rather than overrun the buffer. The two %d expect int arguments, in
  // the order set, then k.
  std::snprintf(name, sizeof name, "%dDustbinDirt%d.png", trashSet, k);
  // The local buffer is copied into the returned std::string here, so the caller does not depend
  // on this stack frame.
  return name;
}

// Every room is laid out by the same rules as room 1: trash lies on the floor, clear of the place
// where the dustbin stops; wall dust sits on the walls and cobwebs high up in the corners and along
// the ceiling, those in the middle hung low enough (y 640) to leave the room's name written above
// them readable; floor dirt and mop marks lie on the floor, mostly away from the lower left corner
// where the tools rest in their panel; sponge dirt sits low on the walls and the furniture. Pieces
// near a side follow that side on wide screens, so the room's dirt spreads over its whole width.
DirtLayout dirtLayoutOf(int level) {
  // Each case returns a whole layout, so no break is needed and no case runs into the next. The
  // vectors are built anew on every call and belong to the caller, who may change or move from
  // them without touching another layout; a caller that needs the data often should keep the
  // result instead of asking again.
  switch (level) {
    // Three different numbers meet in a case: the level, the trash set and the digit in front of a
    // picture name. They are independent of each other. Levels 1 to 4 all use trash set 1, level 6
    // uses set 3 and level 8 set 2, while the floor dirt of level 1 is taken from 7dirtFloor
    // pictures and its sponge dirt from 9spongeDirt. A new level needs its own case, but it can
    // share any of the pictures.
    case 1:
      // The designated initialisers must stay in the order in which DirtLayout declares its
      // members, so a new list goes in at its declared place. trashCount is typed by hand and
      // nothing in this switch compares it with trashPoints: change both together, as here with 14
      // points and the count 14. In the mop marks the eleventh and thirteenth spots are scaled, so
      // it is 8pochadust11.png and 8pochadust13.png that are drawn at 0.7, the other eleven at
      // full size.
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
              "8pochadust",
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
    // The lists have the same sizes as in level 1 apart from the wall dust: 14 trash points, 18
    // pieces of floor dirt, 13 mop marks, 7 cobwebs and 11 pieces of sponge dirt. Wall dust is 14
    // pieces here against 22 there, so code that walks a list must take its length from the vector
    // and not from another level.
    case 2:
      // The second, fourth and ninth mop marks follow the right side, which ties 8pochadust2,
      // 8pochadust4 and 8pochadust9 to that side. The fifth, at(907, 139), lies nearly as far
      // right but is fixed: with iDiffX at 100 the second goes from x 944 to 1044 while the fifth
      // stays at 907. Moving a mark within the list would give its place and edge to another
      // picture.
      return {
          .trashSet = 1,
          .trashCount = 14,
          .trashPoints = {at(532, 137), at(459, 232), at(171, 216), fromLeft(53, 222),
                          fromLeft(65, 60), at(683, 157), at(671, 69), at(302, 245),
                          fromLeft(299, 79), fromRight(795, 172), at(434, 115), at(556, 253),
                          at(654, 248), fromRight(792, 85)},
          .wallDust = pieces({
              {"1walldust1.png", {fromLeft(149, 538), at(631, 634)}},
              {"1walldust4.png", {at(602, 531), fromRight(950, 588)}},
              {"1walldust5.png", {at(540, 353), fromRight(847, 278)}},
              {"1walldust6.png", {fromLeft(236, 419), at(900, 412)}},
              {"1walldust8.png", {at(480, 587), fromLeft(75, 423)}},
              {"1walldust9.png", {at(313, 586), at(716, 380)}},
              {"1walldust11.png", {fromRight(733, 533)}},
              {"1walldust12.png", {at(380, 369)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(935, 121), fromRight(923, 196), at(553, 56), fromRight(914, 51)}},
              {"7dirtFloor2.png", {at(367, 190), at(410, 44), at(743, 228), at(571, 178)}},
              {"7dirtFloor3.png", {at(774, 42), at(405, 116), at(785, 157), at(646, 115)}},
              {"7dirtFloor4.png", {at(516, 116), at(469, 196), at(667, 53)}},
              {"7dirtFloor5.png", {fromRight(839, 98), at(665, 186), at(826, 212)}},
          }),
          .mopMarks = series("8pochadust", {at(327, 177), fromRight(944, 38), at(512, 44),
                                            fromRight(945, 205), at(907, 139), at(365, 43),
                                            at(557, 215), at(355, 116), fromRight(799, 45),
                                            at(686, 118), at(542, 118), at(660, 39), at(696, 213)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromRight(802, 680), fromLeft(194, 698)}},
              {"1netdust2.png", {at(413, 640), at(577, 640)}},
              {"1netdust3.png", {fromRight(938, 694)}},
              {"1netdust4.png", {fromLeft(296, 601)}},
              {"1netdust5.png", {at(681, 600)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(156, 327), fromRight(969, 309)}},
              {"9spongeDirt2.png", {at(606, 428), at(278, 323)}},
              {"9spongeDirt3.png", {at(219, 131)}},
              {"9spongeDirt4.png", {at(464, 430)}},
              {"9spongeDirt5.png", {at(391, 267)}},
              {"9spongeDirt6.png", {at(722, 291)}},
              {"9spongeDirt7.png", {at(830, 367)}},
              {"9spongeDirt8.png", {at(362, 436)}},
              {"9spongeDirt9.png", {fromLeft(54, 300)}},
          }),
      };
    // The edge is chosen piece by piece and cannot be worked out from x. Among the wall dust,
    // at(93, 465) stays where it is although it lies further left than fromLeft(241, 585), which
    // moves. With iDiffX at 150 the second ends at x 91, just beside the first, whereas on a
    // screen with iDiffX 0 they are 148 apart. Check both widths when a piece near a side is
    // moved.
    case 3:
      // Ten wall dust pictures give 17 pieces: the first seven groups have two spots each and the
      // last three one each. The picture numbers jump from 6 to 8 and from 9 to 11, which is why
      // this list goes through pieces() with written names; series() could only count 1, 2, 3
      // without a gap.
      return {
          .trashSet = 1,
          .trashCount = 14,
          .trashPoints = {at(510, 124), at(599, 166), fromLeft(57, 59), at(692, 150), at(402, 157),
                          at(393, 253), fromLeft(201, 164), fromLeft(58, 221), at(826, 208),
                          fromRight(821, 96), fromLeft(172, 51), at(724, 243), at(342, 48),
                          at(646, 49)},
          .wallDust = pieces({
              {"1walldust1.png", {fromLeft(241, 585), at(426, 528)}},
              {"1walldust2.png", {at(685, 337), at(473, 394)}},
              {"1walldust3.png", {fromRight(934, 381), at(958, 264)}},
              {"1walldust4.png", {at(93, 465), at(596, 517)}},
              {"1walldust5.png", {at(834, 519), fromRight(791, 639)}},
              {"1walldust6.png", {fromRight(808, 394), at(269, 304)}},
              {"1walldust8.png", {fromLeft(109, 595), at(614, 622)}},
              {"1walldust9.png", {at(279, 479)}},
              {"1walldust11.png", {at(497, 292)}},
              {"1walldust12.png", {at(406, 649)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {at(506, 48), fromRight(932, 49), fromRight(927, 165), at(485, 196)}},
              {"7dirtFloor2.png", {fromRight(784, 42), at(796, 153), at(612, 213), at(368, 116)}},
              {"7dirtFloor3.png", {at(626, 107), at(380, 44), at(364, 188), fromRight(818, 230)}},
              {"7dirtFloor4.png", {at(674, 41), at(489, 108), fromRight(948, 229)}},
              {"7dirtFloor5.png", {fromRight(729, 106), fromRight(867, 103), at(715, 210)}},
          }),
          .mopMarks = series("8pochadust",
                             {at(320, 212), fromRight(955, 96), at(498, 211), at(561, 40),
                              at(932, 167), at(305, 149), fromRight(810, 41), fromRight(947, 36),
                              at(363, 85), at(601, 147), at(775, 173), at(644, 216), at(442, 147)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromRight(940, 678), at(246, 690)}},
              {"1netdust2.png", {at(539, 640), at(726, 695)}},
              {"1netdust3.png", {at(387, 593)}},
              {"1netdust4.png", {fromRight(828, 602)}},
              {"1netdust5.png", {at(676, 597)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(146, 313), at(685, 438)}},
              {"9spongeDirt2.png", {at(322, 385), at(580, 426)}},
              {"9spongeDirt3.png", {at(195, 404)}},
              {"9spongeDirt4.png", {at(621, 286)}},
              {"9spongeDirt5.png", {at(806, 297)}},
              {"9spongeDirt6.png", {at(68, 404)}},
              {"9spongeDirt7.png", {fromRight(969, 436)}},
              {"9spongeDirt8.png", {at(420, 439)}},
              {"9spongeDirt9.png", {fromLeft(207, 232)}},
          }),
      };
    // The trash mixes fixed and left-tagged points in the same area, so its order from left to
    // right depends on the width. With iDiffX at 0, at(175, 51) lies left of fromLeft(216, 156);
    // with iDiffX at 60 the latter ends at x 156 and has passed it. The index of a point stays the
    // same all the while, so anything that refers to a piece of trash should go by index and not
    // by position.
    case 4:
      // The right-tagged trash, (801, 59) and (803, 236), shifts by one and the same amount, so
      // the two keep their 2 units of difference at every width. The fixed pieces between them and
      // the middle, such as at(717, 76), fall behind: with iDiffX at 100 the gap to the first
      // grows from 84 to 184.
      return {
          .trashSet = 1,
          .trashCount = 14,
          .trashPoints = {at(438, 257), at(717, 76), at(360, 122), at(568, 96), at(716, 179),
                          fromLeft(134, 162), fromLeft(216, 156), at(469, 169), at(175, 51),
                          fromRight(801, 59), at(634, 254), fromRight(803, 236), at(318, 246),
                          at(122, 244)},
          .wallDust = pieces({
              {"1walldust1.png", {fromRight(863, 628), fromLeft(93, 495)}},
              {"1walldust2.png", {at(427, 450), at(660, 357)}},
              {"1walldust3.png", {fromLeft(256, 500), fromRight(901, 421)}},
              {"1walldust4.png", {at(580, 466), at(640, 591)}},
              {"1walldust5.png", {at(339, 617), at(139, 377)}},
              {"1walldust6.png", {at(538, 349), fromRight(921, 287)}},
              {"1walldust8.png", {at(730, 463), fromRight(923, 524)}},
              {"1walldust9.png", {at(181, 631)}},
              {"1walldust11.png", {at(503, 568)}},
              {"1walldust12.png", {at(266, 329)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(959, 59), fromRight(948, 187), at(468, 63), at(573, 189)}},
              {"7dirtFloor2.png", {at(826, 165), at(385, 183), at(601, 43), fromRight(834, 83)}},
              {"7dirtFloor3.png", {at(667, 122), at(711, 228), at(353, 62), at(467, 129)}},
              {"7dirtFloor4.png", {at(719, 55), fromRight(943, 114), fromRight(848, 228)}},
              {"7dirtFloor5.png", {at(450, 230), at(565, 112), at(361, 120)}},
          }),
          .mopMarks = series("8pochadust",
                             {fromRight(895, 41), at(421, 37), at(319, 188), fromRight(797, 127),
                              fromRight(949, 156), at(606, 182), at(564, 43), fromLeft(73, 37),
                              at(916, 219), at(710, 37), at(475, 202), at(437, 99), at(602, 122)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(483, 640), fromRight(726, 685)}},
              {"1netdust2.png", {fromRight(945, 675), at(328, 695)}},
              {"1netdust3.png", {at(201, 609)}},
              {"1netdust4.png", {at(600, 632)}},
              {"1netdust5.png", {fromRight(834, 599)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(404, 358), at(785, 331)}},
              {"9spongeDirt2.png", {at(217, 243), at(283, 421)}},
              {"9spongeDirt3.png", {at(54, 380)}},
              {"9spongeDirt4.png", {at(551, 262)}},
              {"9spongeDirt5.png", {fromRight(967, 368)}},
              {"9spongeDirt6.png", {fromRight(792, 411)}},
              {"9spongeDirt7.png", {fromLeft(67, 298)}},
              {"9spongeDirt8.png", {at(530, 435)}},
              {"9spongeDirt9.png", {at(174, 423)}},
          }),
      };
    // Twelve wall dust pictures appear once each, with numbers that run 11, 12, 14 to 19 and then
    // 110 to 113. series() with the stem "3walldust1" would come close, but it would ask for
    // 3walldust13.png at the third place, a number this table leaves out; hence the written names.
    // Keep the gap in mind when adding a piece.
    case 6:
      // Floor dirt is denser than in levels 1 to 4: five pictures with five spots each make 25
      // pieces, and eight of them are drawn at 0.8. Of the 16 trash points only the eighth,
      // fromRight(739, 206), follows a side. The other fifteen are fixed, even at(59, 126) close
      // to the left, so on a wide screen this trash keeps its spacing apart from that one piece.
      return {
          .trashSet = 3,
          .trashCount = 16,
          .trashPoints = {at(368, 95), at(508, 89), at(281, 228), at(636, 197), at(701, 87),
                          at(59, 126), at(185, 214), fromRight(739, 206), at(492, 236), at(610, 98),
                          at(798, 56), at(379, 182), at(208, 58), at(91, 242), at(288, 84),
                          at(823, 223)},
          .wallDust = pieces({
              {"3walldust11.png", {at(482, 461)}},
              {"3walldust12.png", {fromLeft(274, 585)}},
              {"3walldust14.png", {at(905, 603)}},
              {"3walldust15.png", {fromRight(960, 429)}},
              {"3walldust16.png", {fromLeft(128, 508)}},
              {"3walldust17.png", {at(771, 340)}},
              {"3walldust18.png", {fromLeft(121, 398)}},
              {"3walldust19.png", {at(493, 340)}},
              {"3walldust110.png", {at(833, 458)}},
              {"3walldust111.png", {at(538, 562)}},
              {"3walldust112.png", {fromLeft(262, 373)}},
              {"3walldust113.png", {at(746, 645)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(947, 155), scaled(at(891, 74), 0.8f), at(488, 163), fromRight(792, 139),
                scaled(at(603, 40), 0.8f)}},
              {"7dirtFloor2.png",
               {at(421, 48), fromRight(925, 227), scaled(at(576, 227), 0.8f), at(614, 164),
                at(376, 228)}},
              {"7dirtFloor3.png",
               {scaled(at(576, 96), 0.8f), at(718, 54), at(359, 124), scaled(at(688, 230), 0.8f),
                fromRight(807, 225)}},
              {"7dirtFloor4.png",
               {at(479, 103), scaled(at(696, 123), 0.8f), at(476, 221), fromRight(865, 183),
                scaled(fromRight(971, 45), 0.8f)}},
              {"7dirtFloor5.png",
               {at(811, 44), fromLeft(295, 41), scaled(at(517, 52), 0.8f), fromRight(747, 189),
                at(391, 176)}},
          }),
          .mopMarks = series("8pochadust",
                             {fromRight(950, 102), at(804, 117), fromRight(950, 214), at(321, 158),
                              at(948, 36), at(423, 37), fromLeft(75, 36), at(518, 155), at(681, 39),
                              at(315, 218), at(648, 173), at(815, 37), at(413, 102)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(559, 640), at(400, 640)}},
              {"1netdust2.png", {fromLeft(215, 695)}},
              {"1netdust3.png", {fromRight(932, 696)}},
              {"1netdust4.png", {at(713, 691)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(885, 336), at(660, 405)}},
              {"9spongeDirt2.png", {at(644, 311), at(371, 429)}},
              {"9spongeDirt3.png", {at(379, 324)}},
              {"9spongeDirt4.png", {fromLeft(178, 300)}},
              {"9spongeDirt5.png", {at(261, 439)}},
              {"9spongeDirt6.png", {fromLeft(63, 305)}},
              {"9spongeDirt7.png", {at(557, 433)}},
              {"9spongeDirt8.png", {at(543, 297)}},
              {"9spongeDirt9.png", {at(227, 131)}},
          }),
      };
    // Shares trash set 3 with level 6 but lays out 21 pieces against 16 there, the highest trash
    // count in the switch. The set number therefore does not determine the count, and both have to
    // be read from the layout. Removing a point here means lowering trashCount too, or the count
    // would reach past the last point.
    case 7:
      // Wall dust comes from just two pictures with three spots each, six pieces in all, which
      // shows what pieces() is for: the same picture may be used as often as wanted. On the left
      // side the trash has pairs such as fromLeft(254, 257) and fromLeft(261, 173), which move
      // together, while at(225, 55) stays; with iDiffX at 50 the first two end at x 204 and 211,
      // now left of it.
      return {
          .trashSet = 3,
          .trashCount = 21,
          .trashPoints = {fromLeft(254, 257), at(70, 55),   at(812, 145),
                          at(693, 199),       at(399, 100), fromLeft(55, 206),
                          at(565, 222),       at(171, 116), at(520, 79),
                          at(307, 75),        at(430, 243), at(343, 250),
                          at(615, 91),        at(817, 258), fromRight(773, 63),
                          fromLeft(160, 244), at(478, 169), fromLeft(261, 173),
                          fromLeft(79, 133),  at(698, 114), at(225, 55)},
          .wallDust = pieces({
              {"2walldust11.png", {at(320, 530), fromRight(905, 504), fromRight(762, 409)}},
              {"2walldust18.png", {at(595, 341), at(859, 618), at(456, 347)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(942, 145), at(920, 227), fromRight(948, 42), at(366, 178)}},
              {"7dirtFloor2.png", {at(580, 148), at(702, 43), at(428, 45), at(575, 41)}},
              {"7dirtFloor3.png", {at(793, 201), fromRight(821, 91), at(658, 221), at(539, 228)}},
              {"7dirtFloor4.png", {at(701, 132), at(437, 114), at(486, 169)}},
              {"7dirtFloor5.png", {fromRight(857, 44), at(308, 51), fromRight(931, 93)}},
          }),
          .mopMarks = series("8pochadust",
                             {fromRight(950, 198), at(324, 160), at(516, 36), at(610, 158),
                              at(817, 165), at(954, 130), at(677, 40), at(498, 102), at(376, 40),
                              fromRight(881, 37), at(454, 208), at(80, 41), at(303, 220)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(688, 671), at(392, 640)}},
              {"1netdust2.png", {at(197, 665)}},
              {"1netdust3.png", {at(540, 631)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(116, 390), at(303, 429)}},
              {"9spongeDirt2.png", {at(312, 343), fromRight(894, 391)}},
              {"9spongeDirt3.png", {at(714, 317)}},
              {"9spongeDirt4.png", {at(917, 305)}},
              {"9spongeDirt5.png", {at(590, 433)}},
              {"9spongeDirt6.png", {fromLeft(211, 312)}},
              {"9spongeDirt7.png", {at(403, 438)}},
              {"9spongeDirt8.png", {fromLeft(81, 303)}},
              {"9spongeDirt9.png", {at(707, 436)}},
          }),
      };
    // The mop marks are built with pieces() here and not with series(), because a numbered series
    // gives each picture exactly one spot. This room has 23 marks from the same thirteen pictures:
    // two each for 8pochadust5 and 8pochadust6, three each for the numbers 10 to 13 and one for
    // each of the others. Seven of them are drawn at 0.7. Going back to series() would ask for
    // pictures up to number 23.
    case 8:
      // The trash lies further to the right than in most rooms, up to fromRight(979, 118), and
      // none of it has an x below 198 in the table, in keeping with a dustbin that comes from the
      // left. Floor dirt is the longest list of its kind, with groups of 7, 7, 7, 7 and 6 spots
      // for 34 pieces, eleven of them at 0.8. When trash is moved here, it is the left part of the
      // floor that has to stay clear, not the right.
      return {
          .trashSet = 2,
          .trashCount = 18,
          .trashPoints = {at(531, 253), at(726, 195), fromRight(896, 79), at(424, 89),
                          fromRight(873, 181), fromLeft(275, 159), at(416, 244), at(597, 75),
                          fromRight(979, 118), at(689, 71), at(636, 175), fromLeft(291, 248),
                          at(511, 52), at(198, 56), fromRight(797, 48), fromRight(964, 231),
                          fromLeft(281, 65), at(507, 173)},
          .wallDust = pieces({
              {"2walldust11.png", {at(501, 606)}},
              {"2walldust12.png", {fromRight(886, 526)}},
              {"2walldust13.png", {fromLeft(141, 384)}},
              {"2walldust14.png", {at(800, 294)}},
              {"2walldust15.png", {at(477, 410)}},
              {"2walldust16.png", {at(369, 532)}},
              {"2walldust17.png", {at(710, 552)}},
              {"2walldust18.png", {at(636, 420)}},
              {"2walldust19.png", {at(379, 641)}},
              {"2walldust20.png", {fromLeft(278, 351)}},
              {"2walldust21.png", {at(825, 426)}},
              {"2walldust22.png", {at(247, 614)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {at(385, 171), scaled(at(796, 122), 0.8f), at(365, 41), at(644, 227),
                scaled(fromRight(957, 42), 0.8f), fromRight(824, 202), at(523, 129)}},
              {"7dirtFloor2.png",
               {scaled(fromRight(971, 168), 0.8f), at(671, 120), at(649, 44),
                scaled(fromRight(856, 45), 0.8f), at(512, 226), at(495, 41),
                scaled(fromRight(895, 106), 0.8f)}},
              {"7dirtFloor3.png",
               {at(390, 105), at(347, 230), scaled(fromRight(958, 224), 0.8f), fromRight(744, 66),
                at(595, 169), scaled(fromRight(888, 153), 0.8f), at(703, 180)}},
              {"7dirtFloor4.png",
               {at(555, 83), scaled(fromRight(748, 227), 0.8f), at(420, 212), at(475, 171),
                scaled(at(472, 87), 0.8f), fromLeft(269, 132), fromLeft(126, 142)}},
              {"7dirtFloor5.png",
               {scaled(fromRight(970, 125), 0.8f), fromLeft(74, 64), fromLeft(68, 224),
                scaled(fromRight(891, 224), 0.8f), fromRight(777, 168), at(209, 217)}},
          }),
          .mopMarks = pieces({
              {"8pochadust1.png", {at(380, 154)}},
              {"8pochadust2.png", {at(386, 50)}},
              {"8pochadust3.png", {scaled(fromRight(967, 37), 0.7f)}},
              {"8pochadust4.png", {fromRight(785, 100)}},
              {"8pochadust5.png", {at(702, 36), scaled(fromRight(945, 79), 0.7f)}},
              {"8pochadust6.png", {at(647, 113), at(618, 211)}},
              {"8pochadust7.png", {scaled(fromRight(958, 177), 0.7f)}},
              {"8pochadust8.png", {at(306, 218)}},
              {"8pochadust9.png", {fromLeft(74, 39)}},
              {"8pochadust10.png", {scaled(at(825, 46), 0.7f), fromRight(832, 217), at(518, 119)}},
              {"8pochadust11.png", {scaled(at(580, 39), 0.7f), fromRight(751, 163), at(449, 213)}},
              {"8pochadust12.png",
               {scaled(at(349, 100), 0.7f), fromLeft(70, 151), fromLeft(261, 36)}},
              {"8pochadust13.png",
               {scaled(fromRight(908, 141), 0.7f), fromLeft(253, 157), at(581, 162)}},
          }),
          .cobwebs = pieces({
              {"1netdust1.png", {at(721, 695), fromRight(911, 658)}},
              {"1netdust2.png", {at(552, 640)}},
              {"1netdust3.png", {at(208, 686)}},
              {"1netdust4.png", {at(363, 640)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromRight(957, 367), at(686, 315)}},
              {"9spongeDirt2.png", {at(365, 432), at(446, 322)}},
              {"9spongeDirt3.png", {at(559, 333)}},
              {"9spongeDirt4.png", {fromLeft(59, 320)}},
              {"9spongeDirt5.png", {fromLeft(252, 429)}},
              {"9spongeDirt6.png", {fromLeft(172, 309)}},
              {"9spongeDirt7.png", {fromLeft(69, 428)}},
              {"9spongeDirt8.png", {at(721, 430)}},
              {"9spongeDirt9.png", {at(850, 367)}},
          }),
      };
    // Nearly half of the trash, seven of 17 points, follows the left side, two follow the right
    // side and eight are fixed. On a wide screen the group splits: with iDiffX at 100,
    // fromLeft(296, 186) goes to x 196 while at(376, 95) stays, and the gap between them grows
    // from 80 to 180. A point in that gap at one width may stand alone at another.
    case 9:
      // Levels 9 to 12 share trash set 4 and the count of 17, so the same pictures appear in all
      // four rooms and only the points differ. From here on most rooms get by with four cobwebs,
      // where levels 1 to 4 have seven. Two of the four are fixed and the other two follow a side
      // each, so on a wide screen they spread out with the walls.
      return {
          .trashSet = 4,
          .trashCount = 17,
          .trashPoints = {fromLeft(213, 151), at(710, 159), fromRight(771, 57), fromLeft(168, 235),
                          at(679, 243), at(461, 107), at(561, 51), at(429, 195), fromLeft(181, 56),
                          fromLeft(296, 186), at(550, 197), at(662, 67), fromRight(811, 192),
                          at(376, 95), fromLeft(44, 111), fromLeft(279, 71), fromLeft(58, 224)},
          .wallDust = pieces({
              {"1walldust1.png", {at(142, 481), at(797, 283)}},
              {"1walldust4.png", {at(664, 643), at(419, 644)}},
              {"1walldust5.png", {at(415, 520), at(505, 415)}},
              {"1walldust6.png", {at(368, 412), at(786, 547)}},
              {"1walldust8.png", {fromRight(896, 427), fromRight(929, 594)}},
              {"1walldust9.png", {at(548, 525), at(269, 559)}},
              {"1walldust11.png", {fromLeft(119, 591), fromRight(931, 288)}},
              {"1walldust12.png", {at(698, 408)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(889, 50), fromRight(943, 130), at(575, 125), fromRight(951, 202)}},
              {"7dirtFloor2.png", {fromRight(808, 137), at(434, 49), at(393, 227), at(530, 227)}},
              {"7dirtFloor3.png", {at(665, 40), at(657, 196), at(428, 154), at(801, 215)}},
              {"7dirtFloor4.png", {at(556, 59), at(784, 62), at(685, 103)}},
              {"7dirtFloor5.png", {at(314, 88), at(477, 98), fromRight(956, 82)}},
          }),
          .mopMarks = series("8pochadust", {at(373, 37), fromRight(919, 209), fromRight(941, 37),
                                            at(328, 166), fromRight(826, 119), at(609, 139),
                                            at(479, 173), at(647, 218), at(515, 40), at(768, 38),
                                            fromRight(954, 100), fromRight(785, 194), at(369, 97)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromLeft(283, 684), at(798, 687)}},
              {"1netdust2.png", {at(527, 640)}},
              {"1netdust3.png", {fromRight(940, 658)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(230, 317), fromLeft(79, 357)}},
              {"9spongeDirt2.png", {at(386, 317), at(570, 321)}},
              {"9spongeDirt3.png", {at(248, 425)}},
              {"9spongeDirt4.png", {at(697, 322)}},
              {"9spongeDirt5.png", {fromRight(809, 395)}},
              {"9spongeDirt6.png", {fromRight(945, 373)}},
              {"9spongeDirt7.png", {at(600, 439)}},
              {"9spongeDirt8.png", {fromLeft(292, 235)}},
              {"9spongeDirt9.png", {fromLeft(66, 435)}},
          }),
      };
    // Wall dust mixes two picture families: fifteen pieces of 1walldust and, at the end, one of
    // 3walldust113.png, which level 6 uses as well. pieces() treats the name as plain text, so any
    // family can be added to any list. The digit in front of a name is part of the file name and
    // carries no rule about the level.
    case 10:
      // The second mop mark, at(952, 75), is fixed, while the first and seventh, at 948 and 951,
      // follow the right side. With iDiffX at 0 the three stand almost in one column; with iDiffX
      // at 100 the other two move to x 1048 and 1051 and the second stays behind at 952. None of
      // the trash follows the right side in this room: four points are tagged left and thirteen
      // are fixed, at(822, 101) among them.
      return {
          .trashSet = 4,
          .trashCount = 17,
          .trashPoints = {at(672, 231), at(403, 131), fromLeft(127, 252), fromLeft(214, 96),
                          at(822, 101), fromLeft(226, 204), at(601, 76), fromLeft(73, 102),
                          at(534, 171), at(722, 113), at(822, 212), at(306, 117), at(504, 49),
                          at(409, 260), at(323, 227), at(566, 253), at(411, 50)},
          .wallDust = pieces({
              {"1walldust1.png", {at(570, 607), at(764, 623)}},
              {"1walldust4.png", {fromLeft(123, 399), at(643, 504)}},
              {"1walldust5.png", {fromRight(776, 464), fromRight(896, 357)}},
              {"1walldust6.png", {at(362, 507), at(308, 350)}},
              {"1walldust8.png", {at(621, 356), at(366, 620)}},
              {"1walldust9.png", {fromRight(897, 548), at(484, 466)}},
              {"1walldust11.png", {fromRight(774, 337), at(71, 595)}},
              {"1walldust12.png", {at(199, 612)}},
              {"3walldust113.png", {at(445, 358)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(924, 117), fromRight(919, 198), at(722, 45), fromRight(931, 43)}},
              {"7dirtFloor2.png", {at(634, 165), at(439, 187), at(506, 105), at(757, 175)}},
              {"7dirtFloor3.png", {at(363, 73), at(596, 50), at(595, 228), fromRight(801, 109)}},
              {"7dirtFloor4.png", {at(481, 40), at(669, 103), fromRight(822, 230)}},
              {"7dirtFloor5.png", {fromRight(822, 42), at(340, 139), at(336, 230)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {fromRight(948, 159), at(952, 75), at(338, 37), at(690, 37), at(458, 198),
                      at(709, 212), fromRight(951, 217), at(617, 139), at(482, 114), at(320, 190),
                      fromRight(791, 152), at(553, 43), fromLeft(73, 45)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromRight(901, 684), at(508, 640)}},
              {"1netdust2.png", {at(663, 640)}},
              {"1netdust3.png", {at(267, 698)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(250, 426), fromLeft(198, 302)}},
              {"9spongeDirt2.png", {fromRight(944, 290), fromRight(963, 399)}},
              {"9spongeDirt3.png", {fromLeft(58, 303)}},
              {"9spongeDirt4.png", {at(663, 413)}},
              {"9spongeDirt5.png", {at(378, 424)}},
              {"9spongeDirt6.png", {at(562, 411)}},
              {"9spongeDirt7.png", {fromRight(860, 439)}},
              {"9spongeDirt8.png", {at(476, 269)}},
              {"9spongeDirt9.png", {at(670, 301)}},
          }),
      };
    // Of the eleven pieces of sponge dirt only one follows a side, fromRight(968, 332) with the
    // eighth picture. The rest stay fixed even near the left, where at(82, 307) and at(82, 398)
    // share one x and so form a column at every width. A piece that has to line up with another
    // must carry the same edge tag as well as the same x.
    case 11:
      // The wall dust has a mixed pair under one picture: for 1walldust8.png both spots are fixed,
      // while for 1walldust9.png the first is fixed and the second follows the left side. The tag
      // belongs to the spot and not to the group, so repeating a picture says nothing about how
      // its copies move.
      return {
          .trashSet = 4,
          .trashCount = 17,
          .trashPoints = {at(387, 53), fromLeft(56, 208), at(621, 230), at(624, 149), at(235, 115),
                          at(775, 212), at(499, 207), at(811, 108), at(395, 253), at(493, 77),
                          at(89, 110), at(409, 153), fromLeft(238, 217), at(709, 119),
                          fromLeft(153, 197), at(619, 55), at(328, 139)},
          .wallDust = pieces({
              {"1walldust1.png", {fromRight(941, 267), fromLeft(277, 617)}},
              {"1walldust4.png", {at(532, 586), at(746, 568)}},
              {"1walldust5.png", {at(537, 416), at(743, 386)}},
              {"1walldust6.png", {fromLeft(248, 512), at(402, 530)}},
              {"1walldust8.png", {at(309, 387), at(955, 422)}},
              {"1walldust9.png", {at(884, 601), fromLeft(125, 451)}},
              {"1walldust11.png", {fromLeft(70, 587), at(567, 314)}},
              {"1walldust12.png", {at(716, 285)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(912, 86), fromRight(914, 157), fromRight(733, 53), at(521, 133)}},
              {"7dirtFloor2.png", {at(719, 197), fromRight(879, 230), at(509, 46), at(381, 221)}},
              {"7dirtFloor3.png", {at(539, 225), at(371, 44), at(398, 115), at(648, 128)}},
              {"7dirtFloor4.png", {at(787, 129), at(625, 48), at(613, 183)}},
              {"7dirtFloor5.png", {at(822, 180), fromRight(848, 41), at(477, 181)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {fromRight(942, 181), at(948, 97), at(323, 193), at(774, 41), at(597, 109),
                      at(483, 43), fromLeft(96, 37), at(362, 104), at(693, 195), fromLeft(279, 36),
                      fromRight(933, 39), at(623, 37), at(789, 112)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(716, 685), at(422, 640)}},
              {"1netdust2.png", {at(205, 695)}},
              {"1netdust3.png", {fromRight(912, 694)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(82, 307), at(417, 420)}},
              {"9spongeDirt2.png", {at(196, 356), at(432, 329)}},
              {"9spongeDirt3.png", {at(828, 301)}},
              {"9spongeDirt4.png", {at(648, 422)}},
              {"9spongeDirt5.png", {at(846, 404)}},
              {"9spongeDirt6.png", {at(319, 289)}},
              {"9spongeDirt7.png", {at(82, 398)}},
              {"9spongeDirt8.png", {fromRight(968, 332)}},
              {"9spongeDirt9.png", {at(202, 257)}},
          }),
      };
    // Two spots of 7dirtFloor3.png, fromRight(832, 131) and fromRight(832, 43), have the same x
    // and the same tag. They therefore stay one above the other, 88 apart, at every width.
    // Changing the tag of one alone would pull them apart by the full iDiffX on a wide screen
    // while nothing showed with iDiffX at 0.
    case 12:
      // All eight wall dust pictures are used twice, for 16 pieces. The trash follows both sides
      // sparingly: fromLeft(165, 218), fromLeft(73, 220) and fromRight(818, 156), with the other
      // fourteen fixed. Since at(820, 68) is fixed and lies only 2 from the right-tagged point,
      // the two are nearly in line with iDiffX at 0 and 98 apart with iDiffX at 100.
      return {
          .trashSet = 4,
          .trashCount = 17,
          .trashPoints = {at(361, 77), fromLeft(165, 218), at(618, 103), fromRight(818, 156),
                          at(304, 204), at(519, 218), at(122, 117), at(820, 68), at(658, 233),
                          at(751, 248), at(463, 51), at(720, 138), fromLeft(73, 220), at(210, 100),
                          at(393, 249), at(498, 136), at(722, 47)},
          .wallDust = pieces({
              {"1walldust1.png", {fromLeft(224, 568), fromLeft(157, 447)}},
              {"1walldust4.png", {at(538, 324), fromRight(832, 640)}},
              {"1walldust5.png", {at(469, 629), at(687, 484)}},
              {"1walldust6.png", {fromRight(904, 515), fromLeft(100, 579)}},
              {"1walldust8.png", {fromRight(882, 333), at(530, 433)}},
              {"1walldust9.png", {at(686, 368), fromLeft(268, 320)}},
              {"1walldust11.png", {at(695, 646), at(367, 436)}},
              {"1walldust12.png", {at(352, 549), at(574, 546)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(955, 132), fromRight(951, 46), fromRight(919, 210), at(417, 168)}},
              {"7dirtFloor2.png", {at(625, 174), at(586, 42), fromRight(782, 225), at(364, 45)}},
              {"7dirtFloor3.png",
               {at(723, 83), fromRight(832, 131), at(479, 100), fromRight(832, 43)}},
              {"7dirtFloor4.png", {at(527, 227), at(377, 112), at(732, 158)}},
              {"7dirtFloor5.png", {at(379, 229), at(605, 107), at(514, 171)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {at(951, 106), fromRight(949, 188), at(315, 163), at(610, 37), at(648, 204),
                      at(447, 39), fromRight(890, 44), fromRight(824, 213), fromLeft(70, 43),
                      at(600, 140), at(750, 44), at(454, 205), at(420, 103)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(317, 689), fromRight(938, 628)}},
              {"1netdust2.png", {at(591, 640)}},
              {"1netdust3.png", {fromRight(777, 695)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(131, 316), at(412, 344)}},
              {"9spongeDirt2.png", {at(813, 438), at(922, 429)}},
              {"9spongeDirt3.png", {fromLeft(252, 430)}},
              {"9spongeDirt4.png", {fromRight(765, 339)}},
              {"9spongeDirt5.png", {fromLeft(64, 398)}},
              {"9spongeDirt6.png", {fromRight(919, 282)}},
              {"9spongeDirt7.png", {at(638, 319)}},
              {"9spongeDirt8.png", {at(211, 176)}},
              {"9spongeDirt9.png", {at(638, 429)}},
          }),
      };
    // Has trash set 5 to itself, with 14 points. Two of them show how the tag counts more than
    // nearness: at(50, 227) stays, although it lies closer to the left than fromLeft(61, 68),
    // which moves. With iDiffX at 100 they stand at x 50 and -39, so the order of the two is
    // reversed.
    case 13:
      // Floor dirt on the right can change order as well. at(840, 156) is fixed and fromRight(805,
      // 226) is not, so from iDiffX 36 upwards the second lies further right than the first; at 50
      // it stands at x 855. Their y values are 70 apart, which keeps them on different heights
      // whichever is in front. Keep such a distance in y when two pieces with different tags share
      // a strip of floor.
      return {
          .trashSet = 5,
          .trashCount = 14,
          .trashPoints = {at(723, 226), fromLeft(61, 68), at(631, 120), at(508, 173), at(50, 227),
                          fromLeft(160, 85), at(306, 91), at(598, 214), at(204, 183), at(334, 226),
                          at(421, 64), at(828, 255), at(777, 79), at(514, 63)},
          .wallDust = pieces({
              {"1walldust1.png", {at(674, 494), at(566, 349)}},
              {"1walldust4.png", {at(213, 500), fromRight(826, 356)}},
              {"1walldust5.png", {at(574, 625), at(527, 506)}},
              {"1walldust6.png", {at(814, 615), at(318, 633)}},
              {"1walldust8.png", {at(442, 299), at(88, 450)}},
              {"1walldust9.png", {at(333, 407), at(798, 473)}},
              {"1walldust11.png", {fromRight(956, 622), at(446, 606)}},
              {"1walldust12.png", {at(938, 519)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(880, 47), at(840, 156), fromRight(929, 227), at(406, 153)}},
              {"7dirtFloor2.png", {at(671, 50), at(713, 141), at(457, 225), at(368, 53)}},
              {"7dirtFloor3.png",
               {at(552, 138), fromRight(946, 109), at(625, 227), fromRight(805, 226)}},
              {"7dirtFloor4.png", {at(530, 41), fromRight(778, 49), at(463, 102)}},
              {"7dirtFloor5.png", {at(348, 213), fromRight(836, 94), fromRight(953, 169)}},
          }),
          .mopMarks = series("8pochadust",
                             {at(315, 151), fromRight(921, 46), at(637, 70), at(753, 157),
                              at(491, 210), at(952, 207), fromRight(924, 107), at(360, 40),
                              at(611, 152), at(734, 218), at(448, 134), at(507, 47), at(777, 87)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromLeft(191, 678), at(692, 691)}},
              {"1netdust2.png", {at(448, 640)}},
              {"1netdust3.png", {fromRight(889, 697)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(165, 351), at(681, 378)}},
              {"9spongeDirt2.png", {fromRight(969, 408), fromRight(946, 302)}},
              {"9spongeDirt3.png", {at(309, 307)}},
              {"9spongeDirt4.png", {at(449, 395)}},
              {"9spongeDirt5.png", {at(672, 297)}},
              {"9spongeDirt6.png", {fromLeft(62, 342)}},
              {"9spongeDirt7.png", {at(189, 266)}},
              {"9spongeDirt8.png", {at(868, 404)}},
              {"9spongeDirt9.png", {at(580, 407)}},
          }),
      };
    // The trash contains the same design x with two tags: at(73, 135) and fromLeft(73, 217). With
    // iDiffX at 0 they stand one above the other; with iDiffX at 50 the first is still at x 73 and
    // the second at 23. A layout tried out on a narrow screen alone would hide this difference.
    case 14:
      // With 19 points this is the second longest trash list after level 7, and trash set 6 is
      // used by this level alone. Five wall dust pictures with two spots each make ten pieces, the
      // last two from 2walldust17.png, which level 8 also uses. As the groups are joined in order,
      // those two are the last in the vector.
      return {
          .trashSet = 6,
          .trashCount = 19,
          .trashPoints = {at(527, 98), at(775, 88), at(545, 212), at(73, 135), at(789, 187),
                          at(312, 130), at(403, 251), at(406, 48), at(631, 248), at(300, 212),
                          fromLeft(73, 217), at(204, 103), fromLeft(196, 237), at(623, 127),
                          fromLeft(85, 55), at(435, 142), at(681, 47), fromLeft(291, 50),
                          at(709, 165)},
          .wallDust = pieces({
              {"1walldust1.png", {at(544, 476), at(673, 374)}},
              {"1walldust4.png", {at(638, 601), at(184, 603)}},
              {"1walldust8.png", {fromLeft(194, 474), at(412, 631)}},
              {"1walldust9.png", {at(364, 505), fromRight(826, 581)}},
              {"2walldust17.png", {at(375, 395), fromRight(845, 376)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(902, 65), fromRight(937, 138), at(926, 221), at(556, 43)}},
              {"7dirtFloor2.png", {at(440, 204), at(681, 228), at(813, 135), fromRight(761, 48)}},
              {"7dirtFloor3.png", {at(413, 98), at(575, 154), at(805, 205), at(697, 142)}},
              {"7dirtFloor4.png", {at(644, 86), at(563, 220), at(339, 159)}},
              {"7dirtFloor5.png", {at(390, 43), at(522, 100), at(332, 225)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {fromRight(885, 41), fromRight(948, 194), fromRight(948, 126), at(510, 39),
                      at(446, 164), at(817, 120), at(693, 202), at(669, 50), at(358, 82),
                      at(317, 179), at(823, 217), at(610, 128), fromLeft(71, 37)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(858, 697), fromLeft(257, 697)}},
              {"1netdust2.png", {at(546, 640)}},
              {"1netdust3.png", {at(700, 695)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(249, 340), at(527, 310)}},
              {"9spongeDirt2.png", {fromLeft(71, 333), fromRight(966, 358)}},
              {"9spongeDirt3.png", {fromRight(950, 440)}},
              {"9spongeDirt4.png", {at(802, 284)}},
              {"9spongeDirt5.png", {at(527, 397)}},
              {"9spongeDirt6.png", {at(96, 422)}},
              {"9spongeDirt7.png", {at(422, 336)}},
              {"9spongeDirt8.png", {fromRight(777, 437)}},
              {"9spongeDirt9.png", {at(948, 269)}},
          }),
      };
    // The four cobwebs are all fixed, so they keep their places and distances while the dirt at
    // the sides moves outwards. Three hang at about y 640, with x from 262 to 644, and the fourth
    // at 698. Tagging one of them to a side would take it along with the wall, but it would also
    // change its distance to the others.
    case 15:
      // The wall dust has two single pieces from another family, 2walldust11.png and
      // 2walldust22.png, behind the six groups of 1walldust. Five of those have two spots and the
      // sixth one, so the list comes to 13 pieces. The trash count is 13 as well, but the two
      // numbers have nothing to do with each other; only trashPoints has to match trashCount.
      return {
          .trashSet = 7,
          .trashCount = 13,
          .trashPoints = {at(141, 111), at(284, 189), at(582, 81), at(473, 167), fromLeft(50, 127),
                          at(785, 101), at(452, 85), at(289, 78), at(592, 167), at(751, 192),
                          fromLeft(61, 216), at(691, 73), at(372, 200)},
          .wallDust = pieces({
              {"1walldust1.png", {at(453, 292), at(452, 393)}},
              {"1walldust4.png", {at(544, 543), fromRight(809, 460)}},
              {"1walldust5.png", {fromRight(868, 629), fromLeft(254, 511)}},
              {"1walldust6.png", {fromRight(929, 343), at(400, 597)}},
              {"1walldust12.png", {fromRight(788, 314), at(638, 263)}},
              {"1walldust13.png", {at(639, 416)}},
              {"2walldust11.png", {at(323, 306)}},
              {"2walldust22.png", {at(140, 410)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png", {fromRight(950, 142), at(927, 228), at(915, 70), at(371, 119)}},
              {"7dirtFloor2.png", {at(390, 45), at(685, 151), at(781, 51), at(526, 40)}},
              {"7dirtFloor3.png", {at(524, 224), at(808, 203), at(532, 112), at(656, 41)}},
              {"7dirtFloor4.png", {at(373, 209), fromRight(825, 132), at(673, 221)}},
              {"7dirtFloor5.png", {at(479, 172), at(627, 95), at(592, 178)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {fromRight(948, 201), fromRight(895, 38), fromRight(939, 98), at(349, 143),
                      fromRight(801, 217), fromRight(765, 36), at(373, 38), fromLeft(84, 36),
                      at(689, 120), at(521, 42), at(478, 220), at(485, 106), at(646, 214)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(644, 640), at(262, 638)}},
              {"1netdust2.png", {at(489, 640)}},
              {"1netdust3.png", {at(796, 698)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(105, 312), at(286, 414)}},
              {"9spongeDirt2.png", {fromLeft(212, 255), fromRight(962, 432)}},
              {"9spongeDirt3.png", {at(568, 352)}},
              {"9spongeDirt4.png", {fromLeft(207, 171)}},
              {"9spongeDirt5.png", {fromRight(740, 387)}},
              {"9spongeDirt6.png", {at(387, 436)}},
              {"9spongeDirt7.png", {at(521, 432)}},
              {"9spongeDirt8.png", {fromLeft(202, 340)}},
              {"9spongeDirt9.png", {fromRight(850, 370)}},
          }),
      };
    // The wall dust names have a blank in them, as in "15 dust1.png". The name is handed on letter
    // for letter, so the blank has to stay. The nine pictures are numbered without a gap, but each
    // has two spots, and series() would give the second spot the next picture; that is why
    // pieces() is used, for 18 pieces in all.
    case 16:
      // None of the twelve trash points follows the right side: (139, 143) and (47, 173) are
      // tagged left and ten are fixed. On a wide screen the trash can therefore spread to the left
      // only, and its rightmost piece remains at(705, 177). The floor dirt is tagged right in just
      // two of its 18 places, (956, 118) and (954, 50).
      return {
          .trashSet = 8,
          .trashCount = 12,
          .trashPoints = {at(385, 130), at(705, 177), at(569, 158), fromLeft(139, 143),
                          at(398, 236), at(560, 49), at(668, 63), fromLeft(47, 173), at(559, 248),
                          at(307, 252), at(193, 56), at(274, 96)},
          .wallDust = pieces({
              {"15 dust1.png", {at(603, 427), at(924, 337)}},
              {"15 dust2.png", {at(756, 437), fromRight(932, 545)}},
              {"15 dust3.png", {at(635, 647), at(182, 477)}},
              {"15 dust4.png", {at(448, 602), fromLeft(190, 368)}},
              {"15 dust5.png", {at(481, 499), fromLeft(210, 605)}},
              {"15 dust6.png", {fromRight(762, 567), at(779, 325)}},
              {"15 dust7.png", {at(359, 435), fromRight(905, 444)}},
              {"15 dust8.png", {fromRight(911, 646), fromLeft(84, 596)}},
              {"15 dust9.png", {at(481, 341), at(661, 275)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png", {at(878, 212), at(831, 51), at(447, 44), at(822, 131)}},
              {"7dirtFloor2.png", {fromRight(956, 118), at(502, 118), at(489, 208), at(694, 115)}},
              {"7dirtFloor3.png", {fromRight(954, 50), at(369, 157), at(757, 224), at(620, 42)}},
              {"7dirtFloor4.png", {at(626, 201), at(327, 53), at(346, 220)}},
              {"7dirtFloor5.png", {at(940, 171), at(392, 99), at(719, 54)}},
          }),
          .mopMarks =
              series("8pochadust", {fromRight(825, 180), fromRight(860, 93), at(626, 126),
                                    at(492, 175), fromRight(954, 209), at(491, 52), at(316, 165),
                                    fromRight(735, 40), at(691, 186), fromLeft(69, 51),
                                    fromRight(943, 37), at(352, 44), at(447, 115)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromRight(785, 688), at(332, 696)}},
              {"1netdust2.png", {at(497, 640)}},
              {"1netdust3.png", {at(642, 599)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(210, 237), at(363, 339)}},
              {"9spongeDirt2.png", {fromLeft(74, 407), fromLeft(80, 305)}},
              {"9spongeDirt3.png", {at(580, 331)}},
              {"9spongeDirt4.png", {at(469, 422)}},
              {"9spongeDirt5.png", {fromRight(966, 269)}},
              {"9spongeDirt6.png", {fromLeft(257, 322)}},
              {"9spongeDirt7.png", {fromLeft(264, 418)}},
              {"9spongeDirt8.png", {at(689, 368)}},
              {"9spongeDirt9.png", {fromLeft(236, 147)}},
          }),
      };
    // A layout may leave whole kinds of dirt out: wall dust and mop marks are empty lists here, so
    // a loop over them does nothing. Code that divides by the number of pieces, or waits for the
    // last one to be cleared, has to allow for a length of 0 in this level and the next.
    case 17:
      // The floor dirt makes up for the empty lists with 28 pieces in groups of 6, 6, 6, 5 and 5,
      // nine of them at 0.8. Cobwebs use the pictures 1, 3 and 4 and sponge dirt the pictures 1,
      // 2, 3, 5, 6 and 7, with one spot each. Neither list may be rewritten as a numbered series,
      // since that would close the gaps and change the pictures.
      return {
          .trashSet = 9,
          .trashCount = 16,
          .trashPoints = {at(495, 183), at(583, 186), fromLeft(204, 86), fromRight(806, 225),
                          at(725, 183), at(334, 249), fromLeft(65, 50), fromLeft(98, 176),
                          at(446, 74), at(414, 176), at(675, 48), fromLeft(219, 258), at(527, 87),
                          fromRight(771, 90), at(360, 81), fromLeft(246, 172)},
          .wallDust = {},
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(929, 194), scaled(fromRight(931, 82), 0.8f), at(668, 120), at(569, 44),
                scaled(at(834, 45), 0.8f), at(700, 225)}},
              {"7dirtFloor2.png",
               {fromRight(806, 149), scaled(at(366, 148), 0.8f), at(432, 228), at(553, 224),
                scaled(at(558, 142), 0.8f), at(369, 55)}},
              {"7dirtFloor3.png",
               {at(699, 53), scaled(fromRight(825, 229), 0.8f), at(465, 95), at(309, 222),
                scaled(fromRight(963, 133), 0.8f), fromRight(777, 93)}},
              {"7dirtFloor4.png",
               {at(466, 175), scaled(fromRight(965, 42), 0.8f), at(632, 173), fromRight(880, 130),
                scaled(at(722, 163), 0.8f)}},
              {"7dirtFloor5.png",
               {at(600, 95), at(475, 44), scaled(at(325, 106), 0.8f), fromRight(851, 179),
                at(393, 191)}},
          }),
          .mopMarks = {},
          .cobwebs = pieces({
              {"1netdust1.png", {at(666, 640), at(372, 640)}},
              {"1netdust3.png", {at(866, 668)}},
              {"1netdust4.png", {at(207, 635)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(649, 375)}},
              {"9spongeDirt2.png", {fromLeft(273, 364)}},
              {"9spongeDirt3.png", {at(481, 357)}},
              {"9spongeDirt5.png", {at(962, 389)}},
              {"9spongeDirt6.png", {fromLeft(116, 357)}},
              {"9spongeDirt7.png", {fromRight(793, 309)}},
          }),
      };
    // Uses trash set 9 and the count of 16 like level 17, and goes one step further with the empty
    // lists: cobwebs are left out too, so floor dirt and sponge dirt are the only lists of pieces
    // with anything in them. trashCount and trashPoints are filled as usual.
    case 18:
      // The floor dirt has the same group sizes as in level 17, 28 pieces with nine at 0.8, but
      // other places. The sponge dirt has nine pieces from eight pictures: the sixth has two
      // spots, fixed at (572, 366) and right-tagged at (966, 351), and the fourth picture is not
      // used. So the piece at index 3 shows 9spongeDirt5.png; an index is no picture number.
      return {
          .trashSet = 9,
          .trashCount = 16,
          .trashPoints = {at(413, 213), at(330, 145), at(230, 178), at(534, 176),
                          fromRight(776, 224), at(88, 154), fromLeft(178, 92), at(642, 83),
                          fromRight(743, 133), fromLeft(87, 51), at(549, 48), at(117, 248),
                          at(439, 90), at(256, 259), at(642, 256), fromLeft(286, 58)},
          .wallDust = {},
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(915, 174), scaled(fromRight(854, 89), 0.8f), at(645, 163), at(744, 48),
                scaled(fromRight(948, 41), 0.8f), at(373, 45)}},
              {"7dirtFloor2.png",
               {at(513, 218), scaled(at(524, 103), 0.8f), at(798, 151), at(394, 141),
                scaled(at(360, 224), 0.8f), at(628, 51)}},
              {"7dirtFloor3.png",
               {at(803, 228), scaled(fromRight(950, 110), 0.8f), at(488, 41), at(664, 229),
                scaled(fromRight(949, 228), 0.8f), at(694, 107)}},
              {"7dirtFloor4.png",
               {at(486, 162), scaled(fromRight(850, 46), 0.8f), at(441, 88), at(578, 138),
                scaled(at(731, 194), 0.8f)}},
              {"7dirtFloor5.png",
               {at(431, 198), at(595, 206), scaled(fromRight(882, 129), 0.8f), fromLeft(275, 113),
                at(359, 98)}},
          }),
          .mopMarks = {},
          .cobwebs = {},
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(95, 430)}},
              {"9spongeDirt2.png", {fromLeft(252, 355)}},
              {"9spongeDirt3.png", {fromRight(840, 405)}},
              {"9spongeDirt5.png", {at(456, 299)}},
              {"9spongeDirt6.png", {at(572, 366), fromRight(966, 351)}},
              {"9spongeDirt7.png", {at(681, 336)}},
              {"9spongeDirt8.png", {fromLeft(135, 341)}},
              {"9spongeDirt9.png", {fromLeft(242, 435)}},
          }),
      };
    // Levels 19 to 22 share trash set 10 with 14 points each. The wall dust is written for the
    // 4walldust family, with the numbers 1 to 11 and 13. The first four pictures have two spots
    // and the other eight one, which gives 16 pieces. Because 12 is skipped, the last name has to
    // be written out.
    case 19:
      // Among the trash, at(76, 92) is fixed while fromLeft(53, 215) and fromLeft(221, 212) move.
      // With iDiffX at 150 the last ends at x 71, which brings it next to the column of the fixed
      // piece; their y values, 212 and 92, keep them apart. When a fixed piece is put near a side,
      // leave room in y for the tagged ones that travel past it.
      return {
          .trashSet = 10,
          .trashCount = 14,
          .trashPoints = {at(76, 92), at(343, 157), at(508, 214), fromLeft(53, 215),
                          fromRight(735, 195), at(755, 79), at(250, 65), at(486, 86), at(603, 169),
                          at(367, 60), fromLeft(221, 212), at(623, 253), at(820, 254), at(675, 75)},
          .wallDust = pieces({
              {"4walldust1.png", {at(494, 306), at(440, 458)}},
              {"4walldust2.png", {at(77, 515), at(622, 452)}},
              {"4walldust3.png", {fromLeft(212, 362), at(660, 624)}},
              {"4walldust4.png", {at(345, 270), at(947, 544)}},
              {"4walldust5.png", {fromRight(857, 420)}},
              {"4walldust6.png", {at(380, 560)}},
              {"4walldust7.png", {at(816, 528)}},
              {"4walldust8.png", {at(218, 462)}},
              {"4walldust9.png", {fromLeft(242, 623)}},
              {"4walldust10.png", {at(950, 286)}},
              {"4walldust11.png", {at(700, 343)}},
              {"4walldust13.png", {at(958, 648)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(886, 157), fromRight(873, 41), at(571, 45), at(436, 160)}},
              {"7dirtFloor2.png",
               {fromRight(759, 150), at(595, 117), at(439, 41), fromRight(932, 228)}},
              {"7dirtFloor3.png",
               {at(630, 205), fromRight(754, 48), fromRight(748, 229), at(472, 229)}},
              {"7dirtFloor4.png", {at(361, 224), fromRight(956, 102), at(367, 101)}},
              {"7dirtFloor5.png", {fromRight(822, 97), at(700, 103), at(492, 100)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {fromRight(950, 160), fromRight(944, 63), at(589, 39), at(318, 172),
                      fromRight(818, 191), at(466, 151), at(359, 37), at(623, 142), at(801, 120),
                      fromRight(804, 36), at(612, 217), at(450, 211), fromLeft(69, 46)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(416, 640), at(822, 661)}},
              {"1netdust2.png", {at(568, 640)}},
              {"1netdust3.png", {fromLeft(200, 695)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(56, 319), at(329, 422)}},
              {"9spongeDirt2.png", {fromRight(968, 427), fromLeft(91, 406)}},
              {"9spongeDirt3.png", {at(595, 346)}},
              {"9spongeDirt4.png", {fromRight(753, 416)}},
              {"9spongeDirt5.png", {at(838, 317)}},
              {"9spongeDirt6.png", {at(433, 361)}},
              {"9spongeDirt7.png", {fromLeft(216, 272)}},
              {"9spongeDirt8.png", {at(244, 131)}},
              {"9spongeDirt9.png", {at(310, 342)}},
          }),
      };
    // Eight wall dust pictures give 18 pieces: the first two have three spots each and the other
    // six two. Pictures 6 to 9, which levels 19 and 21 use, are left out here, so these rooms
    // share a family without sharing the list. To give a picture one more place, add a spot to its
    // group; a second group with the same name would work too and differ only in the order.
    case 20:
      // No mop mark follows the left side in this room; five follow the right and eight are fixed,
      // with at(325, 162) the leftmost. The trash does use the left tag: fromLeft(90, 48) reaches
      // x -10 with iDiffX at 100. A negative x is an ordinary value for a left-tagged point and
      // must not be taken to mean that the piece has no place.
      return {
          .trashSet = 10,
          .trashCount = 14,
          .trashPoints = {fromLeft(149, 146), at(297, 224), at(479, 107), at(665, 108),
                          fromLeft(275, 122), at(782, 166), fromLeft(90, 48), at(614, 189),
                          at(575, 77), at(506, 199), at(758, 53), fromRight(729, 246), at(394, 209),
                          at(363, 68)},
          .wallDust = pieces({
              {"4walldust1.png", {at(434, 510), at(404, 613), at(229, 390)}},
              {"4walldust2.png", {at(742, 389), fromLeft(283, 583), fromLeft(162, 506)}},
              {"4walldust3.png", {at(606, 327), at(474, 402)}},
              {"4walldust4.png", {fromRight(841, 618), at(612, 616)}},
              {"4walldust5.png", {fromRight(916, 418), fromRight(923, 276)}},
              {"4walldust10.png", {at(628, 494), at(351, 409)}},
              {"4walldust11.png", {fromRight(764, 509), fromLeft(75, 366)}},
              {"4walldust13.png", {at(451, 297), fromRight(942, 522)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(906, 102), fromRight(921, 184), at(386, 140), at(458, 47)}},
              {"7dirtFloor2.png", {at(669, 46), at(601, 228), at(778, 120), at(559, 154)}},
              {"7dirtFloor3.png", {fromRight(791, 213), at(790, 48), at(476, 227), at(943, 45)}},
              {"7dirtFloor4.png", {at(664, 129), at(335, 41), at(573, 92)}},
              {"7dirtFloor5.png", {at(328, 224), at(693, 198), at(466, 164)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {fromRight(931, 133), fromRight(908, 36), fromRight(932, 203), at(531, 37),
                      at(325, 162), at(358, 102), fromRight(797, 151), at(366, 38), at(675, 42),
                      at(496, 102), at(666, 218), at(489, 220), fromRight(793, 88)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(225, 683), fromRight(750, 695)}},
              {"1netdust2.png", {fromRight(939, 697)}},
              {"1netdust3.png", {at(499, 640)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(202, 300), at(319, 307)}},
              {"9spongeDirt2.png", {fromRight(814, 308), fromLeft(213, 204)}},
              {"9spongeDirt3.png", {at(607, 401)}},
              {"9spongeDirt4.png", {fromRight(961, 369)}},
              {"9spongeDirt5.png", {fromLeft(92, 440)}},
              {"9spongeDirt6.png", {at(705, 300)}},
              {"9spongeDirt7.png", {fromRight(799, 420)}},
              {"9spongeDirt8.png", {fromLeft(84, 311)}},
              {"9spongeDirt9.png", {at(557, 296)}},
          }),
      };
    // Wall dust uses the same twelve pictures as level 19, each with the same number of spots, so
    // both lists have 16 pieces and the same picture at the same index. Points and tags differ. To
    // bring in a change meant for both rooms, both cases have to be edited, as they share no data.
    case 21:
      // All four cobwebs are fixed. Two hang in the middle at y 640, at x 473 and 637, and two at
      // y 697, at x 196 and 812. On a wide screen the outer two therefore do not go along with the
      // walls, while wall dust such as fromLeft(74, 584) and fromRight(906, 500) does.
      return {
          .trashSet = 10,
          .trashCount = 14,
          .trashPoints = {at(541, 85), at(491, 177), at(656, 73), at(347, 95), at(432, 56),
                          at(266, 205), at(621, 219), fromLeft(82, 134), fromRight(779, 221),
                          at(179, 213), at(350, 234), fromRight(755, 54), at(176, 83),
                          at(507, 262)},
          .wallDust = pieces({
              {"4walldust1.png", {fromRight(906, 500), fromLeft(98, 439)}},
              {"4walldust2.png", {at(335, 404), at(736, 469)}},
              {"4walldust3.png", {fromRight(924, 347), at(779, 623)}},
              {"4walldust4.png", {at(608, 319), at(486, 478)}},
              {"4walldust5.png", {at(497, 596)}},
              {"4walldust6.png", {at(268, 512)}},
              {"4walldust7.png", {fromLeft(74, 584)}},
              {"4walldust8.png", {at(746, 353)}},
              {"4walldust9.png", {at(367, 632)}},
              {"4walldust10.png", {fromLeft(230, 630)}},
              {"4walldust11.png", {at(929, 642)}},
              {"4walldust13.png", {at(455, 352)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(885, 149), fromRight(942, 70), fromRight(947, 224), at(657, 150)}},
              {"7dirtFloor2.png", {at(399, 169), at(678, 229), fromRight(822, 45), at(439, 98)}},
              {"7dirtFloor3.png",
               {at(613, 42), fromRight(771, 146), at(524, 190), fromRight(823, 219)}},
              {"7dirtFloor4.png", {at(344, 43), at(553, 127), at(694, 85)}},
              {"7dirtFloor5.png", {at(488, 42), at(399, 229), at(324, 107)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {fromRight(836, 105), fromRight(933, 164), fromRight(909, 37), at(320, 170),
                      at(703, 162), at(550, 219), at(690, 36), at(453, 128), fromLeft(72, 44),
                      at(548, 51), at(367, 50), at(578, 149), fromRight(804, 219)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(637, 640), at(473, 640)}},
              {"1netdust2.png", {at(812, 697)}},
              {"1netdust3.png", {at(196, 697)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(101, 321), at(608, 421)}},
              {"9spongeDirt2.png", {fromLeft(211, 410), at(275, 315)}},
              {"9spongeDirt3.png", {fromRight(968, 427)}},
              {"9spongeDirt4.png", {fromRight(849, 403)}},
              {"9spongeDirt5.png", {fromRight(841, 293)}},
              {"9spongeDirt6.png", {fromRight(966, 286)}},
              {"9spongeDirt7.png", {at(401, 301)}},
              {"9spongeDirt8.png", {at(507, 401)}},
              {"9spongeDirt9.png", {at(379, 438)}},
          }),
      };
    // Three of the four spots of 7dirtFloor1.png follow the right side, at x 951, 922 and 949, and
    // at(728, 41) stays. The three move as one block and keep their pattern at every width, while
    // the gap to the fourth grows with iDiffX: from 194 to 294 for the nearest of them when iDiffX
    // goes from 0 to 100.
    case 22:
      // The thirteenth and last mop mark, fromLeft(114, 40), is the only one here tagged left, so
      // it is always 8pochadust13.png that follows that side. A mark added in front of it would
      // turn it into a fourteenth and shift the pictures after the insertion. Wall dust comes to
      // 13 pieces from nine pictures, the first four of them used twice.
      return {
          .trashSet = 10,
          .trashCount = 14,
          .trashPoints = {fromLeft(168, 247), at(466, 75), fromRight(766, 241), at(526, 243),
                          fromLeft(125, 67), fromRight(803, 131), at(689, 146), at(557, 52),
                          at(487, 155), fromLeft(276, 194), at(352, 105), at(193, 159),
                          at(366, 222), at(602, 157)},
          .wallDust = pieces({
              {"4walldust1.png", {at(544, 417), at(172, 390)}},
              {"4walldust2.png", {at(309, 547), at(680, 397)}},
              {"4walldust3.png", {at(473, 518), at(877, 509)}},
              {"4walldust4.png", {at(641, 618), at(342, 373)}},
              {"4walldust5.png", {at(890, 363)}},
              {"4walldust8.png", {fromRight(889, 642)}},
              {"4walldust10.png", {fromLeft(174, 509)}},
              {"4walldust11.png", {at(628, 279)}},
              {"4walldust13.png", {at(508, 621)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {at(728, 41), fromRight(951, 217), fromRight(922, 147), fromRight(949, 56)}},
              {"7dirtFloor2.png", {fromRight(828, 227), at(359, 40), at(659, 223), at(461, 228)}},
              {"7dirtFloor3.png", {at(377, 148), at(584, 94), at(712, 115), at(846, 82)}},
              {"7dirtFloor4.png", {at(535, 162), at(481, 46), at(471, 109)}},
              {"7dirtFloor5.png", {fromRight(788, 167), at(332, 226), at(629, 143)}},
          }),
          .mopMarks = series("8pochadust",
                             {at(810, 41), fromRight(949, 111), at(674, 53), fromRight(934, 181),
                              at(359, 85), at(381, 175), at(588, 207), at(719, 206), at(797, 104),
                              at(943, 44), at(504, 45), at(574, 123), fromLeft(114, 40)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(357, 640), fromLeft(205, 662)}},
              {"1netdust2.png", {fromRight(771, 693)}},
              {"1netdust3.png", {at(581, 640)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {fromLeft(56, 403), at(508, 328)}},
              {"9spongeDirt2.png", {fromLeft(81, 300), at(769, 321)}},
              {"9spongeDirt3.png", {fromLeft(265, 284)}},
              {"9spongeDirt4.png", {at(785, 430)}},
              {"9spongeDirt5.png", {at(438, 411)}},
              {"9spongeDirt6.png", {fromRight(936, 289)}},
              {"9spongeDirt7.png", {fromRight(967, 436)}},
              {"9spongeDirt8.png", {at(385, 301)}},
              {"9spongeDirt9.png", {at(279, 425)}},
          }),
      };
    // Has only eleven trash points, the lowest count in the switch, shared with level 26. The
    // trash counts run from 11 to 21 over the levels, so a loop bound or an array size should come
    // from the layout's trashCount and not from a usual value such as 14.
    case 23:
      // The wall dust goes on with the 4walldust family but leaves out the number 3 and the
      // numbers 6 to 9: five pictures with two spots and two with one make 12 pieces. Two mop
      // marks, the first and the third, have the same fromRight x of 952 at y 152 and 49, so
      // 8pochadust1 and 8pochadust3 stay in one column at every width.
      return {
          .trashSet = 11,
          .trashCount = 11,
          .trashPoints = {at(501, 144), at(822, 256), fromLeft(189, 237), fromRight(812, 127),
                          at(615, 76), at(500, 257), at(69, 71), at(344, 173), at(723, 96),
                          at(632, 189), at(306, 48)},
          .wallDust = pieces({
              {"4walldust1.png", {fromRight(749, 617), at(722, 472)}},
              {"4walldust2.png", {at(481, 380), at(470, 611)}},
              {"4walldust4.png", {fromLeft(271, 380), fromLeft(96, 511)}},
              {"4walldust5.png", {at(950, 433), at(609, 642)}},
              {"4walldust10.png", {fromLeft(300, 489), at(349, 269)}},
              {"4walldust11.png", {at(494, 489)}},
              {"4walldust13.png", {fromRight(940, 571)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(937, 106), at(432, 40), fromRight(945, 210), fromRight(729, 184)}},
              {"7dirtFloor2.png", {fromRight(803, 48), at(409, 110), at(440, 195), at(552, 55)}},
              {"7dirtFloor3.png", {at(564, 222), at(602, 134), at(682, 41), at(718, 109)}},
              {"7dirtFloor4.png", {fromRight(837, 182), at(820, 111), fromRight(911, 41)}},
              {"7dirtFloor5.png", {at(318, 227), at(661, 229), at(510, 110)}},
          }),
          .mopMarks =
              series("8pochadust", {fromRight(952, 152), at(405, 47), fromRight(952, 49),
                                    at(362, 112), at(564, 36), fromRight(927, 215),
                                    fromRight(792, 212), at(453, 175), fromRight(775, 46),
                                    at(322, 172), at(633, 156), at(611, 96), fromRight(789, 144)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(246, 671), fromRight(933, 697)}},
              {"1netdust2.png", {at(417, 640)}},
              {"1netdust3.png", {at(773, 691)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(610, 435), at(945, 319)}},
              {"9spongeDirt2.png", {fromLeft(159, 387), at(621, 310)}},
              {"9spongeDirt3.png", {at(813, 344)}},
              {"9spongeDirt4.png", {at(834, 433)}},
              {"9spongeDirt5.png", {fromLeft(88, 300)}},
              {"9spongeDirt6.png", {at(378, 366)}},
              {"9spongeDirt7.png", {at(710, 379)}},
              {"9spongeDirt8.png", {fromLeft(238, 151)}},
              {"9spongeDirt9.png", {fromLeft(237, 296)}},
          }),
      };
    // Three wall dust pictures with three spots each make nine pieces, numbered 1, 2 and 4. In the
    // vector, indices 0 to 2 hold the first picture, 3 to 5 the second and 6 to 8 the fourth. This
    // block order comes from pieces(), which finishes one group before it begins the next.
    case 24:
      // The trash reaches further right than in the other rooms except levels 1 and 8: at(831,
      // 230) is fixed, so it stays at 831 while fromRight(790, 150) moves out and passes it from
      // iDiffX 42 upwards. The floor dirt has such a pair too, at(945, 230) and fromRight(939,
      // 172), which are almost in line with iDiffX at 0 only.
      return {
          .trashSet = 12,
          .trashCount = 13,
          .trashPoints = {fromRight(790, 150), at(417, 71), at(428, 193), fromLeft(183, 185),
                          at(347, 259), at(517, 222), at(655, 257), at(831, 230), fromLeft(76, 180),
                          fromLeft(71, 88), at(755, 51), at(329, 134), at(633, 157)},
          .wallDust = pieces({
              {"5walldust1.png", {at(677, 540), at(365, 541), at(786, 425)}},
              {"5walldust2.png", {at(213, 383), fromRight(902, 643), fromRight(946, 463)}},
              {"5walldust4.png", {at(207, 514), at(650, 431), fromLeft(184, 623)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(927, 45), at(648, 72), at(519, 105), fromRight(939, 172)}},
              {"7dirtFloor2.png", {at(754, 221), fromRight(802, 87), at(521, 178), at(356, 49)}},
              {"7dirtFloor3.png", {at(687, 148), at(377, 180), at(631, 220), fromRight(915, 107)}},
              {"7dirtFloor4.png", {at(480, 45), at(375, 110), at(801, 158)}},
              {"7dirtFloor5.png", {at(945, 230), at(572, 46), at(856, 213)}},
          }),
          .mopMarks = series("8pochadust",
                             {at(689, 39), at(325, 210), fromRight(847, 44), fromRight(947, 128),
                              at(498, 131), at(671, 110), fromRight(955, 215), at(729, 216),
                              at(559, 36), at(385, 39), at(567, 196), at(310, 150), at(815, 116)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(408, 640), at(563, 640)}},
              {"1netdust2.png", {fromRight(748, 661)}},
              {"1netdust3.png", {fromLeft(245, 696)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(928, 308), at(540, 302)}},
              {"9spongeDirt2.png", {fromLeft(88, 371), at(344, 370)}},
              {"9spongeDirt3.png", {at(446, 402)}},
              {"9spongeDirt4.png", {at(208, 276)}},
              {"9spongeDirt5.png", {at(799, 310)}},
              {"9spongeDirt6.png", {at(431, 292)}},
              {"9spongeDirt7.png", {at(653, 338)}},
              {"9spongeDirt8.png", {at(553, 411)}},
              {"9spongeDirt9.png", {fromRight(953, 391)}},
          }),
      };
    // Wall dust combines six pictures of the 6walldust family with 4walldust4.png and
    // 4walldust5.png, which levels 19 to 23 use as well. With two spots for each of the first two,
    // that makes ten pieces. A changed picture file would therefore show in several rooms, while a
    // changed spot affects this one only.
    case 25:
      // Six of the 15 trash points follow the left side. fromLeft(154, 146) and fromLeft(55, 146)
      // share tag and height, so they stay 99 apart at every width, and with iDiffX at 100 they
      // stand at x 54 and -45. The fixed at(369, 197) and at(373, 64) are left behind, and the
      // floor between the two groups opens up by the full iDiffX.
      return {
          .trashSet = 13,
          .trashCount = 15,
          .trashPoints = {fromLeft(240, 56), fromLeft(154, 146), at(498, 184), fromLeft(55, 146),
                          fromLeft(275, 260), at(818, 77), at(456, 64), at(373, 64), at(642, 254),
                          fromRight(780, 194), fromLeft(155, 60), at(699, 92), at(369, 197),
                          at(588, 156), fromLeft(146, 237)},
          .wallDust = pieces({
              {"6walldust1.png", {at(317, 430), fromLeft(194, 549)}},
              {"6walldust2.png", {at(576, 582), at(428, 295)}},
              {"6walldust3.png", {at(64, 368)}},
              {"6walldust4.png", {at(910, 306)}},
              {"6walldust5.png", {at(667, 412)}},
              {"6walldust6.png", {fromRight(929, 587)}},
              {"4walldust4.png", {at(320, 598)}},
              {"4walldust5.png", {fromRight(869, 482)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(941, 179), fromRight(923, 45), at(587, 81), at(679, 168)}},
              {"7dirtFloor2.png",
               {at(365, 131), fromRight(751, 40), at(537, 227), fromRight(813, 145)}},
              {"7dirtFloor3.png", {at(410, 212), fromRight(813, 224), at(361, 49), at(486, 137)}},
              {"7dirtFloor4.png", {fromRight(957, 104), at(475, 51), fromRight(725, 103)}},
              {"7dirtFloor5.png", {at(580, 155), at(716, 226), fromRight(843, 72)}},
          }),
          .mopMarks =
              series("8pochadust", {fromRight(928, 215), at(636, 38), at(322, 173),
                                    fromRight(911, 141), fromRight(950, 59), at(606, 98),
                                    at(610, 218), at(450, 126), fromRight(744, 165), at(506, 41),
                                    at(468, 199), fromRight(788, 42), at(355, 48)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromRight(757, 605), at(571, 640)}},
              {"1netdust2.png", {fromLeft(206, 693)}},
              {"1netdust3.png", {at(413, 640)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(534, 409), at(177, 415)}},
              {"9spongeDirt2.png", {at(430, 386), at(559, 321)}},
              {"9spongeDirt3.png", {at(740, 320)}},
              {"9spongeDirt4.png", {fromRight(850, 390)}},
              {"9spongeDirt5.png", {at(328, 341)}},
              {"9spongeDirt6.png", {fromRight(957, 432)}},
              {"9spongeDirt7.png", {at(215, 334)}},
              {"9spongeDirt8.png", {fromLeft(243, 149)}},
              {"9spongeDirt9.png", {fromLeft(65, 298)}},
          }),
      };
    // The wall dust is put together from three families: two 7walldust pictures with three spots
    // each, then 5walldust4.png from level 24 and "15 dust8.png" from level 16 with two each, ten
    // pieces in all. The last name needs its blank here too.
    case 26:
      // The cobwebs use the pictures 1, 2 and 4, with number 3 left out, so the last piece of that
      // list shows 1netdust4.png. Most rooms with four cobwebs end on 1netdust3.png instead; take
      // the picture from the piece itself. With eleven trash points, trashCount is as low as in
      // level 23, but the set is 14, so none of the pictures is shared.
      return {
          .trashSet = 14,
          .trashCount = 11,
          .trashPoints = {fromLeft(68, 148), fromRight(781, 78), at(471, 63), at(596, 133),
                          at(321, 64), fromLeft(220, 218), fromLeft(106, 47), at(552, 229),
                          fromLeft(195, 75), at(416, 202), fromRight(798, 179)},
          .wallDust = pieces({
              {"7walldust1.png", {fromRight(895, 392), at(531, 475), fromRight(937, 572)}},
              {"7walldust2.png", {fromRight(733, 338), fromLeft(159, 562), at(693, 487)}},
              {"5walldust4.png", {at(518, 367), at(302, 356)}},
              {"15 dust8.png", {at(496, 582), at(323, 468)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(887, 96), fromRight(916, 205), at(632, 49), at(655, 213)}},
              {"7dirtFloor2.png", {at(486, 135), at(691, 125), at(364, 160), at(414, 46)}},
              {"7dirtFloor3.png",
               {fromRight(781, 226), at(766, 48), at(493, 222), fromRight(819, 156)}},
              {"7dirtFloor4.png", {fromRight(958, 48), at(589, 157), at(563, 95)}},
              {"7dirtFloor5.png", {fromRight(958, 135), at(360, 225), at(521, 40)}},
          }),
          .mopMarks = series("8pochadust", {at(365, 127), at(693, 192), fromRight(894, 218),
                                            fromRight(894, 37), at(316, 191), fromRight(948, 148),
                                            at(677, 65), at(496, 156), at(724, 132), at(366, 64),
                                            at(530, 37), at(498, 215), fromRight(845, 97)}),
          .cobwebs = pieces({
              {"1netdust1.png", {at(349, 619), at(809, 691)}},
              {"1netdust2.png", {at(657, 640)}},
              {"1netdust4.png", {fromLeft(191, 695)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(149, 376), fromRight(945, 291)}},
              {"9spongeDirt2.png", {at(411, 382), at(621, 391)}},
              {"9spongeDirt3.png", {fromRight(844, 304)}},
              {"9spongeDirt4.png", {at(600, 305)}},
              {"9spongeDirt5.png", {at(424, 299)}},
              {"9spongeDirt6.png", {at(801, 428)}},
              {"9spongeDirt7.png", {fromLeft(212, 139)}},
              {"9spongeDirt8.png", {fromLeft(230, 283)}},
              {"9spongeDirt9.png", {fromRight(958, 419)}},
          }),
      };
    // No trash lies beyond x 711 in this room, and none of it follows the right side, so that part
    // of the floor stays clear at every width. That matters here because the bin comes to rest
    // further in than usual. Keep new trash on the left of that strip, and check it against the
    // bin's resting place rather than against the points of other levels.
    case 27:
      // All thirteen mop marks are fixed, even those far to the right such as at(948, 210) and
      // at(947, 137). Floor dirt beside them does move: fromRight(946, 195) stands 2 to the left
      // of the first mark with iDiffX at 0 and 98 to its right with iDiffX at 100. The pattern
      // that mop marks and floor dirt form together thus changes with the width.
      return {
          .trashSet = 15,
          .trashCount = 12,
          .trashPoints = {fromLeft(63, 242), at(343, 126), fromLeft(68, 161), at(591, 184),
                          fromLeft(217, 245), at(491, 102), at(243, 112), at(120, 78), at(423, 226),
                          at(711, 102), at(583, 57), at(693, 225)},
          .wallDust = pieces({
              {"7walldust1.png", {at(614, 366), at(82, 423)}},
              {"7walldust2.png", {fromRight(821, 286), fromRight(785, 428)}},
              {"5walldust4.png", {at(309, 632), at(848, 559)}},
              {"15 dust8.png", {at(375, 507), at(365, 320)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(946, 195), fromRight(856, 97), fromRight(813, 174), at(365, 55)}},
              {"7dirtFloor2.png", {at(519, 228), at(722, 46), at(610, 131), at(453, 158)}},
              {"7dirtFloor3.png", {at(532, 45), fromRight(955, 49), at(364, 223), at(668, 202)}},
              {"7dirtFloor4.png", {fromRight(948, 125), at(714, 140), at(328, 144)}},
              {"7dirtFloor5.png", {at(831, 43), at(438, 99), at(628, 59)}},
          }),
          .mopMarks = series("8pochadust",
                             {at(818, 209), at(804, 108), at(948, 210), at(325, 194), at(460, 37),
                              at(501, 169), at(916, 37), at(947, 137), at(713, 37), at(555, 104),
                              at(371, 97), at(687, 200), at(307, 39)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromRight(930, 678), at(692, 683)}},
              {"1netdust2.png", {at(522, 611)}},
              {"1netdust3.png", {fromLeft(191, 607)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(483, 407), at(309, 417)}},
              {"9spongeDirt2.png", {fromRight(955, 336), at(496, 309)}},
              {"9spongeDirt3.png", {fromLeft(177, 332)}},
              {"9spongeDirt4.png", {fromRight(926, 418)}},
              {"9spongeDirt5.png", {fromLeft(61, 334)}},
              {"9spongeDirt6.png", {fromRight(725, 348)}},
              {"9spongeDirt7.png", {at(654, 428)}},
              {"9spongeDirt8.png", {at(611, 296)}},
              {"9spongeDirt9.png", {at(211, 175)}},
          }),
      };
    // Uses the same four wall dust pictures as level 27, again with two spots each for eight
    // pieces, so the list has the same picture at each index and only the places differ. The trash
    // set is its own, number 16, the highest in the switch; set numbers therefore end well below
    // the level numbers, and one must not be used for the other.
    case 28:
      // Five of the 13 trash points follow the left side and none the right; at(822, 161) is fixed
      // and stays put at every width. The last point, fromLeft(53, 64), ends at x -47 with iDiffX
      // at 100. The mop marks end with fromLeft(183, 36), which gives 8pochadust13.png that place,
      // further from the side than the left-tagged last marks of levels 10, 12 and 14 at about x
      // 70.
      return {
          .trashSet = 16,
          .trashCount = 13,
          .trashPoints = {at(477, 131), at(319, 209), at(626, 66), fromLeft(248, 117),
                          fromLeft(205, 251), at(622, 206), at(721, 136), fromLeft(99, 235),
                          at(457, 231), at(340, 68), fromLeft(95, 152), at(822, 161),
                          fromLeft(53, 64)},
          .wallDust = pieces({
              {"7walldust1.png", {at(392, 606), at(217, 451)}},
              {"7walldust2.png", {fromRight(913, 447), fromRight(802, 603)}},
              {"5walldust4.png", {at(520, 580), fromLeft(79, 549)}},
              {"15 dust8.png", {at(377, 347), at(570, 352)}},
          }),
          .floorDirt = pieces({
              {"7dirtFloor1.png",
               {fromRight(950, 42), fromRight(951, 158), at(494, 50), fromRight(798, 55)}},
              {"7dirtFloor2.png",
               {fromRight(736, 224), fromRight(873, 230), at(365, 135), at(580, 142)}},
              {"7dirtFloor3.png", {at(540, 220), at(366, 45), fromRight(821, 133), at(399, 213)}},
              {"7dirtFloor4.png", {at(670, 63), at(473, 122), at(707, 156)}},
              {"7dirtFloor5.png", {fromRight(892, 92), fromRight(731, 104), at(582, 82)}},
          }),
          .mopMarks =
              series("8pochadust",
                     {fromRight(923, 218), fromRight(952, 97), fromRight(760, 39), at(337, 154),
                      fromRight(911, 37), at(456, 49), at(706, 206), at(522, 204), at(614, 137),
                      at(597, 38), at(898, 157), at(310, 218), fromLeft(183, 36)}),
          .cobwebs = pieces({
              {"1netdust1.png", {fromLeft(227, 668), at(658, 640)}},
              {"1netdust2.png", {fromRight(939, 651)}},
              {"1netdust4.png", {at(506, 640)}},
          }),
          .spongeDirt = pieces({
              {"9spongeDirt1.png", {at(804, 350), at(696, 373)}},
              {"9spongeDirt2.png", {fromLeft(109, 344), at(92, 431)}},
              {"9spongeDirt3.png", {fromLeft(232, 331)}},
              {"9spongeDirt4.png", {fromRight(954, 354)}},
              {"9spongeDirt5.png", {at(486, 428)}},
              {"9spongeDirt6.png", {at(355, 432)}},
              {"9spongeDirt7.png", {at(619, 288)}},
              {"9spongeDirt8.png", {fromRight(803, 438)}},
              {"9spongeDirt9.png", {at(467, 328)}},
          }),
      };
    // Takes every number without a case of its own: 5 in the middle of the range, 0 and negative
    // numbers below it, and 29 and above. No error is raised, so a caller cannot tell a wrong
    // level number from a room without dirt, except by checking the number itself. A case added
    // for a new level takes that number away from this branch.
    default:
      // Empty braces leave each member at the default its type declares, or at its
      // value-initialised state, which for a vector is empty. A loop over such a list ends at
      // once, but taking a first element from it would be undefined, so test for emptiness before
      // indexing.
      return {};
  }
}
