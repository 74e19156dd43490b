/*
 * Exercises the process-wide Platform object: where it puts its writable folder, when it opens the
 * settings store there, and what a reset forgets. Tests share that one instance, so the fixture
 * resets it before and after each test. A test points the platform at a scratch folder first and
 * only then asks for settings, because the store opens on first use in whatever folder is set.
 * Cases that depend on the environment swap variables through a scoped helper that puts the old
 * values back.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace engine {
namespace {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogToStderr(false);
    Platform::instance().reset();
  }
  void TearDown() override { Platform::instance().reset(); }

  // Sets or unsets an environment variable for the length of a test.
  class ScopedEnv {
   public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
      // The old value is copied into a string because a later setenv or unsetenv may invalidate
      // the pointer getenv returned.
      if (const char* old = std::getenv(name)) old_ = old;
      // Null removes the variable while "" sets it to empty; the folder cases need both.
      if (value) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    }
    ~ScopedEnv() {
      // A variable that was unset before is unset again, not left as an empty string.
      if (old_) {
        setenv(name_, old_->c_str(), 1);
      } else {
        unsetenv(name_);
      }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

   private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
  };

  testing::ScratchFolder scratch;
};

struct FolderCase {
  const char* xdg;  // nullptr: unset
  const char* home;
  const char* expected;
};

TEST_F(PlatformTest, DefaultWritableFolderFollowsTheXdgRules) {
  // Only an absolute XDG_DATA_HOME is used; unset, empty and relative values all fall back to
  // .local/share under HOME.
  const FolderCase cases[] = {
      {"/data/xdg", "/home/kid", "/data/xdg/tidyburg"},
      {nullptr, "/home/kid", "/home/kid/.local/share/tidyburg"},
      {"", "/home/kid", "/home/kid/.local/share/tidyburg"},
      {"relative/data", "/home/kid", "/home/kid/.local/share/tidyburg"},
  };
  for (const auto& folderCase : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", folderCase.xdg);
    ScopedEnv home("HOME", folderCase.home);
    EXPECT_EQ(Platform::defaultWritableFolder(), folderCase.expected)
        << (folderCase.xdg ? folderCase.xdg : "(unset)");
  }
}

TEST_F(PlatformTest, TheStoreOpensInTheWritableFolderOnFirstUse) {
  const auto folder = scratch / "data" / "deeper";
  Platform::instance().setWritableFolder(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(Platform::instance().writableFolder(), folder);
  // Setting the folder creates it at once, but the database waits for the settings() call below.
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.sqlite"));

  auto& store = Platform::instance().settings();
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(store.file(), folder / "settings.sqlite");
  store.setBool("LaunchTime", true);
  store.flush();
  EXPECT_TRUE(std::filesystem::exists(folder / "settings.sqlite"));
}

TEST_F(PlatformTest, MovingTheWritableFolderMovesTheStore) {
  Platform::instance().setWritableFolder(scratch / "first");
  Platform::instance().settings().setInt("FirstMail", 1);
  Platform::instance().settings().flush();
  Platform::instance().setWritableFolder(scratch / "second");
  // The default 0 shows that the store now reads the second folder; going back to the first finds
  // the flushed 1.
  EXPECT_EQ(Platform::instance().settings().getInt("FirstMail", 0), 0);
  Platform::instance().setWritableFolder(scratch / "first");
  EXPECT_EQ(Platform::instance().settings().getInt("FirstMail", 0), 1);
}

TEST_F(PlatformTest, AFolderThatCannotBeMadeIsSaidOnceAndTheStoreKeepsToMemory) {
  EventLog::instance().clear();
  // A regular file used as a parent makes creating the folder fail, whatever the user's rights.
  scratch.write("taken", "a file where the folder should go");
  const auto folder = scratch / "taken" / "tidyburg";
  Platform::instance().setWritableFolder(folder);
  auto& store = Platform::instance().settings();
  store.setInt("FirstMail", 1);
  EXPECT_EQ(store.getInt("FirstMail", 0), 1);
  std::vector<std::string> lines;
  for (const auto& entry : EventLog::instance().entriesOfKind("log")) lines.push_back(entry.words);
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0].rfind("cannot create folder " + folder.string() + ": ", 0), 0u) << lines[0];
  EXPECT_NE(lines[1].find("kept in memory only"), std::string::npos) << lines[1];
}

TEST_F(PlatformTest, ResetStartsOverWithTheSameServiceObjects) {
  auto& platform = Platform::instance();
  SearchPaths* paths = &platform.searchPaths();
  platform.setWritableFolder(scratch.path());
  platform.searchPaths().setRoot(scratch.path());
  platform.searchPaths().addPath("Resources");
  platform.clock().setOverride(*LocalClock::parseDate("2030-01-02"));
  // Left unflushed on purpose: the same folder is opened again after the reset, so a value that
  // had reached the disk would show there.
  platform.settings().setBool("Unflushed", true);

  platform.reset();
  EXPECT_EQ(&platform.searchPaths(), paths);
  EXPECT_TRUE(platform.searchPaths().paths().empty());
  EXPECT_TRUE(platform.searchPaths().root().empty());
  EXPECT_FALSE(platform.clock().hasOverride());
  EXPECT_EQ(platform.writableFolder(), Platform::defaultWritableFolder());

  platform.setWritableFolder(scratch.path());
  EXPECT_FALSE(platform.settings().getBool("Unflushed", false)) << "reset drops unflushed writes";
}

TEST_F(PlatformTest, TheSharedRandomSourceIsSeedable) {
  auto& random = Platform::instance().random();
  random.seed(99);
  const auto first = random.next();
  random.seed(99);
  EXPECT_EQ(random.next(), first);
}

}  // namespace
}  // namespace engine
