#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Maps the bare resource names the game uses ("tap.mp3", "Room1.png") to files on disk by looking
// through an ordered list of folders; the first folder holding the name wins.
class SearchPaths {
 public:
  // The resource root that relative folders are taken from (the generated pack, for example).
  void setRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  // Appends a folder: relative folders live under the root, absolute ones are used as they are.
  void addPath(std::string folder);
  void clear();
  const std::vector<std::string>& paths() const { return paths_; }

  // Names may reach into subfolders ("fx/tap.mp3") but never out of a search folder: a name with
  // a ".." segment resolves to nothing. A name that is itself an existing absolute file resolves
  // to itself; any other absolute name resolves to nothing.
  std::optional<std::filesystem::path> resolve(std::string_view name) const;

  // As resolve(), and a name that is not found is logged as "missing resource NAME" the first
  // time it is asked for, so a missing picture drawn every frame logs one line, not thousands.
  std::optional<std::filesystem::path> resolveOrLog(std::string_view name) const;

 private:
  std::filesystem::path folderPath(const std::string& folder) const;

  std::filesystem::path root_;
  std::vector<std::string> paths_;
  mutable std::mutex reportedMutex_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
