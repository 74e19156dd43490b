/*
 * Checks the audio backend that logs each call to the shared EventLog, keeps a typed record of it
 * and tracks which effects and music count as playing. The fixture clears that log and gives it a
 * clock the tests set by hand, so expected lines carry exact times. One test puts a strict mock
 * behind the recorder to check that calls, clamped volumes and ids pass through. The last test
 * covers the shared audio() slot and its default.
 */
#include "engine/audio/RecordingAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "tests/support/MockAudioEngine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Return;

class RecordingAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogToStderr(false);
    EventLog::instance().clear();
    // The clock captures this fixture while the log outlives it, so TearDown has to replace the
    // clock before the fixture is destroyed.
    EventLog::instance().setClock([this] { return seconds; });
  }
  void TearDown() override {
    EventLog::instance().setClock({});
    EventLog::instance().clear();
  }

  static std::vector<std::string> lines() {
    std::vector<std::string> result;
    for (const auto& entry : EventLog::instance().entries()) {
      result.push_back(EventLog::formatLine(entry));
    }
    return result;
  }

  // Read through the log's clock when an entry is stamped. Nothing advances it, so time stands
  // still until a test assigns a new value.
  double seconds = 0.0;
  RecordingAudio audio;
};

TEST_F(RecordingAudioTest, WritesTheEventLogLinesOfEveryCall) {
  seconds = 1.0;
  audio.playMusic("bgmusic.mp3", true);
  audio.setMusicVolume(0.5f);
  // Without an inner backend the recorder numbers the effects itself, from 1 upwards, so this one
  // gets 1 and the loop below gets 2.
  const unsigned tap = audio.playEffect("Tap Button New.mp3", false, 1.0f, 0.0f, 1.0f);
  seconds = 2.5;
  const unsigned loop = audio.playEffect("spray.mp3", true, 1.0f, 0.0f, 1.0f);
  audio.stopEffect(loop);
  audio.pauseMusic();
  audio.pauseAllEffects();
  audio.resumeMusic();
  audio.resumeAllEffects();
  audio.setEffectsVolume(0.0f);
  audio.setEffectsVolume(1.0f);
  audio.stopAllEffects();
  audio.stopMusic();
  EXPECT_EQ(tap, 1u);
  EXPECT_EQ(loop, 2u);
  EXPECT_THAT(lines(),
              ElementsAre("1.000 music play bgmusic.mp3", "1.000 music volume 0.5",
                          "1.000 effect play Tap Button New.mp3 loop=0 id=1",
                          "2.500 effect play spray.mp3 loop=1 id=2", "2.500 effect stop id=2",
                          "2.500 music pause", "2.500 effect pause-all", "2.500 music resume",
                          "2.500 effect resume-all", "2.500 effect volume 0",
                          "2.500 effect volume 1", "2.500 effect stop-all", "2.500 music stop"));
}

TEST_F(RecordingAudioTest, KeepsATypedRecordOfEachCall) {
  seconds = 0.25;
  audio.playEffect("wow.mp3", true, 1.0f, 0.0f, 0.75f);
  audio.setMusicVolume(0.0f);
  // An assertion rather than an expectation, because the code below indexes both entries and must
  // not run if they are not there.
  ASSERT_EQ(audio.events().size(), 2u);
  const auto& play = audio.events()[0];
  EXPECT_EQ(play.time, 0.25);
  EXPECT_EQ(play.kind, "effect");
  EXPECT_EQ(play.what, "play");
  EXPECT_EQ(play.file, "wow.mp3");
  EXPECT_TRUE(play.loop);
  EXPECT_EQ(play.id, 1u);
  // For an effect, value holds the last argument of playEffect, here 0.75; for a volume call it
  // holds the volume that was set.
  EXPECT_EQ(play.value, 0.75f);
  const auto& volume = audio.events()[1];
  EXPECT_EQ(volume.kind, "music");
  EXPECT_EQ(volume.what, "volume");
  EXPECT_EQ(volume.value, 0.0f);
}

// What the game's RepeatSound does: each looping sound overwrites the one remembered id.
TEST_F(RecordingAudioTest, ASecondLoopLeavesTheFirstPlayingWithItsIdLost) {
  unsigned remembered = audio.playEffect("mop.mp3", true, 1.0f, 0.0f, 1.0f);
  const unsigned first = remembered;
  remembered = audio.playEffect("mop.mp3", true, 1.0f, 0.0f, 1.0f);
  EXPECT_NE(first, remembered);
  // ElementsAre also checks the order, so the looping ids must come out in the order in which they
  // were started.
  EXPECT_THAT(audio.loopingEffects(), ElementsAre(first, remembered));
  audio.stopEffect(remembered);
  EXPECT_TRUE(audio.isEffectPlaying(first));
  EXPECT_FALSE(audio.isEffectPlaying(remembered));
  EXPECT_THAT(audio.loopingEffects(), ElementsAre(first));
}

TEST_F(RecordingAudioTest, StoppingOneIdLeavesTheOthers) {
  const unsigned a = audio.playEffect("a.mp3", false, 1.0f, 0.0f, 1.0f);
  const unsigned b = audio.playEffect("b.mp3", true, 1.0f, 0.0f, 1.0f);
  const unsigned c = audio.playEffect("c.mp3", false, 1.0f, 0.0f, 1.0f);
  audio.stopEffect(a);
  audio.stopEffect(999);  // never handed out: recorded, changes nothing
  EXPECT_FALSE(audio.isEffectPlaying(a));
  EXPECT_TRUE(audio.isEffectPlaying(b));
  EXPECT_TRUE(audio.isEffectPlaying(c)) << "a one-shot counts as playing until stopped";
  // Zero is the id of a sound that did not start, so it must never count as playing.
  EXPECT_FALSE(audio.isEffectPlaying(0));
  EXPECT_EQ(audio.events().back().what, "stop");
  EXPECT_EQ(audio.events().back().id, 999u);
  audio.stopAllEffects();
  EXPECT_FALSE(audio.isEffectPlaying(b));
  EXPECT_FALSE(audio.isEffectPlaying(c));
  EXPECT_THAT(audio.loopingEffects(), IsEmpty());
}

TEST_F(RecordingAudioTest, PausingKeepsEffectsButMarksThemPaused) {
  const unsigned id = audio.playEffect("a.mp3", true, 1.0f, 0.0f, 1.0f);
  audio.pauseAllEffects();
  EXPECT_TRUE(audio.effectsPaused());
  // Being paused is reported apart from playing: a paused loop still counts as playing under the
  // same id.
  EXPECT_TRUE(audio.isEffectPlaying(id));
  audio.resumeAllEffects();
  EXPECT_FALSE(audio.effectsPaused());
}

TEST_F(RecordingAudioTest, TracksTheMusicState) {
  EXPECT_FALSE(audio.musicPlaying());
  audio.pauseMusic();
  EXPECT_FALSE(audio.musicPaused()) << "nothing to pause";
  audio.playMusic("home.mp3", false);
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(audio.currentMusic(), "home.mp3");
  audio.pauseMusic();
  EXPECT_TRUE(audio.musicPaused());
  audio.playMusic("map.mp3", true);
  EXPECT_FALSE(audio.musicPaused()) << "a new track starts playing";
  EXPECT_EQ(audio.currentMusic(), "map.mp3");
  audio.pauseMusic();
  audio.resumeMusic();
  EXPECT_FALSE(audio.musicPaused());
  audio.stopMusic();
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(audio.currentMusic(), "");
}

// One volume to set, the value the recorder should keep and the text the log should show for it.
struct VolumeCase {
  float given;
  float kept;
  const char* text;
};

TEST_F(RecordingAudioTest, VolumesAreClampedAndWrittenInShortestForm) {
  // The range is 0 to 1, so 2.0 is kept as 1 and -0.5 as 0. NaN needs its own case because every
  // ordered comparison with it is false, and a simple range check can let it through; it has to
  // end up as 0.
  const VolumeCase cases[] = {
      {0.0f, 0.0f, "0"},         {1.0f, 1.0f, "1"},
      {0.5f, 0.5f, "0.5"},       {0.3f, 0.3f, "0.3"},
      {0.125f, 0.125f, "0.125"}, {2.0f, 1.0f, "1"},
      {-0.5f, 0.0f, "0"},        {std::numeric_limits<float>::quiet_NaN(), 0.0f, "0"}};
  for (const auto& volume : cases) {
    // Leaves just the two lines of the current case in the log. The fixture's seconds stay at 0,
    // hence the 0.000 in front.
    EventLog::instance().clear();
    audio.setEffectsVolume(volume.given);
    audio.setMusicVolume(volume.given);
    EXPECT_EQ(audio.effectsVolume(), volume.kept) << volume.text;
    EXPECT_EQ(audio.musicVolume(), volume.kept) << volume.text;
    EXPECT_THAT(lines(), ElementsAre(std::string("0.000 effect volume ") + volume.text,
                                     std::string("0.000 music volume ") + volume.text));
  }
}

using MockAudio = testsupport::MockAudioEngine;

TEST_F(RecordingAudioTest, ForwardsEveryCallToTheInnerBackendAndUsesItsIds) {
  // A strict mock fails the test on any call without an expectation, so the recorder may not make
  // additional calls of its own to the inner backend.
  auto mock = std::make_unique<::testing::StrictMock<MockAudio>>();
  auto& inner = *mock;
  // The starting volumes come from the inner backend and are asked for once each. They stand
  // outside the sequence, so it does not matter when they are read.
  EXPECT_CALL(inner, musicVolume()).WillOnce(Return(0.25f));
  EXPECT_CALL(inner, effectsVolume()).WillOnce(Return(0.75f));
  {
    ::testing::InSequence order;
    EXPECT_CALL(inner, playMusic("bg.mp3", true));
    EXPECT_CALL(inner, pauseMusic());
    EXPECT_CALL(inner, resumeMusic());
    EXPECT_CALL(inner, stopMusic());
    // The inner backend receives the clamped value: the 3.0 given below arrives as 1.0, and the
    // -1.0 for effects as 0.0.
    EXPECT_CALL(inner, setMusicVolume(1.0f));
    // An id of 77 cannot come from the recorder's own count, which would give 1, so seeing it
    // returned proves that the inner id is used.
    EXPECT_CALL(inner, playEffect("tap.mp3", false, 1.0f, -0.5f, 0.5f)).WillOnce(Return(77u));
    EXPECT_CALL(inner, playEffect("ghost.mp3", true, 1.0f, 0.0f, 1.0f)).WillOnce(Return(0u));
    EXPECT_CALL(inner, stopEffect(77u));
    EXPECT_CALL(inner, pauseAllEffects());
    EXPECT_CALL(inner, resumeAllEffects());
    EXPECT_CALL(inner, stopAllEffects());
    EXPECT_CALL(inner, setEffectsVolume(0.0f));
  }
  RecordingAudio recording(std::move(mock));
  EXPECT_EQ(recording.musicVolume(), 0.25f);
  EXPECT_EQ(recording.effectsVolume(), 0.75f);
  recording.playMusic("bg.mp3", true);
  recording.pauseMusic();
  recording.resumeMusic();
  recording.stopMusic();
  recording.setMusicVolume(3.0f);
  EXPECT_EQ(recording.playEffect("tap.mp3", false, 1.0f, -0.5f, 0.5f), 77u);
  EXPECT_TRUE(recording.isEffectPlaying(77u));
  EXPECT_EQ(recording.playEffect("ghost.mp3", true, 1.0f, 0.0f, 1.0f), 0u);
  EXPECT_THAT(recording.loopingEffects(), IsEmpty()) << "a sound that did not start is not playing";
  recording.stopEffect(77u);
  recording.pauseAllEffects();
  recording.resumeAllEffects();
  recording.stopAllEffects();
  recording.setEffectsVolume(-1.0f);
  const auto effectLines = EventLog::instance().entriesOfKind("effect");
  // Seven effect entries: two plays, one stop, pause-all, resume-all, stop-all and one volume. The
  // music calls are filed under another kind, and the ghost sound is logged with id 0 although it
  // never started.
  ASSERT_EQ(effectLines.size(), 7u);
  EXPECT_EQ(effectLines[0].words, "play tap.mp3 loop=0 id=77");
  EXPECT_EQ(effectLines[1].words, "play ghost.mp3 loop=1 id=0");
}

TEST(AudioServiceTest, DefaultsToASilentRecorderAndReturnsToIt) {
  setLogToStderr(false);
  EXPECT_NE(dynamic_cast<RecordingAudio*>(&audio()), nullptr);
  auto mock = std::make_unique<::testing::NiceMock<MockAudio>>();
  // Kept only to compare addresses, since setAudio takes over the mock. It must not be used after
  // setAudio(nullptr) below has replaced the mock.
  AudioEngine* installed = mock.get();
  setAudio(std::move(mock));
  EXPECT_EQ(&audio(), installed);
  setAudio(nullptr);
  auto* recorder = dynamic_cast<RecordingAudio*>(&audio());
  ASSERT_NE(recorder, nullptr);
  // An id of 1 shows that this recorder has not handed out an id before.
  EXPECT_EQ(recorder->playEffect("a.mp3", false, 1.0f, 0.0f, 1.0f), 1u);
}

}  // namespace
}  // namespace engine
