#pragma once

#include <ctime>
#include <optional>
#include <string_view>

namespace engine {

// The local calendar time the game sees. Scripted runs and tests pin it to a date so that
// everything that depends on the day (first-launch data, the review prompt) repeats exactly.
class LocalClock {
 public:
  // The override when one is set, otherwise the current local time.
  std::tm now() const;
  void setOverride(std::tm moment);
  void clearOverride();
  bool hasOverride() const { return override_.has_value(); }

  // Parses "YYYY-MM-DD" (years 0001-9999, real calendar days, leap years included) into noon of
  // that day with tm_yday (0 = 1 January) and tm_wday (0 = Sunday) filled in; daylight saving is
  // left unknown (tm_isdst = -1). Anything else, 2026-02-30 included, gives nullopt.
  static std::optional<std::tm> parseDate(std::string_view text);

 private:
  std::optional<std::tm> override_;
};

}  // namespace engine
