/*
 * Drives the sub-level screen inside a simulated game world and checks what it shows, which level
 * it picks and where it leads. The tests call show(), which writes the global ViewNo and then
 * builds the screen, because the pair of pictures is chosen from that number during building.
 * Stored cleaning flags therefore have to be written before show(), while SelectedPuzzel is preset
 * after it. Tests then send taps or the back key, move the game clock, and read the outcome from
 * ViewNo, SelectedPuzzel, NextNo, the sound log and the director's scenes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/NodeEffects.h"
#include "game/app/SettingsKeys.h"
#include "game/menus/LevelScreen2.h"
#include "tests/game/support/GameWorld.h"

namespace {

// Both points lie 260 units either side of the middle of the 1024-wide design area (512 - 260 and
// 512 + 260). They serve as the expected picture positions and as the places to tap.
constexpr engine::Vec2 kFirst{252, 384};
constexpr engine::Vec2 kSecond{772, 384};

// The sub-level screen with the generated pack (real picture sizes, so real hit boxes).
class SubLevelScreen : public gametest::GameTest {
 protected:
  // The size comes from the virtual surface(), so a derived fixture changes the screen shape for
  // the world and for the display fit with a single override.
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.surface = surface();
    options.usePack = true;
    return options;
  }
  virtual engine::Size surface() const { return {1024, 768}; }

  // The fit uses the same surface as the world and is applied before a test builds a screen, since
  // later expectations compare the screen with iDiffX, iSx and iSy.
  void SetUp() override {
    GameTest::SetUp();
    applyDisplayFitOnce(surface());
  }

  // Set ViewNo before createScene(): the screen reads it while it is built. The step runs one
  // frame so the scene is live before the first touch. The cast is unchecked and relies on the
  // screen being the scene's first child.
  LevelScreen2* show(int viewNo) {
    ViewNo = viewNo;
    harness().director().runWithScene(LevelScreen2::createScene());
    harness().step();
    return static_cast<LevelScreen2*>(harness().scene()->childAt(0));
  }

  // Call this before show(); the tests rely on the flag being in the settings when the pictures
  // are picked.
  static void markCleaned(int level) {
    engine::Platform::instance().settings().setBool(levelCleanKey(level), true);
  }

  // A replaced scene stays pending until the director switches to it, so the pending one is
  // preferred. That lets a test see "Loading" straight after the back key, without another frame.
  // With no scene, or an empty one, the result is an empty string.
  std::string screenShown() const {
    engine::Director& d = engine::Director::instance();
    engine::Scene* s = d.getPendingScene() != nullptr ? d.getPendingScene() : d.getRunningScene();
    return s != nullptr && s->getChildrenCount() > 0 ? s->childAt(0)->className() : "";
  }

  // Searches the whole log, so it tells that the effects were stopped at some point, not when. The
  // const_cast lets this query stay const while it calls recording().
  bool effectsStopped() const {
    for (const auto& e : const_cast<SubLevelScreen*>(this)->recording().events())
      if (e.kind == "effect" && e.what == "stop-all") return true;
    return false;
  }

  // The sums are done in double and narrowed once at the end, because the result is compared for
  // exact equality. With w = 100, h = 100 and iDiffX = 0 it gives (55, 708).
  static engine::Vec2 homePosition(float w, float h) {
    return {static_cast<float>(0.55 * w - iDiffX), static_cast<float>(768.0 - 0.6 * h)};
  }
};

// --- Which pair ---------------------------------------------------------------------------------

struct PairCase {
  // Either level of a pair may open the screen; the order of the pictures does not depend on which
  // one did.
  int viewNo;
  const char* background;
  const char* first;
  // The tag equals the level the picture leads to, as the choice cases further down confirm
  // through ViewNo.
  int firstTag;
  const char* second;
  int secondTag;
};

// How the case shows in test names and failure messages.
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << "ViewNo " << c.viewNo;
}

class SubLevelPair : public SubLevelScreen, public ::testing::WithParamInterface<PairCase> {};

TEST_P(SubLevelPair, FollowsViewNo) {
  const PairCase& c = GetParam();
  LevelScreen2* screen = show(c.viewNo);
  EXPECT_STREQ(screen->className(), "LevelScreen2");

  // A fatal check, because the next lines dereference the pointer; the same holds for both choices
  // below.
  ASSERT_NE(screen->background(), nullptr);
  EXPECT_EQ(screen->background()->getFileName(), c.background);
  EXPECT_EQ(screen->background()->getPosition(), engine::Vec2(512, 384));
  EXPECT_EQ(screen->background()->getScaleX(), bgS);

  ASSERT_NE(screen->firstChoice(), nullptr);
  EXPECT_EQ(screen->firstChoice()->getFileName(), c.first);
  EXPECT_EQ(screen->firstChoice()->getTag(), c.firstTag);
  EXPECT_EQ(screen->firstChoice()->getPosition(), kFirst);

  ASSERT_NE(screen->secondChoice(), nullptr);
  EXPECT_EQ(screen->secondChoice()->getFileName(), c.second);
  EXPECT_EQ(screen->secondChoice()->getTag(), c.secondTag);
  EXPECT_EQ(screen->secondChoice()->getPosition(), kSecond);

  EXPECT_EQ(ViewNo, c.viewNo) << "building the screen chooses nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Places, SubLevelPair,
    ::testing::Values(
        PairCase{5, "SubLevelBg.jpg", "SubLevelBg10.png", 5, "SubLevelBg20.png", 6},
        PairCase{6, "SubLevelBg.jpg", "SubLevelBg10.png", 5, "SubLevelBg20.png", 6},
        PairCase{17, "SubLevelBg1.jpg", "SubLevelBg30.png", 17, "SubLevelBg40.png", 18},
        PairCase{18, "SubLevelBg1.jpg", "SubLevelBg30.png", 17, "SubLevelBg40.png", 18}),
    [](const auto& tested) { return "ViewNo" + std::to_string(tested.param.viewNo); });

class SubLevelWithoutPair : public SubLevelScreen, public ::testing::WithParamInterface<int> {};

// A level outside the two pairs must still give a usable screen: the three picture pointers are
// null and only the home button is there.
TEST_P(SubLevelWithoutPair, ShowsOnlyHome) {
  LevelScreen2* screen = show(GetParam());
  EXPECT_EQ(screen->background(), nullptr);
  EXPECT_EQ(screen->firstChoice(), nullptr);
  EXPECT_EQ(screen->secondChoice(), nullptr);
  ASSERT_NE(screen->homeButton(), nullptr);

  // Where the choices would be, a tap does nothing.
  harness().tap(screen, kFirst);
  harness().tap(screen, kSecond);
  // Half a second is longer than the delay before a choice routes (between 0.3 and 0.4 s), so a
  // tap taken by mistake would have shown up by now.
  harness().advance(0.5);
  EXPECT_TRUE(world().effectFilesPlayed().empty());
  EXPECT_EQ(screenShown(), "LevelScreen2");
}

// 7 and 16 sit directly beside the pairs 5/6 and 17/18, so a range check that is off by one would
// be caught; 0 and 100 are far outside.
INSTANTIATE_TEST_SUITE_P(OtherLevels, SubLevelWithoutPair, ::testing::Values(100, 7, 16, 0));

// --- Cleaned pictures ----------------------------------------------------------------------------

struct CleanedCase {
  const char* label;
  int viewNo;
  // Levels whose flag is stored before the screen is built; an empty list stands for a fresh
  // store.
  std::vector<int> cleaned;
  const char* first;
  const char* second;
};

// How the case shows in test names and failure messages.
void PrintTo(const CleanedCase& c, std::ostream* os) {
  *os << c.label;
}

class SubLevelCleaned : public SubLevelScreen, public ::testing::WithParamInterface<CleanedCase> {};

TEST_P(SubLevelCleaned, EachChoiceFollowsItsOwnLevel) {
  const CleanedCase& c = GetParam();
  for (int level : c.cleaned) markCleaned(level);
  LevelScreen2* screen = show(c.viewNo);
  EXPECT_EQ(screen->firstChoice()->getFileName(), c.first);
  EXPECT_EQ(screen->secondChoice()->getFileName(), c.second);
  EXPECT_GT(screen->firstChoice()->getContentSize().width, 0) << "the cleaned picture exists";
}

// A cleaned picture differs in its last digit: SubLevelBg10 becomes SubLevelBg11. Level 5 is
// tested through ViewNo 6 and level 6 through ViewNo 5, which shows that each picture follows its
// own flag and not the level that opened the screen.
INSTANTIATE_TEST_SUITE_P(
    Store, SubLevelCleaned,
    ::testing::Values(
        CleanedCase{"Place6Fresh", 6, {}, "SubLevelBg10.png", "SubLevelBg20.png"},
        CleanedCase{"Level5", 6, {5}, "SubLevelBg11.png", "SubLevelBg20.png"},
        CleanedCase{"Level6", 5, {6}, "SubLevelBg10.png", "SubLevelBg21.png"},
        CleanedCase{"Levels5And6", 6, {5, 6}, "SubLevelBg11.png", "SubLevelBg21.png"},
        CleanedCase{"Level17", 17, {17}, "SubLevelBg31.png", "SubLevelBg40.png"},
        CleanedCase{"Level18", 18, {18}, "SubLevelBg30.png", "SubLevelBg41.png"},
        CleanedCase{"Levels17And18", 17, {17, 18}, "SubLevelBg31.png", "SubLevelBg41.png"},
        // Other places' progress does not leak into this pair.
        CleanedCase{"OtherPlace", 6, {17, 18, 7}, "SubLevelBg10.png", "SubLevelBg20.png"}),
    [](const auto& tested) { return std::string(tested.param.label); });

// --- Choices -------------------------------------------------------------------------------------

struct ChoiceCase {
  const char* label;
  int viewNo;
  // True taps the first picture, false the second.
  bool first;
  int level;
  int selectedPuzzel;  // after the choice; the test starts with 13
  // The value expected in NextNo once the delay is over.
  int destination;
};

// How the case shows in test names and failure messages.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.label;
}

class SubLevelChoice : public SubLevelScreen, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SubLevelChoice, RoutesAfterAShortPress) {
  const ChoiceCase& c = GetParam();
  LevelScreen2* screen = show(c.viewNo);
  // 13 is a marker: choices that must leave SelectedPuzzel alone still show 13 at the end, the
  // others overwrite it with 84.
  SelectedPuzzel = 13;
  engine::Sprite* choice = c.first ? screen->firstChoice() : screen->secondChoice();

  harness().tap(screen, c.first ? kFirst : kSecond);

  EXPECT_EQ(world().effectFilesPlayed(), std::vector<std::string>{"Particle1.mp3"});
  // The listener goes off with the tap itself, not with the later route, so nothing else can be
  // chosen during the delay.
  EXPECT_FALSE(screen->touchListener()->isEnabled());
  EXPECT_LT(choice->getScale(), 1.0f) << "press effect";
  engine::Node* burst = nullptr;
  for (engine::Node* child : choice->getChildren())
    if (child->pictureName() == "Tool_Completion.plist") burst = child;
  ASSERT_NE(burst, nullptr) << "the burst sits on the chosen picture";
  EXPECT_EQ(burst->getLocalZOrder(), 100000);
  EXPECT_EQ(burst->getPosition(),
            engine::Vec2(choice->getContentSize().width / 2, choice->getContentSize().height / 2));

  // Nothing may change at 0.3 s and everything must have changed at 0.4 s, which pins the delay
  // between the two.
  harness().advance(0.3);
  EXPECT_EQ(screenShown(), "LevelScreen2");
  EXPECT_EQ(ViewNo, c.viewNo);
  EXPECT_EQ(SelectedPuzzel, 13);

  harness().advance(0.1);
  EXPECT_EQ(ViewNo, c.level);
  EXPECT_EQ(SelectedPuzzel, c.selectedPuzzel);
  EXPECT_EQ(NextNo, c.destination);
  EXPECT_EQ(screenShown(), "Loading");
  EXPECT_TRUE(effectsStopped());
}

// Levels 5 and 17, the first pictures, set SelectedPuzzel to 84, and the second pictures keep 13.
// Only level 5 goes to destination 3, whichever level of its pair opened the screen.
INSTANTIATE_TEST_SUITE_P(Choices, SubLevelChoice,
                         ::testing::Values(ChoiceCase{"AeroplaneWash", 6, true, 5, 84, 3},
                                           ChoiceCase{"Level6", 6, false, 6, 13, 2},
                                           ChoiceCase{"Level17", 17, true, 17, 84, 2},
                                           ChoiceCase{"Level18", 18, false, 18, 13, 2},
                                           ChoiceCase{"AeroplaneWashFromLevel5", 5, true, 5, 84,
                                                      3}),
                         [](const auto& tested) { return std::string(tested.param.label); });

// If the second tap were taken, ViewNo would end as 18 and the sound log would hold two entries.
TEST_F(SubLevelScreen, AChoiceIsTakenOnce) {
  LevelScreen2* screen = show(17);
  harness().tap(screen, kFirst);
  harness().tap(screen, kSecond);  // the listener is off now
  harness().advance(0.5);
  EXPECT_EQ(ViewNo, 17);
  EXPECT_EQ(world().effectFilesPlayed().size(), 1u);
}

// --- Home and the back key ---------------------------------------------------------------------

struct HomeCase {
  const char* label;
  engine::Size surface;
};

// How the case shows in test names and failure messages.
void PrintTo(const HomeCase& c, std::ostream* os) {
  *os << c.label;
}

// Overriding surface() is enough: worldOptions() and SetUp() both ask for it.
class SubLevelHome : public SubLevelScreen, public ::testing::WithParamInterface<HomeCase> {
 protected:
  engine::Size surface() const override { return GetParam().surface; }
};

TEST_P(SubLevelHome, SitsInTheTopLeftCornerAndReturnsToTheMap) {
  LevelScreen2* screen = show(6);
  engine::Sprite* home = screen->homeButton();
  EXPECT_EQ(home->getFileName(), "Setting_home.png");
  EXPECT_EQ(home->getLocalZOrder(), 100);
  const engine::Size size = home->getContentSize();
  // Without this guard a picture that failed to load would have size 0, and homePosition() would
  // be computed from the same 0 and could still match.
  ASSERT_GT(size.width, 0);
  EXPECT_EQ(home->getPosition(), homePosition(size.width, size.height));
  EXPECT_EQ(screen->getScaleX(), iSx);
  EXPECT_EQ(screen->getScaleY(), iSy);

  SelectedPuzzel = 13;
  harness().tap(screen, home->getPosition());
  EXPECT_EQ(world().effectFilesPlayed(), std::vector<std::string>{"Other button.mp3"});
  EXPECT_FALSE(screen->touchListener()->isEnabled());

  harness().advance(0.3);
  EXPECT_EQ(screenShown(), "LevelScreen2");
  harness().advance(0.1);
  EXPECT_EQ(NextNo, 1);
  EXPECT_EQ(screenShown(), "Loading");
  EXPECT_TRUE(effectsStopped());
  EXPECT_EQ(ViewNo, 6) << "home chooses no level";
  EXPECT_EQ(SelectedPuzzel, 13);
}

// The ratios are 1.33, about 2.17 and 1.25, so the corner position is checked at, above and below
// 4:3.
INSTANTIATE_TEST_SUITE_P(Shapes, SubLevelHome,
                         ::testing::Values(HomeCase{"FourByThree", {1024, 768}},
                                           HomeCase{"Wide", {2340, 1080}},
                                           HomeCase{"Narrow", {1280, 1024}}),
                         [](const auto& tested) { return std::string(tested.param.label); });

TEST_F(SubLevelScreen, HomeIsIgnoredWhileItIsStillPressing) {
  LevelScreen2* screen = show(6);
  // Starts the effect directly instead of through a tap, so the touch listener is still on and it
  // is the button's own state that refuses the tap.
  SimpleEffect(screen->homeButton());
  harness().step();
  harness().tap(screen, screen->homeButton()->getPosition());
  harness().advance(0.5);
  EXPECT_TRUE(world().effectFilesPlayed().empty());
  EXPECT_TRUE(screen->touchListener()->isEnabled());
  EXPECT_EQ(screenShown(), "LevelScreen2");
}

TEST_F(SubLevelScreen, HomeIsIgnoredWhenNotFullyOpaque) {
  LevelScreen2* screen = show(6);
  // One below the full 255, the smallest change that must already block the button.
  screen->homeButton()->setOpacity(254);
  harness().tap(screen, screen->homeButton()->getPosition());
  harness().advance(0.5);
  EXPECT_TRUE(world().effectFilesPlayed().empty());
  EXPECT_EQ(screenShown(), "LevelScreen2");
}

// The key listener does not exist at first and appears about two seconds after the screen, hence
// the null check before and the non-null check after. Unlike home, the back key routes at once, so
// NextNo is read without advancing the clock.
TEST_F(SubLevelScreen, BackKeyIsIgnoredForTwoSecondsThenReturnsToTheMap) {
  LevelScreen2* screen = show(17);
  harness().advance(1.9);
  harness().backKey();
  harness().step();
  EXPECT_EQ(screenShown(), "LevelScreen2");
  EXPECT_EQ(screen->keyListener(), nullptr);

  harness().advance(0.2);
  ASSERT_NE(screen->keyListener(), nullptr);
  harness().backKey();
  EXPECT_EQ(NextNo, 1);
  EXPECT_EQ(screenShown(), "Loading");
  EXPECT_TRUE(world().effectFilesPlayed().empty()) << "no sound on the back key";
  EXPECT_EQ(ViewNo, 17);
}

// Both listeners go off with the tap, before the delayed route, so the back key cannot start a
// second route in between.
TEST_F(SubLevelScreen, HomeAfterTheKeyListenerSwitchesItOff) {
  LevelScreen2* screen = show(6);
  harness().advance(2.1);
  ASSERT_NE(screen->keyListener(), nullptr);
  harness().tap(screen, screen->homeButton()->getPosition());
  EXPECT_FALSE(screen->keyListener()->isEnabled());
  EXPECT_FALSE(screen->touchListener()->isEnabled());
}

}  // namespace
