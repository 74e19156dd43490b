#pragma once

#include <string>

#include "game/app/LevelFacts.h"

// Names of the keys the game keeps in the settings store between launches.

// Boolean: the first-launch defaults have been written.
inline constexpr const char* kLaunchTimeKey = "LaunchTime";
// Integer: calendar year of the first launch minus 1900 (a year, despite the name).
inline constexpr const char* kFirstHourKey = "FirstHour";
// Integer: day of the year of the first launch, 0 = 1 January (a day of the year, despite the
// name).
inline constexpr const char* kFirstDateKey = "FirstDate";
// Integer: 1 once the review prompt has been requested.
inline constexpr const char* kFirstMailKey = "FirstMail";

// Levels are numbered 1 ... kLevelCount.
inline constexpr int kLevelCount = levels::kCount;

// Boolean key telling whether a level is cleaned: "LevelClean7" for level 7 (no leading zeros).
std::string levelCleanKey(int level);
