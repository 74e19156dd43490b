#pragma once

#include <cstddef>
#include <string>

#include "player/Player.h"

namespace desktop {

// The built-in player's progress lines, the same for every host that runs it:
// "level 3 clean: 41.2 s of game time, 57 touches".
std::string levelCleanLine(const player::LevelReport& report);
// "autoplay: 28 of 28 levels clean in 1234.5 s of game time (80.12 s wall), 1999 touches".
std::string autoplaySummaryLine(int clean, std::size_t levels, double gameSeconds,
                                double wallSeconds, int touches);

}  // namespace desktop
