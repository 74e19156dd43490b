/*
 * Checks the event log: how it stamps and filters events, what it keeps in memory, and how it
 * mirrors them to a file. The log is one shared instance, so the fixture empties it before and
 * after each test and gives it a clock that reads a plain variable. Tests set that variable, write
 * events, then compare the entries in memory with the text on disk. The two can differ: a closed
 * or failed file stops growing while memory carries on, and memory drops old events that the file
 * keeps.
 */
#include "engine/platform/EventLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class EventLogTest : public ::testing::Test {
 protected:
  // The clock lambda reads the fixture's own field, so a test moves time by assigning to seconds.
  void SetUp() override {
    setLogToStderr(false);
    log().clear();
    log().setClock([this] { return seconds; });
  }
  // The log outlives the fixture. The clock must be taken away here, or it would go on reading a
  // destroyed object, and the file is closed while the scratch folder member still exists.
  void TearDown() override {
    log().closeFile();
    log().setClock({});
    log().clear();
  }
  static EventLog& log() { return EventLog::instance(); }

  double seconds = 0.0;
  testing::ScratchFolder scratch;
};

struct StampCase {
  double seconds;
  const char* line;
};

// Times are rounded, not cut: 1/60 = 0.01667 becomes 0.017. The double nearest to 4.0005 lies just
// below that half-way point, so it prints as 4.000.
TEST_F(EventLogTest, LinesCarryGameSecondsWithThreeDecimals) {
  const StampCase cases[] = {{0.0, "0.000 scene HomeScreen"},
                             {1.0 / 60.0, "0.017 scene HomeScreen"},
                             {4.0005, "4.000 scene HomeScreen"},
                             {12.3456, "12.346 scene HomeScreen"},
                             {3600.25, "3600.250 scene HomeScreen"}};
  for (const auto& stamp : cases) {
    EXPECT_EQ(EventLog::formatLine({stamp.seconds, "scene", "HomeScreen"}), stamp.line);
  }
}

TEST_F(EventLogTest, KeepsEntriesWithTheirClockTimeAndFiltersByKind) {
  seconds = 1.5;
  log().write("effect", "play tap.mp3 loop=0 id=1");
  seconds = 2.25;
  log().write("music", "stop");
  log().write("effect", "stop id=1");
  EXPECT_THAT(log().entries(),
              ElementsAre(Field(&EventLog::Entry::time, 1.5), Field(&EventLog::Entry::time, 2.25),
                          Field(&EventLog::Entry::time, 2.25)));
  EXPECT_THAT(log().entriesOfKind("effect"),
              ElementsAre(Field(&EventLog::Entry::words, "play tap.mp3 loop=0 id=1"),
                          Field(&EventLog::Entry::words, "stop id=1")));
  EXPECT_EQ(log().now(), 2.25);
  log().clear();
  EXPECT_TRUE(log().entries().empty());
}

// An empty function is a valid clock setting, and it is the state in which TearDown leaves the
// log.
TEST_F(EventLogTest, WithoutAClockEveryEventIsAtZero) {
  log().setClock({});
  log().write("host", "requestReview");
  ASSERT_EQ(log().entries().size(), 1u);
  EXPECT_EQ(log().entries()[0].time, 0.0);
}

TEST_F(EventLogTest, TheFileGetsEachLineAsSoonAsItIsWritten) {
  const auto file = scratch / "run.log";
  // Old content is put there first to show that opening a file empties it rather than appending.
  scratch.write("run.log", "stale content from an earlier run\n");
  ASSERT_TRUE(log().openFile(file));
  EXPECT_TRUE(log().fileOpen());
  seconds = 0.5;
  log().write("scene", "Loading");
  // No close: what a crash at this moment would leave behind.
  EXPECT_EQ(testing::readFile(file), "0.500 scene Loading\n");
  seconds = 1.0;
  log().write("host", "logEvent Level 3");
  EXPECT_EQ(testing::readFile(file), "0.500 scene Loading\n1.000 host logEvent Level 3\n");
  log().closeFile();
  // Once the file is closed, writing is still allowed and reaches memory only: three entries
  // there, two lines on disk.
  log().write("host", "disableRender");
  EXPECT_EQ(testing::readFile(file), "0.500 scene Loading\n1.000 host logEvent Level 3\n");
  EXPECT_EQ(log().entries().size(), 3u);
}

// Each line break, carriage return or tab becomes one space in the file, so "\r\t" leaves two. The
// entry in memory keeps the original characters.
TEST_F(EventLogTest, OneEventStaysOneLineInTheFile) {
  const auto file = scratch / "run.log";
  ASSERT_TRUE(log().openFile(file));
  log().write("log", "first\nsecond\r\tthird");
  EXPECT_EQ(testing::readFile(file), "0.000 log first second  third\n");
  EXPECT_EQ(log().entries().back().words, "first\nsecond\r\tthird");
}

TEST_F(EventLogTest, AFileThatCannotBeOpenedIsRefused) {
  EXPECT_FALSE(log().openFile(scratch / "no-such-folder" / "run.log"));
  EXPECT_FALSE(log().fileOpen());
  EXPECT_EQ(log().fileError(), "No such file or directory");
  log().write("log", "still kept in memory");
  EXPECT_EQ(log().entries().size(), 1u);
}

TEST_F(EventLogTest, AWriteTheDiskRefusesIsKeptAsTheFilesError) {
  // On Linux this device fails each write with the "no space" error. Because a line is pushed out
  // as it is written, the error is known right after the first event, and the log then closes the
  // file.
  ASSERT_TRUE(log().openFile("/dev/full"));  // opens like any file, refuses every byte
  EXPECT_EQ(log().fileError(), "");
  log().write("scene", "Loading");
  EXPECT_EQ(log().fileError(), "No space left on device");
  EXPECT_FALSE(log().fileOpen()) << "no later line may pretend the log is whole";
  log().write("scene", "HomeScreen");
  EXPECT_EQ(log().entries().size(), 2u) << "the in-memory log carries on";
  ASSERT_TRUE(log().openFile(scratch / "run.log"));
  EXPECT_EQ(log().fileError(), "") << "a new file starts with a clean slate";
}

TEST_F(EventLogTest, AnEndlessSessionKeepsOnlyTheRecentEventsInMemory) {
  const auto file = scratch / "run.log";
  ASSERT_TRUE(log().openFile(file));
  // Enough events to pass twice the limit. If the limit were 100, 210 events would be written;
  // memory would hold between 100 and 199 of them, ending with "play 209", and the file all 210.
  const std::size_t total = 2 * EventLog::kKeptEntries + 10;
  for (std::size_t n = 0; n < total; ++n) log().write("effect", "play " + std::to_string(n));
  EXPECT_GE(log().entries().size(), EventLog::kKeptEntries);
  EXPECT_LT(log().entries().size(), 2 * EventLog::kKeptEntries);
  EXPECT_EQ(log().entries().back().words, "play " + std::to_string(total - 1));
  log().closeFile();
  const std::string written = testing::readFile(file);
  EXPECT_EQ(static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n')), total)
      << "the file keeps every event";
}

TEST_F(EventLogTest, EngineLogLinesAreEventsOfKindLog) {
  seconds = 3.0;
  // The namespace is needed: inside the fixture, plain log() means its accessor for the event log.
  engine::log("Image Loading 1");
  logf("missing resource %s (%d)", "tap.mp3", 2);
  EXPECT_THAT(log().entriesOfKind("log"),
              ElementsAre(Field(&EventLog::Entry::words, "Image Loading 1"),
                          Field(&EventLog::Entry::words, "missing resource tap.mp3 (2)")));
}

TEST_F(EventLogTest, EngineLogPrintsToStderrOnlyWhenAsked) {
  setLogToStderr(true);
  ::testing::internal::CaptureStderr();
  engine::log("shown");
  setLogToStderr(false);
  engine::log("hidden");
  // The capture spans both calls, so the hidden line would appear here if it had been printed.
  // Printing and recording are separate: both lines are kept as events.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "shown\n");
  EXPECT_EQ(log().entriesOfKind("log").size(), 2u);
}

}  // namespace
}  // namespace engine
