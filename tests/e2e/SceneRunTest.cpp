// The scene mini-games through the desktop program on the generated pack: --popup 81 ... 84 and
// --level 5 open their scenes straight after the splash, and --popup 15 runs the aeroplane's
// second popup alone, played by a script to its end.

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

namespace {

TEST_F(CliTest, SceneCodesAndLevelFiveOpenTheirScenes) {
  struct Start {
    std::vector<std::string> args;
    int code;
  };
  const std::vector<Start> starts = {{{"--popup", "81"}, 81},
                                     {{"--popup", "82"}, 82},
                                     {{"--popup", "83"}, 83},
                                     {{"--popup", "84"}, 84},
                                     {{"--level", "5"}, 84}};
  for (const Start& s : starts) {
    SCOPED_TRACE(s.args[0] + " " + s.args[1]);
    std::filesystem::remove_all(dir / "data");
    writeFile(dir / "start.txt", "wait 5.5\ndump start.json\n");
    std::vector<std::string> args = {"--headless", "--log", "run.log", "--script", "start.txt"};
    args.insert(args.end(), s.args.begin(), s.args.end());
    const auto r = tidyburg(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const json start = json::parse(e2e::readFile(dir / "start.json"));
    EXPECT_EQ(start["globals"]["SelectedPuzzel"], s.code);
    EXPECT_EQ(start["globals"]["NextNo"], 3);
    EXPECT_EQ(start["scene"]["children"][0]["class"], "PopupView");
    EXPECT_THAT(wordsOfKind(e2e::readFile(dir / "run.log"), "scene"),
                ElementsAre("Loading", "Loading", "PopupView"));
    if (s.args[0] == "--level") {
      EXPECT_EQ(start["globals"]["ViewNo"], 5);
    }
  }
}

// The five pieces of the repaired wheel dragged from their tray slots to 100 units below their
// places (a piece is drawn above the finger); alone, the puzzle hands over to the city map.
TEST_F(CliTest, PopupFifteenRunsTheSecondPopupAlone) {
  writeFile(dir / "play.txt",
            "wait 5.5\n"
            "dump start.json\n"
            "drag 206 130 399 371 0.3\n"
            "drag 806 125 405 253 0.3\n"
            "drag 381 117 510 350 0.3\n"
            "drag 552 125 433 479 0.3\n"
            "drag 670 120 345 406 0.3\n"
            "wait 1.4\n"
            "dump solved.json\n"
            "wait 5.5\n");
  const auto r =
      tidyburg({"--headless", "--popup", "15", "--log", "run.log", "--script", "play.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json start = json::parse(e2e::readFile(dir / "start.json"));
  EXPECT_EQ(start["scene"]["children"][0]["class"], "PopupView2");
  const json solved = json::parse(e2e::readFile(dir / "solved.json"));
  EXPECT_EQ(solved["scene"]["children"][0]["class"], "PopupView2")
      << "the hand-back waits 1.5 s after the last piece";
  const std::string log = e2e::readFile(dir / "run.log");
  EXPECT_THAT(wordsOfKind(log, "log"), ::testing::Contains("popup done 15"));
  EXPECT_THAT(wordsOfKind(log, "scene"),
              ElementsAre("Loading", "Loading", "PopupView2", "Loading", "LevelScreenScroll2"));
}

}  // namespace
