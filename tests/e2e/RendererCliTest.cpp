// --renderer through the desktop program: both renderers are offered, a name that is neither is
// refused before the run starts, and the same script gives shots of the same size and nearly the
// same pixels (within what the frame tests measured between the two) and the very same dumps,
// whichever draws. OpenGL ES repeats itself: two runs give the same bytes. Without any OpenGL ES
// driver the program says so and exits 2, while cairo needs none.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/e2e/CliFixture.h"
#include "tests/frames/BackendTolerance.h"
#include "tests/frames/FrameDifference.h"

using e2e::CliTest;
using e2e::readFile;
using e2e::writeFile;
using ::testing::HasSubstr;

namespace {

// The title screen, the city map after its first glide, and the same through --level and --popup:
// a room, and a scrubbing game's dirt (a render texture).
struct ScriptedRun {
  const char* name;
  std::vector<std::string> start;
  const char* script;
};

const std::vector<ScriptedRun> kRuns = {
    {"title and map",
     {},
     "wait 1.5\nshot title.png\ndump title.json\ntap 183 391\nwait 11\n"
     "shot map.png\ndump map.json\n"},
    {"room", {"--level", "3"}, "wait 6.5\nshot room.png\ndump room.json\n"},
    {"scrubbing game", {"--popup", "77"}, "wait 6.5\nshot scrub.png\ndump scrub.json\n"},
};

const std::vector<std::string> kShots = {"title", "map", "room", "scrub"};

engine::Texture pictureOf(const e2e::Png& png) {
  return engine::Texture("shot", png.width, png.height, png.pixels);
}

class RendererCli : public CliTest {
 protected:
  // Every run of kRuns with `renderer` at `size`, its shots and dumps kept under `tag`.
  void runAll(const std::string& renderer, const std::string& size, const std::string& tag) {
    for (const ScriptedRun& run : kRuns) {
      SCOPED_TRACE(std::string(run.name) + " with " + renderer);
      std::filesystem::remove_all(dir / "data");
      writeFile(dir / "s.txt", run.script);
      std::vector<std::string> args = {"--headless", "--seed", "5",          "--size", size,
                                       "--script",   "s.txt",  "--renderer", renderer};
      args.insert(args.end(), run.start.begin(), run.start.end());
      const auto r = tidyburg(args);
      ASSERT_EQ(r.status, 0) << r.err;
      for (const std::string& name : kShots) {
        for (const char* kind : {".png", ".json"}) {
          const std::filesystem::path made = dir / (name + kind);
          if (std::filesystem::exists(made))
            std::filesystem::rename(made, dir / (tag + "-" + name + kind));
        }
      }
    }
  }
  std::filesystem::path kept(const std::string& tag, const std::string& shot,
                             const char* kind) const {
    return dir / (tag + "-" + shot + kind);
  }
};

TEST_F(RendererCli, HelpOffersBothRenderers) {
  const auto r = tidyburg({"--help"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("--renderer"));
  EXPECT_THAT(r.out, HasSubstr("gles"));
  EXPECT_THAT(r.out, HasSubstr("cairo"));
}

struct BadRenderer {
  const char* name;
  std::vector<std::string> args;
};

class RendererCliBadValue : public CliTest, public ::testing::WithParamInterface<BadRenderer> {};

TEST_P(RendererCliBadValue, ExitsTwoNamingTheOption) {
  std::vector<std::string> args = {"--headless"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const auto r = tidyburg(args);
  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_THAT(r.err, HasSubstr("--renderer")) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "settings.sqlite"))
      << "the run started before the option was judged";
}

INSTANTIATE_TEST_SUITE_P(Values, RendererCliBadValue,
                         ::testing::Values(BadRenderer{"AnotherName", {"--renderer", "vulkan"}},
                                           BadRenderer{"InCapitals", {"--renderer=GLES"}},
                                           BadRenderer{"Empty", {"--renderer="}},
                                           BadRenderer{"NoValue", {"--renderer"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RendererCli, BothRenderersGiveTheSameShotsAndDumps) {
  for (const char* size : {"1280x720", "1000x750"}) {
    SCOPED_TRACE(size);
    runAll("cairo", size, "cairo");
    runAll("gles", size, "gles");
    for (const std::string& shot : kShots) {
      SCOPED_TRACE(shot);
      const e2e::Png cairo = e2e::Png::read(kept("cairo", shot, ".png"));
      const e2e::Png gles = e2e::Png::read(kept("gles", shot, ".png"));
      ASSERT_GT(cairo.width, 0) << "no shot from cairo";
      EXPECT_EQ(gles.width, cairo.width);
      EXPECT_EQ(gles.height, cairo.height);
      if (gles.width != cairo.width || gles.height != cairo.height) continue;
      const frametest::FrameDifference d =
          frametest::differenceOf(pictureOf(cairo), pictureOf(gles));
      std::printf("%s at %s: %s\n", shot.c_str(), size, d.describe().c_str());
      EXPECT_TRUE(frametest::kFrameTolerance.admits(d)) << d.describe();
      EXPECT_EQ(readFile(kept("gles", shot, ".json")), readFile(kept("cairo", shot, ".json")))
          << "the dumps differ";
    }
  }
}

TEST_F(RendererCli, TwoOpenGlEsRunsGiveTheSameBytes) {
  runAll("gles", "1280x720", "first");
  runAll("gles", "1280x720", "second");
  for (const std::string& shot : kShots) {
    SCOPED_TRACE(shot);
    const std::string first = readFile(kept("first", shot, ".png"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == readFile(kept("second", shot, ".png"))) << "the shots differ";
  }
}

// In a window, through SDL's OpenGL ES context on a virtual X server: the shot is the surface.
// (The window runs on real time and its splash twinkles at random, so its pixels are not
// compared with a headless run's.)
TEST_F(RendererCli, AWindowDrawsWithOpenGlEsToo) {
  if (!haveXvfb()) GTEST_SKIP() << "no xvfb-run";
  writeFile(dir / "s.txt", "wait 0.3\nshot window.png\n");
  const auto r = tidyburgInXvfb({"--size", "640x400", "--renderer", "gles", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const e2e::Png shown = e2e::Png::read(dir / "window.png");
  ASSERT_EQ(shown.width, 640);
  ASSERT_EQ(shown.height, 400);
  const auto unlikeTheFirst = std::count_if(shown.pixels.begin(), shown.pixels.end(),
                                            [&](std::uint32_t p) { return p != shown.pixels[0]; });
  EXPECT_GT(unlikeTheFirst, 640 * 400 / 2) << "a blank surface";
}

// No OpenGL ES driver to be found (the driver loader is pointed at a list that does not exist).
TEST_F(RendererCli, WithoutAnyDriverOpenGlEsExitsTwoSayingWhy) {
  const std::vector<std::string> noDriver = {
      "__EGL_VENDOR_LIBRARY_FILENAMES=" + (dir / "no-such-vendor.json").string(),
      "LIBGL_DRIVERS_PATH=" + (dir / "none").string()};
  const auto gles = tidyburg({"--headless", "--renderer", "gles"}, noDriver);
  EXPECT_EQ(gles.status, 2) << gles.out << gles.err;
  EXPECT_THAT(gles.err, HasSubstr("--renderer gles")) << gles.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "settings.sqlite"))
      << "the game started without a renderer";

  const auto cairo = tidyburg({"--headless", "--renderer", "cairo"}, noDriver);
  EXPECT_EQ(cairo.status, 0) << cairo.err;
}

}  // namespace
