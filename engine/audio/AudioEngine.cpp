/*
 * Keeps the one audio backend shared by the whole process and makes sure there always is one.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudio.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& installed() {
  static std::unique_ptr<AudioEngine> engine = std::make_unique<RecordingAudio>();
  return engine;
}

}  // namespace

AudioEngine& audio() {
  return *installed();
}

void setAudio(std::unique_ptr<AudioEngine> engine) {
  if (!engine) engine = std::make_unique<RecordingAudio>();
  // Destroys the previous backend, so references obtained from audio() earlier must not be used
  // afterwards.
  installed() = std::move(engine);
}

float clampVolume(float volume) {
  // Written as a negation so that NaN, which fails every comparison, also ends up as 0.
  if (!(volume > 0.0f)) return 0.0f;
  return volume > 1.0f ? 1.0f : volume;
}

}  // namespace engine
