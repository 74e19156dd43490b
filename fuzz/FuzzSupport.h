#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/ReleasePool.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"

namespace fuzz {

// A folder of the process's own under the temporary folder, made on first use and removed when
// the process ends normally; the inputs that must be files (pictures, fonts, stores) go there.
inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tidyburg-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratchFolder(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

inline void writeFile(const std::filesystem::path& file, const std::uint8_t* data,
                      std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The engine logs what it rejects; a fuzzer's terminal needs none of it, and the in-memory event
// log must not grow over millions of inputs.
inline void quiet() {
  engine::setLogToStderr(false);
}

// What one input left behind: log entries and nodes nobody holds.
inline void endOfInput() {
  engine::ReleasePool::instance().drain();
  engine::EventLog::instance().clear();
}

}  // namespace fuzz
