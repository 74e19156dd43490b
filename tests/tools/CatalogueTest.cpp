// The catalogue against what the game asks for: names spelt as the game formats them, each in
// one folder, sizes that keep the game playable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/popup/PuzzleLayouts.h"
#include "tools/assets/Catalogue.h"
#include "tools/assets/NameFormat.h"
#include "tools/assets/PuzzleLayout.h"

namespace assets {
namespace {

// Holds the asset table and the puzzle layouts against each other and against numbers the game
// uses. Tests that need a picture's size fetch it through entry(), which throws on an unknown name
// so the running test fails there instead of reading through null; tests that expect a name to be
// absent, or only ask whether it exists, call findAsset directly. The later tests combine
// catalogue sizes with positions, some written out in tables here and some taken from the game's
// own puzzle layouts. Sizes are therefore part of the contract: shrinking or enlarging a picture
// can break a test about touch, cover or overlap.
const Asset& entry(const std::string& name) {
  const Asset* a = findAsset(name);
  if (!a) throw std::runtime_error("missing " + name);
  return *a;
}

bool isPicture(const Asset& a) {
  return a.kind == AssetKind::Png || a.kind == AssetKind::Jpeg;
}

TEST(Catalogue, EveryNameAppearsOnceInTheWholePack) {
  std::set<std::string> seen;
  for (const Asset& a : catalogue()) {
    // insert reports false in .second when the name is already in the set. Folders are left out of
    // the comparison, so one file name used in two folders fails as well; findAsset looks up by
    // name alone and could not tell them apart.
    EXPECT_TRUE(seen.insert(a.name).second) << a.name << " is in the catalogue twice";
  }
}

TEST(Catalogue, KindsFollowExtensionsAndOnlyPicturesHaveSizes) {
  for (const Asset& a : catalogue()) {
    EXPECT_EQ(a.kind, kindFromName(a.name)) << a.name;
    if (isPicture(a)) {
      EXPECT_GT(a.size.width, 0) << a.name;
      EXPECT_GT(a.size.height, 0) << a.name;
    } else {
      // A sound, font or particle description must keep the default Size, so a size given to one
      // by mistake shows up here.
      EXPECT_EQ(a.size, Size{}) << a.name;
    }
  }
  // An extension that is not known must throw rather than fall back to some kind.
  EXPECT_THROW(kindFromName("notes.txt"), std::invalid_argument);
}

TEST(Catalogue, FamiliesLiveInTheirFolders) {
  // The checks are separate ifs, so an asset is tested by its kind and again by its family. They
  // run one way only: every JPEG must be in BackGrounds, but a PNG may be there too, as
  // 15BgItem4.png is.
  for (const Asset& a : catalogue()) {
    if (a.kind == AssetKind::Mp3) {
      EXPECT_EQ(a.folder, Folder::SoundsAll) << a.name;
    }
    if (a.kind == AssetKind::Plist) {
      EXPECT_EQ(a.folder, Folder::CommonAll) << a.name;
    }
    if (a.kind == AssetKind::Jpeg) {
      EXPECT_EQ(a.folder, Folder::BackGrounds) << a.name;
    }
    if (a.family == Family::Cobweb) {
      EXPECT_EQ(a.folder, Folder::NetDustsAll) << a.name;
    }
    if (a.family == Family::Trash) {
      EXPECT_EQ(a.folder, Folder::DustbinDirtsAll) << a.name;
    }
    if (a.family == Family::WallDust) {
      EXPECT_EQ(a.folder, Folder::WallDustsAll) << a.name;
    }
    if (a.family == Family::SpongeDirt) {
      EXPECT_EQ(a.folder, Folder::SpongeDustsAll) << a.name;
    }
    if (a.family == Family::Tool) {
      EXPECT_EQ(a.folder, Folder::ToolsAll) << a.name;
    }
  }
  // The set keeps each folder once however many assets it holds, so a registered folder that no
  // asset uses leaves the count short of kAllFolders.
  std::set<Folder> used;
  for (const Asset& a : catalogue()) used.insert(a.folder);
  EXPECT_EQ(used.size(), kAllFolders.size()) << "every registered folder holds something";
}

// Names whose spelling is easy to get wrong, with the folder they belong in.
TEST(Catalogue, HoldsTheNamesExactlyAsTheGameSpellsThem) {
  const struct {
    const char* name;
    Folder folder;
  } cases[] = {
      {"DroidSans-Bold.ttf", Folder::Resources},
      {"Tap Button New.mp3", Folder::SoundsAll},
      {"Other button.mp3", Folder::SoundsAll},
      {"put sound.mp3", Folder::SoundsAll},
      {"awsome.mp3", Folder::SoundsAll},
      {"weldone.mp3", Folder::SoundsAll},
      {"15 dust8.png", Folder::WallDustsAll},
      {"3walldust113.png", Folder::WallDustsAll},
      {"92germs11.png", Folder::AllPopupItems},
      {"92germs15.png", Folder::AllPopupItems},
      {"Setting_Sound_Off.png", Folder::HomeScreen},
      {"Setting_Sound_on.png", Folder::HomeScreen},
      {"HomrGirlEb.png", Folder::HomeScreen},
      {"dustbeenCap.png", Folder::DustbinDirtsAll},
      {"26BgItemC20.png", Folder::AllItems},
      {"28BgItem0.png", Folder::AllItems},
      {"Level_17.png", Folder::LevelScreenScroll},
      {"SubLevelBg41.png", Folder::LevelScreenScroll},
      {"LevelBg.jpg", Folder::BackGrounds},
      {"15BgItem4.png", Folder::BackGrounds},
      {"electricity_particle.plist", Folder::CommonAll},
      {"78Pcrack1.png", Folder::AllPopupItems},
      {"50Wire14.png", Folder::PopupItems},
      {"5PuzzelPanel1.png", Folder::PopupItems},
  };
  for (const auto& c : cases) {
    const Asset* a = findAsset(c.name);
    // ASSERT rather than EXPECT, because the next line reads through the pointer.
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->folder, c.folder) << c.name;
  }
  EXPECT_EQ(findAsset("BigTidyburg.png"), nullptr)
      << "the shared screenshot is written at run time";
}

TEST(Catalogue, TrashSetsCoverEveryLevelAndNoMore) {
  // level: (trash set, pieces) from the dirt layouts of the rooms
  const struct {
    // Levels may share a set with different piece counts, and the longest run decides what must
    // exist: level 6 asks for pieces 1 to 16 of set 3 and level 7 for 1 to 21, so the catalogue
    // needs all 21. Level 5 has no row.
    int level, set, count;
  } levels[] = {{1, 1, 14},   {2, 1, 14},   {3, 1, 14},   {4, 1, 14},   {6, 3, 16},   {7, 3, 21},
                {8, 2, 18},   {9, 4, 17},   {10, 4, 17},  {11, 4, 17},  {12, 4, 17},  {13, 5, 14},
                {14, 6, 19},  {15, 7, 13},  {16, 8, 12},  {17, 9, 16},  {18, 9, 16},  {19, 10, 14},
                {20, 10, 14}, {21, 10, 14}, {22, 10, 14}, {23, 11, 11}, {24, 12, 13}, {25, 13, 15},
                {26, 14, 11}, {27, 15, 12}, {28, 16, 13}};
  std::set<std::string> needed;
  for (const auto& l : levels) {
    for (int k = 1; k <= l.count; ++k) {
      const std::string name = formatName("%dDustbinDirt%d.png", {l.set, k});
      EXPECT_NE(findAsset(name), nullptr) << name << " (level " << l.level << ")";
      // Names shared by several levels collapse into one entry here; the loop below uses the set
      // for the opposite direction.
      needed.insert(name);
    }
  }
  // The reverse check: a Trash picture that no row above asks for is a failure, so adding a piece
  // to the catalogue means raising a count in the table as well.
  for (const Asset& a : catalogue()) {
    if (a.family == Family::Trash) {
      EXPECT_TRUE(needed.count(a.name)) << a.name << " is unused";
    }
  }
}

TEST(Catalogue, EveryRoomAndPlaceHasItsPictures) {
  for (int level = 1; level <= 28; ++level) {
    // The background is required for all 28 levels, including 5 and 18, which have no button of
    // their own.
    const Asset& bg = entry(formatName("%dBg.jpg", {level}));
    EXPECT_EQ(bg.size, (Size{1024, 768})) << bg.name;
    const std::string button = formatName("Level%d.png", {level});
    const std::string cleaned = formatName("Level_%d.png", {level});
    if (level == 5 || level == 18) {  // reached through the places of levels 6 and 17
      EXPECT_EQ(findAsset(button), nullptr);
      EXPECT_EQ(findAsset(cleaned), nullptr);
    } else {
      // Both looks of a level's button must have equal size, so that swapping one for the other
      // does not change the area it takes up.
      EXPECT_EQ(entry(button).size, entry(cleaned).size) << button;
    }
  }
  EXPECT_EQ(entry("LevelBg.jpg").size, (Size{1126, 768}));
}

TEST(Catalogue, CleanedLooksShareTheSizeOfWhatTheyReplace) {
  // Each pair is the look before and the look after. The two may differ in format: 15Bg.jpg is
  // paired with a PNG, which is thereby held to the 1024 by 768 that the test above demands of
  // every room background.
  const std::pair<const char*, const char*> pairs[] = {
      {"1BgItem5.png", "1BgItem8.png"},
      {"2BgItem6.png", "2BgItem2.png"},
      {"7BgItem31.png", "7BgItem3.png"},
      {"7BgItem41.png", "7BgItem4.png"},
      {"8BgItem21.png", "8BgItem2.png"},
      {"9BgItem21.png", "9BgItem2.png"},
      {"10BgItem21.png", "10BgItem2.png"},
      {"11BgItem1.png", "11BgItem9.png"},
      {"12BgItem21.png", "12BgItem2.png"},
      {"16BgItem8.png", "16BgItem81.png"},
      {"16BgItem21.png", "16BgItem2.png"},
      {"16BgItem7.png", "16BgItem71.png"},
      {"18BgItem61.png", "18BgItem6.png"},
      {"18BgItem41.png", "18BgItem4.png"},
      {"21BgItem61.png", "21BgItem6.png"},
      {"22BgItem11.png", "22BgItem1.png"},
      {"22BgItem21.png", "22BgItem2.png"},
      {"24BgItem51.png", "24BgItem5.png"},
      {"6Bg.jpg", "6Bg1.jpg"},
      {"15Bg.jpg", "15BgItem4.png"},
      {"5BgItem4.png", "5BgItem3.png"},
      {"92germs1.png", "92germs11.png"},
      {"SubLevelBg10.png", "SubLevelBg11.png"},
      {"SubLevelBg40.png", "SubLevelBg41.png"},
      {"WebBrush.png", "WebBrush1.png"},
      {"PanelTool3.png", "PanelTool31.png"},
      {"17Puzzel4.png", "17Puzzel3.png"},
  };
  for (const auto& [before, after] : pairs) {
    EXPECT_EQ(entry(before).size, entry(after).size) << before << " and " << after;
  }
}

TEST(Catalogue, TouchTargetsAreAtLeastSixtyUnits) {
  const std::set<Family> touched = {Family::Trash,  Family::RoomTrash,     Family::TrayItem,
                                    Family::Button, Family::Tool,          Family::PuzzleTrayPiece,
                                    Family::Place,  Family::SubLevelChoice};
  for (const Asset& a : catalogue()) {
    // Families outside the set may be smaller than sixty units; add a family to the set when its
    // pictures become something the player touches.
    if (!touched.count(a.family)) continue;
    // Both sides count and sixty itself passes: 60 by 60 is accepted, 200 by 59 is not.
    EXPECT_GE(a.size.width, 60) << a.name;
    EXPECT_GE(a.size.height, 60) << a.name;
  }
}

// Dirt pictures that the game places itself must cover the check points of their layer.
TEST(Catalogue, PlacedDirtCoversItsCheckPoints) {
  // Cover depends on the centre as well as the size. In the first row the points reach 26 units
  // left of x 528 and 19 right of it, so the picture must be at least 52 wide, not 45; vertically
  // they reach 44 down and 16 up, which asks for a height of 88.
  const struct {
    const char* name;
    double x, y;            // where the game puts the picture's centre
    double x0, x1, y0, y1;  // extent of the check points it carries
  } cases[] = {
      {"71Pcrack1.png", 528, 523, 502, 547, 479, 539},
      {"71Pcrack1.png", 708, 523, 682, 727, 479, 539},  // code 73, right spot
      {"51Pcrack1.png", 626, 419, 558, 697, 384, 450},
      {"51Pcrack2.png", 567, 391, 438, 692, 331, 453},
      {"93KitchenDirt.png", 308, 312, 238, 373, 244, 383},
      {"92Pdirt1.png", 512, 384, 107, 901, 240, 603},
      {"92Pdirt2.png", 512, 384, 64, 868, 246, 521},
      {"92Pdirt3.png", 512, 384, 199, 843, 235, 601},
  };
  for (const auto& c : cases) {
    const Asset& a = entry(c.name);
    // Half the size on either side of the centre gives the picture's edges; an edge lying exactly
    // on the outermost check point still passes.
    EXPECT_LE(c.x - a.size.width / 2.0, c.x0) << c.name;
    EXPECT_GE(c.x + a.size.width / 2.0, c.x1) << c.name;
    EXPECT_LE(c.y - a.size.height / 2.0, c.y0) << c.name;
    EXPECT_GE(c.y + a.size.height / 2.0, c.y1) << c.name;
  }
}

TEST(Catalogue, FreelyPlacedDirtIsAsLargeAsItsCheckPointArea) {
  // No position here, only extents, so these rows ask less than the test above. The scale counts:
  // 91Pdirt3.png is drawn at 1.1, so a width of 285 is enough for 313 units (313.5), while 284 is
  // not (312.4).
  const struct {
    const char* name;
    double scale, width, height;  // the game's scale of the picture, extent of its points
  } cases[] = {
      {"52Pcrack1.png", 1, 205, 149}, {"76Pdust1.png", 1, 363, 188},
      {"77Pcrack1.png", 1, 287, 156}, {"79Pcrack1.png", 1, 144, 171},
      {"80Pcrack1.png", 1, 199, 234}, {"91Pdirt3.png", 1.1, 313, 290},
      {"91Pdirt1.png", 1, 494, 485},  {"5BgItem10.png", 1, 628, 448},
  };
  for (const auto& c : cases) {
    const Asset& a = entry(c.name);
    EXPECT_GE(a.size.width * c.scale, c.width) << c.name;
    EXPECT_GE(a.size.height * c.scale, c.height) << c.name;
  }
}

TEST(PuzzleLayouts, HaveThePieceCountsOfTheGame) {
  const std::pair<int, std::size_t> counts[] = {
      {1, 5}, {2, 5},  {3, 11}, {4, 5},  {5, 5},  {6, 3},  {7, 5},   {8, 7},
      {9, 5}, {10, 5}, {11, 7}, {12, 6}, {13, 5}, {15, 5}, {16, 12}, {17, 3}};
  // Equal sizes, together with every listed code being found below, mean there is no layout beyond
  // this table and none listed twice. A new puzzle needs a row here.
  ASSERT_EQ(puzzleLayouts().size(), std::size(counts));
  for (const auto& [code, n] : counts) {
    // Layouts are searched by their code and not indexed by it, since the codes have a gap at 14.
    const auto it = std::find_if(puzzleLayouts().begin(), puzzleLayouts().end(),
                                 [&](const PuzzleLayout& p) { return p.code == code; });
    ASSERT_NE(it, puzzleLayouts().end()) << code;
    EXPECT_EQ(it->pieces.size(), n) << "code " << code;
  }
}

TEST(PuzzleLayouts, PiecesLieInsideTheirPictureAndAreCatalogued) {
  for (const PuzzleLayout& p : puzzleLayouts()) {
    const Asset& base = entry(std::string(p.base));
    EXPECT_EQ(base.family, Family::PuzzleBase) << p.base;
    // dx and dy are offsets from the base picture's centre, so taking the absolute value tests
    // both opposite edges at once. With a base 400 wide and a piece 100 wide, dx may run from
    // -150.5 to 150.5; the half unit is slack for rounding.
    auto inside = [&](const std::string& name, double dx, double dy) {
      const Asset& a = entry(name);
      EXPECT_LE(std::abs(dx) + a.size.width / 2.0, base.size.width / 2.0 + 0.5) << name;
      EXPECT_LE(std::abs(dy) + a.size.height / 2.0, base.size.height / 2.0 + 0.5) << name;
    };
    for (const PieceLayout& piece : p.pieces) {
      inside(std::string(piece.placed), piece.dx, piece.dy);
      // The tray picture is a separate one and need not fit inside the base, so only its existence
      // matters here; the two tray tests below check its size.
      EXPECT_NE(findAsset(piece.tray), nullptr) << piece.tray;
    }
    for (const ExtraLayout& extra : p.extras) inside(std::string(extra.name), extra.dx, extra.dy);
  }
}

// Tray pictures at the game's tray positions must not overlap, or the player picks the wrong one.
TEST(PuzzleLayouts, TrayPiecesFitTheirSlots) {
  const struct {
    int code;
    // Slot i belongs to pieces[i] of the same code, so the order matters and not the position on
    // screen: the first slot of code 2 is its rightmost. There may be fewer slots than pieces, as
    // for code 16 with 5 slots and 12 pieces, but never more, or the lookup below would run past
    // the pieces.
    std::vector<std::pair<double, double>> slots;
  } trays[] = {
      {1, {{300, 124}, {400, 124}, {516, 124}, {632, 124}, {750, 124}}},
      {2, {{795.97, 102}, {655.64, 107.14}, {509.16, 102.4}, {234.67, 102.4}, {359.35, 99.08}}},
      {6, {{312, 102}, {512, 102}, {712, 102}}},
      {7, {{250, 110}, {380, 110}, {510, 110}, {630, 110}, {760, 110}}},
      {8, {{204, 110}, {292, 110}, {378, 110}, {474, 110}, {585, 110}, {690, 110}, {795, 110}}},
      {9, {{241, 147}, {425, 145}, {762, 146}, {677, 84}, {303, 84}}},
      {10, {{225, 110}, {338, 110}, {465, 110}, {628, 110}, {789, 119}}},
      {11, {{215, 112}, {320, 112}, {425, 112}, {530, 112}, {635, 112}, {740, 112}, {845, 112}}},
      {12, {{760, 112}, {250, 112}, {350, 112}, {470, 112}, {550, 112}, {625, 112}}},
      {13, {{245, 112}, {385, 112}, {525, 112}, {665, 112}, {805, 112}}},
      {15, {{206, 130}, {806, 125}, {381, 117}, {552, 125}, {670, 120}}},
      {16, {{250, 120}, {385, 120}, {520, 120}, {655, 120}, {790, 120}}},
      {17, {{392, 125}, {632, 125}, {512, 125}}},
  };
  for (const auto& t : trays) {
    const auto it = std::find_if(puzzleLayouts().begin(), puzzleLayouts().end(),
                                 [&](const PuzzleLayout& p) { return p.code == t.code; });
    ASSERT_NE(it, puzzleLayouts().end());
    for (std::size_t i = 0; i < t.slots.size(); ++i) {
      // Starting at i + 1 compares each pair once and never a piece with itself.
      for (std::size_t j = i + 1; j < t.slots.size(); ++j) {
        const Size a = entry(std::string(it->pieces[i].tray)).size;
        const Size b = entry(std::string(it->pieces[j].tray)).size;
        // Two centred boxes are clear of each other on an axis when their centres are at least
        // half the sum of their sizes apart; touching edges pass. One clear axis is enough. Slots
        // 1 and 2 of code 8 share a height and lie 88 units apart, so their widths may add up to
        // 176 at most.
        const bool apartX =
            std::abs(t.slots[i].first - t.slots[j].first) >= (a.width + b.width) / 2.0;
        const bool apartY =
            std::abs(t.slots[i].second - t.slots[j].second) >= (a.height + b.height) / 2.0;
        EXPECT_TRUE(apartX || apartY)
            << "code " << t.code << ": slots " << i + 1 << " and " << j + 1;
      }
    }
  }
}

// Every tray piece lies on its tray panel where the game puts both, so none hangs over its edge.
TEST(PuzzleLayouts, TrayPiecesLieOnTheirPanel) {
  for (int code : picturePuzzleCodes()) {
    // The leading :: picks the game's own layout type and function; plain PuzzleLayout in this
    // namespace is the asset tools' type.
    const ::PuzzleLayout game = ::puzzleLayout(code);
    const Size panel = entry(game.panelPicture).size;
    // Only the panel is scaled. The tray pictures below are measured at their catalogue size, so a
    // change of panelScale moves the limits but not the pieces.
    const double halfW = panel.width / 2.0 * game.panelScale.x;
    const double halfH = panel.height / 2.0 * game.panelScale.y;
    for (const PuzzlePiece& piece : game.pieces) {
      if (piece.offeredLater) continue;  // enters the tray in a slot an earlier piece left
      const Size tray = entry(piece.tray).size;
      EXPECT_GE(piece.slot.x - tray.width / 2.0, game.panelPosition.x - halfW)
          << "code " << code << ": " << piece.tray;
      EXPECT_LE(piece.slot.x + tray.width / 2.0, game.panelPosition.x + halfW)
          << "code " << code << ": " << piece.tray;
      EXPECT_GE(piece.slot.y - tray.height / 2.0, game.panelPosition.y - halfH)
          << "code " << code << ": " << piece.tray;
      EXPECT_LE(piece.slot.y + tray.height / 2.0, game.panelPosition.y + halfH)
          << "code " << code << ": " << piece.tray;
    }
  }
}

TEST(NameFormat, ExpandsLikePrintf) {
  EXPECT_EQ(formatName("%dDustbinDirt%d.png", {12, 3}), "12DustbinDirt3.png");
  // The 1 before %d is literal text and the number follows it directly, giving 15 and not a padded
  // or separated form.
  EXPECT_EQ(formatName("92germs1%d.png", {5}), "92germs15.png");
  EXPECT_EQ(formatName("Level_%d.png", {-1}), "Level_-1.png");
  EXPECT_EQ(formatName("loadingbg.jpg", {}), "loadingbg.jpg");
  // The number of values must match the number of %d exactly. Too few and too many both throw,
  // unlike printf, which ignores surplus arguments and is undefined when one is missing.
  EXPECT_THROW(formatName("%dBg.jpg", {}), std::invalid_argument);
  EXPECT_THROW(formatName("%dBg.jpg", {1, 2}), std::invalid_argument);
}

}  // namespace
}  // namespace assets
