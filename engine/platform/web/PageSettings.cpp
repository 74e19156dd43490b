#include "engine/platform/web/PageSettings.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/web/PageStoredFile.h"

namespace engine {

namespace {

// A short fingerprint of every key and value the store holds (FNV-1a, 64 bits), so that whoever
// watches the console can tell that what a page opens with is what an earlier page flushed,
// without the values themselves going to the console.
std::string digestOf(const std::vector<std::pair<std::string, std::string>>& settings) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](const std::string& text) {
    // The terminating zero keeps "ab"+"c" apart from "a"+"bc".
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    hash = hash * 1099511628211ull;
  };
  for (const auto& [key, value] : settings) {
    add(key);
    add(value);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace

void keepSettingsInPage(const std::filesystem::path& folder,
                        SettingsStore::FlushListener alsoTell) {
  Platform& platform = Platform::instance();
  platform.setWritableFolder(folder);
  auto kept = std::make_shared<PageStoredFile>(folder / Platform::kSettingsFile, kPageSettingsKey);
  kept->restore();
  platform.setSettingsFlushListener(
      [kept, alsoTell = std::move(alsoTell)](const SettingsStore::Written& written) {
        if (kept->save()) {
          const auto settings = Platform::instance().settings().all();
          std::cout << "web: settings flushed " << written.size() << " keys, " << settings.size()
                    << " kept, digest " << digestOf(settings) << std::endl;
        }
        if (alsoTell) alsoTell(written);
      });
  // Opened now, so that what it says it holds is what the page's storage gave back, before the
  // game sets anything.
  const auto settings = platform.settings().all();
  std::cout << "web: settings store opened, " << settings.size() << " keys, digest "
            << digestOf(settings) << std::endl;
}

}  // namespace engine
