// The whole game played by the built-in player with each renderer, headless from a fresh install
// with the same seed. The scrubbing games erase their dirt with stamps drawn into render
// textures, with whichever renderer runs, even when no frame is composed; the player scrubs
// until the game counts a layer clean and the game decides on its check points. If the cleaned
// areas, or the game's reading of them, differed between the renderers, the player's strokes,
// the game's sounds and so its event log would too: the two logs are the same byte for byte, and
// so are the progress lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/e2e/CliFixture.h"

using e2e::CliTest;
using ::testing::HasSubstr;

namespace {

// The progress lines, without the summary's wall time.
std::string levelLines(const std::string& out) {
  std::istringstream in(out);
  std::string lines;
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("level ")) lines += line + "\n";
  return lines;
}

// The first line on which two texts differ, from each.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::string la, lb;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(ia, la));
    const bool moreB = static_cast<bool>(std::getline(ib, lb));
    if (!moreA && !moreB) return "(none)";
    if (moreA != moreB || la != lb)
      return "line " + std::to_string(n) + ": " + (moreA ? la : "(end)") +
             "\n    vs: " + (moreB ? lb : "(end)");
  }
}

TEST_F(CliTest, TheWholeGamePlaysTheSameWithEitherRenderer) {
  std::string log[2], levels[2];
  const char* renderers[2] = {"cairo", "gles"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(renderers[i]);
    std::filesystem::remove_all(dir / "data");
    const std::string file = std::string(renderers[i]) + ".log";
    const auto run = tidyburg({"--headless", "--size", "1024x768", "--seed", "11", "--renderer",
                               renderers[i], "--log", file, "--autoplay"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("autoplay: 28 of 28 levels clean"));
    log[i] = e2e::readFile(dir / file);
    levels[i] = levelLines(run.out);
  }
  EXPECT_THAT(log[0], HasSubstr("effect play")) << "an empty log";
  EXPECT_TRUE(log[0] == log[1]) << "the event logs differ first at\n"
                                << firstDifference(log[0], log[1]);
  EXPECT_EQ(levels[0], levels[1]);
}

}  // namespace
