/*
 * Supplies local calendar time, real or pinned, and turns date text into a full std::tm, checked
 * against the chrono calendar.
 */
#include "engine/platform/LocalClock.h"

#include <chrono>

namespace engine {
namespace {

// Callers pass at most four characters, so the sum cannot overflow; empty text would pass as 0.
bool parseDigits(std::string_view text, unsigned& value) {
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return true;
}

}  // namespace

std::tm LocalClock::now() const {
  if (override_) return *override_;
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

void LocalClock::setOverride(std::tm moment) {
  override_ = moment;
}

void LocalClock::clearOverride() {
  override_.reset();
}

std::optional<std::tm> LocalClock::parseDate(std::string_view text) {
  // The exact length also keeps the indexing and substr calls below in range.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  unsigned year = 0;
  unsigned month = 0;
  unsigned day = 0;
  if (!parseDigits(text.substr(0, 4), year) || !parseDigits(text.substr(5, 2), month) ||
      !parseDigits(text.substr(8, 2), day) || year == 0) {
    return std::nullopt;
  }
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{static_cast<int>(year)}, std::chrono::month{month},
                            std::chrono::day{day}};
  // Catches what digits alone cannot, such as month 13 or 30 February.
  if (!date.ok()) return std::nullopt;
  const sys_days dayNumber{date};
  const sys_days firstOfYear{date.year() / January / 1};

  std::tm result{};
  // std::tm counts years from 1900 and months from 0: 2026-03 becomes 126 and 2.
  result.tm_year = static_cast<int>(year) - 1900;
  result.tm_mon = static_cast<int>(month) - 1;
  result.tm_mday = static_cast<int>(day);
  // Days since 1 January: 2024-03-01 gives 31 + 29 = 60.
  result.tm_yday = static_cast<int>((dayNumber - firstOfYear).count());
  result.tm_wday = static_cast<int>(weekday{dayNumber}.c_encoding());
  result.tm_hour = 12;
  result.tm_isdst = -1;
  return result;
}

}  // namespace engine
