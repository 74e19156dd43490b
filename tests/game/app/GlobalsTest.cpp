/*
 * Checks the game's global variables from two sides: that a reset gives each its process-start
 * value, and that an application object lists each by name among the watched values. Constructing
 * the application is enough for the listing; no launch is made.
 */
#include "game/app/Globals.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/core/WatchedValues.h"
#include "game/app/AppDelegate.h"

namespace {

// Returns the first entry of that name, or null if there is none.
const engine::WatchedValues::Entry* findWatched(const std::string& name) {
  for (const auto& e : engine::WatchedValues::instance().entries())
    if (e.name == name) return &e;
  return nullptr;
}

// Each global first gets a value other than its start value, so one that the reset forgets fails
// below.
TEST(Globals, ProcessStartValues) {
  ViewNo = 3;
  SelectedPuzzel = 50;
  NextNo = 4;
  LevelX = -900;
  iSx = 0.5f;
  iSy = 0.5f;
  iDiffX = 7.0f;
  bgS = 2.0f;
  isSound = false;
  isFirst = false;
  isSplashScreen = false;
  soundON = true;
  onSound = 12;
  resetGlobalsForTesting();

  EXPECT_EQ(ViewNo, 16);
  EXPECT_EQ(SelectedPuzzel, 84);
  EXPECT_EQ(NextNo, 0);
  EXPECT_EQ(LevelX, 0);
  EXPECT_EQ(iSx, 1.0f);
  EXPECT_EQ(iSy, 1.0f);
  EXPECT_EQ(iDiffX, 0.0f);
  EXPECT_EQ(bgS, 1.0f);
  EXPECT_TRUE(isSound);
  EXPECT_TRUE(isFirst);
  EXPECT_TRUE(isSplashScreen);
  EXPECT_FALSE(soundON);
  EXPECT_EQ(onSound, 0u);
}

TEST(Globals, TheApplicationListsEveryGlobalForDumpsByName) {
  AppDelegate app;
  // Compares addresses, not contents: a name listed for the wrong variable fails even when both
  // hold equal values.
  const auto expectWatched = [](const std::string& name, engine::WatchedValues::Pointer p) {
    const engine::WatchedValues::Entry* e = findWatched(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->value, p) << name;
  };
  expectWatched("ViewNo", &ViewNo);
  expectWatched("SelectedPuzzel", &SelectedPuzzel);
  expectWatched("NextNo", &NextNo);
  expectWatched("LevelX", &LevelX);
  expectWatched("iSx", &iSx);
  expectWatched("iSy", &iSy);
  expectWatched("iDiffX", &iDiffX);
  expectWatched("bgS", &bgS);
  expectWatched("isSound", &isSound);
  expectWatched("isFirst", &isFirst);
  expectWatched("isSplashScreen", &isSplashScreen);
  expectWatched("soundON", &soundON);
  expectWatched("onSound", &onSound);
}

}  // namespace
