/*
 * Checks which settings a launch writes when the store is empty, complete or damaged, judging by
 * the settings file and not by the running store. The usual path pins the clock to a date,
 * launches the game, restarts the simulated process and counts what a freshly opened store finds.
 * The damage tests go round twice: they launch, add progress, flush, change the file with raw SQL,
 * restart and launch again. The order matters: the date is pinned before the launch that reads it,
 * and progress is flushed before a restart, which would otherwise drop it.
 */
#include "game/app/FirstLaunch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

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

// A date with the two numbers a first launch on it must store. Both count as the C library's tm
// does, the day from 0: 2024-03-10 gives 124 and 31 + 29 + 9 = 69.
struct LaunchDate {
  const char* date;
  int yearsSince1900;
  int dayOfYear;
};

std::ostream& operator<<(std::ostream& out, const LaunchDate& d) {
  return out << d.date;
}

// Must run before the launch whose date it sets. A date that does not parse fails the test, but
// the assertion leaves only this function: the caller goes on with the clock as it was.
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

// The fallback of -1 keeps an absent number apart from a stored 0, which is a valid day (January
// 1) and the normal FirstMail. An absent launch mark, in contrast, reads the same as a false one.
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
    // A match at position 0 means the key starts with the prefix. The number after it is not
    // checked, so a stray LevelClean29 would push levelKeys past 28 and fail the tests.
    if (key.rfind("LevelClean", 0) != 0) continue;
    ++s.levelKeys;
    if (value == "true") ++s.cleanedLevels;
  }
  return s;
}

class FirstLaunchOn : public ::testing::TestWithParam<LaunchDate> {};

// Runs once for each date below, with a new world each time, so each run is a true first launch.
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

// The dates cover both ends of a year: day 0, and a last day of 364 in 2023 against 365 in the
// leap year 2024. 1999 gives a two-digit year count, and July 4 is 181 + 3 = 184.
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
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // here instead of passing as not clean.
    EXPECT_FALSE(store.getBool(key, true)) << key;
  }
  // Here the fallback of true must come back, which shows that no false was written beyond either
  // end of the range 1 to 28, nor under a zero-padded number.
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

  // The next day, a year end years later, and a date before the first launch: neither a newer nor
  // an older clock may replace the stored 124 and 69.
  for (const char* later : {"2024-03-11", "2031-12-31", "2020-01-01"}) {
    world.restartProcess();
    pinDate(later);
    ASSERT_TRUE(gametest::launchGame());
    // The second restart drops whatever this launch left unflushed, so the read below sees only
    // what reached the file.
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

// Raw SQL on the store's file, as a hand edit or a damaged disk would leave it.
void editStoreFile(const gametest::GameWorld& world, const std::string& sql) {
  // The running store lets go of the file before a second connection edits it. Callers restart the
  // process afterwards, so that the next launch reads the edited rows.
  engine::Platform::instance().settings().close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((world.dataFolder() / "settings.sqlite").c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // SQLite leaves the error pointer null on success. The text is copied before it is freed, and
  // the result is asserted last, because a failed assertion returns at once and would skip the
  // free and the close.
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// An install that has played (level 3 cleaned, the review asked for) and then lost its launch
// mark in one way or another: the launch writes what is missing and keeps every good value.
struct LostMark {
  const char* name;
  const char* sql;  // what happens to LaunchTime
  bool logged;      // a damaged mark is logged; a false or absent one is an ordinary first launch
};

std::ostream& operator<<(std::ostream& out, const LostMark& m) {
  return out << m.name;
}

class FirstLaunchWithoutItsMark : public ::testing::TestWithParam<LostMark> {};

// Two things are missing at the second launch: a good launch mark and the row of level 9. Both
// must be restored while levels 3 and 28, the first date and the review mark stay.
TEST_P(FirstLaunchWithoutItsMark, KeepsTheProgressThatIsThere) {
  gametest::GameWorld world;
  pinDate("2024-03-10");
  ASSERT_TRUE(gametest::launchGame());
  engine::SettingsStore& store = engine::Platform::instance().settings();
  store.setBool(levelCleanKey(3), true);
  store.setBool(levelCleanKey(28), true);
  store.setInt(kFirstMailKey, 1);
  store.flush();
  // One sqlite3_exec call runs both statements, split at the semicolon, so the mark's own SQL
  // carries no closing semicolon.
  editStoreFile(world,
                std::string(GetParam().sql) + "; DELETE FROM settings WHERE key = 'LevelClean9'");
  world.restartProcess();
  pinDate("2025-02-01");

  ASSERT_TRUE(gametest::launchGame());
  const std::vector<std::string> logged = world.logLines();
  world.restartProcess();
  const StoredLaunch s = readBack(world);
  EXPECT_TRUE(s.launchTime);
  EXPECT_EQ(s.levelKeys, 28) << "the missing LevelClean9 is written";
  EXPECT_EQ(s.cleanedLevels, 2);
  // Had the second launch written its own date, 2025-02-01, this would be 125 and the day below
  // 31.
  EXPECT_EQ(s.firstHour, 124) << "the year of the real first launch stays";
  EXPECT_EQ(s.firstDate, 69);
  EXPECT_EQ(s.firstMail, 1);
  engine::SettingsStore reopened;
  reopened.open(world.dataFolder() / "settings.sqlite");
  EXPECT_TRUE(reopened.getBool(levelCleanKey(3), false));
  EXPECT_TRUE(reopened.getBool(levelCleanKey(28), false));
  // The fallback of true makes an absent key fail, so this proves that level 9 was really written
  // as false.
  EXPECT_FALSE(reopened.getBool(levelCleanKey(9), true));

  int aboutTheMark = 0;
  for (const std::string& line : logged)
    if (line.find("LaunchTime") != std::string::npos) ++aboutTheMark;
  // A damaged mark is reported exactly once, and a false or absent one not at all.
  EXPECT_EQ(aboutTheMark, GetParam().logged ? 1 : 0);
}

// A stored 0 is a plain false and passes silently. The text, the fraction and the 7 are not
// booleans and must be logged, the 7 in particular not being taken for true. The last argument
// names each run after its case, which is why the names are single words: the test library accepts
// no spaces there.
INSTANTIATE_TEST_SUITE_P(
    Marks, FirstLaunchWithoutItsMark,
    ::testing::Values(
        LostMark{"Missing", "DELETE FROM settings WHERE key = 'LaunchTime'", false},
        LostMark{"False", "UPDATE settings SET value = 0 WHERE key = 'LaunchTime'", false},
        LostMark{"Text",
                 "UPDATE settings SET type = 'bool', value = 'yes' WHERE key = 'LaunchTime'", true},
        LostMark{"Real", "UPDATE settings SET value = 0.5 WHERE key = 'LaunchTime'", true},
        LostMark{"BoolOfSeven", "UPDATE settings SET value = 7 WHERE key = 'LaunchTime'", true}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The launch mark stays intact here, so the damage is met on an ordinary later launch. Levels 4
// and 5 are both cleaned first, so that a repair reaching beyond the damaged key would show in the
// count.
TEST(FirstLaunch, ALaterLaunchRepairsADamagedKeyAloneAndSaysWhichOne) {
  gametest::GameWorld world;
  pinDate("2024-03-10");
  ASSERT_TRUE(gametest::launchGame());
  engine::SettingsStore& store = engine::Platform::instance().settings();
  store.setBool(levelCleanKey(4), true);
  store.setBool(levelCleanKey(5), true);
  store.flush();
  editStoreFile(world,
                "UPDATE settings SET value = 'clean' WHERE key = 'LevelClean5';"
                "UPDATE settings SET value = 2.5 WHERE key = 'FirstMail'");
  world.restartProcess();

  ASSERT_TRUE(gametest::launchGame());
  const std::vector<std::string> logged = world.logLines();
  world.restartProcess();
  const StoredLaunch s = readBack(world);
  EXPECT_EQ(s.levelKeys, 28);
  EXPECT_EQ(s.cleanedLevels, 1) << "level 4 stays clean; the unreadable level 5 reads not clean";
  EXPECT_EQ(s.firstHour, 124);
  EXPECT_EQ(s.firstMail, 0);
  // This match allows other lines in the log; the count below then limits those from the settings
  // store to these two.
  EXPECT_THAT(logged,
              ::testing::IsSupersetOf(
                  {"settings store: LevelClean5 held the text \"clean\", not a boolean; repaired "
                   "as false",
                   "settings store: FirstMail held the real number 2.5, not an integer; repaired "
                   "as 0"}));
  int lines = 0;
  for (const std::string& line : logged)
    if (line.find("settings store") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 2) << "one line a damaged key, nothing about the good ones";
}

}  // namespace
