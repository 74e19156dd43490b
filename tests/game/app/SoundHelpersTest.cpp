/*
 * Checks which effect calls the sound helpers make and how the node form of RepeatSound throttles
 * itself. The call arguments are checked against a mock backend, while the other tests read the
 * recording of plays that the test world keeps. Two globals link the helpers: onSound holds the id
 * of the latest repeated sound, and soundON is true while a busy time runs. That busy time starts
 * with a play on a node and ends with the delay or when the node leaves the scene, whichever is
 * first.
 */
#include "game/app/SoundHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RandomSource.h"
#include "game/app/Globals.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/MockAudioEngine.h"

namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Return;

using MockAudio = testsupport::MockAudioEngine;

// Nice: the recording layer in front asks the backend for its volumes; only the effect calls matter
// here, and a playEffect call that matches no expectation still fails.
class SoundHelpers : public gametest::GameTest {};

// A helper call paired with the exact file name it must hand to the audio engine.
struct OneShot {
  const char* name;
  std::function<void()> call;
  const char* file;
};

TEST_F(SoundHelpers, EveryEffectPlaysWithNeutralPitchPanAndGain) {
  const OneShot cases[] = {
      {"playSound", [] { playSound("Particle1.mp3"); }, "Particle1.mp3"},
      {"tapSound", [] { tapSound(); }, "Tap Button New.mp3"},
      {"buttonSound", [] { buttonSound(); }, "Other button.mp3"},
  };
  for (const OneShot& c : cases) {
    // Each case gets a fresh mock, so a call made by one helper cannot satisfy the expectation of
    // the next.
    auto mock = std::make_unique<::testing::NiceMock<MockAudio>>();
    EXPECT_CALL(*mock, playEffect(std::string(c.file), false, 1.0f, 0.0f, 1.0f))
        .WillOnce(Return(5u));
    world().routeAudioTo(std::move(mock));
    c.call();
    world().routeAudioTo(nullptr);  // verifies the mock as it goes
  }

  auto mock = std::make_unique<::testing::NiceMock<MockAudio>>();
  // The praise voice is random; the more specific expectations below take precedence.
  EXPECT_CALL(*mock, playEffect(_, false, 1.0f, 0.0f, 1.0f)).WillOnce(Return(8u));
  EXPECT_CALL(*mock, playEffect(std::string("Shower.mp3"), true, 1.0f, 0.0f, 1.0f))
      .WillOnce(Return(6u));
  EXPECT_CALL(*mock, playEffect(std::string("rub.mp3"), false, 1.0f, 0.0f, 1.0f))
      .WillOnce(Return(7u));
  world().routeAudioTo(std::move(mock));
  RepeatSound("Shower.mp3");
  // The form with a node and a delay plays its file once, where the form above loops it. That is
  // why the two expectations differ in their second argument.
  RepeatSound(harness().runEmptyScene(), "rub.mp3", 0.5f);
  SoundAppriciation();
}

TEST_F(SoundHelpers, PlaysEvenWhenThePlayerSwitchedSoundOff) {
  // Muting is the audio engine's volume; the helpers always ask.
  isSound = false;
  // Both the player's flag and the engine's volume are off, and the request still has to show up
  // among the played files.
  recording().setEffectsVolume(0.0f);
  buttonSound();
  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("Other button.mp3"));
}

TEST_F(SoundHelpers, PraiseVoiceFollowsTheRandomNumberModuloSeven) {
  const char* const byResidue[7] = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                    "perfect.mp3", "weldone.mp3",   "wow.mp3"};
  std::set<std::uint32_t> residuesSeen;
  // Seeds are tried until all seven remainders have come up. The bound of 1000 ends the loop if
  // some remainder never does, and the check after the loop then fails.
  for (std::uint32_t seed = 1; residuesSeen.size() < 7 && seed < 1000; ++seed) {
    engine::Platform::instance().random().seed(seed);
    // The twin has the same seed as the platform's generator, so its first number is the one the
    // helper is about to draw. This holds only while nothing else draws between the seeding and
    // the helper. A draw of 9, for example, leaves 9 % 7 = 2 and must play goodjob.mp3.
    engine::RandomSource twin(seed);
    const std::uint32_t r = twin.next();
    residuesSeen.insert(r % 7);

    const std::size_t before = world().effectPlays().size();
    SoundAppriciation();
    const auto plays = world().effectPlays();
    // Exactly one new play is required, since back() would otherwise return an entry from an
    // earlier seed.
    ASSERT_EQ(plays.size(), before + 1);
    EXPECT_EQ(plays.back().file, byResidue[r % 7]) << "r = " << r;
    EXPECT_FALSE(plays.back().loop);
  }
  EXPECT_EQ(residuesSeen.size(), 7u);
}

// There is room for one id in onSound, so starting a second loop overwrites the first one's. Both
// loops keep sounding, but stopRepeatSound can reach only the second.
TEST_F(SoundHelpers, ALaterLoopLosesTheEarlierOnesId) {
  RepeatSound("Shower.mp3");
  const unsigned first = onSound;
  RepeatSound("weldMachine.mp3");
  const unsigned second = onSound;
  ASSERT_NE(first, second);
  EXPECT_THAT(recording().loopingEffects(), ElementsAre(first, second));

  stopRepeatSound();
  EXPECT_FALSE(recording().isEffectPlaying(second));
  EXPECT_TRUE(recording().isEffectPlaying(first));
  // Stopping again reaches the same, already stopped, sound: the first loop plays on.
  stopRepeatSound();
  EXPECT_TRUE(recording().isEffectPlaying(first));
}

// Puts a tool node into the running scene. The throttling depends on that node: its busy time
// passes with the scene's frames and ends early if the node is removed.
class ThrottledSound : public gametest::GameTest {
 protected:
  void SetUp() override {
    gametest::GameTest::SetUp();
    screen_ = harness().runEmptyScene();
    tool_ = engine::make<engine::Node>();
    screen_->addChild(tool_);
  }
  engine::Scene* screen_ = nullptr;
  engine::Node* tool_ = nullptr;
};

TEST_F(ThrottledSound, PlaysOncePerDelayWhateverTheFile) {
  RepeatSound(tool_, "rub.mp3", 0.4f);
  EXPECT_TRUE(soundON);
  const unsigned id = onSound;
  EXPECT_NE(id, 0u);

  // Every finger move within the delay: nothing, whichever file.
  for (int frame = 1; frame < 24; ++frame) {
    // A frame is 1/60 s, so 0.4 s takes 24 of them. The loop steps through 23, about 0.383 s, and
    // asks for a sound after each, with mop.mp3 on odd frames and rub.mp3 on even ones.
    harness().step();
    RepeatSound(tool_, frame % 2 ? "mop.mp3" : "rub.mp3", 0.4f);
  }
  EXPECT_TRUE(soundON);
  EXPECT_EQ(onSound, id);
  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("rub.mp3"));

  harness().step();  // 0.4 s since the first
  EXPECT_FALSE(soundON);
  RepeatSound(tool_, "mop.mp3", 0.4f);
  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("rub.mp3", "mop.mp3"));
  // A new id proves that a second sound was started and the old one not merely kept.
  EXPECT_NE(onSound, id);
  EXPECT_FALSE(world().effectPlays().back().loop);
}

// Stopping silences the sound but leaves soundON and the running delay alone. The second request
// falls within the 0.75 s and is dropped, so the count stays at one.
TEST_F(ThrottledSound, StoppingTheSoundDoesNotEndTheBusyTime) {
  RepeatSound(tool_, "towel.mp3", 0.75f);
  stopRepeatSound();
  EXPECT_FALSE(recording().isEffectPlaying(onSound));
  EXPECT_TRUE(soundON);
  RepeatSound(tool_, "towel.mp3", 0.75f);
  EXPECT_EQ(world().effectPlays().size(), 1u);
}

TEST_F(ThrottledSound, TheBusyTimeEndsWhenTheToolsNodeLeavesTheScene) {
  RepeatSound(tool_, "rub.mp3", 1.0f);
  // Ten frames are about 0.17 s of the 1 s delay, so only the removal can have cleared the flag.
  harness().step(10);
  tool_->removeFromParent();
  EXPECT_FALSE(soundON);

  // The next tool sounds at once.
  engine::Node* next = engine::make<engine::Node>();
  screen_->addChild(next);
  RepeatSound(next, "mop.mp3", 1.0f);
  EXPECT_THAT(world().effectFilesPlayed(), ElementsAre("rub.mp3", "mop.mp3"));
}

// Replacing the scene takes the tool out with it, which has to free the flag just as removing the
// node does. Otherwise the next screen would start out silenced.
TEST_F(ThrottledSound, TheBusyTimeEndsWhenTheSceneIsReplaced) {
  RepeatSound(tool_, "rub.mp3", 1.0f);
  harness().runEmptyScene();
  EXPECT_FALSE(soundON);
}

// A busy time belongs to the node that began it. The older tool's delay is still unfinished when
// that tool leaves, yet its leaving must not free the flag now held for the newer tool.
TEST_F(ThrottledSound, AnOlderToolLeavingDoesNotEndANewerBusyTime) {
  RepeatSound(tool_, "rub.mp3", 1.0f);
  // The dirt layer ends a tool's busy time itself when the tool is done.
  soundON = false;
  engine::Node* newer = engine::make<engine::Node>();
  screen_->addChild(newer);
  RepeatSound(newer, "mop.mp3", 1.0f);
  ASSERT_TRUE(soundON);

  tool_->removeFromParent();
  EXPECT_TRUE(soundON);

  newer->removeFromParent();
  EXPECT_FALSE(soundON);
}

// Here the first delay has run out before the node leaves, so the node no longer has a busy time
// to end. Its removal must not touch the one that the other node has begun since.
TEST_F(ThrottledSound, ANodeLeavingAfterItsDelayLeavesTheNextBusyTimeAlone) {
  RepeatSound(tool_, "rub.mp3", 0.2f);
  harness().advance(0.2);
  ASSERT_FALSE(soundON);
  engine::Node* other = engine::make<engine::Node>();
  screen_->addChild(other);
  RepeatSound(other, "mop.mp3", 1.0f);
  tool_->removeFromParent();
  EXPECT_TRUE(soundON);
}

TEST_F(ThrottledSound, TheDelayEndsTheBusyTimeEvenIfSomeoneElseSetTheFlag) {
  // The delayed step clears the flag unconditionally once the delay is over.
  RepeatSound(tool_, "rub.mp3", 0.5f);
  // Changing the flag by hand does not cancel the delay that RepeatSound started, so 0.5 s later
  // that delay still clears it.
  soundON = false;
  soundON = true;  // a tool setting it by hand
  harness().advance(0.5);
  EXPECT_FALSE(soundON);
}

// The null check has to come before the flag is set. A flag raised here would have no node's delay
// to lower it, and the valid call that follows would be dropped.
TEST_F(ThrottledSound, WithoutANodeNothingPlaysAndTheFlagStaysFree) {
  RepeatSound(nullptr, "rub.mp3", 0.5f);
  EXPECT_FALSE(soundON);
  EXPECT_TRUE(world().effectPlays().empty());
  RepeatSound(tool_, "rub.mp3", 0.5f);
  EXPECT_EQ(world().effectPlays().size(), 1u);
}

}  // namespace
