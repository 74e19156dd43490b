// A mini-game run as a scene of its own has no room behind it: what it draws itself must fill the
// whole screen, so that a wide screen shows no bare band beside the 4:3 middle. Each code that
// opens as a popup runs alone with the pack on a 1920 x 1080 screen, and the margins beside the
// 4:3 middle must show a picture, not one flat colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/CanvasRenderer.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/popup/PopupView.h"
#include "tests/game/support/GameWorld.h"

namespace {

constexpr engine::Size kWide{1920, 1080};
// Every code that opens as a popup: the picture puzzles, the wire puzzle and the scrubbing games.
constexpr int kCodes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 17, 50, 51, 52,
                          53, 54, 55, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84};
// Grid step of the sampled pixels, in screen pixels.
constexpr int kStep = 6;

// The distinct colours of the frame's pixels sampled in the columns [x0, x1).
std::set<std::uint32_t> coloursIn(const engine::CanvasRenderer& frame, int x0, int x1) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < frame.height(); y += kStep) {
    for (int x = x0; x < x1; x += kStep) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, frame.data() + (static_cast<std::size_t>(y) * frame.width() + x) * 4, 4);
      colours.insert(pixel);
    }
  }
  return colours;
}

class PopupBackdrop : public ::testing::TestWithParam<int> {};

TEST_P(PopupBackdrop, RunAloneOnAWideScreenLeavesNoBareMargin) {
  gametest::GameWorldOptions options;
  options.surface = kWide;
  options.usePack = true;
  gametest::GameWorld world(options);
  applyDisplayFitOnce(kWide);
  testsupport::Harness& h = world.harness();
  SelectedPuzzel = GetParam();
  h.director().runWithScene(PopupView::createScene());
  h.step();
  engine::CanvasRenderer frame(static_cast<int>(kWide.width), static_cast<int>(kWide.height));
  frame.renderFrame(*h.scene());
  // The 4:3 middle is as high as the screen; the margins are what lies beside it.
  const int margin = static_cast<int>((kWide.width - kWide.height * 4 / 3) / 2);
  EXPECT_GT(coloursIn(frame, 0, margin).size(), 1u) << "the left margin is one flat colour";
  EXPECT_GT(coloursIn(frame, frame.width() - margin, frame.width()).size(), 1u)
      << "the right margin is one flat colour";
}

INSTANTIATE_TEST_SUITE_P(Codes, PopupBackdrop, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<int>& code) {
                           return "code" + std::to_string(code.param);
                         });

}  // namespace
