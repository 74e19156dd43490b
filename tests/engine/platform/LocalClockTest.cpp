/*
 * Checks the parsing of YYYY-MM-DD text into calendar fields and the override that pins the clock
 * to a chosen date. Valid and invalid texts run as two parameterised tables, one case per text.
 * The last test feeds a parsed date into a clock, reads it back, then clears it and compares with
 * the system's local date.
 */
#include "engine/platform/LocalClock.h"

#include <gtest/gtest.h>
#include <ostream>

namespace engine {
namespace {

struct ValidDate {
  const char* text;
  int year, month, day, yday, wday;  // year since 1900, month 0-11, weekday 0 = Sunday
};

// How the case shows in test names and failure messages.
void PrintTo(const ValidDate& c, std::ostream* os) {
  *os << c.text;
}

class ValidDateTest : public ::testing::TestWithParam<ValidDate> {};

// The weekday and the day of the year are not in the text, so parsing must work them out. A
// tm_isdst of -1 leaves it to the C library to decide on daylight saving, and at noon a shift of
// an hour cannot change the date.
TEST_P(ValidDateTest, FillsTheCalendarFieldsAtNoon) {
  const ValidDate& expected = GetParam();
  const auto parsed = LocalClock::parseDate(expected.text);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->tm_year, expected.year);
  EXPECT_EQ(parsed->tm_mon, expected.month);
  EXPECT_EQ(parsed->tm_mday, expected.day);
  EXPECT_EQ(parsed->tm_yday, expected.yday);
  EXPECT_EQ(parsed->tm_wday, expected.wday);
  EXPECT_EQ(parsed->tm_hour, 12);
  EXPECT_EQ(parsed->tm_min, 0);
  EXPECT_EQ(parsed->tm_sec, 0);
  EXPECT_EQ(parsed->tm_isdst, -1);
}

// The day of the year counts from 0, so 1 March is 31 + 29 = 60 in leap year 2024 but 59 in 2023.
// A year before 1900 gives a negative tm_year: 1899 is -1.
INSTANTIATE_TEST_SUITE_P(Dates, ValidDateTest,
                         ::testing::Values(ValidDate{"2026-01-01", 126, 0, 1, 0, 4},
                                           ValidDate{"2026-12-31", 126, 11, 31, 364, 4},
                                           ValidDate{"2024-02-29", 124, 1, 29, 59, 4},
                                           ValidDate{"2024-03-01", 124, 2, 1, 60, 5},
                                           ValidDate{"2023-03-01", 123, 2, 1, 59, 3},
                                           ValidDate{"2024-12-31", 124, 11, 31, 365, 2},
                                           ValidDate{"2000-02-29", 100, 1, 29, 59, 2},
                                           ValidDate{"1970-01-01", 70, 0, 1, 0, 4},
                                           ValidDate{"1899-12-31", -1, 11, 31, 364, 0}));

class InvalidDateTest : public ::testing::TestWithParam<const char*> {};

TEST_P(InvalidDateTest, GivesNothing) {
  EXPECT_FALSE(LocalClock::parseDate(GetParam()));
}

// Days are checked against the real month: 1900 was no leap year, being divisible by 100 but not
// by 400, while 2000 above was. The layout is strict too: "+026-01-01" has the right length, but a
// sign is not a digit.
INSTANTIATE_TEST_SUITE_P(Texts, InvalidDateTest,
                         ::testing::Values("2026-02-30", "2025-02-29", "1900-02-29", "2026-13-01",
                                           "2026-00-10", "2026-04-31", "2026-01-00", "0000-01-01",
                                           "2026-1-01", "2026/01/01", "20260101", "2026-01-01x",
                                           " 2026-01-01", "2026-0a-01", "+026-01-01", "",
                                           "tomorrow"));

TEST(LocalClockTest, AnOverrideIsWhatNowReturnsUntilCleared) {
  LocalClock clock;
  EXPECT_FALSE(clock.hasOverride());
  const auto pinned = LocalClock::parseDate("2031-07-15");
  ASSERT_TRUE(pinned);
  clock.setOverride(*pinned);
  EXPECT_TRUE(clock.hasOverride());
  const std::tm seen = clock.now();
  EXPECT_EQ(seen.tm_year, 131);
  // 15 July in a common year: 181 days from January to June plus 14 gives 195, counted from 0.
  EXPECT_EQ(seen.tm_yday, 195);
  clock.clearOverride();
  EXPECT_FALSE(clock.hasOverride());
  // Without the override it is the real local date again, which is not in 2031 on this machine.
  std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  EXPECT_EQ(clock.now().tm_year, local.tm_year);
}

}  // namespace
}  // namespace engine
