// The renderer's shortcuts on every kind of screen the game shows: the built-in player plays
// level 8 (its room entering, its picture puzzle, its two scrubbing games, the dustbin stage and
// the tools stage) or level 5 (the aeroplane wash) on a 1280 x 720 surface, and over stretches of
// consecutive frames of the screen kind under test two renderers draw the same frames, one with
// its shortcuts (what covered pictures, clearing and transparent pixels it leaves out, the opaque
// pictures it copies instead of blending) and one without. Every frame must come out byte for
// byte the same; and the same frames drawn in bands side by side and in one piece.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasRenderer.h"
#include "tests/frames/ScreenKind.h"
#include "tests/player/PlayerWorld.h"

namespace {

using frametest::Screen;
using frametest::screenShown;
using playertest::PlayerWorld;

struct ScreenCase {
  const char* name;
  Screen screen;
  int level;  // the level the player plays to reach it
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.name;
}

class ScreenPixelsTest : public ::testing::TestWithParam<ScreenCase> {};

// The first frames of every visit (where pictures are first drawn and their copies made), then
// three frames in every forty, until this many frames have been compared or the level is played;
// at least kFewestFrames (the title screen shows for about a second).
constexpr int kFirstFrames = 60;
constexpr int kFramesCompared = 120;
constexpr int kFewestFrames = 40;

// Plays the case's level and draws the frames of its screen with both renderers; returns how many
// were compared, how many differed (and where first), and how many `fast` drew with fewer draws
// painted than `plain` or without clearing.
struct Comparison {
  int compared = 0, differing = 0, shortened = 0;
  std::string firstDifference;
};
Comparison compareFrames(const ScreenCase& c, engine::CanvasRenderer& fast,
                         engine::CanvasRenderer& plain) {
  PlayerWorld world(playertest::onPack({1280, 720}));
  world.launch({{c.level}});
  const std::size_t bytes =
      static_cast<std::size_t>(fast.stride()) * static_cast<std::size_t>(fast.height());
  Comparison r;
  int sinceEntry = -1;
  world.playUntil(
      [&] {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (scene == nullptr || screenShown() != c.screen) {
          sinceEntry = -1;
          return false;
        }
        ++sinceEntry;
        if (sinceEntry >= kFirstFrames && sinceEntry % 40 >= 3) return false;
        fast.renderFrame(*scene);
        plain.renderFrame(*scene);
        ++r.compared;
        if (fast.drawsPainted() < plain.drawsPainted() || !fast.clearedLastFrame()) ++r.shortened;
        if (std::memcmp(fast.data(), plain.data(), bytes) != 0 && r.differing++ == 0) {
          for (int y = 0; y < fast.height() && r.firstDifference.empty(); ++y)
            for (int x = 0; x < fast.width() && r.firstDifference.empty(); ++x)
              if (fast.frame().premultipliedAt(x, y) != plain.frame().premultipliedAt(x, y))
                r.firstDifference = "frame " + std::to_string(sinceEntry) + " of a visit, pixel (" +
                                    std::to_string(x) + ", " + std::to_string(y) + ")";
        }
        return r.compared >= kFramesCompared;
      },
      600);
  EXPECT_FALSE(world.player().failed()) << world.player().failure();
  return r;
}

// Bands that split the surface's rows unevenly.
constexpr int kBands = 7;

TEST_P(ScreenPixelsTest, TheShortcutsDrawTheSamePixelsAsThePlainWay) {
  const ScreenCase& c = GetParam();
  engine::CanvasRenderer fast(1280, 720), plain(1280, 720);
  fast.setBands(kBands);
  plain.setShortcuts(false);
  plain.setBands(1);
  const Comparison r = compareFrames(c, fast, plain);
  ASSERT_GE(r.compared, kFewestFrames) << c.name << ": the screen was not shown long enough";
  EXPECT_EQ(r.differing, 0) << c.name << ": first difference at " << r.firstDifference;
  // Every screen has something for them to leave out (at least the clearing under an opaque
  // background), so the comparison is not between two plain drawings.
  EXPECT_GT(r.shortened, 0) << c.name;
}

TEST_P(ScreenPixelsTest, BandsDrawTheSamePixelsAsOnePiece) {
  const ScreenCase& c = GetParam();
  engine::CanvasRenderer banded(1280, 720), whole(1280, 720);
  banded.setBands(kBands);
  whole.setBands(1);
  const Comparison r = compareFrames(c, banded, whole);
  ASSERT_GE(r.compared, kFewestFrames) << c.name << ": the screen was not shown long enough";
  EXPECT_EQ(r.differing, 0) << c.name << ": first difference at " << r.firstDifference;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenKind, ScreenPixelsTest,
                         ::testing::Values(ScreenCase{"title screen", Screen::Title, 8},
                                           ScreenCase{"city map", Screen::Map, 8},
                                           ScreenCase{"room", Screen::Room, 8},
                                           ScreenCase{"picture puzzle", Screen::PicturePuzzle, 8},
                                           ScreenCase{"scrubbing game", Screen::Scrub, 8},
                                           ScreenCase{"dustbin stage", Screen::Dustbin, 8},
                                           ScreenCase{"tools stage", Screen::Tools, 8},
                                           ScreenCase{"aeroplane wash", Screen::Aeroplane, 5}),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                           std::string name;
                           for (const char* p = param.param.name; *p != '\0'; ++p)
                             if (*p != ' ') name += *p;
                           return name;
                         });

}  // namespace
