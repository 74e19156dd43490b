#include "desktop/SameFile.h"

#include <sys/stat.h>

#include <optional>
#include <system_error>
#include <utility>

namespace desktop {

namespace {

// Links followed before a name is taken for a loop, as the system itself gives up.
constexpr int kMostLinksFollowed = 40;

std::optional<std::pair<dev_t, ino_t>> identity(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

// Where a file that is not there would be made: a dangling link at the end leads on.
std::filesystem::path whereItWouldBeMade(std::filesystem::path file) {
  std::error_code error;
  for (int i = 0; i < kMostLinksFollowed; ++i) {
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) break;
    const std::filesystem::path target = std::filesystem::read_symlink(file, error);
    if (error) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

}  // namespace

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  const auto first = identity(a);
  const auto second = identity(b);
  if (first || second) return first == second;
  const std::filesystem::path madeA = whereItWouldBeMade(a);
  const std::filesystem::path madeB = whereItWouldBeMade(b);
  if (madeA.filename() != madeB.filename()) return false;
  const auto folderA = identity(madeA.parent_path().empty() ? "." : madeA.parent_path());
  const auto folderB = identity(madeB.parent_path().empty() ? "." : madeB.parent_path());
  if (folderA || folderB) return folderA == folderB;
  // Neither folder is there yet (a data folder made at the first launch): their names decide.
  std::error_code error;
  return std::filesystem::weakly_canonical(madeA, error) ==
         std::filesystem::weakly_canonical(madeB, error);
}

}  // namespace desktop
