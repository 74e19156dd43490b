/*
 * Checks how a resource name becomes a file path: relative folders are joined to the root and
 * tried in the order added, and the first one holding a regular file wins. The fixture builds a
 * small tree with one file outside the root, so that attempts to climb out have something real to
 * hit. Misses are checked through the shared event log, which is cleared before each test so that
 * exact line lists can be compared.
 */
#include "engine/platform/SearchPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

class SearchPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogToStderr(false);
    EventLog::instance().clear();
    // The same name sits in both folders, so the result shows which folder was searched first.
    scratch.write("root/Sounds/tap.mp3", "sound");
    scratch.write("root/Common/tap.mp3", "other sound");
    scratch.write("root/Common/button.png", "picture");
    scratch.write("root/Common/fx/star.plist", "particles");
    scratch.write("outside.png", "not a resource");
    paths.setRoot(scratch / "root");
    paths.addPath("Sounds");
    paths.addPath("Common");
  }

  std::vector<std::string> missingLines() const {
    std::vector<std::string> words;
    for (const auto& entry : EventLog::instance().entriesOfKind("log"))
      words.push_back(entry.words);
    return words;
  }

  testing::ScratchFolder scratch;
  SearchPaths paths;
};

TEST_F(SearchPathsTest, KeepsFoldersInTheOrderAdded) {
  EXPECT_THAT(paths.paths(), ElementsAre("Sounds", "Common"));
  paths.clear();
  EXPECT_TRUE(paths.paths().empty());
  EXPECT_EQ(paths.resolve("button.png"), std::nullopt);
}

TEST_F(SearchPathsTest, FirstFolderHoldingTheNameWins) {
  EXPECT_THAT(paths.resolve("tap.mp3"), Optional(scratch / "root/Sounds/tap.mp3"));
  EXPECT_THAT(paths.resolve("button.png"), Optional(scratch / "root/Common/button.png"));
  EXPECT_THAT(paths.resolve("fx/star.plist"), Optional(scratch / "root/Common/fx/star.plist"));
}

TEST_F(SearchPathsTest, AbsoluteFoldersAreUsedAsTheyAre) {
  scratch.write("elsewhere/late.png", "picture");
  paths.addPath((scratch / "elsewhere").string());
  EXPECT_THAT(paths.resolve("late.png"), Optional(scratch / "elsewhere/late.png"));
}

TEST_F(SearchPathsTest, FoldersAreNotResourcesThemselves) {
  // "fx" does exist under Common, but as a folder, so it does not resolve.
  EXPECT_EQ(paths.resolve("fx"), std::nullopt);
}

TEST_F(SearchPathsTest, AnExistingAbsoluteFileResolvesToItself) {
  const auto file = scratch / "outside.png";
  EXPECT_THAT(paths.resolve(file.string()), Optional(file));
  EXPECT_EQ(paths.resolve((scratch / "nothing.png").string()), std::nullopt);
}

TEST_F(SearchPathsTest, NamesNeverClimbOutOfTheSearchFolders) {
  // "fx/../button.png" would land on a file inside Common and is still refused: a ".." part rules
  // a name out wherever it leads.
  for (const char* name : {"../outside.png", "../../outside.png", "fx/../button.png", "..",
                           "Common/../../outside.png"}) {
    EXPECT_EQ(paths.resolve(name), std::nullopt) << name;
  }
  // This absolute path leads to the existing outside.png, so it is the ".." that gets it refused,
  // not a missing file.
  const auto sneaky = (scratch / "root/Common/../../outside.png").string();
  EXPECT_EQ(paths.resolve(sneaky), std::nullopt);
  EXPECT_EQ(paths.resolve(""), std::nullopt);
  // The length 9 takes in the zero byte and the "x" after it. Cut at the zero byte, the name would
  // read "tap.mp3" and be found.
  EXPECT_EQ(paths.resolve(std::string_view("tap.mp3\0x", 9)), std::nullopt);
}

TEST_F(SearchPathsTest, AMissingResourceIsLoggedOnceByName) {
  EXPECT_EQ(paths.resolveOrLog("ghost.png"), std::nullopt);
  EXPECT_EQ(paths.resolveOrLog("ghost.png"), std::nullopt);
  EXPECT_EQ(paths.resolveOrLog("../outside.png"), std::nullopt);
  // Still silent after a different name was missed in between, so more than the last miss is
  // remembered.
  EXPECT_EQ(paths.resolveOrLog("ghost.png"), std::nullopt);
  EXPECT_THAT(paths.resolveOrLog("tap.mp3"), Optional(scratch / "root/Sounds/tap.mp3"));
  EXPECT_THAT(missingLines(),
              ElementsAre("missing resource ghost.png", "missing resource ../outside.png"));
}

TEST_F(SearchPathsTest, ANewRootMayHoldWhatTheOldOneLacked) {
  EXPECT_EQ(paths.resolveOrLog("new.png"), std::nullopt);
  scratch.write("root2/Common/new.png", "picture");
  paths.setRoot(scratch / "root2");
  EXPECT_THAT(paths.resolveOrLog("new.png"), Optional(scratch / "root2/Common/new.png"));
  // Changing the root also forgets which names were logged, so the same miss is logged a second
  // time below.
  paths.setRoot(scratch / "root");
  EXPECT_EQ(paths.resolveOrLog("new.png"), std::nullopt);
  EXPECT_THAT(missingLines(), ElementsAre("missing resource new.png", "missing resource new.png"));
}

}  // namespace
}  // namespace engine
