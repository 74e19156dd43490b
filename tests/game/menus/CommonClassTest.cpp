/*
 * Tests the button overlay of a level: which of home, replay and next it offers, what completing
 * the level does, and where each way out leads. The fixture stores the level's cleaned state, puts
 * an overlay on a plain layer and then drives it by taps, the back key and simulated time. Results
 * are read from the global NextNo, from the recorded audio and from the settings. Settings are
 * checked both in the game's own store and through a second reader on the file, because several
 * tests are about what has reached the disk by a given moment.
 */
#include "game/menus/CommonClass.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/Globals.h"
#include "game/app/SettingsKeys.h"
#include "tests/game/support/GameWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A screen is told by the class name of its scene's first child. Empty when no scene runs or the
// scene has no children.
std::string runningScreen() {
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr || scene->getChildrenCount() == 0) return {};
  return scene->childAt(0)->className();
}

// Asks the store the game itself uses, and a missing key counts as not cleaned. Use
// durablyCleaned() when the question is what has reached the disk.
bool storedCleaned(int level) {
  return engine::Platform::instance().settings().getBool(levelCleanKey(level), false);
}

// What another process would read from the store file right now: only flushed writes.
bool durablyCleaned(const std::filesystem::path& folder, int level) {
  // A separate store object on the same file, so nothing held only by the game's own store can
  // leak into the answer.
  engine::SettingsStore reader;
  reader.open(folder / "settings.sqlite");
  return reader.getBool(levelCleanKey(level), false);
}

// An audio backend that, when the fanfare starts, looks at what is on disk at that moment.
class FanfareProbe : public engine::AudioEngine {
 public:
  // Folder and level are fixed up front because the look at the disk happens inside the game's
  // call, where the test cannot step in.
  FanfareProbe(std::filesystem::path folder, int level)
      : folder_(std::move(folder)), level_(level) {}

  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void setMusicVolume(float) override {}
  float musicVolume() const override { return 1.0f; }
  unsigned playEffect(const std::string& file, bool, float, float, float) override {
    // Reads the file within the call that starts the fanfare, so a flush made after that call
    // would still be seen here as false.
    if (file == "starComplete.mp3") cleanedOnDiskAtFanfare = durablyCleaned(folder_, level_);
    // Hands out 1, 2, 3 and so on, so no two effects share an id.
    return ++lastId_;
  }
  void stopEffect(unsigned) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void setEffectsVolume(float) override {}
  float effectsVolume() const override { return 1.0f; }

  // Empty until the fanfare plays, which keeps "no fanfare" apart from "fanfare before the write".
  std::optional<bool> cleanedOnDiskAtFanfare;

 private:
  std::filesystem::path folder_;
  int level_;
  unsigned lastId_ = 0;
};

// The overlay as a level holds it: on a plain layer of a test scene, standing in for the dirt
// layer that owns it in a room.
class OverlayTest : public gametest::GameTest {
 protected:
  // The tests need pictures with real sizes: corner positions and tap points are computed from
  // them.
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.usePack = true;
    return options;
  }

  // Builds the overlay for a level whose stored state is chosen by the caller. The key has to be
  // in place before create(), because which buttons show depends on it.
  CommonClass* openLevel(int level, bool cleanedBefore) {
    ViewNo = level;
    auto& settings = engine::Platform::instance().settings();
    settings.setBool(levelCleanKey(level), cleanedBefore);
    // Puts the starting value on disk, so that a later look through durablyCleaned() compares
    // against a known state.
    settings.flush();
    engine::Scene* scene = harness().runEmptyScene();
    auto* room = engine::make<engine::Layer>();
    // The room carries the screen fit, and the overlay below it is expected to stay at scale 1.
    room->setScale(iSx, iSy);
    scene->addChild(room);
    CommonClass* overlay = CommonClass::create();
    room->addChild(overlay, CommonClass::kZOrder, CommonClass::kTag);
    harness().step();
    return overlay;
  }

  // Taps the middle of the button in the button's own coordinates: for a picture of 100 by 80 that
  // is (50, 40).
  void press(engine::Node* button) {
    const engine::Size size = button->getContentSize();
    harness().tap(button, {size.width * 0.5f, size.height * 0.5f});
  }

  // The order is home, replay, next, and a scale of 0 means hidden: {1, 0, 0} is a level that
  // offers home only.
  static std::vector<float> scales(const CommonClass* overlay) {
    return {overlay->homeButton()->getScaleX(), overlay->replayButton()->getScaleX(),
            overlay->nextButton()->getScaleX()};
  }

  // Lists effect events in order, as "play Other button.mp3" or, for an event without a file, just
  // "stop-all". Music events are left out.
  std::vector<std::string> audioSteps() {
    std::vector<std::string> steps;
    for (const auto& event : world().audio().events())
      if (event.kind == "effect")
        steps.push_back(event.what + (event.file.empty() ? "" : " " + event.file));
    return steps;
  }
};

// --- layout and states ----------------------------------------------------------------------

struct CornerCase {
  // Also used as the test name suffix, so it may hold only letters, digits and underscores.
  const char* name;
  // Design units visible beyond each side of the 1024 wide design. For 16:9, 768 units of height
  // go with 1365.33 of width, and (1365.33 - 1024) / 2 = 170.67.
  float diffX;
  friend void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base next to the one from the fixture.
class OverlayCornerTest : public OverlayTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(OverlayCornerTest, ButtonsSitInTheTopCornersAboveEverything) {
  // Set before the overlay is created, since the expected corner positions depend on it.
  iDiffX = GetParam().diffX;
  CommonClass* overlay = openLevel(7, false);
  struct Expectation {
    engine::Node* button;
    const char* picture;
    bool rightCorner;
  };
  // Replay and next are hidden at this point, yet their positions are checked too: a scale of 0
  // does not move a node.
  const Expectation buttons[] = {{overlay->homeButton(), "Setting_home.png", false},
                                 {overlay->replayButton(), "Setting_replay.png", false},
                                 {overlay->nextButton(), "Setting_next.png", true}};
  for (const Expectation& e : buttons) {
    SCOPED_TRACE(e.picture);
    ASSERT_NE(e.button, nullptr);
    EXPECT_EQ(e.button->pictureName(), e.picture);
    EXPECT_EQ(e.button->getParent(), overlay);
    const engine::Size size = e.button->getContentSize();
    // With a width of 0 the formula below would reduce to the bare screen edge and say nothing
    // about the margin.
    ASSERT_GT(size.width, 0.0f) << "the resource pack is missing";
    // Computed in double and rounded to float once, because the comparison is exact. For a picture
    // 100 wide and a diffX of 320 the centres are 1024 + 320 - 55 = 1289 on the right and 55 - 320
    // = -265 on the left.
    const double x = e.rightCorner ? 1024.0 + static_cast<double>(iDiffX) - 0.55 * size.width
                                   : 0.55 * size.width - static_cast<double>(iDiffX);
    EXPECT_EQ(e.button->getPositionX(), static_cast<float>(x));
    EXPECT_EQ(e.button->getPositionY(), static_cast<float>(768.0 - 0.6 * size.height));
    EXPECT_EQ(e.button->getLocalZOrder(), 100);
    EXPECT_EQ(e.button->getGlobalZOrder(), 100.0f);
  }
  EXPECT_EQ(overlay->getScaleX(), 1.0f) << "the overlay inherits the fit from its parent";
}

INSTANTIATE_TEST_SUITE_P(Screens, OverlayCornerTest,
                         ::testing::Values(CornerCase{"FourByThree", 0.0f},
                                           CornerCase{"FullHd", 170.66667f},
                                           CornerCase{"Tall", 320.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(OverlayTest, ALevelNotCleanedBeforeOffersHomeOnly) {
  CommonClass* overlay = openLevel(7, false);
  EXPECT_THAT(scales(overlay), ElementsAre(1.0f, 0.0f, 0.0f));
}

TEST_F(OverlayTest, ALevelCleanedBeforeOffersReplayAndNext) {
  CommonClass* overlay = openLevel(7, true);
  EXPECT_THAT(scales(overlay), ElementsAre(0.0f, 1.0f, 1.0f));
}

TEST_F(OverlayTest, HiddenButtonsAreNeverHit) {
  CommonClass* overlay = openLevel(7, false);
  press(overlay->nextButton());  // scaled to 0: its centre is the only point of its box
  EXPECT_THAT(world().effectFilesPlayed(), IsEmpty());
  EXPECT_TRUE(overlay->touchListener()->isEnabled());
  // Longer than the delay of a normal leave (under half a second) and of a replay (about one
  // second), so a leave started by mistake would have happened by now. The check relies on NextNo
  // being 0 when the test starts.
  harness().advance(1.5);
  EXPECT_EQ(NextNo, 0);
}

// --- completion -----------------------------------------------------------------------------

TEST_F(OverlayTest, ViewCompleteMakesTheLevelDurableBeforeTheFanfare) {
  auto probe = std::make_unique<FanfareProbe>(world().dataFolder(), 9);
  // Ownership moves to the world on the next line; this pointer is for reading the result while
  // the probe is still installed there.
  FanfareProbe* seen = probe.get();
  world().routeAudioTo(std::move(probe));
  CommonClass* overlay = openLevel(9, false);
  // Without this, a key left true on disk would let the fanfare check pass although nothing had
  // been written.
  ASSERT_FALSE(durablyCleaned(world().dataFolder(), 9));

  overlay->ViewComplete();

  ASSERT_TRUE(seen->cleanedOnDiskAtFanfare.has_value()) << "no fanfare";
  EXPECT_TRUE(*seen->cleanedOnDiskAtFanfare);
  EXPECT_TRUE(durablyCleaned(world().dataFolder(), 9));
}

TEST_F(OverlayTest, ViewCompleteCelebratesAndOffersReplayAndAPulsingNext) {
  CommonClass* overlay = openLevel(9, false);
  overlay->ViewComplete();

  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("starComplete.mp3"));
  EXPECT_THAT(scales(overlay), ElementsAre(0.0f, 1.0f, 1.0f));
  engine::Node* burst = nullptr;
  // Found by picture name among the children. A second burst would go unnoticed, as the last match
  // is the one kept.
  for (engine::Node* child : overlay->getChildren())
    if (child->pictureName() == "View_Completion.plist") burst = child;
  ASSERT_NE(burst, nullptr);
  // The middle of the 1024 by 768 design.
  EXPECT_EQ(burst->getPosition(), engine::Vec2(512.0f, 384.0f));
  EXPECT_EQ(burst->getLocalZOrder(), 100000);

  engine::Node* next = overlay->nextButton();
  // The pulse takes half a second down to 0.9 and half a second back, so the samples at 0.5, 1.0
  // and 1.5 s fall on its turning points. The tolerance of 0.02 absorbs the frame steps.
  harness().advance(0.5);
  EXPECT_NEAR(next->getScaleX(), 0.9f, 0.02f);
  EXPECT_NEAR(next->getScaleY(), 0.9f, 0.02f);
  harness().advance(0.5);
  EXPECT_NEAR(next->getScaleX(), 1.0f, 0.02f);
  harness().advance(0.5);
  EXPECT_NEAR(next->getScaleX(), 0.9f, 0.02f) << "the pulse repeats";
  // Read while next is at its small end, so a pulse running on replay as well would show here.
  EXPECT_EQ(overlay->replayButton()->getScaleX(), 1.0f);
}

TEST_F(OverlayTest, CompletingALevelCleanedBeforeWritesItAgain) {
  CommonClass* overlay = openLevel(12, true);
  overlay->ViewComplete();
  EXPECT_TRUE(durablyCleaned(world().dataFolder(), 12));
  EXPECT_THAT(scales(overlay), ElementsAre(0.0f, 1.0f, 1.0f));
  // Asks only whether something is running on the button; the shape of the pulse is checked in the
  // test before.
  EXPECT_GT(overlay->nextButton()->getNumberOfRunningActions(), 0u);
}

// --- leaving ----------------------------------------------------------------------------------

struct LeaveCase {
  int level;
  // The value expected in NextNo: 4 for levels 5, 6, 17 and 18 of the table, 1 for the others.
  // Levels 7, 16 and 19 sit right beside those pairs to catch a range that is off by one.
  int destination;
  friend void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << "level " << c.level << " leaves to " << c.destination;
  }
};

class OverlayLeaveTest : public OverlayTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(OverlayLeaveTest, HomeLeavesAfterItsPress) {
  // No destination in the table is 99, so finding it later proves that the leave has not happened
  // yet.
  NextNo = 99;
  CommonClass* overlay = openLevel(GetParam().level, false);
  press(overlay->homeButton());

  // Touches are off from the moment of the press, so a second tap cannot start another leave
  // during the delay.
  EXPECT_FALSE(overlay->touchListener()->isEnabled());
  EXPECT_THAT(audioSteps(), ElementsAre("play Other button.mp3"));
  // The two waits bracket the delay: nothing has changed after 0.3 s, and by 0.45 s the leave has
  // happened.
  harness().advance(0.3);
  EXPECT_EQ(NextNo, 99);
  harness().advance(0.15);
  EXPECT_EQ(NextNo, GetParam().destination);
  // The effects are stopped on leaving and not on the press, which lets the click be heard.
  EXPECT_THAT(audioSteps(), ElementsAre("play Other button.mp3", "stop-all"));
  // NextNo is set first; the loading scene is the running one only after a further frame.
  harness().step();
  EXPECT_EQ(runningScreen(), "Loading");
}

TEST_P(OverlayLeaveTest, NextAfterCompletionLeavesLikeHome) {
  NextNo = 99;
  CommonClass* overlay = openLevel(GetParam().level, false);
  overlay->ViewComplete();
  // Puts the press inside the pulse. An action running on next must not block it, unlike the
  // action on home in HomeWhilePressingIsIgnored.
  harness().advance(0.2);
  press(overlay->nextButton());
  EXPECT_FALSE(overlay->touchListener()->isEnabled());
  harness().advance(0.3);
  EXPECT_EQ(NextNo, 99);
  harness().advance(0.15);
  EXPECT_EQ(NextNo, GetParam().destination);
  EXPECT_THAT(audioSteps(),
              ElementsAre("play starComplete.mp3", "play Other button.mp3", "stop-all"));
  EXPECT_TRUE(storedCleaned(GetParam().level));
}

TEST_P(OverlayLeaveTest, TheBackKeyLeavesOnlyAfterTwoSeconds) {
  NextNo = 99;
  CommonClass* overlay = openLevel(GetParam().level, false);
  harness().backKey();
  // Both back presses, at 0 and at 1.9 s, come before a key listener exists and have no effect.
  harness().advance(1.9);
  harness().backKey();
  EXPECT_EQ(NextNo, 99);
  EXPECT_EQ(overlay->keyListener(), nullptr);
  EXPECT_TRUE(overlay->touchListener()->isEnabled());

  harness().advance(0.2);
  harness().backKey();
  // The back key leaves within the call: no time is advanced between the key and this check.
  EXPECT_EQ(NextNo, GetParam().destination);
  EXPECT_FALSE(overlay->touchListener()->isEnabled());
  EXPECT_THAT(audioSteps(), ElementsAre("stop-all")) << "no click, no press";
}

INSTANTIATE_TEST_SUITE_P(Levels, OverlayLeaveTest,
                         ::testing::Values(LeaveCase{1, 1}, LeaveCase{5, 4}, LeaveCase{6, 4},
                                           LeaveCase{7, 1}, LeaveCase{16, 1}, LeaveCase{17, 4},
                                           LeaveCase{18, 4}, LeaveCase{19, 1}, LeaveCase{28, 1}),
                         [](const auto& test) {
                           // The PrintTo text contains spaces and cannot serve as a test name, so
                           // level 5 becomes "Level5".
                           return "Level" + std::to_string(test.param.level);
                         });

TEST_F(OverlayTest, HomeWhilePressingIsIgnored) {
  CommonClass* overlay = openLevel(7, false);
  // Keeps the button busy for a second, as a press animation would, and the tap below falls into
  // that time.
  overlay->homeButton()->runAction(engine::DelayTime::create(1.0f));
  press(overlay->homeButton());
  EXPECT_THAT(world().effectFilesPlayed(), IsEmpty());
  EXPECT_TRUE(overlay->touchListener()->isEnabled());
}

// --- replay -----------------------------------------------------------------------------------

struct ReplayCase {
  int level;
  // The value expected in NextNo after a replay: 3 for level 5 and 2 for the other levels of the
  // table.
  int destination;
  friend void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << "level " << c.level << " replays through " << c.destination;
  }
};

class OverlayReplayTest : public OverlayTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(OverlayReplayTest, ReplayClearsTheKeyAtOnceAndPlaysTheLevelAgainAfterOneSecond) {
  NextNo = 99;
  const int level = GetParam().level;
  CommonClass* overlay = openLevel(level, true);
  // The replay button shares its corner with the hidden home button: the press at its very
  // centre is the replay's.
  press(overlay->replayButton());

  EXPECT_FALSE(overlay->touchListener()->isEnabled());
  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("Other button.mp3"));
  // The cleared key is on disk before the one second delay starts to run, so leaving during the
  // delay still counts the level as not cleaned.
  EXPECT_FALSE(durablyCleaned(world().dataFolder(), level));
  // Brackets the delay between 0.9 and 1.05 s.
  harness().advance(0.9);
  EXPECT_EQ(NextNo, 99);
  harness().advance(0.15);
  EXPECT_EQ(NextNo, GetParam().destination);
}

INSTANTIATE_TEST_SUITE_P(Levels, OverlayReplayTest,
                         ::testing::Values(ReplayCase{5, 3}, ReplayCase{6, 2}, ReplayCase{7, 2},
                                           ReplayCase{17, 2}, ReplayCase{28, 2}),
                         [](const auto& test) {
                           return "Level" + std::to_string(test.param.level);
                         });

TEST_F(OverlayTest, LeavingByTheBackKeyAfterReplayLeavesThePlaceNotCleaned) {
  CommonClass* overlay = openLevel(7, true);
  // The back key works only from 2.0 s on, so the wait comes before the replay press. The key then
  // falls into the replay's delay.
  harness().advance(2.1);
  press(overlay->replayButton());
  harness().backKey();
  // 1 is where leaving level 7 goes; its replay would have set 2.
  EXPECT_EQ(NextNo, 1);
  // Makes the check read what the file holds, not what the old process had in memory.
  world().restartProcess();
  EXPECT_FALSE(storedCleaned(7));
}

TEST_F(OverlayTest, ReplayAfterCompletionClearsTheKeyAgain) {
  CommonClass* overlay = openLevel(3, false);
  overlay->ViewComplete();
  // Completion stored the key as true a moment ago, and the replay has to undo that on disk as
  // well.
  press(overlay->replayButton());
  EXPECT_FALSE(durablyCleaned(world().dataFolder(), 3));
  harness().advance(1.05);
  EXPECT_EQ(NextNo, 2);
}

}  // namespace
