// The files a run must not write over: the settings store (and the files SQLite keeps beside it),
// the script, the log and the recording, however the path to them is spelt.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/ProtectedFiles.h"
#include "desktop/SameFile.h"
#include "desktop/Script.h"
#include "tests/e2e/ProgramRun.h"

using desktop::Options;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// A run's folder: the data folder "data" (with or without its store) and the files it names.
struct RunFiles {
  fs::path dir;
  Options options;
  std::string script;  // the script's lines, parsed as s.txt

  fs::path store() const { return dir / "data" / "settings.sqlite"; }
  fs::path at(const std::string& name) const { return dir / name; }
  // Puts a few bytes where the store belongs. No database is opened, so the cases depend only on
  // the file being there.
  void makeStore() const {
    fs::create_directories(dir / "data");
    e2e::writeFile(store(), "SQLite format 3");
  }
  void line(const std::string& command, const fs::path& file) {
    script += command + " " + file.string() + "\n";
  }
};

struct Case {
  const char* name;
  std::function<void(RunFiles&)> arrange;
  const char* refusal;  // what the message must say; nullptr when the run may go ahead
};

// GoogleTest finds this by its name and argument type and prints the case's name in messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class ProtectedFiles : public ::testing::TestWithParam<Case> {};

// Arranges one case in a folder named after it, parses its script and runs the check. Parsing
// stays outside the try block, so a script that does not parse fails the test instead of passing
// for a refusal.
TEST_P(ProtectedFiles, AreNeverWrittenOver) {
  RunFiles run{e2e::freshFolder(std::string("protected-") + GetParam().name), {}, "wait 1\n"};
  GetParam().arrange(run);
  std::istringstream lines(run.script);
  const std::vector<desktop::ScriptCommand> commands = desktop::parseScript(lines, "s.txt");
  try {
    desktop::checkProtectedFiles(run.options, run.store(), commands, "s.txt");
    // Reached only when the check did not throw, which is right just for the cases whose refusal
    // is nullptr.
    EXPECT_EQ(GetParam().refusal, nullptr) << "accepted";
  } catch (const std::runtime_error& e) {
    // Must come before HasSubstr, which cannot build a string from nullptr; the assertion leaves
    // the test and shows the unexpected message.
    ASSERT_NE(GetParam().refusal, nullptr) << e.what();
    EXPECT_THAT(e.what(), HasSubstr(GetParam().refusal));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectedFiles,
    ::testing::Values(Case{"DumpOntoTheStore",
                           [](RunFiles& r) {
                             r.makeStore();
                             r.line("dump", r.store());
                           },
                           "s.txt:2: dump "},
                      Case{"ShotOntoTheStoreSpeltAnotherWay",
                           [](RunFiles& r) {
                             r.makeStore();
                             fs::create_directories(r.at("elsewhere"));
                             // fs::relative resolves the dots itself, so the script gets a path
                             // that starts from the working directory while the store is given
                             // from the run's folder.
                             r.line("shot",
                                    fs::relative(r.at("elsewhere/../data/./settings.sqlite")));
                           },
                           "would replace the settings store "},
                      Case{"DumpOntoTheStoreThroughASymbolicLink",
                           [](RunFiles& r) {
                             r.makeStore();
                             // A relative link target counts from the folder that holds the link,
                             // not from the working directory, so this leads to the store inside
                             // the run's folder.
                             fs::create_symlink("data/settings.sqlite", r.at("state.json"));
                             r.line("dump", r.at("state.json"));
                           },
                           "s.txt:2: dump "},
                      Case{"DumpOntoTheStoreThroughAHardLink",
                           [](RunFiles& r) {
                             r.makeStore();
                             // A hard link has no target to follow: both names resolve to
                             // themselves and differ. Only the identity of the file on disk shows
                             // that they are one.
                             fs::create_hard_link(r.store(), r.at("state.json"));
                             r.line("dump", r.at("state.json"));
                           },
                           "would replace the settings store"},
                      Case{"DumpWhereAFreshInstallMakesTheStore",
                           [](RunFiles& r) { r.line("dump", r.store()); },
                           "would replace the settings store"},
                      Case{"ShotThroughALinkToWhereTheStoreWillBe",
                           [](RunFiles& r) {
                             // The folder exists but the store does not, so the link dangles.
                             // Writing through it would create a file at the store's place.
                             fs::create_directories(r.at("data"));
                             fs::create_symlink(r.store(), r.at("shot.png"));
                             r.line("shot", r.at("shot.png"));
                           },
                           "s.txt:2: shot "},
                      Case{"DumpOntoTheStoresWriteAheadLog",
                           [](RunFiles& r) {
                             r.makeStore();
                             // The -wal file is not created here, so the refusal has to come from
                             // the path alone.
                             r.line("dump", r.store().string() + "-wal");
                           },
                           "the settings store's wal file"},
                      Case{"DumpOntoTheStoresJournal",
                           [](RunFiles& r) { r.line("dump", r.store().string() + "-journal"); },
                           "the settings store's journal file"},
                      Case{"LogOntoTheStore",
                           [](RunFiles& r) {
                             r.makeStore();
                             // Here the clash is in an option and not in a script line, so the
                             // message starts with the option's name in place of "s.txt:2:".
                             r.options.log = r.store();
                           },
                           "--log: "},
                      Case{"RecordOntoTheScript",
                           [](RunFiles& r) {
                             e2e::writeFile(r.at("s.txt"), "wait 1\n");
                             r.options.script = r.at("s.txt");
                             r.options.record = r.at("./s.txt");
                           },
                           "--record: "},
                      Case{"RecordOntoTheLogThroughASymbolicLink",
                           [](RunFiles& r) {
                             r.options.log = r.at("run.log");
                             // The log has to exist for the link to lead to a file; the next case
                             // covers the same clash with nothing on disk.
                             e2e::writeFile(r.at("run.log"), "");
                             fs::create_symlink("run.log", r.at("rec.txt"));
                             r.options.record = r.at("rec.txt");
                           },
                           "is the --log file"},
                      Case{"RecordOntoTheLogBeforeEitherExists",
                           [](RunFiles& r) {
                             r.options.log = r.at("run.log");
                             r.options.record = r.at("sub/../run.log");
                             // The folder has to exist for "sub/.." to resolve on disk. The log
                             // itself does not, so the two spellings can match only as paths.
                             fs::create_directories(r.at("sub"));
                           },
                           "--record: "},
                      Case{"LogOntoTheScript",
                           [](RunFiles& r) {
                             e2e::writeFile(r.at("s.txt"), "wait 1\n");
                             r.options.script = r.at("s.txt");
                             r.options.log = r.at("s.txt");
                           },
                           "--log: "},
                      Case{"DumpOntoTheLog",
                           [](RunFiles& r) {
                             r.options.log = r.at("run.log");
                             // No log file has been made at this point: the dump is refused for
                             // naming the path that --log is going to use.
                             r.line("dump", r.at("run.log"));
                           },
                           "would replace the --log file"},
                      Case{"ShotOntoTheRecording",
                           [](RunFiles& r) {
                             r.options.record = r.at("rec.txt");
                             r.line("shot", r.at("rec.txt"));
                           },
                           "would replace the --record file"},
                      Case{"DumpOntoTheScript",
                           [](RunFiles& r) {
                             e2e::writeFile(r.at("s.txt"), "wait 1\n");
                             r.options.script = r.at("s.txt");
                             r.line("dump", r.at("s.txt"));
                           },
                           "would replace the --script file"},
                      // What may be written: files of their own, even beside the store or under its
                      // name in another folder, and one file written twice by the script.
                      Case{"FilesOfTheirOwn",
                           [](RunFiles& r) {
                             r.makeStore();
                             fs::create_directories(r.at("other"));
                             e2e::writeFile(r.at("s.txt"), "wait 1\n");
                             r.options.script = r.at("s.txt");
                             r.options.log = r.at("run.log");
                             r.options.record = r.at("rec.txt");
                             r.line("dump", r.at("data/state.json"));
                             // This name begins with the store's full name but ends in neither
                             // -wal nor -journal, so a check by prefix would wrongly refuse it.
                             r.line("dump", r.at("data/settings.sqlite.json"));
                             r.line("shot", r.at("other/settings.sqlite"));
                             r.line("shot", r.at("one.png"));
                             // The same path a second time: a script's own outputs may replace
                             // each other, as only the store and the files named by options are
                             // protected.
                             r.line("shot", r.at("one.png"));
                           },
                           nullptr},
                      // A device holds nothing to lose: a script read from it and a log written to
                      // it (the terminal's, say) may be one.
                      Case{"ScriptAndLogOnOneDevice",
                           [](RunFiles& r) {
                             // All three options name one existing file, so a check by file
                             // identity alone would refuse this run.
                             r.options.script = "/dev/null";
                             r.options.log = "/dev/null";
                             r.options.record = "/dev/null";
                           },
                           nullptr}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Covers both ways two paths can be compared: by the file they reach when it exists, and by the
// path itself when there is nothing on disk yet.
TEST(SameFile, TellsOneFileFromAnother) {
  const fs::path dir = e2e::freshFolder("same-file");
  e2e::writeFile(dir / "a", "a");
  e2e::writeFile(dir / "b", "a");
  fs::create_symlink("a", dir / "link");
  EXPECT_TRUE(desktop::sameFile(dir / "a", dir / "link"));
  // One path is absolute and the other counts from the working directory, yet both reach the same
  // file.
  EXPECT_TRUE(desktop::sameFile(dir / "a", fs::relative(dir / "a")));
  EXPECT_FALSE(desktop::sameFile(dir / "a", dir / "b")) << "the same bytes, two files";
  EXPECT_FALSE(desktop::sameFile(dir / "a", dir / "missing"));
  // Neither file exists, so the differing names decide; being missing alike does not make two
  // paths the same.
  EXPECT_FALSE(desktop::sameFile(dir / "missing", dir / "other-missing"));
  // The extra "." has to drop out before the comparison, since no file exists whose identity could
  // settle it.
  EXPECT_TRUE(desktop::sameFile(dir / "missing", dir / "." / "missing"));
  // A loop of links is no file, and the same loop by the same name is the same.
  fs::create_symlink("loop2", dir / "loop1");
  // Each link now leads to the other, so following either never arrives at a file. The comparison
  // has to answer false here and not throw.
  fs::create_symlink("loop1", dir / "loop2");
  EXPECT_FALSE(desktop::sameFile(dir / "loop1", dir / "a"));
}

}  // namespace
