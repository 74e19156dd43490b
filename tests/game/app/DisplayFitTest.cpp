#include "game/app/DisplayFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/core/Director.h"
#include "game/app/AppDelegate.h"
#include "game/app/Globals.h"
#include "tests/game/app/LaunchHelpers.h"
#include "tests/game/support/GameWorld.h"

namespace {

struct FitCase {
  float width, height;
  double iSx, iSy, iDiffX, bgS;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) {
  return out << c.width << "x" << c.height;
}

// The published worked values; the fit is computed in single precision, so they hold to about
// six significant digits.
const FitCase kWorkedValues[] = {
    {1920, 1080, 0.75, 1.0, 512.0 / 3.0, 4.0 / 3.0},
    {2340, 1080, 8.0 / 13.0, 1.0, 320.0, 1.625},
    {800, 480, 0.8, 1.0, 128.0, 1.25},
    {1280, 1024, 1.0, 0.9375, 0.0, 1.0},
    {1024, 768, 1.0, 1.0, 0.0, 1.0},
    {2048, 1536, 1.0, 1.0, 0.0, 1.0},
    {640, 480, 1.0, 1.0, 0.0, 1.0},
};

void expectFit(double expected, float actual, const char* name) {
  EXPECT_NEAR(expected, actual, 1e-4 * std::max(1.0, std::abs(expected))) << name;
}

class DisplayFitAtLaunch : public ::testing::TestWithParam<FitCase> {};

TEST_P(DisplayFitAtLaunch, StartUpStoresTheWorkedFactors) {
  const FitCase& c = GetParam();
  gametest::GameWorld world({.surface = {c.width, c.height}});
  ASSERT_TRUE(gametest::launchGame());

  expectFit(c.iSx, iSx, "iSx");
  expectFit(c.iSy, iSy, "iSy");
  expectFit(c.iDiffX, iDiffX, "iDiffX");
  expectFit(c.bgS, bgS, "bgS");
  // The splash applies the factors the way every screen does.
  engine::Node* root = gametest::rootLayer();
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(root->getScaleX(), iSx);
  EXPECT_FLOAT_EQ(root->getScaleY(), iSy);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, DisplayFitAtLaunch, ::testing::ValuesIn(kWorkedValues));

TEST(DisplayFit, UndoesTheExactFitStretch) {
  // Root layer scale times the exact-fit stretch must be the same on both axes.
  for (const FitCase& c : kWorkedValues) {
    const DisplayFit fit = computeDisplayFit({c.width, c.height}, 1.0f);
    const double stretchX = c.width / 1024.0;
    const double stretchY = c.height / 768.0;
    EXPECT_NEAR(fit.iSx * stretchX, fit.iSy * stretchY, 1e-5) << c;
    EXPECT_NEAR(fit.bgS, 1.0 / fit.iSx, 1e-5) << c;
  }
}

TEST(DisplayFit, IsSinglePrecisionArithmetic) {
  // In double precision 2340 x 1080 gives exactly 320 and 1.625; the single-precision steps as
  // written land one rounding below.
  const DisplayFit fit = computeDisplayFit({2340, 1080}, 1.0f);
  const float ratio = (768.0f * 2340.0f) / (1024.0f * 1080.0f);
  const float expectedIsx = 1.0f / ratio;
  const float expectedDiff = 1024.0f * (1.0f / expectedIsx - 1.0f) * 0.5f;
  EXPECT_EQ(fit.iSx, expectedIsx);
  EXPECT_EQ(fit.iDiffX, expectedDiff);
  EXPECT_NE(fit.iDiffX, 320.0f);
}

TEST(DisplayFit, NarrowSurfaceKeepsTheCurrentHorizontalFactor) {
  const DisplayFit fit = computeDisplayFit({1280, 1024}, 0.5f);
  EXPECT_EQ(fit.iSx, 0.5f);
  EXPECT_EQ(fit.iSy, 0.9375f);
  EXPECT_EQ(fit.iDiffX, 512.0f);
  EXPECT_EQ(fit.bgS, 2.0f);
}

TEST(DisplayFit, SurfaceWithoutAreaIsFittedAsFourThree) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (engine::Size s : {engine::Size{0, 0}, engine::Size{1920, 0}, engine::Size{0, 1080},
                         engine::Size{-800, 600}, engine::Size{nan, 768}}) {
    const DisplayFit fit = computeDisplayFit(s, 1.0f);
    EXPECT_EQ(fit.iSx, 1.0f);
    EXPECT_EQ(fit.iSy, 1.0f);
    EXPECT_EQ(fit.iDiffX, 0.0f);
    EXPECT_EQ(fit.bgS, 1.0f);
  }
}

TEST(DisplayFit, UnusableSurfaceAtLaunchIsLoggedAndLeavesTheDesignUnscaled) {
  gametest::GameWorld world({.surface = {0, 0}});
  ASSERT_TRUE(gametest::launchGame());
  EXPECT_EQ(iSx, 1.0f);
  EXPECT_EQ(iSy, 1.0f);
  const auto lines = world.logLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("display fit"), std::string::npos) << lines.front();
}

TEST(DisplayFit, IsComputedOncePerProcess) {
  gametest::GameWorld world({.surface = {1920, 1080}, .usePack = true});
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  ASSERT_FLOAT_EQ(iSx, 0.75f);

  // The surface changes shape (a rotation, a resize) and the app goes away and comes back.
  engine::Director::instance().setFrameSize({1024, 768});
  app.applicationDidEnterBackground();
  app.applicationWillEnterForeground();
  EXPECT_FLOAT_EQ(iSx, 0.75f);

  // Even a second launch handler call in the same process keeps the first fit.
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  EXPECT_FLOAT_EQ(iSx, 0.75f);
  EXPECT_FLOAT_EQ(bgS, 4.0f / 3.0f);
}

}  // namespace
