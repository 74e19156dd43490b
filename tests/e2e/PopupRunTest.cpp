// --popup CODE through the desktop program on the generated pack: the mini-game runs as a scene
// of its own straight after the splash, is played by a script, and, with no room to close over,
// hands over to the city map, where the back key also leads; codes that run no mini-game are
// refused before the run starts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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

namespace {

// Code 6 solved by drags from each tray slot to 100 units below the piece's place (the piece is
// drawn above the finger), on a 4:3 and on a wide surface: script points are the popup's design
// units whatever the surface.
TEST_F(CliTest, PopupRunsAfterTheSplashAndOpensTheMapWhenSolved) {
  for (const char* size : {"1024x768", "1920x1080"}) {
    SCOPED_TRACE(size);
    std::filesystem::remove_all(dir / "data");
    writeFile(dir / "play.txt",
              "wait 5.5\n"
              "dump start.json\n"
              "drag 312 102 463 440 0.3\n"
              "drag 512 102 518 320 0.3\n"
              "drag 712 102 683 440 0.3\n"
              "wait 1.4\n"
              "dump solved.json\n"
              "wait 5.5\n");
    const auto r = tidyburg(
        {"--headless", "--size", size, "--popup", "6", "--log", "run.log", "--script", "play.txt"});
    ASSERT_EQ(r.status, 0) << r.err;

    const json start = json::parse(e2e::readFile(dir / "start.json"));
    EXPECT_EQ(start["globals"]["SelectedPuzzel"], 6);
    EXPECT_EQ(start["globals"]["NextNo"], 3);
    EXPECT_EQ(start["scene"]["children"][0]["class"], "PopupView");

    const std::string log = e2e::readFile(dir / "run.log");
    EXPECT_THAT(wordsOfKind(log, "scene"),
                ElementsAre("Loading", "Loading", "PopupView", "Loading", "LevelScreenScroll2"));
    EXPECT_THAT(wordsOfKind(log, "log"), ::testing::Contains("popup done 6"));
    const json solved = json::parse(e2e::readFile(dir / "solved.json"));
    EXPECT_EQ(solved["scene"]["children"][0]["class"], "PopupView")
        << "the popup stays 1.5 s after its last piece";
  }
}

struct BackKeyCase {
  const char* name;
  const char* code;
  const char* popupClass;
};

class CliPopupBackKey : public CliTest, public ::testing::WithParamInterface<BackKeyCase> {};

// As on every screen the back key counts only from 2 s after the popup is shown (the loading
// screen hands over 5 s into the run): a press half a second in stays, a press later leaves for
// the city map without finishing the game.
TEST_P(CliPopupBackKey, LeavesForTheMapOnceTheKeyCounts) {
  writeFile(dir / "back.txt",
            "wait 5.5\n"
            "back\n"
            "wait 0.5\n"
            "dump early.json\n"
            "wait 2\n"
            "back\n"
            "wait 5.5\n");
  const auto r = tidyburg(
      {"--headless", "--popup", GetParam().code, "--log", "run.log", "--script", "back.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json early = json::parse(e2e::readFile(dir / "early.json"));
  EXPECT_EQ(early["scene"]["children"][0]["class"], GetParam().popupClass);
  const std::string log = e2e::readFile(dir / "run.log");
  EXPECT_THAT(wordsOfKind(log, "scene"), ElementsAre("Loading", "Loading", GetParam().popupClass,
                                                     "Loading", "LevelScreenScroll2"));
  EXPECT_THAT(wordsOfKind(log, "log"),
              ::testing::Not(::testing::Contains(std::string("popup done ") + GetParam().code)));
}

// A picture puzzle, the wire puzzle, a scrubbing game, a scene game, the aeroplane wash (whose
// own overlay takes the key) and the second popup's puzzle, which runs alone as its own kind.
INSTANTIATE_TEST_SUITE_P(Codes, CliPopupBackKey,
                         ::testing::Values(BackKeyCase{"PicturePuzzle", "6", "PopupView"},
                                           BackKeyCase{"WirePuzzle", "50", "PopupView"},
                                           BackKeyCase{"CrackAndGum", "53", "PopupView"},
                                           BackKeyCase{"Toilet", "81", "PopupView"},
                                           BackKeyCase{"AeroplaneWash", "84", "PopupView"},
                                           BackKeyCase{"SecondPopupPuzzle", "15", "PopupView2"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct BadCode {
  const char* name;
  const char* code;
  const char* message;
};

class CliBadPopup : public CliTest, public ::testing::WithParamInterface<BadCode> {};

TEST_P(CliBadPopup, ExitsTwoBeforeTheRunStarts) {
  const auto r = tidyburg({"--headless", "--popup", GetParam().code});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr(std::string("tidyburg: ") + GetParam().message));
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "the run started";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadPopup,
    ::testing::Values(
        BadCode{"Zero", "0", "--popup 0: no mini-game with this code runs in this build"},
        BadCode{"BetweenThePuzzles", "14", "--popup 14: no mini-game with this code runs"},
        BadCode{"PastTheLast", "99", "--popup 99: no mini-game with this code runs"},
        BadCode{"NotANumber", "six", "--popup: expected a whole number, got \"six\""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CliTest, PopupAndLevelExcludeEachOther) {
  const auto r = tidyburg({"--headless", "--level", "3", "--popup", "6"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("--popup: only one screen can open after the splash"));
}

}  // namespace
