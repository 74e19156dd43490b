// The whole game played by the built-in player through the program, from a fresh install, at
// 4:3 and on a wide screen: every level is recorded clean, a new process's city map shows every
// place cleaned, the pack lacks nothing the game asks for, and nothing is reported by the
// sanitizers when the build has them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "tests/e2e/CliFixture.h"
#include "tests/e2e/RealClick.h"

using e2e::CliTest;
using e2e::writeFile;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr int kLevels = 28;

void collectButtons(const json& node, std::vector<const json*>& out) {
  if (node.value("class", "") == "Button") out.push_back(&node);
  if (node.contains("children"))
    for (const json& child : node["children"]) collectButtons(child, out);
}

// What a sanitizer or the leak checker writes when it finds something.
void expectNoSanitizerReport(const std::string& err) {
  EXPECT_THAT(err, Not(HasSubstr("runtime error"))) << err;
  EXPECT_THAT(err, Not(HasSubstr("AddressSanitizer"))) << err;
  EXPECT_THAT(err, Not(HasSubstr("LeakSanitizer"))) << err;
}

class WholeGame : public CliTest, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Surfaces, WholeGame, ::testing::Values("1024x768", "1920x1080"),
                         [](const auto& surface) {
                           std::string name = surface.param;
                           return "At" + name;
                         });

TEST_P(WholeGame, EveryLevelIsPlayedCleanAndTheMapShowsItCleaned) {
  const auto run = tidyburg(
      {"--headless", "--size", GetParam(), "--seed", "11", "--log", "run.log", "--autoplay"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  expectNoSanitizerReport(run.err);
  std::istringstream lines(run.out);
  int next = 1;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("level ")) continue;
    EXPECT_THAT(line, ::testing::StartsWith("level " + std::to_string(next++) + " clean: "));
  }
  EXPECT_EQ(next, kLevels + 1) << "one line a level, in order:\n" << run.out;
  EXPECT_THAT(run.out, HasSubstr("autoplay: 28 of 28 levels clean"));
  EXPECT_THAT(e2e::readFile(dir / "run.log"), Not(HasSubstr("missing resource")))
      << "the pack lacks something the game asks for";

  // A new process of the same install: the title screen, then the map's first glide.
  writeFile(dir / "map.txt", "wait 1.5\ntap 183 391\nwait 11\ndump map.json\n");
  const auto look = tidyburg({"--headless", "--size", GetParam(), "--script", "map.txt"});
  ASSERT_EQ(look.status, 0) << look.err;
  const json map = json::parse(e2e::readFile(dir / "map.json"));
  ASSERT_EQ(map["scene"]["children"][0]["class"], "LevelScreenScroll2");
  for (int level = 1; level <= kLevels; ++level)
    EXPECT_EQ(map["store"]["LevelClean" + std::to_string(level)], true) << "level " << level;
  std::vector<const json*> buttons;
  collectButtons(map["scene"], buttons);
  std::set<int> places;
  for (const json* b : buttons) {
    const int tag = (*b)["tag"];
    if (tag < 1 || tag > kLevels) continue;
    places.insert(tag);
    EXPECT_EQ((*b)["picture"], "Level_" + std::to_string(tag) + ".png") << "place " << tag;
  }
  EXPECT_EQ(places.size(), 26u) << "every place but the second levels of the double places";
}

TEST_F(CliTest, InAWindowThePlayerPlaysUntilARealClickStopsIt) {
  if (!haveXvfb() || !e2e::canClickOnX()) GTEST_SKIP() << "no Xvfb, python3 or libXtst";
  // The player heads for level 1 from the title screen; 9 s after the start (never more than 9 s
  // of game time: a window's frames take their time) a person clicks, while the player still
  // waits on the city map for its first glide to end. Then the run is stopped with SIGTERM, which
  // ends it as closing the window would, with the status a shell expects of it.
  const std::string program =
      e2e::kProgram.string() + " --assets " + e2e::testAssets(dir).string() + " --data-dir " +
      (dir / "data").string() + " --size 1280x720 --autoplay --record rec.txt --log run.log";
  const auto run = e2e::runProgram("/usr/bin/xvfb-run",
                                   {"-a", "-s", "-screen 0 1280x720x24", "sh", "-c",
                                    program + " & p=$!; sleep 9; " + e2e::clickOnX(640, 600) +
                                        "; sleep 3; kill -TERM $p; wait $p"},
                                   dir, {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_EQ(run.status, 128 + 15) << run.err;
  const std::string log = e2e::readFile(dir / "run.log");
  EXPECT_THAT(log, HasSubstr("scene HomeScreen"));
  EXPECT_THAT(log, Not(HasSubstr("scene RoomView"))) << "the player went on after the click";
  // Nothing was sent after the click: the recording ends with the 3 s before the run was stopped.
  std::istringstream lines(e2e::readFile(dir / "rec.txt"));
  std::string last;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '#') last = line;
  ASSERT_TRUE(last.starts_with("wait ")) << last;
  EXPECT_GE(std::stod(last.substr(5)), 1.5);
}

}  // namespace
