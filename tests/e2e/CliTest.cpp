// The tidyburg program as a script or a person runs it, whatever application it is linked with:
// options, exit status, messages, log format, repeatability, and a shot from a real window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/CliFixture.h"

using e2e::CliTest;
using e2e::kProgram;
using e2e::runProgram;
using e2e::writeFile;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Started with runProgram rather than the fixture's tidyburg(), so the option stands alone on the
// command line. Help that was asked for belongs on stdout with status 0, which is why stderr must
// stay empty.
TEST_F(CliTest, HelpListsTheOptions) {
  const auto r = runProgram(kProgram, {"--help"}, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, StartsWith("usage: tidyburg"));
  EXPECT_THAT(r.out, HasSubstr("--date YYYY-MM-DD"));
  EXPECT_EQ(r.err, "");
}

// The whole of stdout is compared, trailing newline included, so a script can take the version
// from the line without filtering anything else out.
TEST_F(CliTest, VersionIsTheProjectVersion) {
  const auto r = runProgram(kProgram, {"--version"}, dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("tidyburg ") + TIDYBURG_VERSION + "\n");
}

// One command line or script that must be refused. With a script, args come first and --headless
// --script s.txt are appended, so args can stay empty when the fault lies in the script.
struct BadRun {
  const char* name;
  std::vector<std::string> args;
  const char* script;   // written to s.txt and passed with --script when not null
  const char* message;  // in stderr, after "tidyburg: "
};

// How the case shows in test names and failure messages.
void PrintTo(const BadRun& c, std::ostream* os) {
  *os << c.name;
}

class CliBadInput : public CliTest, public ::testing::WithParamInterface<BadRun> {};

// Status 2 marks input refused before the run, while the tests of failed writes further down
// expect 1. A case's args follow the fixture's own, so AssetsNotAFolder passes --assets twice and
// the later, bad folder has to be noticed.
TEST_P(CliBadInput, ExitsTwoNamingTheOptionOrLine) {
  std::vector<std::string> args = GetParam().args;
  if (GetParam().script != nullptr) {
    // The script is written into the run's own folder and passed by its bare name, which is why
    // the expected messages begin with s.txt and not with a full path.
    writeFile(dir / "s.txt", GetParam().script);
    args.insert(args.end(), {"--headless", "--script", "s.txt"});
  }
  const auto r = tidyburg(args);
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, StartsWith("tidyburg: "));
  EXPECT_THAT(r.err, HasSubstr(GetParam().message));
  // The fixture's constructor creates only the assets folder, so a data folder here could come
  // only from the program having gone past its argument checks.
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "the run started";
}

// Script messages carry a line number counted from 1, with comment lines included: in "#
// start\nwait 0\nfly 1 2\n" the bad command is reported at s.txt:3. The date 2026-02-30 is well
// formed but February has no such day, so checking the pattern alone would let it through. The
// names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadInput,
    ::testing::Values(
        BadRun{"UnknownOption", {"--frobnicate"}, nullptr, "unknown option --frobnicate"},
        BadRun{"SizeWithoutHeight", {"--size", "12"}, nullptr, "--size: expected WxH"},
        BadRun{"SeedNotANumber", {"--seed", "x"}, nullptr, "--seed: expected a whole number"},
        BadRun{"DateNotInTheCalendar", {"--date", "2026-02-30"}, nullptr, "--date"},
        BadRun{"AssetsNotAFolder", {"--assets", "/no/such/pack"}, nullptr, "--assets"},
        BadRun{"ScriptMissing", {"--script", "missing.txt"}, nullptr, "missing.txt"},
        BadRun{"TapWithOneNumber", {}, "wait 1\ntap 1\n", "s.txt:2: expected tap X Y"},
        BadRun{"NegativeWait", {}, "wait -1\n", "s.txt:1: duration must not be negative"},
        BadRun{"UnknownCommand", {}, "# start\nwait 0\nfly 1 2\n", "s.txt:3: unknown command"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CliTest, BadLineLaterInTheScriptStopsTheRunBeforeItStarts) {
  writeFile(dir / "s.txt", "shot first.png\nwait 1\nbogus\n");
  const auto r = tidyburg({"--headless", "--script", "s.txt"});
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(std::filesystem::exists(dir / "first.png"));
}

TEST_F(CliTest, HeadlessWithoutAScriptRunsFiveSecondsOfGameTime) {
  const auto r = tidyburg({"--headless", "--log", "run.log"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Each log line must be a time with exactly three decimals, a one-word kind, a space and the
  // rest, which may be empty.
  std::istringstream log(e2e::readFile(dir / "run.log"));
  const std::regex lineFormat(R"(^(\d+\.\d{3}) \w+ .*)");
  std::set<std::string> kinds;
  double last = 0;
  for (std::string line; std::getline(log, line);) {
    std::smatch m;
    // An assertion that ends the test, because the slicing below relies on the two spaces that the
    // pattern guarantees.
    ASSERT_TRUE(std::regex_match(line, m, lineFormat)) << line;
    last = std::stod(m[1]);
    // Cuts out the kind between the first two spaces. For "0.000 scene X" they are at 5 and 11, so
    // the slice starts at 6 and is 11 - 5 - 1 = 5 characters long, giving "scene".
    kinds.insert(
        line.substr(line.find(' ') + 1, line.find(' ', line.find(' ') + 1) - line.find(' ') - 1));
  }
  // Also catches an empty log, for which the loop checks nothing and last stays 0, within the
  // limit below.
  EXPECT_TRUE(kinds.count("scene")) << "no scene line";
  EXPECT_LE(last, 5.0);
}

TEST_F(CliTest, DumpHasTheFourPartsAndTheRunningScene) {
  writeFile(dir / "s.txt", "wait 0.25\ndump state.json\n");
  ASSERT_EQ(tidyburg({"--headless", "--script", "s.txt"}).status, 0);
  const json d = json::parse(e2e::readFile(dir / "state.json"));
  // The time may be off by up to one frame at 60 frames a second, since a wait ends on a frame and
  // not at an exact instant.
  EXPECT_NEAR(d["time"].get<double>(), 0.25, 1.0 / 60.0);
  EXPECT_TRUE(d["globals"].is_object());
  EXPECT_TRUE(d["store"].is_object());
  EXPECT_EQ(d["scene"]["class"], "Scene");
  for (const char* key : {"class", "picture", "tag", "x", "y", "sx", "sy", "rotation", "opacity",
                          "visible", "z", "globalZ", "w", "h", "ax", "ay", "box", "children"})
    EXPECT_TRUE(d["scene"].contains(key)) << key;
}

// Seed and date are both fixed, so neither chance nor the day the test runs on can make the two
// runs differ.
TEST_F(CliTest, SameSeedAndScriptGiveTheSameLogAndDump) {
  writeFile(dir / "s.txt", "wait 0.3\ndrag 400 400 600 420 0.4\ntap -60 105\nback\ndump d.json\n");
  std::string logs[2], dumps[2];
  for (int i = 0; i < 2; ++i) {
    // What the first run stored would otherwise be the starting state of the second, and the runs
    // would no longer begin alike.
    std::filesystem::remove_all(dir / "data");
    ASSERT_EQ(tidyburg({"--headless", "--seed", "3", "--date", "2026-01-15", "--log", "run.log",
                        "--script", "s.txt"})
                  .status,
              0);
    // Both runs write to the same file names, so the contents are taken into memory before the
    // next round replaces them.
    logs[i] = e2e::readFile(dir / "run.log");
    dumps[i] = e2e::readFile(dir / "d.json");
  }
  // Two empty logs would be equal too, so this keeps the comparison below from passing without
  // evidence.
  EXPECT_FALSE(logs[0].empty());
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(dumps[0], dumps[1]);
}

// The script itself is well formed, so the failure belongs to the run: status 1, not 2, with the
// script line that asked for the shot.
TEST_F(CliTest, AShotThatCannotBeWrittenExitsOneNamingTheLine) {
  writeFile(dir / "s.txt", "wait 0.1\nshot no/such/folder/x.png\n");
  const auto r = tidyburg({"--headless", "--script", "s.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("tidyburg: s.txt:2: cannot write the shot no/such/folder/x.png"));
}

// The folder is missing, so opening the file already fails. The next test covers a log that opens
// and then fails on writing.
TEST_F(CliTest, ALogThatCannotBeOpenedExitsOne) {
  const auto r = tidyburg({"--headless", "--log", "no/such/folder/run.log"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("tidyburg: cannot write the log file no/such/folder/run.log"));
}

TEST_F(CliTest, ALogTheDiskRefusesExitsOne) {
  // /dev/full opens like any file and refuses every byte, as a full disk does.
  const auto r = tidyburg({"--headless", "--log", "/dev/full"});
  EXPECT_EQ(r.status, 1);
  // The reason at the end is the system's text for ENOSPC, so the cause of the failed write has to
  // be kept until the message is printed.
  EXPECT_THAT(r.err,
              HasSubstr("tidyburg: cannot write the log file /dev/full: No space left on device"));
}

TEST_F(CliTest, ARecordingTheDiskRefusesLeavesTheEarlierFileAndNothingElse) {
  // A file size limit stands in for a full disk: the recording of a few thousand taps outgrows it
  // (the store and the log stay well within it).
  std::string script;
  // The x runs from 100 to 599, always three digits, so each line is 12 bytes and the script
  // 72000, more than twice the 32768 allowed below. The test writes the script itself, outside
  // that limit.
  for (int i = 0; i < 6000; ++i) script += "tap " + std::to_string(100 + i % 500) + " 300\n";
  writeFile(dir / "s.txt", script);
  writeFile(dir / "rec.txt", "an earlier recording");
  // The fixture's arguments are spelled out again because the shell needs the program and its
  // options as one command string. Both exec and prlimit replace the process rather than wrap it,
  // so the ignored signal and the size limit carry over and the status read below is the program's
  // own.
  const std::string program = kProgram.string() + " --assets " + e2e::testAssets(dir).string() +
                              " --data-dir " + (dir / "data").string() +
                              " --headless --script s.txt --record rec.txt";
  // An ignored SIGXFSZ makes a write past the limit fail as a full disk's does.
  const auto r =
      runProgram("/bin/sh", {"-c", "trap '' XFSZ; exec prlimit --fsize=32768 -- " + program}, dir);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_THAT(r.err, HasSubstr("tidyburg: cannot write the recording rec.txt: File too large"));
  const std::string kept = e2e::readFile(dir / "rec.txt");
  // Compared inside EXPECT_TRUE so that a failure reports the size instead of printing a whole
  // recording.
  EXPECT_TRUE(kept == "an earlier recording") << "replaced by " << kept.size() << " bytes";
  // A recording that could not be completed must not leave its temporary file beside the old one.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".partial-")));
}

// The driver is forced to X11 and pointed at a display number where no server is expected, so SDL
// has no other driver to fall back on and the start itself must fail.
TEST_F(CliTest, NoWindowSystemExitsOne) {
  // The X and D-Bus libraries SDL loads keep what they allocated when the connection fails;
  // leak checks would report them, not this program.
  const auto r = tidyburg({}, {"SDL_VIDEODRIVER=x11", "DISPLAY=:9876",
                               "WAYLAND_DISPLAY=", "ASAN_OPTIONS=detect_leaks=0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("tidyburg: cannot start the window system"));
}

// Unlike the test above, no driver is named and no display is offered. The message has to point to
// --headless, because a run that quietly drew into memory would look like success with no window
// to be seen.
TEST_F(CliTest, AWindowWithoutADisplayExitsOneSayingSo) {
  writeFile(dir / "s.txt", "wait 0.2\n");
  const auto r =
      tidyburg({"--script", "s.txt"},
               {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "ASAN_OPTIONS=detect_leaks=0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("tidyburg: no display to show the window on"));
  EXPECT_THAT(r.err, HasSubstr("--headless"));
  // Named on purpose, the driver that draws into memory is what its user asked for.
  const auto asked =
      tidyburg({"--script", "s.txt"}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=offscreen",
                                       "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  EXPECT_EQ(asked.status, 0) << asked.err;
}

// A run stopped by SIGINT or SIGTERM ends at the next frame through the normal shutdown: the
// recording is put in place whole and the log is closed, and the status is the one a shell
// expects of a process ended by that signal.
class CliStopSignal : public CliTest, public ::testing::WithParamInterface<int> {};

// The signal's description serves as the test name, which works because these two are single
// words. A signal described with a space in it would need a name of its own here.
INSTANTIATE_TEST_SUITE_P(Signals, CliStopSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& signal) { return std::string(strsignal(signal.param)); });

// Uses StartedProgram because the signal must be sent while the program is running, whereas
// runProgram hands back a finished result.
TEST_P(CliStopSignal, EndsTheRunAtTheNextFrame) {
  // Days of game time: only the signal ends this run.
  std::string script = "wait 0.2\ndump started.json\n";
  // A thousand waits of 3600 seconds make 3.6 million seconds, about 41 days.
  for (int i = 0; i < 1000; ++i) script += "wait 3600\n";
  writeFile(dir / "s.txt", script);
  e2e::StartedProgram run(
      kProgram,
      {"--assets", e2e::testAssets(dir).string(), "--data-dir", (dir / "data").string(),
       "--headless", "--script", "s.txt", "--record", "rec.txt", "--log", "run.log"},
      dir);
  // The dump is put in place whole, so once it is there the run is in its frames.
  for (int i = 0; i < 12000 && !std::filesystem::exists(dir / "started.json"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The polling above gives up after 12000 pauses of 10 ms, about two minutes. Signalling a
  // program that had not reached its frames would test something else, so the test ends here in
  // that case.
  ASSERT_TRUE(std::filesystem::exists(dir / "started.json")) << "the run did not start";
  run.sendSignal(GetParam());
  const auto r = run.finish(120);
  EXPECT_EQ(r.signal, 0) << "killed by the signal instead of ending the run";
  // The shell convention of 128 plus the signal number: 130 for SIGINT (2) and 143 for SIGTERM
  // (15). The program must exit with this status itself, hence the check above that no signal
  // killed it.
  EXPECT_EQ(r.status, 128 + GetParam()) << r.err;
  const std::string recording = e2e::readFile(dir / "rec.txt");
  EXPECT_THAT(recording, StartsWith("# tidyburg: "));
  EXPECT_THAT(recording, HasSubstr("\nwait ")) << "the frames until the stop are in it";
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".partial-")));
  EXPECT_THAT(e2e::readFile(dir / "run.log"), HasSubstr(" scene "));
}

// An output option or script command aimed at a file the run already depends on. The paths in kept
// and in the messages are relative to the test's folder.
struct Collision {
  const char* name;
  std::function<void(const std::filesystem::path& dir)> arrange;
  std::vector<std::string> args;  // after the fixture's; the script is s.txt
  const char* message;            // on stderr
  const char* kept;               // a file that must be as it was
};

void PrintTo(const Collision& c, std::ostream* os) {
  *os << c.name;
}

class CliCollision : public CliTest, public ::testing::WithParamInterface<Collision> {};

// The settings file exists before the program starts, so its unchanged text shows that the refusal
// came before anything was opened for writing.
TEST_P(CliCollision, IsRefusedBeforeTheRunStarts) {
  std::filesystem::create_directories(dir / "data");
  writeFile(dir / "data" / "settings.sqlite", "the progress of a child");
  GetParam().arrange(dir);
  // Read after arrange, since in some cases arrange is what writes the kept file, such as s.txt or
  // run.log.
  const std::string kept = e2e::readFile(dir / GetParam().kept);
  std::vector<std::string> args = {"--headless", "--script", "s.txt"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const auto r = tidyburg(args);
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, StartsWith("tidyburg: "));
  EXPECT_THAT(r.err, HasSubstr(GetParam().message));
  EXPECT_EQ(e2e::readFile(dir / GetParam().kept), kept);
  // Checked in every case, including those whose kept file is another one.
  EXPECT_EQ(e2e::readFile(dir / "data" / "settings.sqlite"), "the progress of a child");
}

// Files are matched by what a path leads to, not by its spelling: ./s.txt is s.txt, data/../data
// is data, and symbolic links are followed. The messages still show the path as the user typed it.
// In the journal case no such file exists yet, so the match cannot depend on the file being there,
// and s.txt is the file compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliCollision,
    ::testing::Values(
        Collision{
            "DumpOntoTheStore",
            [](const auto& d) { writeFile(d / "s.txt", "wait 0.1\ndump data/settings.sqlite\n"); },
            {},
            "s.txt:2: dump data/settings.sqlite would replace the settings store",
            "data/settings.sqlite"},
        Collision{"ShotOntoTheStoreThroughASymbolicLink",
                  [](const auto& d) {
                    // A relative link target is resolved from the link's own folder, so look.png
                    // leads to data/settings.sqlite beside it.
                    std::filesystem::create_symlink("data/settings.sqlite", d / "look.png");
                    writeFile(d / "s.txt", "wait 0.1\nshot look.png\n");
                  },
                  {},
                  "s.txt:2: shot look.png would replace the settings store",
                  "data/settings.sqlite"},
        Collision{"RecordOntoTheScript",
                  [](const auto& d) { writeFile(d / "s.txt", "wait 0.1\n"); },
                  {"--record", "./s.txt"},
                  "--record: ./s.txt is the --script file s.txt",
                  "s.txt"},
        Collision{"RecordOntoTheLogThroughASymbolicLink",
                  [](const auto& d) {
                    writeFile(d / "s.txt", "wait 0.1\n");
                    // Gives the link a real target with contents that would visibly be lost if the
                    // recording or the log were opened.
                    writeFile(d / "run.log", "an earlier log");
                    std::filesystem::create_symlink("run.log", d / "rec.txt");
                  },
                  {"--log", "run.log", "--record", "rec.txt"},
                  "--record: rec.txt is the --log file run.log",
                  "run.log"},
        Collision{
            "LogOntoTheStoresJournal",
            [](const auto& d) { writeFile(d / "s.txt", "wait 0.1\n"); },
            {"--log", "data/../data/settings.sqlite-journal"},
            "--log: data/../data/settings.sqlite-journal is the settings store's journal file",
            "s.txt"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CliTest, ShotOfTheWindowedRunUnderXvfbIsTheSurface) {
  if (!haveXvfb()) GTEST_SKIP() << "no xvfb-run";
  writeFile(dir / "s.txt", "wait 0.3\nshot window.png\n");
  // The size is smaller than the 1280x720 virtual screen, so the window fits on it whole.
  const auto r = tidyburgInXvfb({"--size", "640x400", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const e2e::Png png = e2e::Png::read(dir / "window.png");
  // Png::read returns a 0 by 0 image when the file is missing or unreadable, so that failure shows
  // up here.
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 400);
  const std::set<std::uint32_t> colours(png.pixels.begin(), png.pixels.end());
  // A surface that was never drawn to would have a single colour. Asking for more than ten
  // distinct values proves that something was drawn without tying the test to one application's
  // picture.
  EXPECT_GT(colours.size(), 10u) << "a blank surface";
}

}  // namespace
