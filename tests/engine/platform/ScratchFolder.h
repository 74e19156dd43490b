#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::testing {

// A fresh folder under $TIDYBURG_TEST_TMP (or the system temp folder), removed afterwards.
// mkdtemp keeps test processes that run side by side out of each other's way.
class ScratchFolder {
 public:
  // Who must be able to reach the folder. A test that drops to an ordinary user needs a folder
  // that user can enter, and the build tree may sit in a folder only its owner may enter (a
  // root user's home, a clone made in `mktemp -d`).
  enum class Reach { owner, everyone };

  explicit ScratchFolder(Reach reach = Reach::owner) {
    const std::filesystem::path parent = parentFor(reach);
    std::filesystem::create_directories(parent);
    std::string pattern = (parent / "scratch-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "cannot create a scratch folder under " << parent;
    }
    path_ = pattern;
    // mkdtemp makes it for its owner alone; the test sets stricter modes where it needs them.
    std::error_code ignored;
    if (reach == Reach::everyone)
      std::filesystem::permissions(path_, std::filesystem::perms(0755), ignored);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  // Writes a file (creating its folders) and returns its path.
  std::filesystem::path write(const std::filesystem::path& name, const std::string& bytes) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  // $TIDYBURG_TEST_TMP (or the system temp folder) for the test's own files. A folder for others
  // goes in the system temp folder ($TMPDIR or /tmp), which is there for everyone, rather than in
  // the build tree, which is only as open as the folder the clone sits in.
  static std::filesystem::path parentFor(Reach reach) {
    const std::filesystem::path system = std::filesystem::temp_directory_path();
    if (reach == Reach::everyone) {
      if (!othersCanEnter(system))
        ADD_FAILURE() << "an ordinary user cannot reach " << system
                      << ": set TMPDIR to a folder every user may enter";
      return system;
    }
    const char* base = std::getenv("TIDYBURG_TEST_TMP");
    return base && *base ? std::filesystem::path(base) : system;
  }

  // True when a user who is neither the owner nor in the group can pass through every folder on
  // the way to `folder`.
  static bool othersCanEnter(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::path at = std::filesystem::absolute(folder, error); !error;
         at = at.parent_path()) {
      struct stat status {};
      if (::stat(at.c_str(), &status) == 0 && (status.st_mode & S_IXOTH) == 0) return false;
      if (at == at.root_path()) return true;
    }
    return false;
  }

  std::filesystem::path path_;
};

// The whole file ("" when it cannot be read), read in one piece by its size.
inline std::string readFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace engine::testing
