/*
 * Sits in front of an optional backend and keeps its own account of what was asked. A request goes
 * to the inner backend first, then updates the state here, and finally passes through record(),
 * which feeds both the event log and the typed list. Questions are answered from that state
 * without asking the inner backend, so a method that changes sound has to update both sides.
 */
#include "engine/audio/RecordingAudio.h"

#include <charconv>

#include "engine/platform/EventLog.h"

namespace engine {
namespace {

constexpr const char* kEffect = "effect";
constexpr const char* kMusic = "music";

}  // namespace

// Takes over the inner backend's volumes so that the getters agree with it before the first volume
// call.
RecordingAudio::RecordingAudio(std::unique_ptr<AudioEngine> inner) : inner_(std::move(inner)) {
  if (inner_) {
    effectsVolume_ = inner_->effectsVolume();
    musicVolume_ = inner_->musicVolume();
  }
}

std::string RecordingAudio::volumeText(float volume) {
  // The shortest form of a float fits easily in 32 characters, so the error code needs no check.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, volume);
  return std::string(buffer, result.ptr);
}

// Callers leave the time at 0 and it is stamped here. When the list reaches twice kKeptEntries,
// the oldest entries go in a single erase that leaves kKeptEntries, which spreads the cost of
// shifting the rest over many calls.
void RecordingAudio::record(Event event, const std::string& words) {
  event.time = EventLog::instance().now();
  EventLog::instance().write(event.kind, words);
  // Moved last, because the log line above still needs event.kind.
  events_.push_back(std::move(event));
  // As the event log does: a long session keeps the recent calls, not every one.
  if (events_.size() >= 2 * EventLog::kKeptEntries)
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(
                                                         events_.size() - EventLog::kKeptEntries));
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
  if (inner_) inner_->playMusic(file, loop);
  // playMusic() reports no result, so the track counts as current even if the inner backend could
  // not start it.
  currentMusic_ = file;
  musicPlaying_ = true;
  musicPaused_ = false;
  record({0, kMusic, "play", file, loop, 0, 0}, "play " + file);
}

void RecordingAudio::stopMusic() {
  if (inner_) inner_->stopMusic();
  currentMusic_.clear();
  musicPlaying_ = false;
  musicPaused_ = false;
  record({0, kMusic, "stop", {}, false, 0, 0}, "stop");
}

void RecordingAudio::pauseMusic() {
  if (inner_) inner_->pauseMusic();
  // Pausing while no music plays does not leave a paused state behind, though the call is still
  // recorded.
  musicPaused_ = musicPlaying_;
  record({0, kMusic, "pause", {}, false, 0, 0}, "pause");
}

void RecordingAudio::resumeMusic() {
  if (inner_) inner_->resumeMusic();
  musicPaused_ = false;
  record({0, kMusic, "resume", {}, false, 0, 0}, "resume");
}

void RecordingAudio::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  // Passes on the clamped value, so both sides hold the same volume.
  if (inner_) inner_->setMusicVolume(musicVolume_);
  record({0, kMusic, "volume", {}, false, 0, musicVolume_}, "volume " + volumeText(musicVolume_));
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                    float gain) {
  unsigned id = 0;
  if (inner_) {
    // The backend's own id is used unchanged, which lets stopEffect() hand it straight back.
    id = inner_->playEffect(file, loop, pitch, pan, gain);
  } else {
    id = ++lastId_;
    if (id == 0) id = ++lastId_;  // after wrapping around, 0 still means "not started"
  }
  // An effect that did not start is recorded below with id 0 but never counts as playing.
  if (id != 0) effects_[id] = Playing{file, loop};
  record({0, kEffect, "play", file, loop, id, gain},
         "play " + file + " loop=" + (loop ? "1" : "0") + " id=" + std::to_string(id));
  return id;
}

void RecordingAudio::stopEffect(unsigned id) {
  if (inner_) inner_->stopEffect(id);
  // An unknown id erases nothing; the request is recorded all the same.
  effects_.erase(id);
  record({0, kEffect, "stop", {}, false, id, 0}, "stop id=" + std::to_string(id));
}

void RecordingAudio::stopAllEffects() {
  if (inner_) inner_->stopAllEffects();
  effects_.clear();
  record({0, kEffect, "stop-all", {}, false, 0, 0}, "stop-all");
}

void RecordingAudio::pauseAllEffects() {
  if (inner_) inner_->pauseAllEffects();
  // One flag for the whole group: starting or stopping effects leaves it alone, and only
  // resumeAllEffects() clears it.
  effectsPaused_ = true;
  record({0, kEffect, "pause-all", {}, false, 0, 0}, "pause-all");
}

void RecordingAudio::resumeAllEffects() {
  if (inner_) inner_->resumeAllEffects();
  effectsPaused_ = false;
  record({0, kEffect, "resume-all", {}, false, 0, 0}, "resume-all");
}

void RecordingAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  if (inner_) inner_->setEffectsVolume(effectsVolume_);
  record({0, kEffect, "volume", {}, false, 0, effectsVolume_},
         "volume " + volumeText(effectsVolume_));
}

bool RecordingAudio::isEffectPlaying(unsigned id) const {
  return effects_.count(id) != 0;
}

std::vector<unsigned> RecordingAudio::loopingEffects() const {
  std::vector<unsigned> ids;
  // The map is ordered by id, which gives the ascending result without sorting.
  for (const auto& [id, playing] : effects_) {
    if (playing.loop) ids.push_back(id);
  }
  return ids;
}

}  // namespace engine
