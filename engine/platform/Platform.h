#pragma once

#include <filesystem>
#include <utility>

#include "engine/platform/LocalClock.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/SearchPaths.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

// The platform services the engine and the game share: one of each, so that the host can point
// them at its folders, seed and date before the game starts, and tests can start over.
class Platform {
 public:
  static Platform& instance();

  SearchPaths& searchPaths() { return searchPaths_; }
  // The settings store's file in the writable folder.
  static constexpr const char* kSettingsFile = "settings.sqlite";
  // Opened on first use from "<writable folder>/settings.sqlite".
  SettingsStore& settings();
  // Hears every flush of the store that reached its file (SettingsStore::setFlushListener),
  // whenever the store is opened; empty to stop.
  void setSettingsFlushListener(SettingsStore::FlushListener listener) {
    settings_.setFlushListener(std::move(listener));
  }
  LocalClock& clock() { return clock_; }
  RandomSource& random() { return random_; }

  // Creates the folder (a failure is logged; the store then falls back to memory). A store that
  // is already open is closed, dropping unflushed writes, and reopens in the new folder when next
  // used.
  void setWritableFolder(std::filesystem::path folder);
  // Default: $XDG_DATA_HOME/tidyburg, else ~/.local/share/tidyburg.
  const std::filesystem::path& writableFolder() const { return writableFolder_; }

  // Services as at start-up and the default folder; closes the store (unflushed writes are
  // dropped). The services are reset in place, so references to them stay valid.
  void reset();

  static std::filesystem::path defaultWritableFolder();

 private:
  Platform();
  void createFolder(const std::filesystem::path& folder);

  std::filesystem::path writableFolder_;
  std::filesystem::path unmadeFolder_;  // the last folder that could not be made, logged once
  SearchPaths searchPaths_;
  SettingsStore settings_;
  bool settingsOpened_ = false;
  LocalClock clock_;
  RandomSource random_;
};

}  // namespace engine
