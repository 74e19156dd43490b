/*
 * Follows the game from launch to its first scene and through a trip to the background and back.
 * The tests start it through launchGame or, where later application events are needed, through an
 * AppDelegate of their own. They then read the results from the shared Director, the platform's
 * search paths and the world's logs and sound recording.
 */
#include "game/app/AppDelegate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "game/app/Globals.h"
#include "game/routes/SceneRouter.h"
#include "tests/game/app/LaunchHelpers.h"
#include "tests/game/support/GameWorld.h"

namespace {

using ::testing::ElementsAre;

class StartUp : public gametest::GameTest {};

TEST_F(StartUp, AsksForAnEightBitSurfaceWithDepthAndStencil) {
  // Packing the attributes into one vector lets a failure print all seven side by side, in the
  // order red, green, blue, alpha, depth, stencil, multisamples.
  const engine::SurfaceAttributes a = AppDelegate().surfaceAttributes();
  EXPECT_EQ(std::vector<int>({a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.multisamples}),
            std::vector<int>({8, 8, 8, 8, 24, 8, 0}));
}

TEST_F(StartUp, ConfiguresTheDirector) {
  engine::Director& d = engine::Director::instance();
  d.setDisplayStats(true);
  d.setAnimationInterval(1.0 / 30.0);
  d.reset();  // no design resolution, as a host leaves it
  d.setFrameSize({1920, 1080});

  ASSERT_TRUE(gametest::launchGame());
  EXPECT_FALSE(d.isDisplayStats());
  EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 60.0);
  ASSERT_TRUE(d.hasDesignResolution());
  EXPECT_EQ(d.getWinSize(), engine::Size(1024, 768));
  // Exact fit: the design area covers the whole surface.
  EXPECT_EQ(d.designToSurface({1024, 0}), engine::Vec2(1920, 1080));
}

TEST_F(StartUp, RegistersTheFifteenResourceFoldersInOrderAfterTheHostsOwn) {
  engine::SearchPaths& paths = engine::Platform::instance().searchPaths();
  // A path added before the launch must survive it and stay in front, so registration has to
  // append to the list and not replace it.
  paths.addPath("HostFirst");

  ASSERT_TRUE(gametest::launchGame());
  EXPECT_THAT(paths.paths(),
              ElementsAre("HostFirst", "Resources", "AllItems", "AllPopupItems", "BackGrounds",
                          "CommonAll", "DustbinDirtsAll", "FloorDustsAll", "HomeScreen",
                          "LevelScreenScroll", "NetDustsAll", "PopupItems", "SoundsAll",
                          "SpongeDustsAll", "ToolsAll", "WallDustsAll"));
}

TEST_F(StartUp, LogsTheThreeLoadingStepsAroundTheFolderRegistration) {
  engine::SearchPaths& paths = engine::Platform::instance().searchPaths();
  std::vector<std::string> lines;
  ASSERT_TRUE(gametest::launchGame());
  // A match that may start only at position 0 keeps just the lines that begin with this prefix,
  // and other log lines do not disturb the comparison.
  for (const std::string& line : world().logLines())
    if (line.rfind("Image Loading", 0) == 0) lines.push_back(line);
  EXPECT_THAT(lines, ElementsAre("Image Loading 1", "Image Loading 2", "Image Loading 3"));
  EXPECT_EQ(paths.paths().size(), 15u);
}

TEST_F(StartUp, RunsTheSplashAsTheFirstScene) {
  ASSERT_TRUE(gametest::launchGame());
  engine::Director& d = engine::Director::instance();
  // Run directly, not through a replacement.
  ASSERT_NE(d.getRunningScene(), nullptr);
  EXPECT_EQ(d.getPendingScene(), nullptr);
  // Both globals are checked after launch as well, since they carry state between scenes and the
  // splash must start from these values.
  engine::Node* root = gametest::rootLayer();
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->className(), "Loading");
  EXPECT_FALSE(isSplashScreen);
  EXPECT_EQ(NextNo, 0);
}

TEST_F(StartUp, BackgroundPausesLoopMusicAndEffectsAndForegroundResumesThem) {
  // The test keeps its own AppDelegate because the background and foreground events have to go to
  // the same object that was launched.
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  recording().playMusic("Music.mp3", true);
  engine::Director& d = engine::Director::instance();

  app.applicationDidEnterBackground();
  EXPECT_TRUE(d.isPaused());
  EXPECT_TRUE(recording().musicPaused());
  EXPECT_TRUE(recording().effectsPaused());

  app.applicationWillEnterForeground();
  EXPECT_FALSE(d.isPaused());
  EXPECT_FALSE(recording().musicPaused());
  EXPECT_FALSE(recording().effectsPaused());

  // Joining kind and action makes the order checkable: music before effects, both when pausing and
  // when resuming. The list must match completely, so it also shows that the launch recorded no
  // sound event of its own.
  std::vector<std::string> calls;
  for (const auto& e : recording().events()) calls.push_back(e.kind + " " + e.what);
  EXPECT_THAT(calls, ElementsAre("music play", "music pause", "effect pause-all", "music resume",
                                 "effect resume-all"));
}

TEST_F(StartUp, TheSplashWaitsWhileTheGameIsInTheBackground) {
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  int routed = 0;
  setSceneRouteObserverForTesting([&](int) { ++routed; });
  app.applicationDidEnterBackground();
  // Three seconds in the background must not count towards the splash. After the return one second
  // is enough for the single route, so a splash that kept its clock running would already have
  // routed here.
  harness().advance(3.0);
  EXPECT_EQ(routed, 0);
  app.applicationWillEnterForeground();
  harness().advance(1.0);
  EXPECT_EQ(routed, 1);
}

TEST_F(StartUp, CreateApplicationMakesTheGamesApplication) {
  std::unique_ptr<engine::Application> app = engine::createApplication();
  // The factory returns the base type, so the cast is what shows that the game's own class was
  // made. The launch afterwards goes through the base interface, as a host would do it.
  ASSERT_NE(dynamic_cast<AppDelegate*>(app.get()), nullptr);
  ASSERT_TRUE(app->applicationDidFinishLaunching());
  EXPECT_STREQ(gametest::rootLayer()->className(), "Loading");
}

}  // namespace
