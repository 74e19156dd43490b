#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "engine/platform/LocalClock.h"
#include "game/menus/HomeScreenReviewRule.h"

namespace {

// The stored values as the first launch writes them for a date, and the visit date as the title
// screen reads it, both through the same calendar conversion the game uses.
struct ReviewCase {
  const char* label;
  const char* firstLaunch;
  const char* visit;
  int firstMail;
  bool due;
};

std::ostream& operator<<(std::ostream& out, const ReviewCase& c) {
  return out << c.label;
}

std::tm day(const char* text) {
  const std::optional<std::tm> parsed = engine::LocalClock::parseDate(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  return parsed.value_or(std::tm{});
}

class ReviewPromptRule : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewPromptRule, FollowsTheFirstLaunchDate) {
  const ReviewCase& c = GetParam();
  const std::tm first = day(c.firstLaunch);
  const std::tm visit = day(c.visit);
  const ReviewPromptDates stored{c.firstMail, first.tm_year, first.tm_yday};
  EXPECT_EQ(isReviewPromptDue(stored, visit.tm_year, visit.tm_yday), c.due);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ReviewPromptRule,
    ::testing::Values(
        ReviewCase{"same day", "2024-03-10", "2024-03-10", 0, false},
        ReviewCase{"one day later", "2024-03-10", "2024-03-11", 0, false},
        ReviewCase{"two days later", "2024-03-10", "2024-03-12", 0, false},
        ReviewCase{"three days later", "2024-03-10", "2024-03-13", 0, true},
        ReviewCase{"months later", "2024-03-10", "2024-11-02", 0, true},
        // 28 February to 2 March spans the leap day: days of the year 58 -> 61.
        ReviewCase{"three days later across a leap day", "2024-02-28", "2024-03-02", 0, true},
        ReviewCase{"two days later across a leap day", "2024-02-28", "2024-03-01", 0, false},
        // A later calendar year counts even when its day of the year is smaller.
        ReviewCase{"next year, next day", "2024-12-31", "2025-01-01", 0, true},
        ReviewCase{"next year, same day", "2024-06-01", "2025-06-01", 0, true},
        ReviewCase{"already requested, next year", "2024-03-10", "2025-03-10", 1, false},
        ReviewCase{"already requested, three days later", "2024-03-10", "2024-03-13", 1, false},
        ReviewCase{"clock set back within the year", "2024-03-10", "2024-01-05", 0, false}),
    [](const ::testing::TestParamInfo<ReviewCase>& tested) {
      std::string name = tested.param.label;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(ReviewPromptRuleLimits, ADamagedDayOfTheYearDoesNotOverflow) {
  // Only the calendar year can make this due; the day test must not wrap round to "due".
  EXPECT_FALSE(isReviewPromptDue({0, 124, INT_MAX}, 124, 200));
  EXPECT_TRUE(isReviewPromptDue({0, 124, INT_MAX}, 125, 0));
}

}  // namespace
