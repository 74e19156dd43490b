// The generator program run twice into two fresh folders: the two packs hold the same files with
// the same bytes. A picture that took its variety from the clock, an unseeded random source or
// the order in which the threads happened to finish would differ between the two runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/ProgramRun.h"
#include "tools/assets/Catalogue.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

const fs::path kGenerator = TIDYBURG_ASSETS_EXE;

// Every regular file under `root` by its path relative to `root`, with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files.emplace(fs::relative(entry.path(), root).generic_string(), e2e::readFile(entry.path()));
  }
  return files;
}

e2e::ProgramResult generate(const fs::path& workDir, const fs::path& out) {
  return e2e::runProgram(kGenerator, {"--out", out.string(), "--jobs", "4"}, workDir);
}

TEST(PackRepeatability, TwoRunsWriteTheSameFilesByteForByte) {
  const fs::path dir = e2e::freshFolder("repeatability");
  const e2e::ProgramResult first = generate(dir, dir / "A");
  ASSERT_EQ(first.status, 0) << first.err;
  const e2e::ProgramResult second = generate(dir, dir / "B");
  ASSERT_EQ(second.status, 0) << second.err;

  const std::map<std::string, std::string> a = filesUnder(dir / "A");
  const std::map<std::string, std::string> b = filesUnder(dir / "B");
  // Two empty or half-written packs would also be equal: both hold the whole catalogue.
  ASSERT_EQ(a.size(), catalogue().size());
  for (const Asset& asset : catalogue()) {
    EXPECT_TRUE(a.count(relativePath(asset))) << relativePath(asset) << " missing from A";
  }

  std::vector<std::string> onlyInOne;
  std::vector<std::string> different;
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    if (other == b.end()) {
      onlyInOne.push_back(name);
    } else if (other->second != bytes) {
      different.push_back(name);
    }
  }
  for (const auto& [name, bytes] : b) {
    if (!a.count(name)) onlyInOne.push_back(name);
  }
  auto listed = [](const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += " " + n;
    return text;
  };
  EXPECT_TRUE(onlyInOne.empty()) << "in one pack only:" << listed(onlyInOne);
  EXPECT_TRUE(different.empty()) << "different bytes:" << listed(different);
}

}  // namespace
}  // namespace assets
