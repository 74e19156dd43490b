// The game played through the desktop program from start-up to a chosen level, on the generated
// pack: the screens follow each other through the loading screen, the host hears what the player
// did, progress keys are in the store, and nothing the game asks for is missing from the pack.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/CliFixture.h"

using e2e::CliTest;
using e2e::wordsOfKind;
using e2e::writeFile;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

TEST_F(CliTest, FromTheSplashThroughTheTitleAndTheMapToALevel) {
  writeFile(dir / "tour.txt",
            "wait 1.5\n"    // splash, then the title screen
            "tap 91 218\n"  // sound off
            "wait 0.5\n"    // the buttons rest 0.42 s after a press
            "tap 91 218\n"  // and on again
            "wait 0.5\n"
            "tap 187 75\n"  // share
            "wait 1\n"
            "dump title.json\n"
            "tap 183 391\n"  // play
            "wait 11\n"      // loading screen, then the first map's 5 s glide
            "dump map.json\n"
            "tap 269 469\n"  // the place of level 1
            "wait 1.5\n"
            "dump loading.json\n");
  const auto r = tidyburg({"--headless", "--seed", "5", "--date", "2026-03-01", "--log", "run.log",
                           "--script", "tour.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string log = e2e::readFile(dir / "run.log");

  EXPECT_THAT(wordsOfKind(log, "scene"),
              ElementsAre("Loading", "HomeScreen", "Loading", "LevelScreenScroll2", "Loading"));
  EXPECT_THAT(wordsOfKind(log, "host"),
              ElementsAre("logEvent sound_event", "logEvent sound_event", "logEvent share_event",
                          "ShareTo BigTidyburg.png", "logEvent Level_1"));
  EXPECT_THAT(log, Not(HasSubstr("missing resource")))
      << "the pack lacks something the game asks for";
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "BigTidyburg.png"));

  const json title = json::parse(e2e::readFile(dir / "title.json"));
  EXPECT_EQ(title["globals"]["ViewNo"], 100);
  EXPECT_EQ(title["store"]["LaunchTime"], true);
  EXPECT_EQ(title["store"]["LevelClean1"], false);
  EXPECT_EQ(title["store"]["FirstHour"], 126);
  EXPECT_EQ(title["store"]["FirstDate"], 59) << "1 March 2026 is day 59 counted from 0";

  const json map = json::parse(e2e::readFile(dir / "map.json"));
  EXPECT_EQ(map["globals"]["isFirst"], false);
  const json loading = json::parse(e2e::readFile(dir / "loading.json"));
  EXPECT_EQ(loading["globals"]["ViewNo"], 1);
  EXPECT_EQ(loading["globals"]["NextNo"], 2) << "rooms are not built yet: the loading screen stays";
  EXPECT_EQ(loading["scene"]["children"][0]["class"], "Loading");
}

// --level N: the splash hands over to the level as a tap on its place would, through the loading
// screen, skipping the title screen and the map; the two levels of a double place open directly.
TEST_F(CliTest, LevelOpensStraightAfterTheSplash) {
  for (const int level : {3, 6, 18, 28}) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::filesystem::remove_all(dir / "data");
    writeFile(dir / "start.txt", "wait 1.5\ndump start.json\n");
    const auto r = tidyburg({"--headless", "--level", std::to_string(level), "--log", "run.log",
                             "--script", "start.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(wordsOfKind(e2e::readFile(dir / "run.log"), "scene"),
                ElementsAre("Loading", "Loading"));
    const json start = json::parse(e2e::readFile(dir / "start.json"));
    EXPECT_EQ(start["globals"]["ViewNo"], level);
    EXPECT_EQ(start["globals"]["NextNo"], 2) << "a room, never the sub-level screen";
    EXPECT_EQ(start["scene"]["children"][0]["class"], "Loading");
    EXPECT_FALSE(start["scene"]["children"][0]["children"].empty());
  }
}

// Level 5 is the aeroplane wash: as its choice on the sub-level screen, the wash's code and the
// mini-game scene.
TEST_F(CliTest, LevelFiveOpensTheAeroplaneWashAfterTheSplash) {
  writeFile(dir / "start.txt", "wait 1.5\ndump start.json\n");
  const auto r = tidyburg({"--headless", "--level", "5", "--script", "start.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json start = json::parse(e2e::readFile(dir / "start.json"));
  EXPECT_EQ(start["globals"]["ViewNo"], 5);
  EXPECT_EQ(start["globals"]["SelectedPuzzel"], 84);
  EXPECT_EQ(start["globals"]["NextNo"], 3);
  EXPECT_EQ(start["scene"]["children"][0]["class"], "Loading");
}

struct BadLevel {
  const char* name;
  const char* level;
  const char* message;
};

// How the case shows in test names and failure messages.
void PrintTo(const BadLevel& c, std::ostream* os) {
  *os << "--level " << c.level;
}

class CliBadLevel : public CliTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(CliBadLevel, ExitsTwoBeforeTheRunStarts) {
  const auto r = tidyburg({"--headless", "--level", GetParam().level});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr(std::string("tidyburg: ") + GetParam().message));
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "the run started";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadLevel,
    ::testing::Values(
        BadLevel{"Zero", "0", "--level: expected a level from 1 to 28, got 0"},
        BadLevel{"PastTheLast", "29", "--level: expected a level from 1 to 28, got 29"},
        BadLevel{"NotANumber", "two", "--level: expected a whole number, got \"two\""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
