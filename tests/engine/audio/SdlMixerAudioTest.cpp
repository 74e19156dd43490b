/*
 * Plays real files through the SDL_mixer audio engine and checks both the state it reports and the
 * lines it logs. The fixture fills a scratch folder with a generated tone, encoded to MP3 by the
 * lame tool, and a text file posing as an MP3, then points the shared Platform at that folder and
 * opens a mixer on SDL's dummy driver. Tests call the mixer through a raw pointer while the
 * fixture owns it. Failures to load are read back from the shared EventLog, so that log is cleared
 * before each test. One mixer can be open at a time, so a test that wants another must close the
 * first.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Writes the lowest byte first, as RIFF numbers need: 22050 is 0x5622, so four bytes come out as
// 22 56 00 00. `bytes` must not exceed 4, because shifting a 32-bit value by 32 or more is
// undefined.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int n = 0; n < bytes; ++n) out.push_back(static_cast<char>((value >> (8 * n)) & 0xff));
}

// A short mono 16-bit sine tone as a RIFF WAV file.
std::string sineWav(double seconds) {
  constexpr std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::string wav = "RIFF";
  // The RIFF size counts what follows this field: 36 more header bytes and two bytes per sample.
  // For 0.3 seconds that is 6615 samples, 13230 data bytes and a size of 13266.
  appendLittleEndian(wav, 36 + samples * 2, 4);
  wav += "WAVEfmt ";
  appendLittleEndian(wav, 16, 4);
  appendLittleEndian(wav, 1, 2);  // PCM
  appendLittleEndian(wav, 1, 2);  // mono
  appendLittleEndian(wav, rate, 4);
  // Bytes per second, at two bytes for each mono sample; the next two fields are the bytes per
  // sample frame and the bits per sample.
  appendLittleEndian(wav, rate * 2, 4);
  appendLittleEndian(wav, 2, 2);
  appendLittleEndian(wav, 16, 2);
  wav += "data";
  appendLittleEndian(wav, samples * 2, 4);
  for (std::uint32_t n = 0; n < samples; ++n) {
    const double value = 12000.0 * std::sin(2.0 * M_PI * 440.0 * n / rate);
    // A negative sample is sign-extended to 32 bits, but only its low two bytes are written, which
    // are its 16-bit form: -2 becomes fe ff. The peak of 12000 fits in 16 bits, so the inner cast
    // cannot overflow.
    appendLittleEndian(wav, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
  }
  return wav;
}

class SdlMixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogToStderr(false);
    EventLog::instance().clear();
    // A skip here returns from SetUp and the test body does not run. TearDown still does, with
    // `backend` null, which its reset accepts.
    if (std::system("command -v lame >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "lame is not installed; no MP3 to play";
    }
    // The WAV stays in the scratch root, outside Sounds, where a later test tries to reach it with
    // a "../" name.
    const auto wav = scratch.write("tone.wav", sineWav(0.3));
    std::filesystem::create_directories(scratch / "Sounds");
    const std::string command =
        "lame --quiet '" + wav.string() + "' '" + (scratch / "Sounds" / "tone.mp3").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    scratch.write("Sounds/broken.mp3", "this is not an mp3 file at all");
    Platform::instance().reset();
    Platform::instance().searchPaths().setRoot(scratch.path());
    Platform::instance().searchPaths().addPath("Sounds");

    // The dummy driver mixes without a sound card, so this runs on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Opened after the driver variable is set, because SDL reads it when audio starts.
    backend = SdlMixerAudio::open();
    ASSERT_NE(backend, nullptr) << logText();
    // Borrowed from `backend`: once that is reset or replaced, this pointer must not be used.
    mixer = dynamic_cast<SdlMixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr);
  }
  void TearDown() override {
    // Closing the mixer here lets the next test's SetUp open its own.
    backend.reset();
    Platform::instance().reset();
  }

  static std::string logText() {
    std::string text;
    for (const auto& entry : EventLog::instance().entriesOfKind("log")) text += entry.words + "\n";
    return text;
  }
  // Keeps entries apart so a test can match or count whole lines; `logText` joins them for failure
  // messages.
  static std::vector<std::string> logLines() {
    std::vector<std::string> words;
    for (const auto& entry : EventLog::instance().entriesOfKind("log"))
      words.push_back(entry.words);
    return words;
  }

  testing::ScratchFolder scratch;
  std::unique_ptr<AudioEngine> backend;
  SdlMixerAudio* mixer = nullptr;
};

TEST_F(SdlMixerAudioTest, OnlyOneMixerIsOpenAtATime) {
  EXPECT_EQ(SdlMixerAudio::open(), nullptr);
  EXPECT_THAT(logLines(), Contains(HasSubstr("already open")));
  // Closing the first mixer must free the slot. `mixer` dangles from here on, so the rest of the
  // test uses `backend` alone.
  backend.reset();
  backend = SdlMixerAudio::open();
  EXPECT_NE(backend, nullptr);
}

TEST_F(SdlMixerAudioTest, PlaysAndStopsAnEffectById) {
  const unsigned id = mixer->playEffect("tone.mp3", true, 1.0f, 0.0f, 1.0f);
  ASSERT_NE(id, 0u) << logText();
  EXPECT_TRUE(mixer->isEffectPlaying(id));
  mixer->stopEffect(id);
  EXPECT_FALSE(mixer->isEffectPlaying(id));
}

// An id names one play, not a channel. If the second play reused the first id, the late stop would
// silence the wrong sound.
TEST_F(SdlMixerAudioTest, AStaleIdNeverStopsANewerSoundOnTheSameChannel) {
  const unsigned old = mixer->playEffect("tone.mp3", true, 1.0f, 0.0f, 1.0f);
  mixer->stopEffect(old);
  const unsigned newer = mixer->playEffect("tone.mp3", true, 1.0f, 0.5f, 0.5f);
  ASSERT_NE(newer, 0u);
  EXPECT_NE(newer, old);
  mixer->stopEffect(old);
  EXPECT_TRUE(mixer->isEffectPlaying(newer));
  mixer->stopAllEffects();
  EXPECT_FALSE(mixer->isEffectPlaying(newer));
  mixer->stopEffect(newer);  // after stop-all: harmless
}

// Forty sounds at once is well past SDL_mixer's default of 8 channels. The set drops duplicates,
// so a size of 40 proves that no id was handed out twice, and the zero count that no play failed.
TEST_F(SdlMixerAudioTest, MoreEffectsThanChannelsGrowThePool) {
  std::set<unsigned> ids;
  for (int n = 0; n < 40; ++n) ids.insert(mixer->playEffect("tone.mp3", true, 1.0f, -1.0f, 1.0f));
  EXPECT_EQ(ids.size(), 40u);
  EXPECT_EQ(ids.count(0u), 0u);
  for (unsigned id : ids) EXPECT_TRUE(mixer->isEffectPlaying(id)) << id;
}

TEST_F(SdlMixerAudioTest, PausesAndResumesAllEffects) {
  const unsigned id = mixer->playEffect("tone.mp3", true, 1.0f, 0.0f, 1.0f);
  mixer->pauseAllEffects();
  EXPECT_TRUE(mixer->isEffectPaused(id));
  const unsigned during = mixer->playEffect("tone.mp3", true, 1.0f, 0.0f, 1.0f);
  EXPECT_NE(during, id) << "a paused sound keeps its channel";
  mixer->resumeAllEffects();
  EXPECT_FALSE(mixer->isEffectPaused(id));
  EXPECT_TRUE(mixer->isEffectPlaying(id));
}

TEST_F(SdlMixerAudioTest, FilesThatCannotBePlayedStartNothing) {
  EXPECT_EQ(mixer->playEffect("ghost.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
  // Asked for twice on purpose: each play returns 0, yet the count below expects a single "missing
  // resource" line for the name.
  EXPECT_EQ(mixer->playEffect("ghost.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
  // This file does exist one level above Sounds, but a name that climbs out of the folder is
  // reported as missing.
  EXPECT_EQ(mixer->playEffect("../tone.wav", false, 1.0f, 0.0f, 1.0f), 0u);
  EXPECT_EQ(mixer->playEffect("broken.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
  const auto lines = logLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "missing resource ghost.mp3"), 1);
  EXPECT_THAT(lines, Contains("missing resource ../tone.wav"));
  EXPECT_THAT(lines, Contains(HasSubstr("cannot load sound broken.mp3")));
}

// Files too short to be any sound: each is reported and none leaves anything open behind it (a
// sanitized build fails this test at exit if one does; SDL_mixer itself leaves the file of one
// that is 4 to 11 bytes long).
TEST_F(SdlMixerAudioTest, FilesTooShortToBeASoundAreReportedAndLeaveNothingOpen) {
  // The lengths are 0, 2, 10, 11 and 8 bytes. The last two open with the marks of an ID3 tag and a
  // RIFF file, so they look like sound to a check of the first bytes.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.mp3", ""},         {"two.mp3", "ab"},
      {"ten.mp3", "0123456789"}, {"tagged.mp3", "ID3abcdefgh"},
      {"riff.wav", "RIFF0123"},
  };
  for (const auto& c : cases) {
    scratch.write(std::string("Sounds/") + c.name, c.bytes);
    EXPECT_EQ(mixer->playEffect(c.name, false, 1.0f, 0.0f, 1.0f), 0u) << c.name;
    // The log is not cleared between cases; the differing names keep one case from passing on
    // another's line.
    EXPECT_THAT(logLines(), Contains(HasSubstr(std::string("cannot load sound ") + c.name)));
  }
  EXPECT_NE(mixer->playEffect("tone.mp3", false, 1.0f, 0.0f, 1.0f), 0u) << "sounds still load";
}

// Headless runs have no device, yet a missing or broken sound must be reported there as a window
// reports it; a silent mixer loads each sound and starts nothing.
TEST_F(SdlMixerAudioTest, ASilentMixerReportsWhatCannotBePlayedAndStartsNothing) {
  // The fixture's mixer has to go first, since a second one cannot open beside it.
  backend.reset();
  unsetenv("SDL_AUDIODRIVER");  // the silent mixer chooses the dummy driver itself
  backend = SdlMixerAudio::openSilent();
  ASSERT_NE(backend, nullptr) << logText();
  auto* silent = dynamic_cast<SdlMixerAudio*>(backend.get());
  // Drops what was logged while opening, so the total at the end counts only the plays below.
  EventLog::instance().clear();
  EXPECT_EQ(silent->playEffect("tone.mp3", true, 1.0f, 0.0f, 1.0f), 1u);
  EXPECT_EQ(silent->playEffect("ghost.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
  EXPECT_EQ(silent->playEffect("broken.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
  EXPECT_EQ(silent->playEffect("broken.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
  // Successful loads are numbered although nothing sounds: the first tone got 1 and this one gets
  // 2, so the failed plays in between used up no id.
  EXPECT_EQ(silent->playEffect("tone.mp3", false, 1.0f, 0.0f, 1.0f), 2u);
  EXPECT_FALSE(silent->isEffectPlaying(1));
  silent->playMusic("ghost.mp3", true);
  silent->playMusic("broken.mp3", true);
  silent->playMusic("tone.mp3", true);
  EXPECT_FALSE(silent->isMusicPlaying());
  const auto lines = logLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "missing resource ghost.mp3"), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.starts_with("cannot load sound broken.mp3: ");
                          }),
            2)
      << "each play that fails says so, as with a device";
  EXPECT_THAT(lines, Contains(HasSubstr("cannot load music broken.mp3")));
  // One line for the missing ghost.mp3, shared by the effect and the music request, two for the
  // broken effect and one for the broken music make four. The tone adds none.
  EXPECT_EQ(lines.size(), 4u) << logText();
}

TEST_F(SdlMixerAudioTest, PlaysPausesAndStopsMusic) {
  mixer->playMusic("tone.mp3", true);
  EXPECT_TRUE(mixer->isMusicPlaying()) << logText();
  mixer->pauseMusic();
  EXPECT_TRUE(mixer->isMusicPaused());
  mixer->resumeMusic();
  EXPECT_FALSE(mixer->isMusicPaused());
  mixer->stopMusic();
  EXPECT_FALSE(mixer->isMusicPlaying());
}

// A track that cannot be found still ends the current one, so the outcome is silence and not the
// old music playing on.
TEST_F(SdlMixerAudioTest, AnUnplayableTrackStopsTheOldOne) {
  mixer->playMusic("tone.mp3", true);
  mixer->playMusic("ghost.mp3", true);
  EXPECT_FALSE(mixer->isMusicPlaying());
  EXPECT_THAT(logLines(), Contains("missing resource ghost.mp3"));
}

// Volumes are held to 0 to 1: 4.0 reads back as 1.0 and -2.0 as 0.0. Exact comparison works
// because 0, 0.5 and 1 have exact float values.
TEST_F(SdlMixerAudioTest, VolumesStayWithinRange) {
  mixer->setMusicVolume(0.5f);
  mixer->setEffectsVolume(4.0f);
  EXPECT_EQ(mixer->musicVolume(), 0.5f);
  EXPECT_EQ(mixer->effectsVolume(), 1.0f);
  mixer->setMusicVolume(-2.0f);
  EXPECT_EQ(mixer->musicVolume(), 0.0f);
}

}  // namespace
}  // namespace engine
