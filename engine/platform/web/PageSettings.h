#pragma once

#include <filesystem>

#include "engine/platform/SettingsStore.h"

namespace engine {

// The page's storage key that keeps the settings store's file.
inline constexpr const char* kPageSettingsKey = "tidyburg/settings.sqlite";

// Makes `folder` of the page's in-memory file system the writable folder and keeps the settings
// store's file in the page's storage: written back now, before the store opens, and saved after
// every flush that reached the file, before flush() returns, so a flushed value survives a reload
// or a closed tab. `alsoTell` hears each such flush after it is saved (the event log). Call once,
// before the game first reads a setting.
void keepSettingsInPage(const std::filesystem::path& folder,
                        SettingsStore::FlushListener alsoTell = {});

}  // namespace engine
