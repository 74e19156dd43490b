#include "game/menus/LevelScreenScroll2.h"

// The city, one line per picture, in the order the pictures are added: at equal z-order a later
// picture draws on top, so the decorations and place buttons are interleaved exactly as the city
// is painted. Positions are the centres of the pictures in the scrolling content. Levels 5 and 18
// have no line: they are reached through places 6 and 17.
void LevelScreenScroll2::addCity() {
  addDecoration("LevelBgTree2.png", {1024, 431});
  addDecoration("LevelBgTree2.png", {4738, 312});
  addDecoration("LevelBgTree1.png", {11173, 403});
  addDecoration("LevelHome1.png", {500, 468});
  addPlace(1, {269, 469});
  addPlace(2, {721, 469});
  addPlace(3, {270, 271});
  addPlace(4, {722, 273});
  addDecoration("LevelHome11.png", {499, 567});
  addDecoration("LevelHome15.png", {506, 371});
  addDecoration("LevelHome12.png", {68, 367});
  addDecoration("LevelHome13.png", {495, 366});
  addDecoration("LevelHome14.png", {944, 367});
  addDecoration("LevelName1.png", {265, 566});
  addDecoration("LevelName2.png", {729, 567});
  addDecoration("LevelName3.png", {252, 373});
  addDecoration("LevelName4.png", {730, 371});
  addPlace(17, {8326, 502});
  addDecoration("LevelHome22.png", {13059, 306});
  addDecoration("LevelHome2.png", {12432, 516});
  addPlace(6, {13155, 356});
  addPlace(7, {12269, 483});
  addPlace(8, {12279, 264});
  addDecoration("LevelName7.png", {12340, 373});
  addDecoration("LevelName8.png", {12344, 139});
  addDecoration("LevelHome3.png", {6271, 446});
  addPlace(9, {6055, 405});
  addPlace(10, {5340, 426});
  addPlace(11, {7209, 415});
  addPlace(12, {6492, 398});
  addDecoration("LevelHome4.png", {11604, 465});
  addPlace(13, {11805, 331});
  addPlace(14, {11823, 584});
  addPlace(15, {11432, 334});
  addPlace(16, {11431, 589});
  addDecoration("LevelHome6.png", {10063, 451});
  addPlace(19, {9247, 298});
  addPlace(20, {9586, 307});
  addPlace(21, {10878, 296});
  addPlace(22, {10538, 306});
  addDecoration("LevelHome7.png", {2839, 437});
  addPlace(23, {2559, 427});
  addPlace(24, {1452, 430});
  addPlace(25, {2080, 549});
  addPlace(26, {3095, 428});
  addPlace(27, {3572, 549});
  addPlace(28, {4202, 428});
}
