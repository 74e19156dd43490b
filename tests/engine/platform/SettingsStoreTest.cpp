#include "engine/platform/SettingsStore.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
  // The event log outlives a single test. Without the clear, lines logged by an earlier test in
  // the same process would upset the exact comparisons of logLines().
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

  // Sorted, because a directory iterator gives its entries in no fixed order. Tests compare the
  // full list, so a journal or a half-made store left behind shows up too.
  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::ScratchFolder scratch;
  // Must stay below scratch: members are initialised in the order they are declared, and this path
  // is built from the folder's.
  std::filesystem::path file = scratch / "settings.sqlite";
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefault) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  // Asked with both defaults, because a stored value could agree with one of them by chance but
  // not with both.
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
    // The smallest 32-bit int. It is written as a subtraction because 2147483648 does not fit an
    // int, so negating it would not give an int constant.
    store.setInt("FirstDate", -2147483647 - 1);
    EXPECT_TRUE(store.flush());
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  // Each default is the opposite of the value expected, so a key that was lost cannot pass for one
  // that was kept.
  EXPECT_TRUE(store.getBool("LaunchTime", false));
  EXPECT_FALSE(store.getBool("LevelClean7", true));
  EXPECT_EQ(store.getInt("FirstHour", 0), 126);
  EXPECT_EQ(store.getInt("FirstDate", 0), -2147483647 - 1);
  EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(SettingsStoreTest, ReadsSeeUnflushedWritesButOnlyFlushedOnesAreKept) {
  {
    // The store goes out of scope with two writes pending. Its destructor must drop them: the
    // checks below would see 1 and true if closing flushed.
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
  // One entry, not two: a key has a single value, whichever type it was written with.
  EXPECT_THAT(store.all(), ElementsAre(Pair("Key", "true")));
  store.setInt("Key", 0);
  // The key now holds the integer 0, which reads as false although true is the default given.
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
  // The order is by characters, not by number: LevelClean10 comes before LevelClean2 because '1'
  // sorts before '2'.
  EXPECT_THAT(store.all(), ElementsAre(Pair("FirstDate", "-3"), Pair("FirstHour", "126"),
                                       Pair("LevelClean10", "true"), Pair("LevelClean2", "false")));
}

TEST_F(SettingsStoreTest, AStoreThatWasNeverOpenedKeepsNothingAndSaysSo) {
  SettingsStore store;
  store.setBool("LaunchTime", true);
  EXPECT_FALSE(store.getBool("LaunchTime", false));
  // The refused flush adds no line of its own; the single line below comes from the write.
  EXPECT_FALSE(store.flush());
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("LaunchTime is not kept")));
}

// The child flushes, then starts more writes that it never flushes, and is killed in that state.
TEST_F(SettingsStoreTest, AFlushSurvivesSigkillRightAfterIt) {
  // The pipe tells the parent how far the child got: "f" once the flush has returned, "u" once the
  // later writes are pending. Killing the child only after both bytes makes sure that it dies in
  // exactly the state under test.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    SettingsStore store;
    // _exit skips the exit handlers and static destructors that the child inherited from the test
    // process. The differing codes tell which step failed.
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
    // The child must not leave this block, or the store's destructor would close the file in good
    // order. The loop is there because pause returns after a handled signal.
    for (;;) pause();
  }
  // While the parent holds a write end of its own, a read does not report the end of the pipe, so
  // a child that exits early would leave the parent waiting.
  close(pipeEnds[1]);
  char signal[2] = {};
  const auto got = read(pipeEnds[0], signal, 2);
  // A read on a pipe returns what is there, so the two bytes may come one at a time. After an
  // early end the sum stays below 2 and the check further down fails.
  const auto gotMore = got == 1 ? read(pipeEnds[0], signal + 1, 1) : 0;
  // Killed before any check on the bytes, so that a failed check cannot leave the child paused for
  // good.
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
    // The default is the opposite of what was stored: level 3 was set to true and is asked for
    // with false, level 4 the other way round. A lost key therefore fails in either case.
    EXPECT_EQ(store.getBool("LevelClean" + std::to_string(level), level % 3 != 0), level % 3 == 0)
        << level;
  }
  EXPECT_EQ(store.getInt("FirstHour", 0), 126);
  EXPECT_FALSE(store.getBool("Unflushed", false));
  EXPECT_THAT(logLines(), IsEmpty()) << "the store must not be taken for damaged";
}

// ---- damaged files --------------------------------------------------------------------------

std::string randomBytes(std::size_t count) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 generator(1234);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
  return bytes;
}

// Runs SQL behind the store's back, on a connection of its own that is closed again before
// returning. A failed check ends only this function; a caller that must stop has to ask
// HasFatalFailure().
void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // Copied before sqlite3_free releases SQLite's own text. The result is checked last, so that a
  // failing statement does not leave the connection open.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// A real store with enough keys to span many pages, cut short.
void writeTruncatedStore(const std::filesystem::path& file) {
  {
    // The inner scope closes the store before the file is cut, so no open connection is working on
    // it meanwhile.
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
    for (int n = 0; n < 2000; ++n) {
      store.setInt("a fairly long key name to fill pages quickly " + std::to_string(n), n);
    }
    ASSERT_TRUE(store.flush());
  }
  const auto size = std::filesystem::file_size(file);
  // Makes sure that the file spans more than eight pages of 4096 bytes; cutting a tiny store would
  // test little. The half that is kept includes the header.
  ASSERT_GT(size, 8 * 4096u);
  std::filesystem::resize_file(file, size / 2);
}

// A real store with bytes scrambled on many of its pages: the integrity check lists dozens of
// problems.
void writeScrambledStore(const std::filesystem::path& file) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
    for (int n = 0; n < 2000; ++n)
      store.setInt("a fairly long key name to fill pages quickly " + std::to_string(n), n);
    ASSERT_TRUE(store.flush());
  }
  std::string bytes = testing::readFile(file);
  std::mt19937 generator(3);
  // Spoils every third page from index 3 on, counting from 0. For page 3, which starts at byte
  // 12288, bytes 12328 to 12339 are overwritten. Pages 0 to 2 stay whole, so the file still opens
  // as a database. In a leaf page with enough rows these bytes lie in the list of row positions
  // that follows the page header.
  for (std::size_t page = 3; page < bytes.size() / 4096; page += 3)
    for (std::size_t i = 0; i < 12; ++i)
      bytes[page * 4096 + 40 + i] = static_cast<char>(generator() & 0xff);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// One way to spoil a store file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores. make is a plain function pointer, which a lambda converts to
// only if it captures nothing.
struct DamageCase {
  const char* name;
  void (*make)(const std::filesystem::path& file);
  friend void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }
};

// Each entry must leave a file at the given path that open() has to refuse. Several of them are
// sound SQLite databases that merely are not a settings store, so a test for corruption alone
// would not catch them all.
const DamageCase damageCases[] = {
    {"RandomBytes",
     [](const std::filesystem::path& file) {
       // 8192 bytes is the length of two 4096-byte pages, so the length alone does not give the
       // file away.
       std::ofstream(file, std::ios::binary) << randomBytes(8192);
     }},
    {"Text", [](const std::filesystem::path& file) { std::ofstream(file) << "LaunchTime=1\n"; }},
    {"DamagedHeader",
     [](const std::filesystem::path& file) {
       // The table and its row are good, so it is only the change to the bytes below that spoils
       // the file.
       runSql(file,
              "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
              "value INTEGER NOT NULL) WITHOUT ROWID;"
              "INSERT INTO settings VALUES('LaunchTime', 'bool', 1)");
       std::string bytes = testing::readFile(file);
       bytes.replace(0, 16, "SQLite format 4");
       std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
     }},
    {"TruncatedStore", writeTruncatedStore},
    {"ScrambledPages", writeScrambledStore},
    {"SomeoneElsesDatabase",
     [](const std::filesystem::path& file) {
       // An intact database with no settings table. It must be moved away whole, not have a table
       // added to it.
       runSql(file,
              "CREATE TABLE scores(player TEXT, points INTEGER);"
              "INSERT INTO scores VALUES('x', 3)");
     }},
    // Found by fuzzing: keys out of order pass SQLite's quick check, yet a key that is there
    // cannot be found, and writing it again stores a second copy.
    {"KeysOutOfOrder",
     [](const std::filesystem::path& file) {
       // TIDYBURG_FUZZ_CORPUS has to be a string literal from the build, as it is joined to the
       // one after it. copy_file fails if the target exists, which holds no danger here since the
       // folder is fresh.
       std::filesystem::copy_file(
           TIDYBURG_FUZZ_CORPUS "/settings_store/corpus/regression-keys-out-of-order.sqlite", file);
     }},
    {"EmptyFile", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary); }},
    {"NoTable",
     [](const std::filesystem::path& file) { runSql(file, "CREATE TABLE t(x); DROP TABLE t"); }},
    {"TriggerOnTheTable",
     [](const std::filesystem::path& file) {
       // The columns are as they should be, but the trigger empties the table after each insert. A
       // store that checked the columns alone would accept the file and then lose whatever it
       // wrote.
       runSql(file,
              "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
              "value INTEGER NOT NULL) WITHOUT ROWID;"
              "CREATE TRIGGER wipe AFTER INSERT ON settings BEGIN DELETE FROM settings; END");
     }},
    {"WrongColumns",
     [](const std::filesystem::path& file) {
       // The table has the right name but other columns, so finding a table called settings is not
       // enough.
       runSql(file,
              "CREATE TABLE settings(name TEXT, content BLOB);"
              "INSERT INTO settings VALUES('LaunchTime', x'01')");
     }},
};

class DamagedStoreTest : public SettingsStoreTest,
                         public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsSetAsideAndAFreshStoreTakesItsPlace) {
  GetParam().make(file);
  // A failed ASSERT inside make returns from make only, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  // Read before open(), which moves the file away. Comparing the bytes later shows that the
  // damaged file was renamed or copied unchanged, not repaired in place.
  const std::string damagedBytes = testing::readFile(file);
  const auto aside = scratch / "settings.sqlite.damaged-1";

  SettingsStore store;
  EXPECT_TRUE(store.open(file));
  EXPECT_EQ(testing::readFile(aside), damagedBytes);
  EXPECT_THAT(logLines(), ElementsAre(::testing::AllOf(HasSubstr(file.string() + " is damaged"),
                                                       HasSubstr("set aside as " + aside.string()),
                                                       ::testing::Not(HasSubstr("\n")))));
  // The two paths are as long as the data folder's; what the line says of the damage is bounded.
  EXPECT_LT(logLines().front().size() - file.string().size() - aside.string().size(), 300u)
      << "one readable line, however damaged the file";
  // What still reads as a setting came over (the recovery's own test checks the values).
  EXPECT_LE(store.all().size(), 2000u);
  // Written after the recovery, so the reopen below shows that the fresh store takes and keeps new
  // values.
  store.setBool("LaunchTime", true);
  ASSERT_TRUE(store.flush());
  store.close();

  // If the fresh store were itself judged damaged, this second open would set it aside too and the
  // folder would hold a damaged-2.
  ASSERT_TRUE(store.open(file));
  EXPECT_TRUE(store.getBool("LaunchTime", false));
  EXPECT_THAT(folderNames(), ElementsAre("settings.sqlite", "settings.sqlite.damaged-1"));
}

// Names each test after its case, as in
// Kinds/DamagedStoreTest.IsSetAsideAndAFreshStoreTakesItsPlace/RandomBytes, instead of by a bare
// index.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest, ::testing::ValuesIn(damageCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Progress that can still be read is never thrown away with the damaged file: the fresh store
// starts with every row that still reads as a setting, each with the value the file held.
TEST_F(SettingsStoreTest, TheSettingsADamagedStoreStillHoldsAreKept) {
  writeScrambledStore(file);
  if (HasFatalFailure()) return;
  const std::string prefix = "a fairly long key name to fill pages quickly ";
  // Kept outside the block, because the store has to be closed before the file is opened a second
  // time to compare.
  std::vector<std::pair<std::string, std::string>> recovered;
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
    recovered = store.all();
  }
  // Also keeps the loop below from passing with nothing to check.
  ASSERT_GT(recovered.size(), 10u) << "a store with a few scrambled pages still holds most rows";
  EXPECT_LT(recovered.size(), 2000u) << "the scrambled pages' rows cannot be read";
  for (const auto& [key, value] : recovered) {
    // rfind with position 0 can match only at the start, which makes it a test for the prefix.
    ASSERT_EQ(key.rfind(prefix, 0), 0u) << key;
    // writeScrambledStore stored each number under a key that ends in the same number, so the key
    // ending in 17 must hold "17". This finds values that were mixed up between rows without a
    // list of the rows that survived.
    EXPECT_EQ(key.substr(prefix.size()), value) << "a recovered value is the one the file held";
  }
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_THAT(logLines()[0],
              HasSubstr("starting a fresh store with the " + std::to_string(recovered.size()) +
                        " settings that could still be read from it"));
  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(file));
  EXPECT_EQ(reopened.all(), recovered) << "what was recovered is on the disk";
  // Still the one line from the first open: the recovered store is not found damaged in its turn.
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(SettingsStoreTest, EachDamagedStoreGetsAnAsideNameOfItsOwn) {
  // Number 1 is taken by a file and number 2 by a journal alone, so 3 is the first that is free of
  // both. SQLite finds a journal by the database's name; a file set aside as damaged-2 would be
  // paired with a journal that belongs to another one.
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
  // A false result means that the settings will not reach the file, not that the store is
  // unusable: it is open, and takes and returns values for this run.
  EXPECT_FALSE(store.open(file));
  EXPECT_TRUE(store.isOpen());
  store.setInt("FirstMail", 1);
  // In memory a flush has nowhere to fail, so it succeeds although nothing reaches the disk.
  // Callers learn that from the result of open().
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(store.getInt("FirstMail", 0), 1);
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("kept in memory only")));
  EXPECT_THAT(folderNames(), ElementsAre("settings.sqlite")) << "nothing may be set aside";
}

TEST_F(SettingsStoreTest, AFreshStoreIsMadeWholeBeforeItTakesItsName) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
  }
  EXPECT_GT(std::filesystem::file_size(file), 0u) << "an empty file would read as damaged";
  EXPECT_THAT(folderNames(), ElementsAre("settings.sqlite"));
  // A store under construction goes by the .new name until it is complete. One left by a crash
  // must neither block the next attempt nor stay behind. The real file is removed so that open()
  // has to make a store again.
  scratch.write("settings.sqlite.new", "left by a crash while a store was made");
  std::filesystem::remove(file);
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  EXPECT_THAT(folderNames(), ElementsAre("settings.sqlite"));
  store.close();
  // The store that was made despite the leftover must open as a good one, without a line in the
  // log.
  ASSERT_TRUE(store.open(file));
  EXPECT_THAT(logLines(), IsEmpty());
}

// ---- values of the wrong type ---------------------------------------------------------------

struct WrongValue {
  const char* name;
  const char* stored;  // SQL for the type and value columns
  bool readAsBool;     // read with getBool (else getInt)
  const char* held;    // how the log names what the key holds
};

void PrintTo(const WrongValue& value, std::ostream* out) {
  *out << value.name;
}

// The stored text is put into an INSERT as it stands. An INTEGER column turns a value into an
// integer only when nothing is lost, so 'yes' and 1.5 are kept as text and real. 4294967296 is 2
// to the power of 32: cut down to 32 bits it would read as 0, a believable value, so it has to be
// refused.
const WrongValue wrongValues[] = {
    {"TextForABoolean", "'bool', 'yes'", true, "the text \"yes\", not a boolean"},
    {"RealForABoolean", "'bool', 1.5", true, "the real number 1.5, not a boolean"},
    {"BooleanOfSeven", "'bool', 7", true, "the number 7, not a boolean"},
    {"BlobForABoolean", "'bool', x'0102'", true, "2 bytes of binary data, not a boolean"},
    {"UnknownType", "'float', 1", true, "the number 1 of type \"float\", not a boolean"},
    {"TextForAnInteger", "'int', 'twelve'", false, "the text \"twelve\", not an integer"},
    {"RealForAnInteger", "'int', 126.25", false, "the real number 126.25, not an integer"},
    {"IntegerTooLarge", "'int', 4294967296", false, "the number 4294967296, not an integer"},
};

class WrongValueTest : public SettingsStoreTest,
                       public ::testing::WithParamInterface<WrongValue> {};

TEST_P(WrongValueTest, GivesTheDefaultAndIsLoggedOnceByKey) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
    // Makes the file and its table for the INSERT below, and gives a good key to show that one bad
    // row does not spoil its neighbours.
    store.setBool("Other", true);
    ASSERT_TRUE(store.flush());
  }
  runSql(file, std::string("INSERT INTO settings VALUES('Key', ") + GetParam().stored + ")");
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  const bool asBool = GetParam().readAsBool;
  // Up to six reads of the same bad key may log only one line. For a boolean the first read passes
  // false, which is why the line names false although true is asked for next.
  for (int read = 0; read < 3; ++read) {
    if (asBool) {
      EXPECT_FALSE(store.getBool("Key", false));
      EXPECT_TRUE(store.getBool("Key", true));
    } else {
      EXPECT_EQ(store.getInt("Key", 5), 5);
    }
  }
  EXPECT_TRUE(store.getBool("Other", false)) << "the good keys read as ever";
  EXPECT_EQ(asBool ? store.boolState("Key") : store.intState("Key"),
            SettingsStore::KeyState::damaged);
  EXPECT_THAT(logLines(), ElementsAre("settings store: Key holds " + std::string(GetParam().held) +
                                      "; " + (asBool ? "false" : "5") + " is used instead"));

  // The key was already reported when it was read, so the repair logs only the new value. The test
  // after the next table covers a repair without an earlier read.
  ASSERT_TRUE(asBool ? store.repairBool("Key", true) : store.repairInt("Key", 12));
  EXPECT_THAT(logLines().back(),
              "settings store: Key repaired as " + std::string(asBool ? "true" : "12"));
  ASSERT_TRUE(store.flush());
  store.close();
  ASSERT_TRUE(store.open(file));
  // Valid after a reopen, so the repair reached the file and is not just a value held in memory.
  EXPECT_EQ(asBool ? store.boolState("Key") : store.intState("Key"),
            SettingsStore::KeyState::valid);
  if (asBool)
    EXPECT_TRUE(store.getBool("Key", false));
  else
    EXPECT_EQ(store.getInt("Key", 5), 12);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WrongValueTest, ::testing::ValuesIn(wrongValues),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(SettingsStoreTest, RepairLeavesGoodAndAbsentKeysAloneAndSaysWhatItReplaced) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  store.setBool("Good", false);
  store.setInt("Number", 3);
  // A repair returns true only when it replaced a damaged value. A good value is left alone even
  // if it differs from the one offered, and an absent key is not created.
  EXPECT_FALSE(store.repairBool("Good", true));
  EXPECT_FALSE(store.repairInt("Number", 9));
  EXPECT_FALSE(store.repairBool("Absent", true));
  EXPECT_EQ(store.boolState("Absent"), SettingsStore::KeyState::absent);
  EXPECT_FALSE(store.getBool("Good", true));
  EXPECT_EQ(store.getInt("Number", 0), 3);
  // Integers 0 and 1 read as booleans, booleans as integers, as the store has always allowed.
  EXPECT_EQ(store.intState("Good"), SettingsStore::KeyState::valid);
  // Number holds 3, which is neither 0 nor 1. The same key is valid as an integer, so the state
  // depends on the type asked for.
  EXPECT_EQ(store.boolState("Number"), SettingsStore::KeyState::damaged);
  ASSERT_TRUE(store.flush());
  store.close();

  // With %.*c SQLite's printf repeats the character, here 5000 times. With the x in front that
  // makes the 5001 characters named in the expected line.
  runSql(file, "UPDATE settings SET value = 'x' || printf('%.*c', 5000, 'y') WHERE key = 'Good'");
  ASSERT_TRUE(store.open(file));
  // Nothing has read the key since the store was opened, so the repair's own line must also say
  // what the key held.
  EXPECT_TRUE(store.repairBool("Good", false));
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_THAT(logLines()[0], ::testing::StartsWith("settings store: Good held the text \"xyyy"));
  EXPECT_THAT(logLines()[0],
              HasSubstr("... (5001 characters)\", not a boolean; repaired as false"));
  EXPECT_LT(logLines()[0].size(), 200u) << "a long value is cut";
}

// ---- what flushes tell -----------------------------------------------------------------------

TEST_F(SettingsStoreTest, TheFlushListenerHearsWhatEachFlushMadeDurable) {
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  std::vector<SettingsStore::Written> heard;
  // Each call is kept as an entry of its own, so the number of calls is checked along with what
  // they carried.
  store.setFlushListener([&](const SettingsStore::Written& written) { heard.push_back(written); });
  store.setBool("LevelClean3", true);
  store.setInt("FirstMail", 1);
  store.setBool("LevelClean3", false);
  ASSERT_TRUE(store.flush());
  ASSERT_TRUE(store.flush()) << "nothing to commit is no failure";
  store.setInt("FirstMail", 2);
  ASSERT_TRUE(store.flush());
  // Two entries for three flushes: the one with nothing to commit does not call the listener.
  // LevelClean3 was set twice before the first flush and appears once, with its last value.
  EXPECT_THAT(heard, ElementsAre(ElementsAre(Pair("FirstMail", "1"), Pair("LevelClean3", "false")),
                                 ElementsAre(Pair("FirstMail", "2"))));
}

// Runs `body` in a child process as an ordinary user (root reads and writes whatever the file
// modes say), and returns what it wrote to its report, or why it could not run. The files it
// works on belong in a ScratchFolder that everyone can reach.
template <class Body>
std::string asOrdinaryUser(Body body) {
  // The child's memory is a copy, so nothing it changes or logs is seen by the parent. The pipe is
  // the only way back for the report.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(pipeEnds[0]);
    // The group goes first, because a process that has given up root may no longer change it.
    // Without root nothing needs to be dropped.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const std::string report = body();
    if (write(pipeEnds[1], report.data(), report.size()) < 0) _exit(4);
    _exit(0);
  }
  // Needed for the loop below to end: read returns 0 only when no write end is open any more.
  close(pipeEnds[1]);
  std::string report;
  char buffer[4096];
  // Reads to the end before waiting for the child. The other way round, a report larger than the
  // pipe's buffer would block the child in write while the parent waited for it to exit.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // The text carries the raw wait status, not the exit code: on Linux a child that ended with
  // _exit(3) is reported as 768.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "child failed with status " + std::to_string(status);
  return report;
}

// Lines of the child's log, one a line, as its report.
std::string childLog() {
  std::string lines;
  for (const auto& entry : EventLog::instance().entriesOfKind("log")) lines += entry.words + "\n";
  return lines;
}

TEST_F(SettingsStoreTest, AReadOnlyStoreIsReadAndSaysSoInOneLine) {
  // A second folder, as the fixture's own is open to its owner alone and the child could not enter
  // it after giving up root.
  const testing::ScratchFolder shared(testing::ScratchFolder::Reach::everyone);
  const auto storeFile = shared / "settings.sqlite";
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(storeFile));
    store.setBool("LevelClean3", true);
    store.setInt("FirstHour", 124);
    ASSERT_TRUE(store.flush());
  }
  const std::string before = testing::readFile(storeFile);
  std::filesystem::permissions(shared.path(), std::filesystem::perms(0755));
  std::filesystem::permissions(storeFile, std::filesystem::perms(0444));
  const std::string report = asOrdinaryUser([&] {
    // The fork copied the parent's entries too, and the report should hold only what the child
    // logs.
    EventLog::instance().clear();
    SettingsStore store;
    std::string out = store.open(storeFile) ? "on file\n" : "in memory\n";
    out += store.getBool("LevelClean3", false) ? "cleaned\n" : "not cleaned\n";
    // Sets LevelClean3 to false after it was read as true. The comparison of the file's bytes at
    // the end shows that this change stayed in memory.
    for (int level = 1; level <= 28; ++level)
      store.setBool("LevelClean" + std::to_string(level), level == 5);
    out += store.flush() ? "flushed\n" : "not flushed\n";
    out += store.getBool("LevelClean5", false) ? "5 kept\n" : "5 lost\n";
    return out + childLog();
  });
  EXPECT_EQ(report, "in memory\ncleaned\nflushed\n5 kept\nsettings store " + storeFile.string() +
                        " is read-only: its settings are read, changes are kept in memory only\n");
  EXPECT_EQ(testing::readFile(storeFile), before);
}

TEST_F(SettingsStoreTest, AFolderThatRefusesTheJournalFailsTheFlushWithOneLine) {
  const testing::ScratchFolder shared(testing::ScratchFolder::Reach::everyone);
  const auto storeFile = shared / "settings.sqlite";
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(storeFile));
    store.setBool("LevelClean3", true);
    ASSERT_TRUE(store.flush());
  }
  std::filesystem::permissions(storeFile, std::filesystem::perms(0666));
  // The file itself may be written but nothing can be created beside it. SQLite can thus open the
  // store, and fails only when a commit needs its journal.
  std::filesystem::permissions(shared.path(), std::filesystem::perms(0555));
  const std::string report = asOrdinaryUser([&] {
    EventLog::instance().clear();
    SettingsStore store;
    std::string out = store.open(storeFile) ? "on file\n" : "in memory\n";
    for (int level = 1; level <= 28; ++level)
      store.setBool("LevelClean" + std::to_string(level), false);
    out += store.flush() ? "flushed\n" : "not flushed\n";
    // The disk holds true and the child set false, so this tells whether a read after the failed
    // flush gives the pending value or the old one.
    out += store.getBool("LevelClean3", true) ? "3 as on disk\n" : "3 as set\n";
    out += store.flush() ? "flushed again\n" : "not flushed again\n";
    out += store.writesFail() ? "writes fail\n" : "writes work\n";
    return out + childLog();
  });
  // Writing is allowed again before the store is opened here, and before the scratch folder has to
  // delete its contents.
  std::filesystem::permissions(shared.path(), std::filesystem::perms(0755));
  EXPECT_EQ(report,
            "on file\nnot flushed\n3 as set\nnot flushed again\nwrites fail\n"
            "settings store: flush failed (the folder is read-only); 28 settings are kept for "
            "this run only until a flush gets through (further failures are not logged)\n");
  SettingsStore store;
  ASSERT_TRUE(store.open(storeFile));
  EXPECT_TRUE(store.getBool("LevelClean3", false)) << "the store on disk is as it was";
}

// A disk that fails on demand: SQLite's default file system with every write refused as a full
// disk refuses it, or with the writes to store files alone refused as an immutable file refuses
// them (the journal beside it is still written, so a commit fails half way and so does its
// rollback), installed as the default so that the store uses it unawares.
class FailingDisk {
 public:
  // Takes a copy of the default file system and replaces its name, its file size and its open
  // function; the rest, such as deleting files, stays as it was. Files opened through it get
  // methods_, which pass each call on to the real file and hold back only writes.
  FailingDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "full-disk";
    // SQLite sets aside this many bytes for each file it opens. The sum leaves room for our File
    // with the real file object right behind it, where inner() looks for it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &FailingDisk::open;
    vfs_.pAppData = this;
    // Version 1 tells SQLite that the later methods, for shared memory and mapped reads, are not
    // there, so they need no forwarding.
    methods_.iVersion = 1;
    methods_.xClose = [](sqlite3_file* f) {
      const int code = inner(f)->pMethods->xClose(inner(f));
      return code;
    };
    methods_.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
      return inner(f)->pMethods->xRead(inner(f), data, amount, offset);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
      // Checked first, so a full disk refuses the journal as well as the store. Reads, truncation
      // and syncs still go through.
      if (self(f)->full_) return SQLITE_FULL;
      if (self(f)->storeFilesLocked_ && reinterpret_cast<File*>(f)->storeFile)
        return SQLITE_IOERR_WRITE;
      return inner(f)->pMethods->xWrite(inner(f), data, amount, offset);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      return inner(f)->pMethods->xTruncate(inner(f), size);
    };
    methods_.xSync = [](sqlite3_file* f, int flags) {
      return inner(f)->pMethods->xSync(inner(f), flags);
    };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return inner(f)->pMethods->xFileSize(inner(f), size);
    };
    methods_.xLock = [](sqlite3_file* f, int lock) {
      return inner(f)->pMethods->xLock(inner(f), lock);
    };
    methods_.xUnlock = [](sqlite3_file* f, int lock) {
      return inner(f)->pMethods->xUnlock(inner(f), lock);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return inner(f)->pMethods->xFileControl(inner(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) {
      return inner(f)->pMethods->xSectorSize(inner(f));
    };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
    };
    // The 1 makes it the default for files opened from now on. A test must therefore create the
    // disk before its stores, which also means that the stores are closed before the disk goes
    // away.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FailingDisk() {
    // Must run after the last file opened through this object is closed, as such files still use
    // methods_ and disk. Registering the real one again makes it the default once more.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  // SQLite keeps the address of vfs_, and pAppData points at this object, so a copy would refer to
  // the wrong one.
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  void fill() { full_ = true; }
  void clear() { full_ = false; }
  void lockStoreFiles(bool locked) { storeFilesLocked_ = locked; }

 private:
  // Our part of a file's memory. base has to come first, because SQLite hands out a sqlite3_file
  // pointer that is cast to File.
  struct File {
    sqlite3_file base;
    FailingDisk* disk;
    bool storeFile;
  };
  static sqlite3_file* inner(sqlite3_file* f) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1);
  }
  static FailingDisk* self(sqlite3_file* f) { return reinterpret_cast<File*>(f)->disk; }
  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* disk = static_cast<FailingDisk*>(vfs->pAppData);
    auto* file = reinterpret_cast<File*>(f);
    file->disk = disk;
    // Set for the database itself but not for its journal, which SQLite opens with a different
    // flag.
    file->storeFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file has methods of its own to close with.
    file->base.pMethods = nullptr;
    // The real open gets real_ and not the copy, whose pAppData now points at this class.
    const int code = disk->real_->xOpen(disk->real_, name, inner(f), flags, outFlags);
    if (inner(f)->pMethods != nullptr) file->base.pMethods = &disk->methods_;
    return code;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  bool full_ = false;
  bool storeFilesLocked_ = false;
};

TEST_F(SettingsStoreTest, AFlushOnAFullDiskSaysTheDiskIsFull) {
  // Declared before the store, so that the store opens its file through it and is gone before it.
  FailingDisk disk;
  SettingsStore store;
  ASSERT_TRUE(store.open(file));
  store.setBool("LevelClean1", true);
  ASSERT_TRUE(store.flush());
  std::vector<SettingsStore::Written> heard;
  store.setFlushListener([&](const SettingsStore::Written& written) { heard.push_back(written); });

  disk.fill();
  // Levels 2 to 28 are 27 settings, the number in the log line below. LevelClean1 is already on
  // the disk and does not count.
  for (int level = 2; level <= 28; ++level)
    store.setBool("LevelClean" + std::to_string(level), true);
  EXPECT_FALSE(store.flush());
  EXPECT_THAT(logLines(),
              ElementsAre("settings store: flush failed (the disk is full); 27 settings are kept "
                          "for this run only until a flush gets through (further failures are not "
                          "logged)"));
  EXPECT_THAT(heard, IsEmpty()) << "nothing was made durable";
  EXPECT_TRUE(store.getBool("LevelClean2", false)) << "a refused write still reads back";

  disk.clear();
  EventLog::instance().clear();
  // LevelClean9 is already among the 27 pending keys. This replaces its value and adds none, so
  // the next flush still writes 27.
  store.setBool("LevelClean9", false);
  EXPECT_TRUE(store.flush()) << "once there is room again the store carries on";
  EXPECT_THAT(logLines(), IsEmpty());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].size(), 27u) << "what the full disk refused is written with this flush";
  store.close();
  ASSERT_TRUE(store.open(file));
  EXPECT_TRUE(store.getBool("LevelClean1", false));
  EXPECT_TRUE(store.getBool("LevelClean2", false));
  EXPECT_FALSE(store.getBool("LevelClean9", true));
  EXPECT_TRUE(store.getBool("LevelClean28", false));
}

// Sets or clears a file's immutable flag (chattr +i); false where the file system or the user's
// rights do not allow it.
bool setImmutable(const std::filesystem::path& file, bool immutable) {
  // Read-only is enough to change the flags, and it is the only way in once the file is immutable,
  // since opening it for writing is then refused.
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    // Changes the one bit and writes the others back as they were read.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

// Ways a store file stops taking writes while the store is open: the commit fails after the
// journal is written and its rollback fails too, which leaves SQLite unable to read the file.
struct WriteLock {
  const char* name;
  // Locks (true) or unlocks the file; false when this machine cannot.
  bool (*lock)(FailingDisk& disk, const std::filesystem::path& file, bool locked);
};

void PrintTo(const WriteLock& lock, std::ostream* out) {
  *out << lock.name;
}

// The first way works on any machine. The second needs a file system and rights that allow the
// flag, and its test is skipped where they are lacking. It too runs with a FailingDisk installed,
// which then just passes calls on.
const WriteLock writeLocks[] = {
    {"RefusedByTheFileSystem",
     [](FailingDisk& disk, const std::filesystem::path&, bool locked) {
       disk.lockStoreFiles(locked);
       return true;
     }},
    {"ImmutableFile", [](FailingDisk&, const std::filesystem::path& file,
                         bool locked) { return setImmutable(file, locked); }},
};

class StoreWriteErrorTest : public SettingsStoreTest,
                            public ::testing::WithParamInterface<WriteLock> {};

TEST_P(StoreWriteErrorTest, KeepsWhatWasReadAndSetAndSaysOnceThatWritesFail) {
  FailingDisk disk;
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(file));
    for (int level = 1; level <= 5; ++level)
      store.setBool("LevelClean" + std::to_string(level), true);
    ASSERT_TRUE(store.flush());
  }
  SettingsStore store;
  // Opened while the file still takes writes, so the failure meets a store that is already in use.
  ASSERT_TRUE(store.open(file));
  EXPECT_FALSE(store.writesFail());
  if (!GetParam().lock(disk, file, true)) GTEST_SKIP() << "this machine cannot lock the file";
  // Unlocks on every way out of the test, also when an ASSERT returns early; the scratch folder
  // could not delete an immutable file. As the last of the locals it is destroyed first, while
  // disk and store still exist.
  struct Unlock {
    const WriteLock& lock;
    FailingDisk& disk;
    const std::filesystem::path& file;
    ~Unlock() { lock.lock(disk, file, false); }
  } unlock{GetParam(), disk, file};

  store.setBool("LevelClean6", true);
  EXPECT_FALSE(store.flush());
  store.setBool("LevelClean7", true);
  // Changes a key that is already on the disk, so that the checks can tell the pending value from
  // the durable one.
  store.setBool("LevelClean1", false);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(store.writesFail());
  // Only the start is compared, as the two ways of locking need not give the same error in the
  // brackets.
  EXPECT_THAT(logLines(), ElementsAre(::testing::StartsWith(
                              "settings store: flush failed (the disk reported an error (")))
      << "one line, not one a flush";
  EXPECT_THAT(store.all(), ElementsAre(Pair("LevelClean1", "false"), Pair("LevelClean2", "true"),
                                       Pair("LevelClean3", "true"), Pair("LevelClean4", "true"),
                                       Pair("LevelClean5", "true"), Pair("LevelClean6", "true"),
                                       Pair("LevelClean7", "true")))
      << "reads answer what the game set";
  EXPECT_TRUE(store.getBool("LevelClean7", false));

  ASSERT_TRUE(GetParam().lock(disk, file, false));
  {
    // A second store on the same file while the first still has changes pending: it must see the
    // five old values only. The block closes it before the first store flushes again.
    SettingsStore durable;
    ASSERT_TRUE(durable.open(file));
    EXPECT_EQ(durable.all().size(), 5u) << "the disk keeps what the last good flush made durable";
    EXPECT_TRUE(durable.getBool("LevelClean1", false));
  }
  // Three changes are still pending from the failed flushes: levels 6 and 7, and level 1 set to
  // false. Five old keys and two new ones make the 7 counted below.
  EXPECT_TRUE(store.flush()) << "once the file takes writes again the store carries on";
  EXPECT_FALSE(store.writesFail());
  store.close();
  ASSERT_TRUE(store.open(file));
  EXPECT_EQ(store.all().size(), 7u);
  EXPECT_FALSE(store.getBool("LevelClean1", true));
  // Only the line about the first failure: neither the recovery nor the reopening logs anything,
  // so the file was not taken for damaged.
  EXPECT_EQ(logLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, StoreWriteErrorTest, ::testing::ValuesIn(writeLocks),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace engine
