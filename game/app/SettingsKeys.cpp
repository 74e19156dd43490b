/*
 * Builds a level's settings key by appending its decimal number.
 */
#include "game/app/SettingsKeys.h"

std::string levelCleanKey(int level) {
  return "LevelClean" + std::to_string(level);
}
