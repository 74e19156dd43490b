#include "game/app/FirstLaunch.h"

#include <ctime>

#include "engine/platform/Platform.h"
#include "game/app/SettingsKeys.h"

void writeFirstLaunchDefaults() {
  engine::Platform& platform = engine::Platform::instance();
  engine::SettingsStore& store = platform.settings();
  if (store.getBool(kLaunchTimeKey, false)) return;

  store.setBool(kLaunchTimeKey, true);
  for (int level = 1; level <= kLevelCount; ++level) store.setBool(levelCleanKey(level), false);
  const std::tm local = platform.clock().now();
  store.setInt(kFirstHourKey, local.tm_year);
  store.setInt(kFirstDateKey, local.tm_yday);
  store.setInt(kFirstMailKey, 0);
  store.flush();
}
