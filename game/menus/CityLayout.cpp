/*
 * Builds the table of city pictures once, on the first call, and hands out the same constant list
 * after that. Two small helpers fill the entries, so that each one is either a decoration or a
 * place, and the level tells which.
 */
#include "game/menus/CityLayout.h"

namespace {

// Level 0 marks the entry as scenery, so a reader must test the level before treating an entry as
// a button.
CityPicture decoration(const char* picture, engine::Vec2 at) {
  return {0, picture, at};
}
// The picture name stays empty: place(6, {13155, 356}) becomes level 6, no name, centre (13155,
// 356).
CityPicture place(int level, engine::Vec2 at) {
  return {level, {}, at};
}

}  // namespace

const std::vector<CityPicture>& cityLayout() {
  // Lives until the program ends, so the returned reference stays valid for callers. The lines are
  // not sorted by x, and sorting them could change which picture covers another.
  static const std::vector<CityPicture> city = {
      decoration("LevelBgTree2.png", {1024, 431}),
      decoration("LevelBgTree2.png", {4738, 312}),
      decoration("LevelBgTree1.png", {11173, 403}),
      decoration("LevelHome1.png", {500, 468}),
      place(1, {269, 469}),
      place(2, {721, 469}),
      place(3, {270, 271}),
      place(4, {722, 273}),
      decoration("LevelHome11.png", {499, 567}),
      decoration("LevelHome15.png", {506, 371}),
      decoration("LevelHome12.png", {68, 367}),
      decoration("LevelHome13.png", {495, 366}),
      decoration("LevelHome14.png", {944, 367}),
      decoration("LevelName1.png", {265, 566}),
      decoration("LevelName2.png", {729, 567}),
      decoration("LevelName3.png", {252, 373}),
      decoration("LevelName4.png", {730, 371}),
      place(17, {8326, 502}),
      decoration("LevelHome22.png", {13059, 306}),
      decoration("LevelHome2.png", {12432, 516}),
      place(6, {13155, 356}),
      place(7, {12269, 483}),
      place(8, {12279, 264}),
      decoration("LevelName7.png", {12340, 373}),
      decoration("LevelName8.png", {12344, 139}),
      decoration("LevelHome3.png", {6271, 446}),
      place(9, {6055, 405}),
      place(10, {5340, 426}),
      place(11, {7209, 415}),
      place(12, {6492, 398}),
      decoration("LevelHome4.png", {11604, 465}),
      place(13, {11805, 331}),
      place(14, {11823, 584}),
      place(15, {11432, 334}),
      place(16, {11431, 589}),
      decoration("LevelHome6.png", {10063, 451}),
      place(19, {9247, 298}),
      place(20, {9586, 307}),
      place(21, {10878, 296}),
      place(22, {10538, 306}),
      decoration("LevelHome7.png", {2839, 437}),
      place(23, {2559, 427}),
      place(24, {1452, 430}),
      place(25, {2080, 549}),
      place(26, {3095, 428}),
      place(27, {3572, 549}),
      place(28, {4202, 428}),
  };
  return city;
}
