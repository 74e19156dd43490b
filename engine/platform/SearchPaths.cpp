/*
 * Finds resource files by testing each search folder in the order added. Relative folders are
 * joined to the root at lookup, so a new root also applies to folders added earlier. The mutex
 * guards only the reported names, so the root and folder list must not change during a lookup on
 * another thread.
 */
#include "engine/platform/SearchPaths.h"

#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Compares whole segments: "fx/../tap.mp3" is refused, "tap..mp3" is not.
bool hasParentSegment(const std::filesystem::path& name) {
  for (const auto& segment : name) {
    if (segment == "..") return true;
  }
  return false;
}

bool isExistingFile(const std::filesystem::path& candidate) {
  std::error_code error;
  // With the error code, a failed lookup yields false instead of throwing.
  return std::filesystem::is_regular_file(candidate, error);
}

}  // namespace

void SearchPaths::setRoot(std::filesystem::path root) {
  root_ = std::move(root);
  // What was missing under the old root may be present under the new one.
  std::lock_guard lock(reportedMutex_);
  reportedMissing_.clear();
}

void SearchPaths::addPath(std::string folder) {
  paths_.push_back(std::move(folder));
}

void SearchPaths::clear() {
  paths_.clear();
  std::lock_guard lock(reportedMutex_);
  reportedMissing_.clear();
}

std::filesystem::path SearchPaths::folderPath(const std::string& folder) const {
  std::filesystem::path path(folder);
  return path.is_absolute() ? path : root_ / path;
}

std::optional<std::filesystem::path> SearchPaths::resolve(std::string_view name) const {
  // File calls stop at a NUL, so they would test a shorter name than the one given.
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path wanted(name);
  if (hasParentSegment(wanted)) return std::nullopt;
  if (wanted.is_absolute()) {
    if (isExistingFile(wanted)) return wanted;
    return std::nullopt;
  }
  for (const std::string& folder : paths_) {
    std::filesystem::path candidate = folderPath(folder) / wanted;
    if (isExistingFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> SearchPaths::resolveOrLog(std::string_view name) const {
  auto found = resolve(name);
  if (found) return found;
  bool firstTime = false;
  {
    std::lock_guard lock(reportedMutex_);
    // True only when the name was newly inserted; logging waits until the lock is released.
    firstTime = reportedMissing_.emplace(name).second;
  }
  if (firstTime) log("missing resource " + std::string(name));
  return std::nullopt;
}

}  // namespace engine
