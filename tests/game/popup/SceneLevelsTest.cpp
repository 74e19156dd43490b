// The levels whose mini-games are scenes, played by the built-in player by touches from the
// splash: the rooms of levels 3, 4 and 13 (the kitchen sink, the toilet, and the toilet and the
// bath among their tasks) and the aeroplane wash of level 5, reached by a tap on its place on the
// map and its choice on the sub-level screen, each to its celebration and its key in the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/app/Destination.h"
#include "game/menus/LevelScreenScroll2.h"
#include "game/routes/SceneRouter.h"
#include "tests/player/PlayerWorld.h"

namespace {

using playertest::PlayerWorld;

struct LevelCase {
  int level;
  int popups;        // how many popups it opens
  const char* what;  // which
  engine::Size surface{1024, 768};
};

std::ostream& operator<<(std::ostream& out, const LevelCase& c) {
  return out << "level " << c.level << " (" << c.what << ") at " << c.surface.width << "x"
             << c.surface.height;
}

// The screens a run shows, each once in a row.
class ScreenWatch {
 public:
  bool operator()() {
    const std::string now = PlayerWorld::screen();
    if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    return false;
  }
  std::vector<std::string> seen;
};

class SceneLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SceneLevel, PlayedFromTheSplashToItsCelebration) {
  const LevelCase& c = GetParam();
  PlayerWorld w(playertest::onPack(c.surface));
  w.launch({{c.level}});
  ScreenWatch screens;
  int popupsOpened = 0;
  w.playUntil(
      [&] {
        screens();
        return false;
      },
      900);
  ASSERT_TRUE(w.player().finished()) << w.player().failure() << "\n" << PlayerWorld::tree();
  EXPECT_TRUE(w.levelClean(c.level));
  for (const std::string& f : w.world().effectFilesPlayed()) popupsOpened += f == "PopupEntry.mp3";
  EXPECT_EQ(popupsOpened, c.popups) << "one entry sound a popup";
  const auto& seen = screens.seen;
  if (c.level == 5) {
    // The map, the sub-level screen, then the wash as a scene of its own.
    const auto map = std::find(seen.begin(), seen.end(), "LevelScreenScroll2");
    ASSERT_NE(map, seen.end());
    const auto subLevels = std::find(map, seen.end(), "LevelScreen2");
    ASSERT_NE(subLevels, seen.end());
    EXPECT_NE(std::find(subLevels, seen.end(), "PopupView"), seen.end());
  } else {
    EXPECT_NE(std::find(seen.begin(), seen.end(), "RoomView"), seen.end());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SceneLevel,
    ::testing::Values(LevelCase{3, 1, "the kitchen sink"}, LevelCase{4, 1, "the toilet"},
                      LevelCase{13, 2, "the toilet and the bath"},
                      LevelCase{13, 2, "the same on a wide screen", {1920, 1080}},
                      LevelCase{5, 2, "the aeroplane wash and its second popup"},
                      LevelCase{5, 2, "the same on a wide screen", {1920, 1080}}));

// The double place of levels 5 and 6 shows its cleaned picture on the map once both are clean.
TEST(SceneLevelMap, TheDoublePlaceShowsCleanedOnceBothLevelsAre) {
  PlayerWorld w;
  w.launch({{5, 6}});
  bool sixCleanWhenFiveWas = true;
  w.playUntil(
      [&] {
        if (w.levelClean(5) && sixCleanWhenFiveWas) sixCleanWhenFiveWas = w.levelClean(6);
        return w.levelClean(5);
      },
      900);
  ASSERT_TRUE(w.levelClean(5)) << w.player().failure();
  EXPECT_FALSE(sixCleanWhenFiveWas) << "the aeroplane was played first";
  w.playUntil([] { return false; }, 900);
  ASSERT_TRUE(w.player().finished()) << w.player().failure() << "\n" << PlayerWorld::tree();
  ASSERT_TRUE(w.levelClean(6));

  NextScene(Destination::CityMap);
  w.harness().advance(4.5);
  ASSERT_EQ(PlayerWorld::screen(), "LevelScreenScroll2");
  auto* map =
      dynamic_cast<LevelScreenScroll2*>(w.harness().director().getRunningScene()->childAt(0));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->placeButton(6)->pictureName(), "Level_6.png");
}

}  // namespace
