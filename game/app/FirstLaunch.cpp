#include "game/app/FirstLaunch.h"

#include <ctime>

#include "engine/platform/Platform.h"
#include "game/app/SettingsKeys.h"

namespace {

using KeyState = engine::SettingsStore::KeyState;

// On the first launch a key gets its first-launch value unless it already holds a good one:
// progress that is there (a store whose launch mark was lost, say) is never overwritten. On every
// launch a damaged key is repaired alone, logged by the store.
bool writeBool(engine::SettingsStore& store, const std::string& key, bool value, bool first) {
  if (first && store.boolState(key) == KeyState::absent) {
    store.setBool(key, value);
    return true;
  }
  return store.repairBool(key, value);
}

bool writeInt(engine::SettingsStore& store, const std::string& key, int value, bool first) {
  if (first && store.intState(key) == KeyState::absent) {
    store.setInt(key, value);
    return true;
  }
  return store.repairInt(key, value);
}

}  // namespace

void writeFirstLaunchDefaults() {
  engine::Platform& platform = engine::Platform::instance();
  engine::SettingsStore& store = platform.settings();
  bool wrote = store.repairBool(kLaunchTimeKey, true);
  const bool first = wrote || !store.getBool(kLaunchTimeKey, false);
  if (first && !wrote) {
    store.setBool(kLaunchTimeKey, true);
    wrote = true;
  }

  for (int level = 1; level <= kLevelCount; ++level)
    wrote = writeBool(store, levelCleanKey(level), false, first) || wrote;
  const std::tm local = platform.clock().now();
  wrote = writeInt(store, kFirstHourKey, local.tm_year, first) || wrote;
  wrote = writeInt(store, kFirstDateKey, local.tm_yday, first) || wrote;
  wrote = writeInt(store, kFirstMailKey, 0, first) || wrote;
  if (wrote) store.flush();
}
