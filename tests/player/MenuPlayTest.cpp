// The player on the screens between levels: from the splash over the title screen and the city
// map (scrolling it where the place lies far along) to the level, through the sub-level screen
// for the double places, and back from a sub-level screen that does not hold the level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/player/PlayerWorld.h"

namespace {

using playertest::PlayerWorld;

// NextNo when the loading screen heads for a room, and for the mini-game scene.
constexpr int kToRoom = 2;
constexpr int kToPopupScene = 3;

struct WalkCase {
  int level;
  int destination;
  bool throughSubLevels;
  engine::Size surface{1024, 768};
};

class WalkToLevel : public ::testing::TestWithParam<WalkCase> {};

// Level 1 is on the first screen of the map, 6 and 17 are double places at the far end and in
// the middle, 5 and 18 have no place of their own, 28 lies a few screens along; on a screen
// taller than 4:3 the map's view leaves a band above and below it.
INSTANTIATE_TEST_SUITE_P(
    Places, WalkToLevel,
    ::testing::Values(WalkCase{1, kToRoom, false}, WalkCase{28, kToRoom, false},
                      WalkCase{6, kToRoom, true}, WalkCase{5, kToPopupScene, true},
                      WalkCase{17, kToRoom, true}, WalkCase{18, kToRoom, true},
                      WalkCase{6, kToRoom, true, {768, 1024}}),
    [](const auto& test) {
      return "Level" + std::to_string(test.param.level) +
             (test.param.surface.height > test.param.surface.width ? "OnATallScreen" : "");
    });

TEST_P(WalkToLevel, FromTheSplashByTouchesOnly) {
  PlayerWorld w(playertest::onPack(GetParam().surface));
  w.launch({{GetParam().level}});
  bool sawSubLevels = false;
  const bool arrived = w.playUntil(
      [&] {
        if (PlayerWorld::screen() == "LevelScreen2") sawSubLevels = true;
        return PlayerWorld::screen() == "Loading" &&
               PlayerWorld::global("NextNo") == GetParam().destination;
      },
      120);
  ASSERT_TRUE(arrived) << w.player().failure() << " (screen " << PlayerWorld::screen() << ")";
  EXPECT_EQ(PlayerWorld::global("ViewNo"), GetParam().level);
  EXPECT_EQ(sawSubLevels, GetParam().throughSubLevels);
  EXPECT_FALSE(w.player().failed());
  EXPECT_GE(w.player().presses(), 2) << "the play button and the place at least";
}

TEST(PlayerOnMenus, LeavesASubLevelScreenThatDoesNotHoldItsLevel) {
  PlayerWorld w;
  // Straight to the pair of place 17, while the goal is level 7.
  w.launch({{18, 7}});
  ASSERT_TRUE(w.playUntil([] { return PlayerWorld::screen() == "LevelScreen2"; }, 60));
  ASSERT_TRUE(w.playUntil(
      [] { return PlayerWorld::global("ViewNo") == 18 && PlayerWorld::screen() == "Loading"; },
      30));
}

TEST(PlayerOnMenus, GivesUpWithAMessageWhenNothingMovesForward) {
  PlayerWorld w;
  w.launch({.levels = {1}, .repeat = false, .stuckSeconds = 3});
  // The loading screen stays for ever when its destination has no screen: nothing to play.
  engine::Director::instance().replaceScene(engine::Scene::create());
  EXPECT_FALSE(w.playUntil([] { return false; }, 10));
  ASSERT_TRUE(w.player().failed());
  EXPECT_THAT(w.player().failure(), ::testing::HasSubstr("player stuck"));
  EXPECT_THAT(w.player().failure(), ::testing::HasSubstr("nothing moved forward for 3 s"));
}

}  // namespace
