#include "game/app/FirstLaunch.h"

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>

#include "engine/platform/LocalClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/SettingsKeys.h"
#include "tests/game/app/LaunchHelpers.h"
#include "tests/game/support/GameWorld.h"

namespace {

struct LaunchDate {
  const char* date;
  int yearsSince1900;
  int dayOfYear;
};

std::ostream& operator<<(std::ostream& out, const LaunchDate& d) {
  return out << d.date;
}

void pinDate(const char* date) {
  const auto moment = engine::LocalClock::parseDate(date);
  ASSERT_TRUE(moment.has_value()) << date;
  engine::Platform::instance().clock().setOverride(*moment);
}

// What is on disk: a store opened afresh on the file, so unflushed writes cannot show.
struct StoredLaunch {
  bool launchTime;
  int cleanedLevels;
  int levelKeys;
  int firstHour, firstDate, firstMail;
};

StoredLaunch readBack(const gametest::GameWorld& world) {
  engine::SettingsStore store;
  store.open(world.dataFolder() / "settings.sqlite");
  StoredLaunch s{store.getBool(kLaunchTimeKey, false),
                 0,
                 0,
                 store.getInt(kFirstHourKey, -1),
                 store.getInt(kFirstDateKey, -1),
                 store.getInt(kFirstMailKey, -1)};
  for (const auto& [key, value] : store.all()) {
    if (key.rfind("LevelClean", 0) != 0) continue;
    ++s.levelKeys;
    if (value == "true") ++s.cleanedLevels;
  }
  return s;
}

class FirstLaunchOn : public ::testing::TestWithParam<LaunchDate> {};

TEST_P(FirstLaunchOn, WritesTheDefaultsAndFlushesThem) {
  gametest::GameWorld world;
  pinDate(GetParam().date);
  ASSERT_TRUE(gametest::launchGame());
  // A process end drops what was not flushed.
  world.restartProcess();

  const StoredLaunch s = readBack(world);
  EXPECT_TRUE(s.launchTime);
  EXPECT_EQ(s.levelKeys, 28);
  EXPECT_EQ(s.cleanedLevels, 0);
  EXPECT_EQ(s.firstHour, GetParam().yearsSince1900);
  EXPECT_EQ(s.firstDate, GetParam().dayOfYear);
  EXPECT_EQ(s.firstMail, 0);
}

INSTANTIATE_TEST_SUITE_P(Dates, FirstLaunchOn,
                         ::testing::Values(LaunchDate{"2024-01-01", 124, 0},
                                           LaunchDate{"2024-03-10", 124, 69},
                                           LaunchDate{"2023-12-31", 123, 364},
                                           LaunchDate{"2024-12-31", 124, 365},
                                           LaunchDate{"1999-07-04", 99, 184}));

TEST(FirstLaunch, WritesEveryLevelKeyByNumberWithoutLeadingZeros) {
  gametest::GameWorld world;
  writeFirstLaunchDefaults();
  engine::SettingsStore& store = engine::Platform::instance().settings();
  for (int level = 1; level <= 28; ++level) {
    const std::string key = "LevelClean" + std::to_string(level);
    EXPECT_EQ(levelCleanKey(level), key);
    EXPECT_FALSE(store.getBool(key, true)) << key;
  }
  EXPECT_TRUE(store.getBool("LevelClean29", true));
  EXPECT_TRUE(store.getBool("LevelClean0", true));
  EXPECT_TRUE(store.getBool("LevelClean05", true));
}

TEST(FirstLaunch, LaterLaunchesChangeNothingWhateverTheDate) {
  gametest::GameWorld world;
  pinDate("2024-03-10");
  ASSERT_TRUE(gametest::launchGame());

  // Progress made since: a cleaned level and a requested review.
  engine::SettingsStore& store = engine::Platform::instance().settings();
  store.setBool(levelCleanKey(7), true);
  store.setInt(kFirstMailKey, 1);
  store.flush();

  for (const char* later : {"2024-03-11", "2031-12-31", "2020-01-01"}) {
    world.restartProcess();
    pinDate(later);
    ASSERT_TRUE(gametest::launchGame());
    world.restartProcess();

    const StoredLaunch s = readBack(world);
    EXPECT_TRUE(s.launchTime) << later;
    EXPECT_EQ(s.levelKeys, 28) << later;
    EXPECT_EQ(s.cleanedLevels, 1) << later;
    EXPECT_EQ(s.firstHour, 124) << later;
    EXPECT_EQ(s.firstDate, 69) << later;
    EXPECT_EQ(s.firstMail, 1) << later;
    engine::SettingsStore reopened;
    reopened.open(world.dataFolder() / "settings.sqlite");
    EXPECT_TRUE(reopened.getBool(levelCleanKey(7), false)) << later;
  }
}

TEST(FirstLaunch, AnInstallWithoutTheLaunchMarkGetsTheDefaultsAgain) {
  // LaunchTime false counts as absent: the defaults are written (and progress reset) again.
  gametest::GameWorld world;
  engine::SettingsStore& store = engine::Platform::instance().settings();
  store.setBool(kLaunchTimeKey, false);
  store.setBool(levelCleanKey(3), true);
  store.setInt(kFirstMailKey, 1);
  store.flush();
  pinDate("2025-02-01");

  ASSERT_TRUE(gametest::launchGame());
  world.restartProcess();
  const StoredLaunch s = readBack(world);
  EXPECT_TRUE(s.launchTime);
  EXPECT_EQ(s.cleanedLevels, 0);
  EXPECT_EQ(s.firstHour, 125);
  EXPECT_EQ(s.firstDate, 31);
  EXPECT_EQ(s.firstMail, 0);
}

}  // namespace
