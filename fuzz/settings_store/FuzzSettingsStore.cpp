// Opening a settings store whatever its file holds, as the game does at start-up, then the first
// launch's reads, writes and flush. Any bytes give a working store (the file itself, a fresh one
// with the damaged file kept aside, or one in memory), never a crash, and what was flushed reads
// back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include "engine/platform/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = (fuzz::quiet(), true);
  (void)started;
  const auto folder = fuzz::scratchFolder() / "store";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  const auto file = folder / "settings.sqlite";
  fuzz::writeFile(file, data, size);
  {
    engine::SettingsStore store;
    store.open(file);
    if (!store.isOpen()) __builtin_trap();
    const bool first = !store.getBool("LaunchTime", false);
    for (int level = 1; level <= 28; ++level) {
      const std::string key = "LevelClean" + std::to_string(level);
      if (first && store.boolState(key) == engine::SettingsStore::KeyState::absent)
        store.setBool(key, false);
      else
        store.repairBool(key, false);
    }
    store.repairInt("FirstHour", 126);
    store.getInt("FirstMail", 0);
    store.setBool("LaunchTime", true);
    store.all();
    const bool onFile = !store.inMemory();
    if (store.flush() && onFile) {
      store.close();
      if (!store.open(file) || !store.getBool("LaunchTime", false)) __builtin_trap();
    }
  }
  fuzz::endOfInput();
  return 0;
}
