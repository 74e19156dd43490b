// The player on whole levels: from the splash over the title screen and the map to the level's
// celebration, by touches only, with the level then recorded clean in the settings store. Every
// level needs the dustbin and the panel tools; the table says what else each one asks of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/Platform.h"
#include "tests/player/PlayerWorld.h"

namespace {

using playertest::PlayerWorld;

struct LevelCase {
  int level;
  const char* needs;
  engine::Size surface{1024, 768};
};

std::ostream& operator<<(std::ostream& out, const LevelCase& c) {
  return out << "level " << c.level << " (" << c.needs << ") at " << c.surface.width << "x"
             << c.surface.height;
}

class PlayLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PlayLevel, FromTheSplashToItsCelebration) {
  const LevelCase& level = GetParam();
  PlayerWorld w(playertest::onPack(level.surface));
  w.launch({{level.level}});
  w.playUntil([] { return false; }, 900);
  ASSERT_TRUE(w.player().finished()) << w.player().failure() << "\n" << PlayerWorld::tree();
  EXPECT_TRUE(w.levelClean(level.level));
  ASSERT_EQ(w.reports().size(), 1u);
  EXPECT_EQ(w.reports()[0].level, level.level);
  EXPECT_GT(w.reports()[0].touches, 10);
}

constexpr engine::Size kWide{1920, 1080};
INSTANTIATE_TEST_SUITE_P(
    Levels, PlayLevel,
    ::testing::Values(
        LevelCase{1, "tap tasks; a silhouette puzzle without ghosts"},
        LevelCase{1, "the same on a wide screen", kWide},
        LevelCase{2, "crack and gum, the gum rubbed off by finger"},
        LevelCase{3, "the kitchen sink, its plates one after another"},
        LevelCase{4, "the toilet: four tools, paint spots, the flush"},
        LevelCase{5, "the aeroplane wash: shower, drops, the welder, its puzzle"},
        LevelCase{5, "the same on a wide screen", kWide},
        LevelCase{6, "a two-tool scrub; an invisible task"},
        LevelCase{6, "the same, its items spread on a wide screen", kWide},
        LevelCase{7, "the wire puzzle, crack and gum, the welding torch"},
        LevelCase{8, "two tasks before the dirt, a dustbin from the left"},
        LevelCase{9, "a puzzle, then tap tasks"}, LevelCase{10, "a puzzle"},
        LevelCase{11, "three puzzles"}, LevelCase{12, "three spots to scrub"},
        LevelCase{13, "the toilet and the bath with its germs"},
        LevelCase{14, "a puzzle, then a film until the end"},
        LevelCase{15, "a puzzle, the wires, crack and gum"},
        LevelCase{16, "two scrubs, a refilling tray, tap tasks"},
        LevelCase{17, "no tasks; tools 1 and 5 only"},
        LevelCase{18, "two puzzles; the tools start at 5"}, LevelCase{19, "no tasks"},
        LevelCase{20, "a puzzle and a tap task"}, LevelCase{21, "the same puzzle twice"},
        LevelCase{22, "two scrubs and three tap tasks"}, LevelCase{23, "the wires and a puzzle"},
        LevelCase{24, "the wires and a spray-then-sponge scrub"},
        LevelCase{25, "the wires and crack and gum", kWide},
        LevelCase{26, "trash dragged into the room's dustbin, tray items onto ghosts"},
        LevelCase{26, "the same on a wide screen", kWide},
        LevelCase{27, "the drags with the dustbin from below"},
        LevelCase{28, "the drags with nine tray items"}));

}  // namespace

namespace {

// A level cleaned before opens with its replay and next buttons and nothing to clean: the
// player plays it again through replay, which clears its key until the level is done again.
class ReplayCleanedLevel : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Levels, ReplayCleanedLevel, ::testing::Values(17, 5));

TEST_P(ReplayCleanedLevel, ThroughItsReplayButton) {
  const int level = GetParam();
  PlayerWorld w;
  engine::SettingsStore& store = engine::Platform::instance().settings();
  store.setBool("LevelClean" + std::to_string(level), true);
  ASSERT_TRUE(store.flush());
  w.launch({{level}});
  bool replayed = false;
  w.playUntil(
      [&] {
        if (!w.levelClean(level)) replayed = true;
        return w.player().finished();
      },
      900);
  ASSERT_TRUE(w.player().finished()) << w.player().failure() << "\n" << PlayerWorld::tree();
  EXPECT_TRUE(replayed) << "the replay button clears the key";
  EXPECT_TRUE(w.levelClean(level));
  ASSERT_EQ(w.reports().size(), 1u);
}

}  // namespace
