// Runs of the program with the engine example's demo application: the script's touches reach the
// demo's buttons and dirt, and dump, log and shot show it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/CliFixture.h"

using e2e::CliTest;
using e2e::writeFile;
using nlohmann::json;

namespace {

// The demo's first strip button in the root layer's design units on a 16:9 surface: content x 110
// in a strip that starts at −iDiffX = −170.67.
constexpr const char* kFirstButton = "-60 105";

const json* findByTag(const json& node, const std::string& cls, int tag) {
  if (node["class"] == cls && node["tag"] == tag) return &node;
  for (const json& child : node["children"])
    if (const json* found = findByTag(child, cls, tag)) return found;
  return nullptr;
}

TEST_F(CliTest, DumpAndLogShowTheTapOnTheDemosButton) {
  writeFile(dir / "s.txt",
            std::string("wait 0.5\ntap ") + kFirstButton + "\ndump out/state.json\n");
  std::filesystem::create_directories(dir / "out");
  const auto r = tidyburg({"--headless", "--seed", "7", "--date", "2026-03-01", "--log", "run.log",
                           "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;

  const json d = json::parse(e2e::readFile(dir / "out/state.json"));
  EXPECT_NEAR(d["time"].get<double>(), 0.5 + 2.0 / 60.0, 1e-4);
  EXPECT_EQ(d["globals"]["demoTaps"], 1);
  EXPECT_EQ(d["globals"]["demoLastButton"], 1);
  EXPECT_EQ(d["globals"]["demoScaleX"], 0.75);
  EXPECT_EQ(d["globals"]["demoErasing"], false);
  EXPECT_EQ(d["store"]["DemoLaunches"], 1);
  const json& root = d["scene"]["children"][0];
  EXPECT_EQ(root["class"], "DemoLayer");
  EXPECT_EQ(root["sx"], 0.75);
  EXPECT_EQ(root["sy"], 1.0);

  const json* title = findByTag(root, "Label", 1);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ((*title)["text"], "Tidyburg engine demo");
  const json* status = findByTag(root, "Label", 2);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ((*status)["text"], "Button 1 tapped (taps: 1)");
  const json* button = findByTag(root, "Button", 1);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ((*button)["x"], 110.0);
  EXPECT_EQ((*button)["y"], 75.0);
  EXPECT_EQ((*button)["w"], 180.0);
  EXPECT_EQ((*button)["picture"], "demo-button-1");
  EXPECT_FALSE(button->contains("text"));

  const std::string log = e2e::readFile(dir / "run.log");
  EXPECT_THAT(log, ::testing::HasSubstr("0.000 scene DemoLayer\n"));
  // Launch frame 0, half a second of waiting (30 frames), then the press and the release. The
  // demo runs without a pack: headless, as in a window, the missing sound is said and starts
  // nothing (id 0).
  EXPECT_THAT(log, ::testing::HasSubstr("0.533 log missing resource Other button.mp3\n"
                                        "0.533 effect play Other button.mp3 loop=0 id=0\n"));
}

TEST_F(CliTest, DragOnTheStripScrollsItAndTapsNoButton) {
  writeFile(dir / "s.txt", std::string("drag 600 105 200 105 0.5\ndump d.json\n"));
  ASSERT_EQ(tidyburg({"--headless", "--script", "s.txt"}).status, 0);
  const json d = json::parse(e2e::readFile(dir / "d.json"));
  EXPECT_EQ(d["globals"]["demoTaps"], 0);
  const json* strip = findByTag(d["scene"]["children"][0], "ScrollView", 4);
  ASSERT_NE(strip, nullptr);
  EXPECT_NEAR((*strip)["children"][0]["x"].get<double>(), -400.0, 1e-3);
}

TEST_F(CliTest, TheDemoHasNoLevelToStartAt) {
  const auto r = tidyburg({"--headless", "--level", "3"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err,
              ::testing::HasSubstr("tidyburg: --level: the engine demo has only its one screen"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "the run started";
}

TEST_F(CliTest, WindowedShotShowsTheRubbedDirt) {
  if (!haveXvfb()) GTEST_SKIP() << "no xvfb-run";
  writeFile(dir / "s.txt", std::string("wait 0.3\ntap ") + kFirstButton +
                               "\ndrag 420 360 620 440 0.3\nshot window.png\n");
  const auto r = tidyburgInXvfb({"--size", "960x540", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const e2e::Png png = e2e::Png::read(dir / "window.png");
  ASSERT_EQ(png.width, 960);
  ASSERT_EQ(png.height, 540);
  // The dirt panel covers x 311 … 649, y 167 … 350 of this surface; the stroke crosses x 480 at
  // y 261, where the light picture under the dirt shows through.
  const std::uint32_t dirt = png.at(330, 210);
  EXPECT_EQ(dirt & 0xFFFFFFu, 0x6B4C2Bu) << std::hex << dirt;
  const std::uint32_t rubbed = png.at(480, 261);
  EXPECT_GT((rubbed >> 8) & 0xFFu, 0xC0u) << std::hex << rubbed;
}

}  // namespace
