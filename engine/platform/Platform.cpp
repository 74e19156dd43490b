#include "engine/platform/Platform.h"

#include <cstdlib>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

Platform& Platform::instance() {
  static Platform platform;
  return platform;
}

Platform::Platform() : writableFolder_(defaultWritableFolder()) {}

std::filesystem::path Platform::defaultWritableFolder() {
  // The XDG rules ignore relative values, so a stray relative variable cannot move the store
  // into the current directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    std::filesystem::path base(data);
    if (base.is_absolute()) return base / "tidyburg";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "tidyburg";
  }
  return std::filesystem::temp_directory_path() / "tidyburg";
}

SettingsStore& Platform::settings() {
  if (!settingsOpened_) {
    settingsOpened_ = true;
    createFolder(writableFolder_);
    settings_.open(writableFolder_ / kSettingsFile);
  }
  return settings_;
}

void Platform::createFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) return;
  // The folder is made when it is chosen and again when the store first needs it: one line for
  // one folder that cannot be made.
  if (folder == unmadeFolder_) return;
  unmadeFolder_ = folder;
  log("cannot create folder " + folder.string() + ": " + error.message());
}

void Platform::setWritableFolder(std::filesystem::path folder) {
  writableFolder_ = std::move(folder);
  createFolder(writableFolder_);
  settings_.close();
  settingsOpened_ = false;
}

void Platform::reset() {
  settings_.close();
  settingsOpened_ = false;
  writableFolder_ = defaultWritableFolder();
  unmadeFolder_.clear();
  searchPaths_.clear();
  searchPaths_.setRoot({});
  clock_.clearOverride();
  random_.seed(std::random_device{}());
}

}  // namespace engine
