#include "engine/platform/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogToStderr(false);
    EventLog::instance().clear();
  }

  std::vector<std::string> logLines() const {
    std::vector<std::string> words;
    for (const auto& entry : EventLog::instance().entriesOfKind("log"))
      words.push_back(entry.words);
    return words;
  }

  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::ScratchFolder scratch;
  std::filesystem::path file = scratch / "settings.sqlite";
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefault) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  EXPECT_FALSE(store.getBool("LaunchTime", false));
  EXPECT_TRUE(store.getBool("LaunchTime", true));
  EXPECT_EQ(store.getInt("FirstMail", 0), 0);
  EXPECT_EQ(store.getInt("FirstMail", -7), -7);
  EXPECT_THAT(store.all(), IsEmpty());
}

TEST_F(SettingsStoreTest, FlushedValuesSurviveAReopen) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
    store.setBool("LaunchTime", true);
    store.setBool("LevelClean7", false);
    store.setInt("FirstHour", 126);
    store.setInt("FirstDate", -2147483647 - 1);
    EXPECT_TRUE(store.flush());
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  EXPECT_TRUE(store.getBool("LaunchTime", false));
  EXPECT_FALSE(store.getBool("LevelClean7", true));
  EXPECT_EQ(store.getInt("FirstHour", 0), 126);
  EXPECT_EQ(store.getInt("FirstDate", 0), -2147483647 - 1);
  EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(SettingsStoreTest, ReadsSeeUnflushedWritesButOnlyFlushedOnesAreKept) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
    store.setInt("FirstMail", 0);
    store.flush();
    store.setInt("FirstMail", 1);
    store.setBool("LevelClean3", true);
    EXPECT_EQ(store.getInt("FirstMail", 5), 1);
    EXPECT_TRUE(store.getBool("LevelClean3", false));
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  EXPECT_EQ(store.getInt("FirstMail", 5), 0);
  EXPECT_TRUE(store.getBool("LevelClean3", true)) << "an unflushed key must not exist";
  EXPECT_FALSE(store.getBool("LevelClean3", false));
}

TEST_F(SettingsStoreTest, ALaterWriteReplacesTheValueAndItsType) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  store.setInt("Key", 42);
  store.setBool("Key", true);
  EXPECT_THAT(store.all(), ElementsAre(Pair("Key", "true")));
  store.setInt("Key", 0);
  EXPECT_FALSE(store.getBool("Key", true));
  EXPECT_EQ(store.getInt("Key", 9), 0);
  EXPECT_THAT(store.all(), ElementsAre(Pair("Key", "0")));
}

TEST_F(SettingsStoreTest, AllListsEveryKeySortedWithItsValueAsText) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  store.setBool("LevelClean2", false);
  store.setInt("FirstHour", 126);
  store.setBool("LevelClean10", true);
  store.setInt("FirstDate", -3);
  EXPECT_THAT(store.all(), ElementsAre(Pair("FirstDate", "-3"), Pair("FirstHour", "126"),
                                       Pair("LevelClean10", "true"), Pair("LevelClean2", "false")));
}

TEST_F(SettingsStoreTest, AStoreThatWasNeverOpenedKeepsNothingAndSaysSo) {
  SettingsStore store;
  store.setBool("LaunchTime", true);
  EXPECT_FALSE(store.getBool("LaunchTime", false));
  EXPECT_FALSE(store.flush());
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("LaunchTime is not kept")));
}

// The child flushes, then starts more writes that it never flushes, and is killed in that state.
TEST_F(SettingsStoreTest, AFlushSurvivesSigkillRightAfterIt) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    SettingsStore store;
    if (!store.open(file)) _exit(3);
    store.setBool("LaunchTime", true);
    for (int level = 1; level <= 28; ++level) {
      store.setBool("LevelClean" + std::to_string(level), level % 3 == 0);
    }
    store.setInt("FirstHour", 126);
    if (!store.flush()) _exit(4);
    if (write(pipeEnds[1], "f", 1) != 1) _exit(5);
    store.setInt("FirstHour", 999);
    store.setBool("Unflushed", true);
    if (write(pipeEnds[1], "u", 1) != 1) _exit(5);
    for (;;) pause();
  }
  close(pipeEnds[1]);
  char signal[2] = {};
  const auto got = read(pipeEnds[0], signal, 2);
  const auto gotMore = got == 1 ? read(pipeEnds[0], signal + 1, 1) : 0;
  kill(child, SIGKILL);
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(got + gotMore, 2) << "child exit status " << WEXITSTATUS(status);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  EXPECT_TRUE(store.getBool("LaunchTime", false));
  for (int level = 1; level <= 28; ++level) {
    EXPECT_EQ(store.getBool("LevelClean" + std::to_string(level), level % 3 != 0), level % 3 == 0)
        << level;
  }
  EXPECT_EQ(store.getInt("FirstHour", 0), 126);
  EXPECT_FALSE(store.getBool("Unflushed", false));
  EXPECT_THAT(logLines(), IsEmpty()) << "the store must not be taken for damaged";
}

// ---- damaged files --------------------------------------------------------------------------

std::string randomBytes(std::size_t count) {
  std::mt19937 generator(1234);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
  return bytes;
}

void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// A real store with enough keys to span many pages, cut short.
void writeTruncatedStore(const std::filesystem::path& file) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
    for (int n = 0; n < 2000; ++n) {
      store.setInt("a fairly long key name to fill pages quickly " + std::to_string(n), n);
    }
    ASSERT_TRUE(store.flush());
  }
  const auto size = std::filesystem::file_size(file);
  ASSERT_GT(size, 8 * 4096u);
  std::filesystem::resize_file(file, size / 2);
}

struct DamageCase {
  const char* name;
  void (*make)(const std::filesystem::path& file);
  friend void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }
};

const DamageCase damageCases[] = {
    {"RandomBytes",
     [](const std::filesystem::path& file) {
       std::ofstream(file, std::ios::binary) << randomBytes(8192);
     }},
    {"Text", [](const std::filesystem::path& file) { std::ofstream(file) << "LaunchTime=1\n"; }},
    {"DamagedHeader",
     [](const std::filesystem::path& file) {
       runSql(file,
              "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
              "value INTEGER NOT NULL) WITHOUT ROWID;"
              "INSERT INTO settings VALUES('LaunchTime', 'bool', 1)");
       std::string bytes = testing::readFile(file);
       bytes.replace(0, 16, "SQLite format 4");
       std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
     }},
    {"TruncatedStore", writeTruncatedStore},
    {"SomeoneElsesDatabase",
     [](const std::filesystem::path& file) {
       runSql(file,
              "CREATE TABLE scores(player TEXT, points INTEGER);"
              "INSERT INTO scores VALUES('x', 3)");
     }},
    {"WrongColumns",
     [](const std::filesystem::path& file) {
       runSql(file,
              "CREATE TABLE settings(name TEXT, content BLOB);"
              "INSERT INTO settings VALUES('LaunchTime', x'01')");
     }},
};

class DamagedStoreTest : public SettingsStoreTest,
                         public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsSetAsideAndAFreshStoreTakesItsPlace) {
  GetParam().make(file);
  if (HasFatalFailure()) return;
  const std::string damagedBytes = testing::readFile(file);
  const auto aside = scratch / "settings.sqlite.damaged-1";

  SettingsStore store;
  EXPECT_TRUE(store.open(file));
  EXPECT_EQ(testing::readFile(aside), damagedBytes);
  EXPECT_THAT(logLines(),
              ElementsAre(::testing::AllOf(HasSubstr(file.string() + " is damaged"),
                                           HasSubstr("set aside as " + aside.string()))));
  EXPECT_THAT(store.all(), IsEmpty());
  EXPECT_FALSE(store.getBool("LaunchTime", false));
  store.setBool("LaunchTime", true);
  ASSERT_TRUE(store.flush());
  store.close();

  ASSERT_TRUE(store.open(file));
  EXPECT_TRUE(store.getBool("LaunchTime", false));
  EXPECT_THAT(folderNames(), ElementsAre("settings.sqlite", "settings.sqlite.damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest, ::testing::ValuesIn(damageCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(SettingsStoreTest, EachDamagedStoreGetsAnAsideNameOfItsOwn) {
  scratch.write("settings.sqlite.damaged-1", "earlier");
  scratch.write("settings.sqlite.damaged-2-journal", "earlier journal");
  scratch.write("settings.sqlite", "garbage that is not a database");
  scratch.write("settings.sqlite-journal", "journal of the garbage");
  SettingsStore store;
  EXPECT_TRUE(store.open(file));
  EXPECT_EQ(testing::readFile(scratch / "settings.sqlite.damaged-3"),
            "garbage that is not a database");
  EXPECT_EQ(testing::readFile(scratch / "settings.sqlite.damaged-1"), "earlier");
  EXPECT_EQ(testing::readFile(scratch / "settings.sqlite.damaged-2-journal"), "earlier journal");
  // The old journal must not be left where the fresh store would take it for its own.
  EXPECT_FALSE(std::filesystem::exists(scratch / "settings.sqlite-journal"));
}

TEST_F(SettingsStoreTest, AnUnreachableFileLeavesTheStoreWorkingInMemory) {
  std::filesystem::create_directories(file);  // a folder where the file should be
  SettingsStore store;
  EXPECT_FALSE(store.open(file));
  EXPECT_TRUE(store.isOpen());
  store.setInt("FirstMail", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(store.getInt("FirstMail", 0), 1);
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("kept in memory only")));
  EXPECT_THAT(folderNames(), ElementsAre("settings.sqlite")) << "nothing may be set aside";
}

}  // namespace
}  // namespace engine
