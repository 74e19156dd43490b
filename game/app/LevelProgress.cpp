/*
 * Looks a level's cleaned flag up afresh on each call.
 */
#include "game/app/LevelProgress.h"

#include "engine/platform/Platform.h"
#include "game/app/SettingsKeys.h"

bool levelCleaned(int level) {
  // Level 7 reads "LevelClean7"; an absent key counts as not cleaned.
  return engine::Platform::instance().settings().getBool(levelCleanKey(level), false);
}
