// Progress survives kill -9. The program is killed with SIGKILL at random moments while it writes
// progress (the first launch's keys, a level recorded clean by the overlay, the review prompt's
// key, the shared screenshot), each trial from a copy of a settings store the game wrote itself
// (or from a fresh install). Afterwards the store opens without a word from the game, passes
// SQLite's integrity check, and holds every key whose flush had returned before the kill, as the
// run's own log says ("store flushed ..."): since a replayed run is the same every time, the store
// is exactly as the reference run left it after the flushes the log names, or after one more (the
// flush that had reached the disk when the kill came, before its line could be written).
//
// TIDYBURG_KILL_TRIALS sets the number of trials (default 20), TIDYBURG_KILL_SEED the seed of the
// kill times (default 1). Half the kills fall anywhere in the run, half within a few milliseconds
// of a flush.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/CliFixture.h"

using e2e::readFile;
using e2e::writeFile;
using ::testing::HasSubstr;

namespace {

using Clock = std::chrono::steady_clock;
using Store = std::map<std::string, std::string>;

// The common start of every run: a replay must see the surface, seed and date it was recorded with.
const std::vector<std::string> kStart = {"--headless", "--size", "1024x768", "--seed", "5"};
constexpr const char* kFirstDay = "2026-01-10";
constexpr const char* kReviewDay = "2026-01-20";  // more than two days later: the prompt is due

int envNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// The program started in the background, its output to files in `dir`.
class Child {
 public:
  Child(const std::filesystem::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), e2e::kProgram.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (dir / ".stdout").string(), err = (dir / ".stderr").string();
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
      const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 || chdir(dir.c_str()) != 0) _exit(127);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      wait();
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  double seconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }
  bool running() {
    if (waited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      waited_ = true;
      status_ = status;
    }
    return !waited_;
  }
  void killNow() { kill(pid_, SIGKILL); }
  int wait() {
    if (!waited_) {
      waitpid(pid_, &status_, 0);
      waited_ = true;
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  Clock::time_point started_;
  bool waited_ = false;
  int status_ = 0;
};

// The "store flushed K=V ..." lines of a log, in order.
std::vector<Store> flushesIn(const std::string& log) {
  std::vector<Store> flushes;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(" store flushed");
    if (at == std::string::npos) continue;
    std::istringstream words(line.substr(at + 14));
    Store written;
    for (std::string pair; words >> pair;) {
      const std::size_t equals = pair.find('=');
      written[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    flushes.push_back(std::move(written));
  }
  return flushes;
}

// What the file holds, read as the game reads it (a hot journal is rolled back first), with the
// integrity check's verdict; "absent" when there is no store at all.
struct OnDisk {
  bool present = false;
  std::string integrity;
  Store keys;
};

OnDisk readStore(const std::filesystem::path& file) {
  OnDisk disk;
  if (!std::filesystem::exists(file)) return disk;
  disk.present = true;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    disk.integrity = sqlite3_errmsg(db);
    sqlite3_close(db);
    return disk;
  }
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  while (check != nullptr && sqlite3_step(check) == SQLITE_ROW)
    disk.integrity += reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &rows, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
      const auto value = sqlite3_column_int64(rows, 2);
      disk.keys[key] = type == "bool" ? (value != 0 ? "true" : "false") : std::to_string(value);
    }
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return disk;
}

// One kind of run that writes progress, as a trial repeats it.
struct Kind {
  const char* name;
  bool fromCopy;  // a copy of the game's own store, else a fresh install
  const char* date;
  const char* script;  // in the trial's folder
};

const Kind kKinds[] = {
    {"first launch, then level 3 clean", false, kFirstDay, "replay.txt"},
    {"level 3 clean over a copy of the store", true, kFirstDay, "replay.txt"},
    {"review prompt and level 3 over a copy", true, kReviewDay, "replay.txt"},
    {"shared screenshot over a copy", true, kFirstDay, "share.txt"},
};

// A kind's reference: its uninterrupted run's flushes, the wall seconds at which each line
// appeared, and how long the run took.
struct Reference {
  Store start;
  std::vector<Store> flushes;
  std::vector<double> flushSeconds;
  double seconds = 0;
};

class KillTest : public e2e::CliTest {
 protected:
  std::vector<std::string> runArgs(const Kind& kind, const std::filesystem::path& trial) const {
    std::vector<std::string> args = {"--assets", e2e::testAssets(dir).string(), "--data-dir",
                                     (trial / "data").string()};
    args.insert(args.end(), kStart.begin(), kStart.end());
    args.insert(args.end(), {"--date", kind.date, "--script", (dir / kind.script).string(), "--log",
                             (trial / "run.log").string()});
    return args;
  }

  void prepareTrial(const Kind& kind, const std::filesystem::path& trial) const {
    std::filesystem::remove_all(trial);
    std::filesystem::create_directories(trial / "data");
    if (kind.fromCopy)
      std::filesystem::copy_file(dir / "real-store" / "settings.sqlite",
                                 trial / "data" / "settings.sqlite");
  }

  // Runs the kind to its end, watching its log for the moments its flushes return.
  Reference reference(const Kind& kind) {
    Reference ref;
    const auto trial = dir / "reference";
    prepareTrial(kind, trial);
    if (kind.fromCopy) ref.start = readStore(trial / "data" / "settings.sqlite").keys;
    Child child(trial, runArgs(kind, trial));
    std::size_t seen = 0;
    while (child.running()) {
      const auto flushes = flushesIn(readFile(trial / "run.log"));
      for (; seen < flushes.size(); ++seen) ref.flushSeconds.push_back(child.seconds());
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ref.seconds = child.seconds();
    const int status = child.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << kind.name << ": " << readFile(trial / ".stderr");
    ref.flushes = flushesIn(readFile(trial / "run.log"));
    ref.flushSeconds.resize(ref.flushes.size(), ref.seconds);
    return ref;
  }
};

TEST_F(KillTest, ProgressSurvivesSigkillAtAnyMoment) {
  const int trials = envNumber("TIDYBURG_KILL_TRIALS", 20);
  const auto seed = static_cast<unsigned>(envNumber("TIDYBURG_KILL_SEED", 1));

  // The session every trial replays: the built-in player cleaning level 3 of a fresh install.
  {
    std::vector<std::string> args = kStart;
    args.insert(args.end(), {"--date", kFirstDay, "--autoplay", "3", "--record", "replay.txt"});
    const auto recorded = tidyburg(args);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    std::filesystem::remove_all(dir / "data");
  }
  writeFile(dir / "share.txt", "wait 1.5\ntap 187 75\nwait 1.5\n");
  // A store the game wrote itself: a first launch on the day the session was recorded.
  {
    writeFile(dir / "launch.txt", "wait 0.5\n");
    std::vector<std::string> args = {"--assets", e2e::testAssets(dir).string(), "--data-dir",
                                     (dir / "real-store").string()};
    args.insert(args.end(), kStart.begin(), kStart.end());
    args.insert(args.end(), {"--date", kFirstDay, "--script", "launch.txt"});
    ASSERT_EQ(e2e::runProgram(e2e::kProgram, args, dir).status, 0);
  }

  std::vector<Reference> references;
  for (const Kind& kind : kKinds) references.push_back(reference(kind));
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(references[0].flushes.size(), 2u) << "the first launch, then level 3";
  EXPECT_EQ(references[1].flushes.size(), 1u);
  EXPECT_EQ(references[2].flushes.size(), 2u) << "FirstMail, then level 3";
  EXPECT_TRUE(std::filesystem::exists(dir / "reference" / "data" / "BigTidyburg.png"));

  std::mt19937 random(seed);
  int killedAfter[3] = {0, 0, 0};  // trials whose log named no, some, every flush of the run
  int oneFlushAhead = 0, nearAFlush = 0, screenshots = 0;
  for (int t = 0; t < trials; ++t) {
    const Kind& kind = kKinds[static_cast<std::size_t>(t) % std::size(kKinds)];
    const Reference& ref = references[static_cast<std::size_t>(t) % std::size(kKinds)];
    double delay = std::uniform_real_distribution<double>(0, ref.seconds * 1.05)(random);
    if (random() % 2 == 1 && !ref.flushSeconds.empty()) {
      const double at = ref.flushSeconds[random() % ref.flushSeconds.size()];
      delay = std::max(0.0, at + std::uniform_real_distribution<double>(-0.006, 0.002)(random));
      ++nearAFlush;
    }
    SCOPED_TRACE("trial " + std::to_string(t) + " (" + kind.name + "), killed after " +
                 std::to_string(delay) + " s, seed " + std::to_string(seed));

    const auto trial = dir / "trial";
    prepareTrial(kind, trial);
    {
      Child child(trial, runArgs(kind, trial));
      while (child.running() && child.seconds() < delay)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      child.killNow();
      child.wait();
    }

    const std::vector<Store> logged = flushesIn(readFile(trial / "run.log"));
    ASSERT_LE(logged.size(), ref.flushes.size());
    for (std::size_t n = 0; n < logged.size(); ++n)
      ASSERT_EQ(logged[n], ref.flushes[n]) << "a replay flushes what its reference did";
    ++killedAfter[logged.empty() ? 0 : logged.size() < ref.flushes.size() ? 1 : 2];

    // The store after the flushes the log names, or after the one more that may have reached
    // the disk before its line was written.
    Store expected = ref.start;
    for (const Store& flush : logged)
      for (const auto& [key, value] : flush) expected[key] = value;
    Store oneMore = expected;
    if (logged.size() < ref.flushes.size())
      for (const auto& [key, value] : ref.flushes[logged.size()]) oneMore[key] = value;

    const OnDisk disk = readStore(trial / "data" / "settings.sqlite");
    if (disk.present) {
      EXPECT_EQ(disk.integrity, "ok");
      if (disk.keys != expected) {
        EXPECT_EQ(disk.keys, oneMore) << "the store is neither as the log says nor one flush on";
        ++oneFlushAhead;
      }
    } else {
      EXPECT_TRUE(expected.empty()) << "flushed progress is gone with the store";
    }
    // What the game must never meet after a kill: a store it takes for damaged.
    for (const auto& entry : std::filesystem::directory_iterator(trial / "data"))
      EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr("damaged")));
    const auto shot = trial / "data" / "BigTidyburg.png";
    if (std::filesystem::exists(shot)) {
      ++screenshots;
      const e2e::Png png = e2e::Png::read(shot);
      EXPECT_EQ(png.width, 1024) << "the shared screenshot is whole or not there";
      EXPECT_EQ(png.height, 768);
    }

    // The game opens the store after the kill and has nothing to say about it.
    writeFile(trial / "look.txt", "wait 0.1\n");
    std::vector<std::string> look = {"--assets",
                                     e2e::testAssets(dir).string(),
                                     "--data-dir",
                                     (trial / "data").string(),
                                     "--headless",
                                     "--script",
                                     (trial / "look.txt").string()};
    const auto opened = e2e::runProgram(e2e::kProgram, look, trial);
    EXPECT_EQ(opened.status, 0);
    EXPECT_THAT(opened.err, ::testing::Not(HasSubstr("settings store")));
    if (HasFailure()) break;
  }
  std::cout << "kill trials: " << trials << " (seed " << seed << "), " << nearAFlush
            << " within milliseconds of a flush; killed before any flush " << killedAfter[0]
            << ", between flushes " << killedAfter[1] << ", after the last " << killedAfter[2]
            << "; store one flush ahead of its log " << oneFlushAhead
            << "; whole shared screenshots " << screenshots << std::endl;
}

}  // namespace
