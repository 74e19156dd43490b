#include "game/menus/HomeScreenReviewRule.h"

#include <cstdint>

bool isReviewPromptDue(const ReviewPromptDates& stored, int yearNow, int dayOfYearNow) {
  if (stored.firstMail != 0) return false;
  if (yearNow > stored.firstHour) return true;
  // Widened so that a damaged store holding a huge day cannot overflow the addition.
  return static_cast<std::int64_t>(dayOfYearNow) > static_cast<std::int64_t>(stored.firstDate) + 2;
}
