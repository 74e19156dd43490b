// The two renderers draw every kind of screen alike. The built-in player plays a level three
// times from a fresh install with the same seed on a 1280 x 720 surface: once without drawing,
// to learn which screen every frame shows; once with cairo, the reference, drawing the chosen
// frames and keeping them; once with OpenGL ES, drawing the same frames and comparing each with
// cairo's. Cairo's drawing is the reference at its plainest: a renderer of its own for each
// frame, drawing the plain way, with nothing carried over from earlier frames. The frames chosen
// for each screen are the first two and the last of every visit (the first frames upload the
// screen's pictures, the last is where its play leaves it) and frames spread evenly over its
// whole play (pictures in motion, dragged, scrubbed away). The scene's nodes must stand the same
// in both drawn passes at every frame drawn, so that what differs is the renderers' doing.
//
// Each pass also uses its renderer for the game's render textures (the scrubbing games' dirt,
// erased by stamps), so the comparison covers the whole of what a player sees; the render
// textures' own pixels, as the game reads them back, are compared besides.
//
// Every screen prints the largest differences it saw, on which the tolerance was chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "player/ScreenReading.h"
#include "tests/frames/BackendTolerance.h"
#include "tests/frames/FrameDifference.h"
#include "tests/frames/ScreenKind.h"
#include "tests/player/PlayerWorld.h"

namespace {

using frametest::FrameDifference;
using frametest::Screen;
using playertest::PlayerWorld;

constexpr int kWidth = 1280, kHeight = 720;
// After the player is done the overlay goes on celebrating (its burst, its breathing button).
constexpr int kFramesAfterPlay = 150;
constexpr double kSecondsAtMost = 900;
// Frames spread over each screen's play besides the first and last of its visits.
constexpr int kSpreadFrames = 8;
// A screen shown for fewer frames than this was not reached as the tour expects.
constexpr int kFewestFramesCompared = 4;

struct Tour {
  const char* name;
  int level;
  std::vector<Screen> screens;
};

void PrintTo(const Tour& t, std::ostream* out) {
  *out << t.name << " (level " << t.level << ")";
}

// Plays `level` from a fresh install, calling `atFrame(n)` with the number of frames run before
// each frame, and kFramesAfterPlay frames more once the player is done. The frames run.
int playLevel(int level, const std::function<void(int)>& atFrame) {
  PlayerWorld world(playertest::onPack({kWidth, kHeight}));
  world.launch({{level}});
  int frame = 0;
  world.playUntil(
      [&] {
        if (world.player().finished() || world.player().failed()) return true;
        atFrame(frame++);
        return false;
      },
      kSecondsAtMost);
  EXPECT_FALSE(world.player().failed()) << world.player().failure();
  EXPECT_TRUE(world.player().finished()) << "level " << level << " was not played to its end";
  for (int i = 0; i < kFramesAfterPlay; ++i) {
    atFrame(frame++);
    engine::Director::instance().mainLoop(testsupport::Harness::kDt);
  }
  return frame;
}

// The frames to draw, with the screen each shows.
std::map<int, Screen> framesToDraw(const std::vector<Screen>& shown,
                                   const std::vector<Screen>& wanted) {
  std::map<int, Screen> plan;
  const int n = static_cast<int>(shown.size());
  for (const Screen screen : wanted) {
    std::vector<int> frames;
    for (int i = 0; i < n; ++i) {
      if (shown[static_cast<std::size_t>(i)] != screen) continue;
      frames.push_back(i);
      const bool first = i == 0 || shown[static_cast<std::size_t>(i - 1)] != screen;
      const bool second =
          i >= 1 && !first && (i == 1 || shown[static_cast<std::size_t>(i - 2)] != screen);
      const bool last = i == n - 1 || shown[static_cast<std::size_t>(i + 1)] != screen;
      if (first || second || last) plan[i] = screen;
    }
    for (int k = 1; k <= kSpreadFrames && !frames.empty(); ++k) {
      const std::size_t at =
          frames.size() * static_cast<std::size_t>(k) / static_cast<std::size_t>(kSpreadFrames + 1);
      plan[frames[std::min(at, frames.size() - 1)]] = screen;
    }
  }
  return plan;
}

// The render textures of the running scene, in draw order.
std::vector<const engine::RenderTexture*> renderTextures(const engine::Scene& scene) {
  std::vector<const engine::RenderTexture*> out;
  for (const engine::Node* n : player::descendants(&scene))
    if (player::classIs(n, "RenderTexture"))
      out.push_back(static_cast<const engine::RenderTexture*>(n));
  return out;
}

// Every node of the running scene as it stands, one a line: what a renderer is given to draw.
std::string sceneState(const engine::Scene& scene) {
  std::string out;
  char line[320];
  for (const engine::Node* n : player::descendants(&scene)) {
    std::snprintf(line, sizeof line, "%s %s tag=%d at (%.3f, %.3f) s=(%.4f, %.4f) r=%.3f o=%d%s\n",
                  n->className(), n->pictureName().c_str(), n->getTag(),
                  static_cast<double>(n->getPositionX()), static_cast<double>(n->getPositionY()),
                  static_cast<double>(n->getScaleX()), static_cast<double>(n->getScaleY()),
                  static_cast<double>(n->getRotation()), n->getOpacity(),
                  n->isVisible() ? "" : " hidden");
    out += line;
  }
  return out;
}

// The first line in which two scene states differ.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t start = a.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  return a.substr(from, a.find('\n', from) - from) +
         "\n  now: " + b.substr(from, b.find('\n', from) - from);
}

// What cairo drew of one frame.
struct Reference {
  Screen screen = Screen::Other;
  std::string state;
  std::unique_ptr<engine::Texture> frame;
  std::vector<engine::Texture> renderTextures;
};

engine::Texture copyOf(const engine::Texture& t) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(t.width()) *
                                    static_cast<std::size_t>(t.height()));
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) +
             static_cast<std::size_t>(x)] = t.premultipliedAt(x, y);
  return engine::Texture(t.name(), t.width(), t.height(), std::move(pixels));
}

// Where a frame that the tolerance refuses is kept, from each renderer, for a look at it.
std::filesystem::path refusedFrameFile(const Tour& tour, int frame, const char* renderer) {
  const char* tmp = std::getenv("TIDYBURG_TEST_TMP");
  const std::filesystem::path folder =
      tmp != nullptr ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(folder);
  return folder / (std::string(tour.name) + "-" + std::to_string(frame) + "-" + renderer + ".png");
}

// What one screen's frames showed of the two renderers.
struct ScreenFigures {
  int frames = 0;
  FrameDifference frame;
  int renderTextures = 0;
  FrameDifference renderTexture;
  int firstRefused = -1;  // the first frame the tolerance refused, kept from both renderers
};

class BackendPixelsTest : public ::testing::TestWithParam<Tour> {
 protected:
  void TearDown() override {
    std::string ignored;
    engine::useRenderBackend(engine::RenderBackend::Cairo, ignored);
  }
};

TEST_P(BackendPixelsTest, OpenGlEsDrawsEveryFrameAsCairoDoes) {
  const Tour& tour = GetParam();

  std::vector<Screen> shown;
  playLevel(tour.level, [&](int) { shown.push_back(frametest::screenShown()); });
  const std::map<int, Screen> plan = framesToDraw(shown, tour.screens);

  std::string error;
  ASSERT_TRUE(engine::useRenderBackend(engine::RenderBackend::Cairo, error)) << error;
  std::map<int, Reference> references;
  {
    const int frames = playLevel(tour.level, [&](int frame) {
      const auto planned = plan.find(frame);
      if (planned == plan.end()) return;
      engine::Scene* scene = engine::Director::instance().getRunningScene();
      Reference& r = references[frame];
      r.screen = frametest::screenShown();
      if (scene == nullptr) return;
      r.state = sceneState(*scene);
      engine::CanvasRenderer cairo(kWidth, kHeight);
      cairo.setShortcuts(false);
      cairo.renderFrame(*scene);
      r.frame = std::make_unique<engine::Texture>(copyOf(cairo.frame()));
      for (const engine::RenderTexture* rt : renderTextures(*scene))
        r.renderTextures.push_back(copyOf(rt->texture()));
    });
    ASSERT_EQ(static_cast<std::size_t>(frames), shown.size()) << "the game played differently";
  }

  ASSERT_TRUE(engine::useRenderBackend(engine::RenderBackend::Gles, error)) << error;
  std::map<Screen, ScreenFigures> figures;
  std::vector<std::string> playedDifferently;
  {
    engine::CanvasRenderer gles(kWidth, kHeight);
    ASSERT_EQ(gles.backend(), engine::RenderBackend::Gles);
    const int frames = playLevel(tour.level, [&](int frame) {
      const auto found = references.find(frame);
      if (found == references.end()) return;
      Reference& r = found->second;
      engine::Scene* scene = engine::Director::instance().getRunningScene();
      if (frametest::screenShown() != r.screen || scene == nullptr || !r.frame) {
        playedDifferently.push_back("frame " + std::to_string(frame));
        return;
      }
      if (const std::string state = sceneState(*scene); state != r.state) {
        playedDifferently.push_back("frame " + std::to_string(frame) + ": " +
                                    firstDifference(r.state, state));
        return;
      }
      gles.renderFrame(*scene);
      ScreenFigures& s = figures[r.screen];
      const FrameDifference d = frametest::differenceOf(*r.frame, gles.frame());
      if (s.firstRefused < 0 && !frametest::kFrameTolerance.admits(d)) {
        s.firstRefused = frame;
        engine::writePng(*r.frame, refusedFrameFile(tour, frame, "cairo"));
        engine::writePng(gles.frame(), refusedFrameFile(tour, frame, "gles"));
      }
      s.frame.widen(d);
      ++s.frames;
      const std::vector<const engine::RenderTexture*> targets = renderTextures(*scene);
      if (targets.size() != r.renderTextures.size()) {
        playedDifferently.push_back("frame " + std::to_string(frame) + "'s render textures");
      } else {
        for (std::size_t i = 0; i < targets.size(); ++i) {
          s.renderTexture.widen(
              frametest::differenceOf(r.renderTextures[i], targets[i]->texture()));
          ++s.renderTextures;
        }
      }
      r = Reference{};  // compared: its memory goes
    });
    EXPECT_EQ(static_cast<std::size_t>(frames), shown.size()) << "the game played differently";
  }
  EXPECT_TRUE(playedDifferently.empty())
      << "with OpenGL ES the game showed something else at " << playedDifferently.front();

  for (const Screen screen : tour.screens) {
    const ScreenFigures& s = figures[screen];
    std::printf("%-14s %3d frames: %s\n", frametest::screenName(screen), s.frames,
                s.frame.describe().c_str());
    if (s.renderTextures > 0)
      std::printf("%-14s %3d render textures: %s\n", "", s.renderTextures,
                  s.renderTexture.describe().c_str());
    EXPECT_GE(s.frames, kFewestFramesCompared) << frametest::screenName(screen) << " was not shown";
    EXPECT_TRUE(frametest::kFrameTolerance.admits(s.frame))
        << frametest::screenName(screen) << ": " << s.frame.describe() << "; frame "
        << s.firstRefused << " from both: " << refusedFrameFile(tour, s.firstRefused, "cairo|gles");
    EXPECT_TRUE(s.renderTextures == 0 || frametest::kRenderTextureTolerance.admits(s.renderTexture))
        << frametest::screenName(screen) << "'s render textures: " << s.renderTexture.describe();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreenKind, BackendPixelsTest,
    ::testing::Values(Tour{"TitleMapRoomStagesSinkAndOverlay",
                           3,
                           {Screen::Title, Screen::Map, Screen::Dustbin, Screen::Tools,
                            Screen::Room, Screen::Sink, Screen::Overlay}},
                      Tour{"SubLevelsAeroplaneAndSecondPopup",
                           5,
                           {Screen::SubLevels, Screen::Aeroplane, Screen::SecondPopup,
                            Screen::Overlay}},
                      Tour{"PicturePuzzleAndScrubbing", 8, {Screen::PicturePuzzle, Screen::Scrub}},
                      Tour{"WirePuzzle", 7, {Screen::WirePuzzle}},
                      Tour{"Toilet", 4, {Screen::Toilet}}, Tour{"Bath", 13, {Screen::Bath}}),
    [](const ::testing::TestParamInfo<Tour>& param) { return std::string(param.param.name); });

}  // namespace
