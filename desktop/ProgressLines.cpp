/*
 * Formats the player's per-level and closing progress lines into fixed local buffers and returns
 * them as strings; both functions keep no state.
 */
#include "desktop/ProgressLines.h"

#include <cstdio>

namespace desktop {

std::string levelCleanLine(const player::LevelReport& report) {
  char text[128];
  // snprintf cuts a line too long for the buffer instead of writing past its end.
  std::snprintf(text, sizeof text, "level %d clean: %.1f s of game time, %d touches", report.level,
                report.seconds, report.touches);
  return text;
}

std::string autoplaySummaryLine(int clean, std::size_t levels, double gameSeconds,
                                double wallSeconds, int touches) {
  char summary[256];
  std::snprintf(summary, sizeof summary,
                "autoplay: %d of %zu levels clean in %.1f s of game time (%.2f s wall), %d touches",
                clean, levels, gameSeconds, wallSeconds, touches);
  return summary;
}

}  // namespace desktop
