// A page that counts its own loads in the settings store, the way the game keeps its progress:
// the browser tests reload it and read the count back, damage the page's copy of the store, and
// check what the store recovered.
#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/web/PageSettings.h"

int main() {
  engine::keepSettingsInPage("/data");
  engine::SettingsStore& store = engine::Platform::instance().settings();
  const int loads = store.getInt("ProbeLoads", 0) + 1;
  store.setInt("ProbeLoads", loads);
  store.setBool("LevelClean1", true);
  const bool flushed = store.flush();
  std::printf("store probe: loads %d, flushed %s, in memory %s\n", loads, flushed ? "yes" : "no",
              store.inMemory() ? "yes" : "no");
  return 0;
}
