/*
 * Drives the loading screen frame by frame, at sixty frames a second, through its two forms: the
 * one-second splash without text and the four-second form with a moving label. A route observer
 * records each destination code as the screen hands over, so timing is checked by which frame adds
 * a code to the list. Most tests first pass the splash, then call NextScene, which stores the code
 * in NextNo and leaves a new scene pending until the next frame.
 */
#include "game/app/Loading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "game/app/Globals.h"
#include "game/routes/SceneRouter.h"
#include "tests/game/app/LaunchHelpers.h"
#include "tests/game/support/GameWorld.h"

namespace {

using ::testing::ElementsAre;

// Looks at direct children only and compares the class name exactly, keeping their order.
std::vector<engine::Node*> childrenOfClass(const engine::Node* parent, const std::string& cls) {
  std::vector<engine::Node*> found;
  for (engine::Node* child : parent->getChildren())
    if (cls == child->className()) found.push_back(child);
  return found;
}

// Launched on a wide surface, so that the fit factors differ from 1 and a screen that forgets
// them shows it; with the resource pack, so that the label gets the game's own font.
class LoadingScreen : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override {
    // This shape gives iSx = (1024 * 1080) / (768 * 1920) = 0.75 and bgS = 4/3, while iSy stays 1.
    return {.surface = {1920, 1080}, .usePack = true};
  }

  void SetUp() override {
    gametest::GameTest::SetUp();
    // Codes are recorded in order, including those that lead to no screen, such as 37.
    setSceneRouteObserverForTesting([this](int code) { routed_.push_back(code); });
  }

  // The screen that the running scene shows.
  engine::Node* screen() const { return gametest::rootLayer(); }

  // Leaves the splash behind: NextNo 0 has a destination once the title screen exists, so the
  // ordinary form is reached through NextScene, as every screen reaches it.
  void launchAndPassTheSplash() {
    ASSERT_TRUE(gametest::launchGame());
    harness().advance(Loading::kSplashSeconds);
    // The splash has just routed code 0. Clearing it lets each test compare the list with its own
    // codes alone.
    routed_.clear();
  }

  // An assertion that fails in here ends only this helper, and the calling test goes on.
  void expectBackgroundStarsAndScale(const engine::Node* layer) {
    const auto backgrounds = childrenOfClass(layer, "Sprite");
    ASSERT_EQ(backgrounds.size(), 1u);
    const engine::Node* bg = backgrounds[0];
    EXPECT_EQ(bg->pictureName(), "loadingbg.jpg");
    EXPECT_EQ(bg->getPosition(), engine::Vec2(512, 384));
    // The widened background cancels the layer's narrowing: 4/3 * 0.75 = 1, so across both scales
    // the picture keeps its horizontal size while the rest of the layer is narrowed.
    EXPECT_FLOAT_EQ(bg->getScaleX(), bgS);
    EXPECT_FLOAT_EQ(bg->getScaleY(), 1.0f);
    EXPECT_EQ(bg->getLocalZOrder(), 0);

    const auto stars = childrenOfClass(layer, "ParticleSystem");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->pictureName(), "BgStar.plist");
    EXPECT_EQ(stars[0]->getPosition(), engine::Vec2(512, 584));
    EXPECT_EQ(stars[0]->getLocalZOrder(), 100);

    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
  }

  std::vector<int> routed_;
};

TEST_F(LoadingScreen, TheSplashShowsBackgroundAndStarsButNoText) {
  ASSERT_TRUE(gametest::launchGame());
  engine::Node* layer = screen();
  ASSERT_NE(layer, nullptr);
  EXPECT_STREQ(layer->className(), "Loading");
  EXPECT_TRUE(childrenOfClass(layer, "Label").empty());
  expectBackgroundStarsAndScale(layer);
  // The flag is true at process start and cleared once the splash is shown; the loading screens
  // that follow have the label.
  EXPECT_FALSE(isSplashScreen);
}

TEST_F(LoadingScreen, TheSplashHandsOverAfterOneSecond) {
  ASSERT_TRUE(gametest::launchGame());
  // One frame short of a second: 59 frames must not route, and the 60th must.
  harness().step(59);
  EXPECT_TRUE(routed_.empty());
  harness().step(1);
  EXPECT_THAT(routed_, ElementsAre(0));
  // It hands over once.
  harness().advance(5.0);
  EXPECT_THAT(routed_, ElementsAre(0));
}

TEST_F(LoadingScreen, NextSceneShowsTheOrdinaryFormWithTheStyledLabel) {
  launchAndPassTheSplash();
  NextScene(Destination::CityMap);
  EXPECT_EQ(NextNo, 1);
  // The switch is a replacement that takes effect with the next frame.
  engine::Scene* pending = engine::Director::instance().getPendingScene();
  // Stops the test if no switch is waiting. The same scene must be the running one after a single
  // frame, so the pointer is kept for that comparison.
  ASSERT_NE(pending, nullptr);
  harness().step();
  ASSERT_EQ(engine::Director::instance().getRunningScene(), pending);

  engine::Node* layer = screen();
  ASSERT_NE(layer, nullptr);
  EXPECT_STREQ(layer->className(), "Loading");
  expectBackgroundStarsAndScale(layer);
  const auto labels = childrenOfClass(layer, "Label");
  ASSERT_EQ(labels.size(), 1u);
  auto* label = static_cast<engine::Label*>(labels[0]);
  EXPECT_EQ(label->getString(), "Loading.");
  EXPECT_EQ(label->getFontFile(), "DroidSans-Bold.ttf");
  EXPECT_FLOAT_EQ(label->getFontSize(), 100.0f);
  EXPECT_EQ(label->getTextColor(), (engine::Color4B{246, 255, 59, 255}));
  EXPECT_EQ(label->getAlignment(), engine::TextHAlignment::Center);
  // Anchored at its left edge, the text starts at x = 300 whatever its length, so it does not
  // shift as dots are added.
  EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
  EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(label->getScaleY(), 0.9f);
  EXPECT_EQ(label->getPosition(), engine::Vec2(300, 100));
  EXPECT_EQ(label->getLocalZOrder(), 0);
}

// At sixty frames a second 0.4 s is 24 frames, so the samples sit on each side of a change: 23 and
// 24, 47 and 48, 71 and 72. The last one, 239, is the final frame before the four seconds are up
// and the screen routes.
TEST_F(LoadingScreen, TheLabelCyclesItsThreeTextsEveryPointFourSeconds) {
  launchAndPassTheSplash();
  NextScene(Destination::CityMap);
  harness().step();
  const auto labels = childrenOfClass(screen(), "Label");
  ASSERT_EQ(labels.size(), 1u);
  const auto* label = static_cast<const engine::Label*>(labels[0]);

  // Frames since the screen appeared (the first of them already done) and the text after them.
  struct Sample {
    int frames;
    const char* text;
  };
  const Sample samples[] = {{1, "Loading."},   {23, "Loading."},   {24, "Loading.."},
                            {47, "Loading.."}, {48, "Loading..."}, {71, "Loading..."},
                            {72, "Loading."},  {96, "Loading.."},  {120, "Loading..."},
                            {144, "Loading."}, {239, "Loading."}};
  // The step after NextScene was already the screen's first frame, so the first sample advances by
  // 1 - 1 = 0 frames.
  int done = 1;
  for (const Sample& s : samples) {
    harness().step(s.frames - done);
    done = s.frames;
    EXPECT_EQ(label->getString(), s.text) << "after " << s.frames << " frames";
  }
}

TEST_F(LoadingScreen, TheOrdinaryFormStaysFourSecondsAndKeepsTheCode) {
  launchAndPassTheSplash();
  NextScene(static_cast<Destination>(37));  // no destination: the loading screen stays
  harness().step();
  engine::Scene* loading = engine::Director::instance().getRunningScene();
  // With the frame already done this makes 239, one short of 4 * 60 = 240; the next frame routes.
  harness().step(238);
  EXPECT_TRUE(routed_.empty());
  harness().step(1);
  EXPECT_THAT(routed_, ElementsAre(37));
  EXPECT_EQ(NextNo, 37);

  // Without a destination nothing replaces it, and its text keeps moving.
  harness().step(12);
  EXPECT_EQ(engine::Director::instance().getRunningScene(), loading);
  EXPECT_EQ(engine::Director::instance().getPendingScene(), nullptr);
  const auto* label = static_cast<const engine::Label*>(childrenOfClass(screen(), "Label")[0]);
  const std::string before = label->getString();
  // The screen is now at frame 240 + 12 = 252, midway between two text changes (10.5 * 24), so
  // another 24 frames cross exactly one change.
  harness().advance(0.4);
  EXPECT_NE(label->getString(), before);
  EXPECT_THAT(routed_, ElementsAre(37));
}

TEST_F(LoadingScreen, ADestinationWithoutAScreenIsLoggedByItsCode) {
  launchAndPassTheSplash();
  for (const int code : {37, -1}) {
    NextScene(static_cast<Destination>(code));
    harness().step();
    engine::Scene* loading = engine::Director::instance().getRunningScene();
    // Half a second beyond the stay, so the hand-over has surely been tried while the screen is
    // still there.
    harness().advance(Loading::kStaySeconds + 0.5);
    const std::string message = "no screen for destination " + std::to_string(code);
    const std::vector<std::string> lines = world().logLines();
    // Exactly one line for each code: a screen that stays on without a destination must not log
    // again.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), message), 1) << message;
    EXPECT_EQ(engine::Director::instance().getRunningScene(), loading);
  }
}

// NextNo keeps its value after a hand-over, so a loading screen created directly, without
// NextScene, routes to 42 a second time.
TEST_F(LoadingScreen, ALaterLoadingScreenRoutesToTheSameCodeAgain) {
  launchAndPassTheSplash();
  NextScene(static_cast<Destination>(42));
  harness().advance(Loading::kStaySeconds);
  // Another loading screen without a new NextScene call, as a destination might show.
  engine::Director::instance().replaceScene(Loading::createScene());
  harness().advance(Loading::kStaySeconds + 1.0 / 120.0);
  EXPECT_THAT(routed_, ElementsAre(42, 42));
  // The second screen is the ordinary form again, since the splash appears once in a process.
  EXPECT_FALSE(childrenOfClass(screen(), "Label").empty());
}

TEST_F(LoadingScreen, NextSceneFromAScreensCallBackDiscardsThatScreen) {
  launchAndPassTheSplash();
  engine::Scene* caller = harness().runEmptyScene();
  auto* button = engine::make<engine::Node>();  // any node of the screen that runs a call-back
  caller->addChild(button);
  // The scene change may drop the last other owner of the node. This reference keeps it alive, so
  // that it can still be asked below whether it runs.
  const std::shared_ptr<engine::Node> keepForTheCheck = button->shared_from_this();
  // NextScene is called from inside an action of the very screen it replaces. This works because
  // the switch waits for the next frame: the code is stored at once, but the old scene goes only
  // with the step after it.
  button->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.4f),
       engine::CallFunc::create([] { NextScene(Destination::CityMap); })}));
  harness().advance(0.4);
  EXPECT_EQ(NextNo, 1);
  harness().step();
  EXPECT_FALSE(button->isRunning());
  EXPECT_STREQ(screen()->className(), "Loading");
}

}  // namespace
