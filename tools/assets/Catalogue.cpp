/*
 * Turns a compact table of name patterns into a flat list with one entry for each file, and finds
 * an entry by its file name. The table is expanded once, on first use: each pattern is filled with
 * its numbers, and the kind of file is read from the ending of the finished name. The list then
 * stays unchanged for the rest of the program, because the name index points into it and borrows
 * its strings. Callers need no order of calls, since each step asks for the one before it when it
 * is first needed.
 */
#include "tools/assets/Catalogue.h"

#include <stdexcept>
#include <unordered_map>

#include "tools/assets/NameFormat.h"

namespace assets {
namespace {

using Values = std::vector<int>;

// Counts up from `first` to `last` with both ends included, so span(20, 25) gives six numbers.
// When `last` is below `first` the result is empty, and expand() would then take the row for a
// plain file name and leave its "%d" without a number.
Values span(int first, int last) {
  Values v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// Puts the numbers of `b` after those of `a`, for rows whose numbering has gaps. join(span(1, 4),
// span(6, 28)) gives 4 + 23 = 27 numbers and leaves out 5, whose background has a row of its own
// with another family. Nothing is sorted and repeated numbers are kept, so overlapping lists would
// put the same file into the catalogue twice.
Values join(Values a, const Values& b) {
  // `a` is the function's own copy, so appending to it changes no list of the caller, and it can
  // never be the same object as `b`, which an insert from a vector into itself would not allow.
  a.insert(a.end(), b.begin(), b.end());
  // A parameter taken by value is moved out on return, so the joined numbers are not copied a
  // second time.
  return a;
}

// One line of the catalogue: a file name, or a printf format with one or two "%d" expanded over
// `first` (and `second`, nested inside `first`).
struct Row {
  // The number of "%d" has to match the lists that are filled: none when both are empty, one when
  // only `first` has numbers, two when both have. expand() passes exactly that many values and
  // does not compare them with the pattern. The pointer is not owned; the rows use string
  // literals, which live as long as the program.
  const char* pattern;
  // Empty for a plain file name, which gives exactly one file. The numbers need not be
  // consecutive: the first wall dust row skips 7 and 10, and no file is listed for those two.
  Values first;
  // Looked at only when `first` has numbers; with an empty `first` it would be ignored. The
  // dustbin trash rows are the ones that fill it, with the set number in `first` and the piece
  // numbers here.
  Values second;
  // Shared by all files of the row. It decides the folder part in relativePath(), but findAsset()
  // pays no attention to it, so the same file name in two folders could not be told apart there.
  Folder folder;
  // One name pattern may appear in several rows when its numbers mean different things:
  // "26BgItem%d.png" is a room item for 1 to 19 and 26, but a tray item for 20 to 25. The number
  // alone therefore does not tell the family; the row does.
  Family family;
  // Copied to every file of the row, so pictures of different sizes need separate rows even under
  // one pattern. "Level%d.png" has three: 380 x 160 for 1 to 4, 340 x 220 for 6 and 17, and 300 x
  // 180 for 7 to 16 and 19 to 28.
  Size size;
};

using F = Folder;
using K = Family;
// Every row that names this constant changes with it, which keeps the layers of a scene and the
// dirt drawn over them at one size. "LevelBg.jpg" does not use it: it has the same height but is
// 1126 wide.
constexpr Size kScreen{1024, 768};  // the design area: backgrounds and layered scene pictures
// Lets rows without a picture fill the size column like all others, so that one row type serves
// every kind of file. The size of such an entry carries no meaning; its family and kind tell what
// it is.
constexpr Size kNone{};             // sounds, particles, the font

// The whole pack. Sizes are design units (one pixel each); the game uses a picture's size as its
// content size and hit box, so touch targets are at least 60 and pieces fit their trays.
// Layered scene pictures (codes 81 to 84) are screen-sized so that they line up at (512, 384).
const std::vector<Row>& rows() {
  // Built on the first call and kept until the program ends. A new row has to keep three rules.
  // Its finished names must not occur elsewhere in the table, in whatever folder, because the
  // lookup goes by name alone and keeps the first match. They must end in one of the endings
  // kindFromName() knows, or building the whole catalogue fails. And a dirty picture and its
  // cleaned look sit in separate rows, so a change of size has to be made in both.
  static const std::vector<Row> table = {
      // --- font ---------------------------------------------------------------------------------
      {"DroidSans-Bold.ttf", {}, {}, F::Resources, K::Font, kNone},

      // --- full-screen backgrounds --------------------------------------------------------------
      {"%dBg.jpg", join(span(1, 4), span(6, 28)), {}, F::BackGrounds, K::RoomBackground, kScreen},
      {"6Bg1.jpg", {}, {}, F::BackGrounds, K::CleanedRoomBackground, kScreen},
      {"15BgItem4.png", {}, {}, F::BackGrounds, K::CleanedRoomBackground, kScreen},
      {"loadingbg.jpg", {}, {}, F::BackGrounds, K::MenuBackground, kScreen},
      {"MainBg.jpg", {}, {}, F::BackGrounds, K::MenuBackground, kScreen},
      {"SubLevelBg.jpg", {}, {}, F::BackGrounds, K::MenuBackground, kScreen},
      {"SubLevelBg1.jpg", {}, {}, F::BackGrounds, K::MenuBackground, kScreen},
      {"5Bg.jpg", {}, {}, F::BackGrounds, K::SceneBackground, kScreen},
      {"51Pbg.jpg", {}, {}, F::BackGrounds, K::SceneBackground, kScreen},
      {"91PToiletBg.jpg", {}, {}, F::BackGrounds, K::SceneBackground, kScreen},
      {"92PBathBg.jpg", {}, {}, F::BackGrounds, K::SceneBackground, kScreen},
      {"93KitchenBg.jpg", {}, {}, F::BackGrounds, K::SceneBackground, kScreen},
      {"LevelBg.jpg", {}, {}, F::BackGrounds, K::MapStrip, {1126, 768}},

      // --- title screen -------------------------------------------------------------------------
      {"MainTitle.png", {}, {}, F::HomeScreen, K::Title, {440, 200}},
      {"HomePlay.png", {}, {}, F::HomeScreen, K::Button, {200, 200}},
      {"HomrGirl.png", {}, {}, F::HomeScreen, K::Character, {340, 560}},
      {"HomrGirlEb.png", {}, {}, F::HomeScreen, K::Character, {120, 40}},
      {"Setting_Sound_on.png", {}, {}, F::HomeScreen, K::Button, {110, 110}},
      {"Setting_Sound_Off.png", {}, {}, F::HomeScreen, K::Button, {110, 110}},
      {"Setting_share.png", {}, {}, F::HomeScreen, K::Button, {110, 110}},

      // --- shared buttons, hints, brush, particles
      // ------------------------------------------------
      {"Setting_home.png", {}, {}, F::CommonAll, K::Button, {100, 100}},
      {"Setting_replay.png", {}, {}, F::CommonAll, K::Button, {100, 100}},
      {"Setting_next.png", {}, {}, F::CommonAll, K::Button, {100, 100}},
      {"HandIcon.png", {}, {}, F::CommonAll, K::Hint, {90, 110}},
      {"hint_Arrow.png", {}, {}, F::CommonAll, K::Hint, {50, 70}},
      {"hint_Round.png", {}, {}, F::CommonAll, K::Hint, {110, 110}},
      {"BurnSprite.png", {}, {}, F::CommonAll, K::Brush, {48, 48}},
      {"particle_star.png", {}, {}, F::CommonAll, K::ParticleTexture, {32, 32}},
      {"particle_soft.png", {}, {}, F::CommonAll, K::ParticleTexture, {32, 32}},
      {"particle_dust.png", {}, {}, F::CommonAll, K::ParticleTexture, {32, 32}},
      {"particle_bubble.png", {}, {}, F::CommonAll, K::ParticleTexture, {32, 32}},
      {"particle_drop.png", {}, {}, F::CommonAll, K::ParticleTexture, {32, 32}},
      {"particle_spark.png", {}, {}, F::CommonAll, K::ParticleTexture, {32, 32}},
      {"BgStar.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"SkyParticle.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"Tool_Completion.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"View_Completion.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"NetDust.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"Spray.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"BroomDust.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"Spray_Particle.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"bubblesSoap.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"electricity_particle.plist", {}, {}, F::CommonAll, K::Particle, kNone},
      {"waterPipe.plist", {}, {}, F::CommonAll, K::Particle, kNone},

      // --- city map: places (cleaned pictures share the ordinary size)
      // ----------------------------
      {"Level%d.png", span(1, 4), {}, F::LevelScreenScroll, K::Place, {380, 160}},
      {"Level_%d.png", span(1, 4), {}, F::LevelScreenScroll, K::CleanedPlace, {380, 160}},
      {"Level%d.png", {6, 17}, {}, F::LevelScreenScroll, K::Place, {340, 220}},
      {"Level_%d.png", {6, 17}, {}, F::LevelScreenScroll, K::CleanedPlace, {340, 220}},
      {"Level%d.png",
       join(span(7, 16), span(19, 28)),
       {},
       F::LevelScreenScroll,
       K::Place,
       {300, 180}},
      {"Level_%d.png",
       join(span(7, 16), span(19, 28)),
       {},
       F::LevelScreenScroll,
       K::CleanedPlace,
       {300, 180}},
      // --- city map: decorations and sky ---------------------------------------------------------
      // (the buildings are as big as what they carry: tools/assets/CityGround.h)
      {"LevelBgTree%d.png", {1, 2}, {}, F::LevelScreenScroll, K::MapDecoration, {180, 300}},
      {"LevelHome1.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {2184, 708}},
      {"LevelHome11.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {200, 60}},
      {"LevelHome12.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {120, 20}},
      {"LevelHome13.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {60, 20}},
      {"LevelHome14.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {120, 20}},
      {"LevelHome15.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {60, 50}},
      {"LevelHome2.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {606, 804}},
      {"LevelHome22.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {512, 384}},
      {"LevelHome3.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {2156, 664}},
      {"LevelHome4.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {1732, 702}},
      {"LevelHome6.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {3794, 674}},
      {"LevelHome7.png", {}, {}, F::LevelScreenScroll, K::MapDecoration, {3006, 646}},
      {"LevelName%d.png",
       {1, 2, 3, 4, 7, 8},
       {},
       F::LevelScreenScroll,
       K::MapDecoration,
       {220, 32}},
      {"LevelCloud.png", {}, {}, F::LevelScreenScroll, K::Sky, {260, 120}},
      {"LevelPlane.png", {}, {}, F::LevelScreenScroll, K::Sky, {220, 90}},
      // --- sub-level screen
      // ------------------------------------------------------------------------
      {"SubLevelBg%d.png",
       {10, 20, 30, 40},
       {},
       F::LevelScreenScroll,
       K::SubLevelChoice,
       {440, 520}},
      {"SubLevelBg%d.png",
       {11, 21, 31, 41},
       {},
       F::LevelScreenScroll,
       K::CleanedSubLevelChoice,
       {440, 520}},

      // --- room items, per level (a dirty picture and its cleaned look share one size) -----------
      {"1BgItem1.png", {}, {}, F::AllItems, K::RoomItem, {260, 150}},
      {"1BgItem2.png", {}, {}, F::AllItems, K::RoomItem, {180, 220}},
      {"1BgItem3.png", {}, {}, F::AllItems, K::RoomItem, {80, 200}},
      {"1BgItem4.png", {}, {}, F::AllItems, K::RoomItem, {140, 110}},
      {"1BgItem%d.png", {6, 7}, {}, F::AllItems, K::RoomItem, {120, 100}},
      {"1BgItem5.png", {}, {}, F::AllItems, K::DirtyRoomItem, {150, 150}},
      {"1BgItem8.png", {}, {}, F::AllItems, K::CleanedRoomItem, {150, 150}},
      {"2BgItem1.png", {}, {}, F::AllItems, K::RoomItem, {240, 160}},
      {"2BgItem%d.png", {3, 4, 5}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"2BgItem6.png", {}, {}, F::AllItems, K::DirtyRoomItem, {200, 120}},
      {"2BgItem2.png", {}, {}, F::AllItems, K::CleanedRoomItem, {200, 120}},
      {"3BgItem1.png", {}, {}, F::AllItems, K::RoomItem, {300, 200}},
      {"3BgItem2.png", {}, {}, F::AllItems, K::DirtyRoomItem, {260, 200}},
      {"4BgItem1.png", {}, {}, F::AllItems, K::RoomItem, {170, 230}},
      {"4BgItem%d.png", {2, 3, 4}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"4BgItem5.png", {}, {}, F::AllItems, K::DirtyRoomItem, {120, 90}},
      {"6BgItem%d.png", span(1, 6), {}, F::AllItems, K::RoomItem, {140, 120}},
      {"7BgItem1.png", {}, {}, F::AllItems, K::RoomItem, {260, 200}},
      {"7BgItem2.png", {}, {}, F::AllItems, K::DirtyRoomItem, {150, 150}},
      {"7BgItem31.png", {}, {}, F::AllItems, K::DirtyRoomItem, {160, 160}},
      {"7BgItem3.png", {}, {}, F::AllItems, K::CleanedRoomItem, {160, 160}},
      {"7BgItem41.png", {}, {}, F::AllItems, K::DirtyRoomItem, {200, 160}},
      {"7BgItem4.png", {}, {}, F::AllItems, K::CleanedRoomItem, {200, 160}},
      {"8BgItem%d.png", {1, 3}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"8BgItem%d.png", {4, 5}, {}, F::AllItems, K::DirtyRoomItem, {140, 120}},
      {"8BgItem21.png", {}, {}, F::AllItems, K::DirtyRoomItem, {180, 140}},
      {"8BgItem2.png", {}, {}, F::AllItems, K::CleanedRoomItem, {180, 140}},
      {"9BgItem%d.png", {1, 3, 4, 5, 7}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"9BgItem6.png", {}, {}, F::AllItems, K::CleanedRoomItem, {150, 130}},
      {"9BgItem%d.png", {8, 9}, {}, F::AllItems, K::RoomItem, {120, 100}},
      {"9BgItem21.png", {}, {}, F::AllItems, K::DirtyRoomItem, {180, 150}},
      {"9BgItem2.png", {}, {}, F::AllItems, K::CleanedRoomItem, {180, 150}},
      {"10BgItem1.png", {}, {}, F::AllItems, K::RoomItem, {260, 180}},
      {"10BgItem21.png", {}, {}, F::AllItems, K::DirtyRoomItem, {180, 150}},
      {"10BgItem2.png", {}, {}, F::AllItems, K::CleanedRoomItem, {180, 150}},
      {"11BgItem1.png", {}, {}, F::AllItems, K::DirtyRoomItem, {150, 150}},
      {"11BgItem%d.png", span(2, 8), {}, F::AllItems, K::RoomItem, {140, 120}},
      {"11BgItem%d.png", span(9, 11), {}, F::AllItems, K::CleanedRoomItem, {150, 150}},
      {"12BgItem%d.png", {1, 3}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"12BgItem21.png", {}, {}, F::AllItems, K::DirtyRoomItem, {180, 150}},
      {"12BgItem2.png", {}, {}, F::AllItems, K::CleanedRoomItem, {180, 150}},
      {"13BgItem1.png", {}, {}, F::AllItems, K::RoomItem, {170, 230}},
      {"13BgItem2.png", {}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"13BgItem3.png", {}, {}, F::AllItems, K::RoomItem, {320, 180}},
      {"13BgItem%d.png", {4, 5}, {}, F::AllItems, K::RoomItem, {140, 120}},
      {"14Bg1.png", {}, {}, F::AllItems, K::RoomOverlay, kScreen},
      {"14BgItem%d.png", {1, 2, 4, 6, 7}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"14BgItem%d.png", {3, 5, 41}, {}, F::AllItems, K::CleanedRoomItem, {150, 130}},
      {"14BgItem8.png", {}, {}, F::AllItems, K::RoomItem, {160, 160}},
      {"15BgItem%d.png", {1, 2}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"15BgItem3.png", {}, {}, F::AllItems, K::DirtyRoomItem, {150, 130}},
      {"15BgItem5.png", {}, {}, F::AllItems, K::RoomItem, {180, 180}},
      {"16BgItem%d.png", {1, 3, 4, 5, 6}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"16BgItem21.png", {}, {}, F::AllItems, K::DirtyRoomItem, {180, 150}},
      {"16BgItem2.png", {}, {}, F::AllItems, K::CleanedRoomItem, {180, 150}},
      {"16BgItem%d.png", {7, 8}, {}, F::AllItems, K::DirtyRoomItem, {160, 140}},
      {"16BgItem%d.png", {71, 81}, {}, F::AllItems, K::CleanedRoomItem, {160, 140}},
      {"17BgItem%d.png", span(1, 5), {}, F::AllItems, K::RoomItem, {150, 130}},
      {"18BgItem1.png", {}, {}, F::AllItems, K::RoomItem, {200, 160}},
      {"18BgItem%d.png", {2, 3, 5}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"18BgItem%d.png", {41, 61}, {}, F::AllItems, K::DirtyRoomItem, {160, 140}},
      {"18BgItem%d.png", {4, 6}, {}, F::AllItems, K::CleanedRoomItem, {160, 140}},
      {"19BgItem%d.png", span(1, 4), {}, F::AllItems, K::RoomItem, {150, 130}},
      {"20BgItem%d.png", {1, 2, 4, 5}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"20BgItem3.png", {}, {}, F::AllItems, K::RoomItem, {120, 100}},
      {"20BgItem6.png", {}, {}, F::AllItems, K::RoomItem, {180, 180}},
      {"21BgItem%d.png", span(1, 5), {}, F::AllItems, K::RoomItem, {150, 130}},
      {"21BgItem61.png", {}, {}, F::AllItems, K::DirtyRoomItem, {160, 140}},
      {"21BgItem6.png", {}, {}, F::AllItems, K::CleanedRoomItem, {160, 140}},
      {"21BgItem%d.png", {7, 8}, {}, F::AllItems, K::CleanedRoomItem, {150, 130}},
      {"22BgItem%d.png", {3, 4, 5, 9}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"22BgItem%d.png", {6, 7, 8}, {}, F::AllItems, K::RoomItem, {120, 100}},
      {"22BgItem%d.png", {11, 21}, {}, F::AllItems, K::DirtyRoomItem, {180, 150}},
      {"22BgItem%d.png", {1, 2}, {}, F::AllItems, K::CleanedRoomItem, {180, 150}},
      {"23BgItem%d.png", span(1, 6), {}, F::AllItems, K::RoomItem, {150, 130}},
      {"23BgItem7.png", {}, {}, F::AllItems, K::DirtyRoomItem, {160, 160}},
      {"23BgItem8.png", {}, {}, F::AllItems, K::RoomItem, {180, 180}},
      {"24BgItem%d.png", {1, 2, 3, 4, 6, 7}, {}, F::AllItems, K::RoomItem, {150, 130}},
      {"24BgItem51.png", {}, {}, F::AllItems, K::DirtyRoomItem, {180, 150}},
      {"24BgItem5.png", {}, {}, F::AllItems, K::CleanedRoomItem, {180, 150}},
      {"25BgItem%d.png", span(1, 9), {}, F::AllItems, K::RoomItem, {150, 130}},
      {"25BgItem10.png", {}, {}, F::AllItems, K::DirtyRoomItem, {160, 140}},
      // levels 26-28: scenery, trash to drag, tray items and their trays
      // scenery that only decorates: small, so that the drag levels' rooms are not crowded
      {"26BgItem%d.png", join(span(1, 19), {26}), {}, F::AllItems, K::RoomItem, {90, 80}},
      {"26BgItemC%d.png", span(20, 25), {}, F::AllItems, K::RoomTrash, {80, 80}},
      {"26BgItem%d.png", span(20, 25), {}, F::AllItems, K::TrayItem, {90, 90}},
      {"26BgItem30.png", {}, {}, F::AllItems, K::Tray, {640, 120}},
      {"27BgItem%d.png", join(span(1, 21), {23}), {}, F::AllItems, K::RoomItem, {90, 80}},
      {"27BgItem22.png", {}, {}, F::AllItems, K::RoomItem, {140, 100}},  // the counters
      {"27BgItemC%d.png", span(24, 32), {}, F::AllItems, K::RoomTrash, {80, 80}},
      {"27BgItem%d.png", span(24, 32), {}, F::AllItems, K::TrayItem, {64, 64}},
      {"27BgItem40.png", {}, {}, F::AllItems, K::Tray, {380, 220}},
      {"27BgItem41.png", {}, {}, F::AllItems, K::Tray, {380, 50}},
      {"28BgItem0.png", {}, {}, F::AllItems, K::RoomItem, {200, 150}},  // the mirror
      {"28BgItem%d.png", span(1, 12), {}, F::AllItems, K::RoomItem, {120, 100}},
      {"28BgItem49.png", {}, {}, F::AllItems, K::Tray, {280, 170}},
      {"28BgItem50.png", {}, {}, F::AllItems, K::Tray, {280, 50}},
      {"28BgItemC%d.png", span(51, 59), {}, F::AllItems, K::RoomTrash, {80, 80}},
      {"28BgItem%d.png", span(51, 59), {}, F::AllItems, K::TrayItem, {60, 60}},

      // --- dustbin stage: trash sets (set, then piece; each set as long as its longest level) ----
      {"%dDustbinDirt%d.png", {1}, span(1, 14), F::DustbinDirtsAll, K::Trash, {80, 80}},  // levels
                                                                                          // 1-4
      {"%dDustbinDirt%d.png", {2}, span(1, 18), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level 8
      {"%dDustbinDirt%d.png", {3}, span(1, 21), F::DustbinDirtsAll, K::Trash, {80, 80}},  // levels
                                                                                          // 6, 7
      {"%dDustbinDirt%d.png", {4}, span(1, 17), F::DustbinDirtsAll, K::Trash, {80, 80}},  // levels
                                                                                          // 9-12
      {"%dDustbinDirt%d.png", {5}, span(1, 14), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                          // 13
      {"%dDustbinDirt%d.png", {6}, span(1, 19), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                          // 14
      {"%dDustbinDirt%d.png", {7}, span(1, 13), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                          // 15
      {"%dDustbinDirt%d.png", {8}, span(1, 12), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                          // 16
      {"%dDustbinDirt%d.png", {9}, span(1, 16), F::DustbinDirtsAll, K::Trash, {80, 80}},  // levels
                                                                                          // 17, 18
      {"%dDustbinDirt%d.png", {10}, span(1, 14), F::DustbinDirtsAll, K::Trash, {80, 80}},  // levels
                                                                                           // 19-22
      {"%dDustbinDirt%d.png", {11}, span(1, 11), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                           // 23
      {"%dDustbinDirt%d.png", {12}, span(1, 13), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                           // 24
      {"%dDustbinDirt%d.png", {13}, span(1, 15), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                           // 25
      {"%dDustbinDirt%d.png", {14}, span(1, 11), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                           // 26
      {"%dDustbinDirt%d.png", {15}, span(1, 12), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                           // 27
      {"%dDustbinDirt%d.png", {16}, span(1, 13), F::DustbinDirtsAll, K::Trash, {80, 80}},  // level
                                                                                           // 28
      {"dustbeen.png", {}, {}, F::DustbinDirtsAll, K::Dustbin, {140, 140}},
      {"dustbeenUp.png", {}, {}, F::DustbinDirtsAll, K::Dustbin, {140, 170}},
      {"dustbeenCap.png", {}, {}, F::DustbinDirtsAll, K::Dustbin, {150, 50}},

      // --- dirt cleaned by the six tools ---------------------------------------------------------
      {"1netdust%d.png", span(1, 5), {}, F::NetDustsAll, K::Cobweb, {150, 130}},
      {"8pochadust%d.png", span(1, 13), {}, F::FloorDustsAll, K::MopMark, {130, 60}},
      {"7dirtFloor%d.png", span(1, 5), {}, F::FloorDustsAll, K::FloorDirt, {120, 70}},
      {"9spongeDirt%d.png", span(1, 9), {}, F::SpongeDustsAll, K::SpongeDirt, {100, 80}},
      {"1walldust%d.png",
       {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13},
       {},
       F::WallDustsAll,
       K::WallDust,
       {120, 100}},
      {"2walldust%d.png", span(11, 22), {}, F::WallDustsAll, K::WallDust, {120, 100}},
      {"3walldust%d.png",
       {11, 12, 14, 15, 16, 17, 18, 19, 110, 111, 112, 113},
       {},
       F::WallDustsAll,
       K::WallDust,
       {120, 100}},
      {"4walldust%d.png", join(span(1, 11), {13}), {}, F::WallDustsAll, K::WallDust, {120, 100}},
      {"5walldust%d.png", {1, 2, 4}, {}, F::WallDustsAll, K::WallDust, {120, 100}},
      {"6walldust%d.png", span(1, 6), {}, F::WallDustsAll, K::WallDust, {120, 100}},
      {"7walldust%d.png", {1, 2}, {}, F::WallDustsAll, K::WallDust, {120, 100}},
      {"15 dust%d.png", span(1, 9), {}, F::WallDustsAll, K::WallDust, {120, 100}},
      {"WaterImage.png", {}, {}, F::WallDustsAll, K::WaterMark, {130, 110}},

      // --- tools (anchor points and offsets of the game fix where their working end is; the
      // room's tools work at a fraction of their size, so these sizes keep it near the finger) --
      {"WebBrush.png", {}, {}, F::ToolsAll, K::Tool, {100, 110}},
      {"WebBrush1.png", {}, {}, F::ToolsAll, K::Tool, {100, 110}},
      {"FloorMop.png", {}, {}, F::ToolsAll, K::Tool, {150, 60}},
      {"FloorMop1.png", {}, {}, F::ToolsAll, K::Tool, {150, 60}},
      {"FloorMop%d.png", {2, 3}, {}, F::ToolsAll, K::Tool, {110, 90}},
      {"PanelTool3.png", {}, {}, F::ToolsAll, K::Tool, {108, 125}},
      {"PanelTool31.png", {}, {}, F::ToolsAll, K::Tool, {108, 125}},
      {"PanelTool4.png", {}, {}, F::ToolsAll, K::Tool, {170, 185}},
      {"PanelTool41.png", {}, {}, F::ToolsAll, K::Tool, {170, 185}},
      {"Broom.png", {}, {}, F::ToolsAll, K::Tool, {100, 70}},
      {"Broom1.png", {}, {}, F::ToolsAll, K::Tool, {100, 70}},
      {"SpongeTool.png", {}, {}, F::ToolsAll, K::Tool, {130, 120}},
      {"SpongeTool1.png", {}, {}, F::ToolsAll, K::Tool, {130, 120}},
      {"SpongeToolPurple.png", {}, {}, F::ToolsAll, K::Tool, {130, 140}},
      {"AirPlaneShower.png", {}, {}, F::ToolsAll, K::Tool, {160, 1300}},
      {"80PTool1.png", {}, {}, F::ToolsAll, K::Tool, {80, 1300}},
      {"BusWelding3.png", {}, {}, F::ToolsAll, K::Spark, {380, 500}},
      {"51PTool1.png", {}, {}, F::ToolsAll, K::Tool, {130, 130}},
      {"51PuseTool1.png", {}, {}, F::ToolsAll, K::Tool, {220, 190}},
      {"71PTool1.png", {}, {}, F::ToolsAll, K::Tool, {130, 130}},
      {"71PuseTool1.png", {}, {}, F::ToolsAll, K::Tool, {150, 160}},
      {"71PTool2.png", {}, {}, F::ToolsAll, K::Tool, {80, 130}},
      {"77PTool1.png", {}, {}, F::ToolsAll, K::Tool, {140, 130}},
      {"78PTool1.png", {}, {}, F::ToolsAll, K::Tool, {64, 130}},
      {"79PTool1.png", {}, {}, F::ToolsAll, K::Tool, {134, 130}},
      {"91Ptool1.png", {}, {}, F::ToolsAll, K::Tool, {110, 200}},
      {"91Ptool2.png", {}, {}, F::ToolsAll, K::Tool, {120, 200}},
      {"91Ptool3.png", {}, {}, F::ToolsAll, K::Tool, {250, 100}},
      {"91Ptool4.png", {}, {}, F::ToolsAll, K::Tool, {120, 220}},
      {"92Ptool3.png", {}, {}, F::ToolsAll, K::Tool, {126, 205}},

      // --- popup frames and puzzles
      // ----------------------------------------------------------------
      {"BlackBg.png", {}, {}, F::PopupItems, K::Backdrop, {768, 384}},
      {"PopUpPopup.png", {}, {}, F::PopupItems, K::PopupFrame, {640, 500}},
      {"PopUpPopup2.png", {}, {}, F::PopupItems, K::PopupFrame, {700, 520}},
      {"PopUpPopup3.png", {}, {}, F::PopupItems, K::PopupFrame, {660, 500}},
      {"PopUpPopup4.png", {}, {}, F::PopupItems, K::PopupFrame, {700, 520}},
      {"PopUpPopup5.png", {}, {}, F::PopupItems, K::PopupFrame, {620, 590}},
      {"PopUpPanel.png", {}, {}, F::PopupItems, K::PopupPanel, {740, 150}},
      {"PopUpPanel%d.png", {2, 4}, {}, F::PopupItems, K::PopupPanel, {720, 150}},
      {"PopUpPanel3.png", {}, {}, F::PopupItems, K::PopupPanel, {700, 150}},
      // code 1 (targets fixed by the game), code 2 (placed pictures fixed by the game)
      {"1Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {300, 340}},
      {"1Puzzel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzlePiece, {90, 90}},
      {"1PuzzelPanel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzleTrayPiece, {90, 90}},
      {"2Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {280, 400}},
      {"2Puzzel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzlePiece, {80, 80}},
      {"2PuzzelPanel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzleTrayPiece, {90, 90}},
      // codes 3, 4, 5: books for one shelf; the tray shows the same files
      {"3PuzzelPanel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {560, 330}},
      {"3PuzzelPanel%d.png", span(1, 10), {}, F::PopupItems, K::PuzzlePiece, {62, 96}},
      {"4PuzzelPanel%d.png", span(1, 4), {}, F::PopupItems, K::PuzzlePiece, {62, 96}},
      {"5PuzzelPanel1.png", {}, {}, F::PopupItems, K::PuzzlePiece, {62, 96}},
      {"6Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {500, 260}},
      {"6Puzzel%d.png", span(1, 3), {}, F::PopupItems, K::PuzzlePiece, {110, 110}},
      {"6Puzzel%d.png", span(4, 7), {}, F::PopupItems, K::PuzzleExtra, {110, 110}},
      {"6PuzzelPanel%d.png", span(1, 3), {}, F::PopupItems, K::PuzzleTrayPiece, {120, 120}},
      {"7Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {480, 230}},
      {"7Puzzel%d.png", {2, 4, 6, 7, 9}, {}, F::PopupItems, K::PuzzlePiece, {90, 100}},
      {"7Puzzel%d.png", {1, 3, 5, 8, 10}, {}, F::PopupItems, K::PuzzleExtra, {90, 100}},
      {"7PuzzelPanel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzleTrayPiece, {100, 110}},
      {"8Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {440, 280}},
      {"8Puzzel%d.png", span(1, 7), {}, F::PopupItems, K::PuzzlePiece, {80, 80}},
      {"8Puzzel%d.png", span(8, 15), {}, F::PopupItems, K::PuzzleExtra, {80, 80}},
      {"8PuzzelPanel%d.png", span(1, 7), {}, F::PopupItems, K::PuzzleTrayPiece, {80, 80}},
      {"9Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {420, 300}},
      {"9Puzzel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzlePiece, {62, 62}},
      {"9PuzzelPanel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzleTrayPiece, {62, 62}},
      {"10Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {440, 300}},
      {"10Puzzel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzlePiece, {100, 100}},
      {"10PuzzelPanel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzleTrayPiece, {100, 100}},
      {"11Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {480, 320}},
      {"11Puzzel%d.png", span(1, 7), {}, F::PopupItems, K::PuzzlePiece, {95, 95}},
      {"11PuzzelPanel%d.png", span(1, 7), {}, F::PopupItems, K::PuzzleTrayPiece, {95, 95}},
      {"12Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {420, 320}},
      {"12Puzzel%d.png", span(1, 6), {}, F::PopupItems, K::PuzzlePiece, {100, 100}},
      {"12PuzzelPanel%d.png", span(1, 6), {}, F::PopupItems, K::PuzzleTrayPiece, {70, 70}},
      {"13Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {440, 300}},
      {"13Puzzel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzlePiece, {110, 110}},
      {"13PuzzelPanel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzleTrayPiece, {120, 120}},
      // code 15: the aeroplane's second popup; the tray shows the same files
      {"15Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {460, 380}},
      {"15Puzzel%d.png", span(1, 5), {}, F::PopupItems, K::PuzzlePiece, {100, 100}},
      // code 16: twelve pieces through five tray slots; the tray shows the same files
      {"16Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {540, 340}},
      {"16Puzzel%d.png", span(1, 12), {}, F::PopupItems, K::PuzzlePiece, {100, 100}},
      {"16Puzzel%d.png", span(13, 15), {}, F::PopupItems, K::PuzzleExtra, {100, 100}},
      // code 17: two side pieces, then the centre, then its finished look
      {"17Puzzel0.png", {}, {}, F::PopupItems, K::PuzzleBase, {560, 320}},
      {"17Puzzel%d.png", {1, 2}, {}, F::PopupItems, K::PuzzlePiece, {120, 200}},
      {"17Puzzel4.png", {}, {}, F::PopupItems, K::PuzzlePiece, {160, 160}},
      {"17Puzzel3.png", {}, {}, F::PopupItems, K::PuzzleExtra, {160, 160}},
      {"17PuzzelPanel%d.png", span(1, 3), {}, F::PopupItems, K::PuzzleTrayPiece, {110, 110}},
      // code 50: wire ends and the four joined wires
      {"50Wire%d.png", span(1, 8), {}, F::PopupItems, K::WireEnd, {200, 60}},
      {"50Wire%d.png", {11, 14}, {}, F::PopupItems, K::JoinedWire, {600, 320}},
      {"50Wire%d.png", {12, 13}, {}, F::PopupItems, K::JoinedWire, {600, 200}},
      {"spa_waterdrops.png", {}, {}, F::PopupItems, K::WaterDrop, {40, 56}},

      // --- scrubbing popups: objects, first layer (dirt), second layer (gum) ---------------------
      {"51Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {300, 600}},
      {"51Pbg2.png", {}, {}, F::AllPopupItems, K::ScrubObject, {620, 260}},
      {"51Pcrack1.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {190, 110}},
      {"51Pcrack2.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {300, 170}},
      {"51Pgum1.png", {}, {}, F::AllPopupItems, K::ScrubGum, {190, 110}},
      {"51Pgum2.png", {}, {}, F::AllPopupItems, K::ScrubGum, {300, 170}},
      {"%dPbg1.png", {52, 53}, {}, F::AllPopupItems, K::ScrubObject, {480, 360}},
      {"52Pcrack1.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {260, 200}},
      {"52Pgum1.png", {}, {}, F::AllPopupItems, K::ScrubGum, {260, 200}},
      {"54Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {620, 300}},
      {"54Pcrack%d.png", span(1, 3), {}, F::AllPopupItems, K::ScrubDirt, {180, 110}},
      {"54Pgum%d.png", span(1, 3), {}, F::AllPopupItems, K::ScrubGum, {180, 110}},
      {"55Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {720, 320}},
      {"55Pcrack%d.png", {1, 2}, {}, F::AllPopupItems, K::ScrubDirt, {320, 190}},
      {"%dPbg1.png", {71, 72}, {}, F::AllPopupItems, K::ScrubObject, {420, 300}},
      {"73Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {680, 300}},
      {"74Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {420, 260}},
      {"75Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {640, 300}},
      {"71Pcrack1.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {110, 110}},
      {"71Pgum1.png", {}, {}, F::AllPopupItems, K::ScrubGum, {110, 110}},
      {"14Puzzel0.png", {}, {}, F::AllPopupItems, K::ScrubObject, {440, 280}},
      {"14Puzzel6.png", {}, {}, F::AllPopupItems, K::ScrubObject, {220, 90}},
      {"76Pdust1.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {420, 240}},
      {"76Pwater.png", {}, {}, F::AllPopupItems, K::ScrubGum, {420, 240}},
      {"77Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {400, 260}},
      {"77Pcrack1.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {330, 200}},
      {"77Pgum1.png", {}, {}, F::AllPopupItems, K::ScrubGum, {330, 200}},
      {"78Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {300, 240}},
      {"78Pcrack1.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {240, 150}},
      {"78Pgum1.png", {}, {}, F::AllPopupItems, K::ScrubGum, {240, 150}},
      {"79Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {300, 300}},
      {"79Pcrack1.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {190, 220}},
      {"79Pgum1.png", {}, {}, F::AllPopupItems, K::ScrubGum, {190, 220}},
      {"80Pbg1.png", {}, {}, F::AllPopupItems, K::ScrubObject, {480, 360}},
      {"80Pcrack1.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {250, 280}},
      // code 81, toilet
      {"91PToilet.png", {}, {}, F::AllPopupItems, K::SceneLayer, kScreen},
      {"91Pdirt%d.png", {1, 2}, {}, F::AllPopupItems, K::SceneDirt, kScreen},
      {"91Pdirt3.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {330, 320}},
      {"91Pdirt4.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {240, 160}},
      {"91Pdirt%d.png", span(5, 8), {}, F::AllPopupItems, K::PaintSpot, {70, 70}},
      {"91flush%d.png", span(1, 3), {}, F::AllPopupItems, K::Flush, {260, 200}},
      // code 82, bath
      {"92PBath.png", {}, {}, F::AllPopupItems, K::SceneLayer, kScreen},
      {"92Pdirt%d.png", span(1, 3), {}, F::AllPopupItems, K::SceneDirt, kScreen},
      {"92germs%d.png", span(1, 5), {}, F::AllPopupItems, K::Germ, {110, 110}},
      {"92germs1%d.png", span(1, 5), {}, F::AllPopupItems, K::SprayedGerm, {110, 110}},
      // code 83, kitchen sink
      {"93KitchenSink.png", {}, {}, F::AllPopupItems, K::SceneLayer, kScreen},
      {"93KitchenTap.png", {}, {}, F::AllPopupItems, K::SceneLayer, kScreen},
      {"93KitchenBasket.png", {}, {}, F::AllPopupItems, K::SceneLayer, kScreen},
      {"93KitchenBasket1.png", {}, {}, F::AllPopupItems, K::SceneLayer, kScreen},
      {"93KitchenPlate.png", {}, {}, F::AllPopupItems, K::Plate, {170, 170}},
      {"93KitchenPlateSmall.png", {}, {}, F::AllPopupItems, K::Plate, {130, 40}},
      {"93KitchenDirt.png", {}, {}, F::AllPopupItems, K::ScrubDirt, {170, 170}},
      // code 84, aeroplane wash: 1 body, 2 wings; 10 foam, 11 grime, 12 mud, 5-9 rust spots
      {"5BgItem%d.png", {1, 2}, {}, F::AllPopupItems, K::SceneLayer, kScreen},
      {"5BgItem%d.png", span(5, 12), {}, F::AllPopupItems, K::SceneDirt, kScreen},
      {"5BgItem4.png", {}, {}, F::AllPopupItems, K::BrokenPart, {180, 150}},
      {"5BgItem3.png", {}, {}, F::AllPopupItems, K::RepairedPart, {180, 150}},

      // --- sounds
      // ----------------------------------------------------------------------------------
      {"bgmusicTidyburg.mp3", {}, {}, F::SoundsAll, K::Music, kNone},
      {"electricity.mp3", {}, {}, F::SoundsAll, K::SoundLoop, kNone},
      {"weldMachine.mp3", {}, {}, F::SoundsAll, K::SoundLoop, kNone},
      {"Shower.mp3", {}, {}, F::SoundsAll, K::SoundLoop, kNone},
      {"awsome.mp3", {}, {}, F::SoundsAll, K::Voice, kNone},
      {"excellent.mp3", {}, {}, F::SoundsAll, K::Voice, kNone},
      {"goodjob.mp3", {}, {}, F::SoundsAll, K::Voice, kNone},
      {"nice.mp3", {}, {}, F::SoundsAll, K::Voice, kNone},
      {"perfect.mp3", {}, {}, F::SoundsAll, K::Voice, kNone},
      {"weldone.mp3", {}, {}, F::SoundsAll, K::Voice, kNone},
      {"wow.mp3", {}, {}, F::SoundsAll, K::Voice, kNone},
      {"Other button.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"Tap Button New.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"Particle1.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"starComplete.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"PopupEntry.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"PopupExit.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"Panelcome.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"pickup.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"putback.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"put sound.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"dustbinDrop.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"webclean.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"mop.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"MopSplash.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"waterspray.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"spray.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"towel.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"rub.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"soaprub.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"suiSfx.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"gumSound.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"gumRub.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"PaintSfx.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
      {"Flush.mp3", {}, {}, F::SoundsAll, K::SoundEffect, kNone},
  };
  // Handed out by reference, so walking the rows copies none of their number lists.
  return table;
}

// Makes the entries in the order of the rows, and within a row in the order of its numbers, so the
// files of one row stay next to each other. "MainBg.jpg" gives one entry and "%dBg.jpg" gives 27;
// the sixteen dustbin trash rows together give 233, from 14 for the first set to 13 for the last.
// An exception from a name with an unknown ending passes through, and no partial list is returned.
std::vector<Asset> expand() {
  // The vector may move its entries while it grows. That does no harm here, because nobody holds a
  // pointer to an entry until the finished list rests in catalogue().
  std::vector<Asset> out;
  for (const Row& row : rows()) {
    // Adds one file of the current row. It captures the row and the result by reference and is
    // made anew for each row, so it never outlives the row it refers to. `values` holds the
    // numbers in the order in which the "%d" stand in the pattern: none, one or two.
    auto add = [&](const std::vector<int>& values) {
      // For the pattern "%dDustbinDirt%d.png" and the values 3 and 21 this is
      // "3DustbinDirt21.png". The finished name is what the lookup compares and what
      // relativePath() puts after the folder.
      std::string name = formatName(row.pattern, values);
      // The name is copied into the entry and not moved: the items in the braces are evaluated
      // from left to right, so a moved name could already be empty when kindFromName() reads it at
      // the end. Working the kind out from the name, instead of giving it a column in the table,
      // means that a row cannot claim one kind and carry the ending of another.
      out.push_back(Asset{name, row.folder, row.family, row.size, kindFromName(name)});
    };
    // This test comes first, so an empty `first` makes the row a single file whatever `second`
    // holds.
    if (row.first.empty()) {
      // The empty braces become an empty list of values, not a list holding a zero, so the name
      // gets no number.
      add({});
    } else if (row.second.empty()) {
      // The braces make a list with the one element `a`. Written with round parentheses,
      // std::vector<int>(a) would be `a` zeros: for 7, seven zeros instead of the number 7.
      for (int a : row.first) add({a});
    } else {
      // The set number stays fixed while the piece number runs, so with 5 and 1 to 14 the names go
      // from "5DustbinDirt1.png" to "5DustbinDirt14.png". `a` fills the first "%d" and `b` the
      // second; swapping them would name other files, such as "14DustbinDirt5.png".
      for (int a : row.first)
        for (int b : row.second) add({a, b});
    }
  }
  // The list goes to its caller by value, without a copy of the entries, and becomes the one that
  // catalogue() keeps.
  return out;
}

}  // namespace

// Compares the end of the name with five known endings and throws std::invalid_argument when none
// fits. Case counts, so "a.PNG" is refused, and so is "a.jpeg", because only ".jpg" stands for a
// JPEG. Spaces and dots earlier in the name do not matter: "Other button.mp3" is an MP3. The view
// is only read during the call and is not kept.
AssetKind kindFromName(std::string_view name) {
  // Tells whether the name ends in `tail` with at least one character before it, so a bare ".png"
  // does not count as a picture.
  auto endsWith = [&](std::string_view tail) {
    // The length has to be tested first. Sizes are unsigned, so for the name "a" and the tail
    // ".png" the difference 1 - 4 would wrap to a huge position, and substr() would throw
    // std::out_of_range instead of giving a plain no. For "a.mp3" the difference is 5 - 4 = 1, and
    // the part from there is ".mp3".
    return name.size() > tail.size() && name.substr(name.size() - tail.size()) == tail;
  };
  // None of the five endings is the end of another, so the order of these tests does not affect
  // the result.
  if (endsWith(".png")) return AssetKind::Png;
  if (endsWith(".jpg")) return AssetKind::Jpeg;
  if (endsWith(".mp3")) return AssetKind::Mp3;
  if (endsWith(".plist")) return AssetKind::Plist;
  if (endsWith(".ttf")) return AssetKind::Ttf;
  // The name stands in quotes so that an empty one, or one with a space at its end, can be
  // recognised in the message. During the first build of the catalogue this exception leaves its
  // static list unset, so the next call tries again and fails on the same name.
  throw std::invalid_argument("unknown resource kind: \"" + std::string(name) + "\"");
}

// The one list of all files, in table order. It is built by the first caller; the language makes
// other threads wait for that, and afterwards the list is only read, so several threads may walk
// it at once. References and pointers to its entries stay good until the program ends, which
// findAsset() depends on.
const std::vector<Asset>& catalogue() {
  // Constant on purpose: adding, removing or sorting entries later would leave the name index with
  // pointers and keys that no longer fit.
  static const std::vector<Asset> assets = expand();
  return assets;
}

// Gives the entry whose name is exactly `name`, or nullptr when there is none. The name goes
// without its folder and case counts: "1netdust3.png" finds the cobweb picture, while the same
// name with a folder before it finds nothing. The pointer belongs to the catalogue, so the caller
// must not delete it, and it may be kept for as long as the program runs.
const Asset* findAsset(std::string_view name) {
  // Built once, on the first lookup. The keys are views into the names held by the catalogue, so
  // no string is stored twice, but the entries must stay where they are. Building the index asks
  // for the catalogue, which is therefore complete before the index is; statics are destroyed in
  // reverse order, so the index also goes first and its views never outlast the names.
  static const std::unordered_map<std::string_view, const Asset*> index = [] {
    std::unordered_map<std::string_view, const Asset*> map;
    // The loop variable has to be a reference. With a copy, the key and the pointer would both
    // refer to a local entry that is gone after each round. emplace() does not replace an existing
    // key, so if two rows gave the same name, the earlier one would be found and the later one
    // could be reached only by walking the list.
    for (const Asset& a : catalogue()) map.emplace(a.name, &a);
    return map;
  }();
  // The key is a view, so a search makes no temporary string, and equality goes by the characters,
  // not by where they are stored.
  auto it = index.find(name);
  // A missing name is an ordinary answer here and not an error, so the caller has to test the
  // pointer before using it.
  return it == index.end() ? nullptr : it->second;
}

// The place of a file inside the pack: its folder, a slash and its name. The slash is a forward
// one on every platform, which lets the result be compared with the generic form of a path, as the
// repeatability test does. Spaces in a name, as in "15 dust1.png", are kept as they are. Nothing
// is looked up on the disk, so the file need not exist.
std::string relativePath(const Asset& asset) {
  // Making the folder's name a std::string first lets both plus signs join strings; the result is
  // a new string that does not depend on the asset.
  return std::string(folderName(asset.folder)) + "/" + asset.name;
}

}  // namespace assets
