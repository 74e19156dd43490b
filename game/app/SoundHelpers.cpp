/*
 * Plays the game's effects through one local helper with fixed pitch, pan and gain. Looping and
 * throttled sounds share the global onSound, so stopRepeatSound() reaches only the one started
 * last. The throttled form also sets soundON, which a ThrottleRelease action on the caller's node
 * clears again.
 */
#include "game/app/SoundHelpers.h"

#include <array>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/app/Globals.h"
#include "game/app/ThrottleRelease.h"

namespace {

constexpr float kPitch = 1.0f;
constexpr float kPan = 0.0f;
constexpr float kGain = 1.0f;

unsigned playEffect(const std::string& file, bool loop) {
  return engine::audio().playEffect(file, loop, kPitch, kPan, kGain);
}

// Indexed by the random number modulo 7.
constexpr std::array<const char*, 7> kPraiseVoices = {"awsome.mp3", "excellent.mp3", "goodjob.mp3",
                                                      "nice.mp3",   "perfect.mp3",   "weldone.mp3",
                                                      "wow.mp3"};

}  // namespace

void playSound(const std::string& file) {
  playEffect(file, false);
}

void tapSound() {
  playSound("Tap Button New.mp3");
}

void buttonSound() {
  playSound("Other button.mp3");
}

void SoundAppriciation() {
  const std::uint32_t r = engine::Platform::instance().random().next();
  // The remainder stays within 0 to 6: r = 16 gives 16 % 7 = 2, "goodjob.mp3".
  playSound(kPraiseVoices[r % kPraiseVoices.size()]);
}

void RepeatSound(const std::string& file) {
  onSound = playEffect(file, true);
}

void RepeatSound(engine::Node* node, const std::string& file, float delay) {
  if (node == nullptr) {
    // Without a node nothing could time the busy flag, and every later tool sound would be mute.
    engine::log("RepeatSound: no node to time \"" + file + "\" on, nothing played");
    return;
  }
  // A call during the busy time returns before onSound is written, so the id stored there is kept.
  if (soundON) return;
  soundON = true;
  onSound = playEffect(file, false);
  node->runAction(ThrottleRelease::create(delay));
}

void stopRepeatSound() {
  engine::audio().stopEffect(onSound);
}
