#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Records every sound request into the event log (kinds "effect" and "music") and into a typed
// list for tests, and forwards it to an inner backend when there is one. Without an inner backend
// it plays nothing and hands out effect ids 1, 2, 3 ...
//
// It knows only the calls, not the sound: a one-shot effect counts as playing until it is stopped
// by id or by stopAllEffects(), and music that does not loop counts as playing until stopped.
// Volumes are clamped to 0..1 before they are recorded and forwarded.
class RecordingAudio : public AudioEngine {
 public:
  struct Event {
    double time;       // game seconds from the event log's clock
    std::string kind;  // "effect" or "music"
    std::string what;  // "play", "stop", "stop-all", "pause", "pause-all", "volume", ...
    std::string file;  // play only
    bool loop;         // play only
    unsigned id;       // effect play and stop
    float value;       // volume for "volume", gain for effect "play"
  };

  explicit RecordingAudio(std::unique_ptr<AudioEngine> inner = {});

  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }

  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                      float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }

  // At least the last EventLog::kKeptEntries calls, at most twice that.
  const std::vector<Event>& events() const { return events_; }
  bool isEffectPlaying(unsigned id) const;
  std::vector<unsigned> loopingEffects() const;  // ascending ids
  bool effectsPaused() const { return effectsPaused_; }
  bool musicPlaying() const { return musicPlaying_; }
  bool musicPaused() const { return musicPaused_; }
  std::string currentMusic() const { return currentMusic_; }

  // "0", "1", "0.5": the shortest text that reads back as the same float.
  static std::string volumeText(float volume);

 private:
  struct Playing {
    std::string file;
    bool loop;
  };

  void record(Event event, const std::string& words);

  std::unique_ptr<AudioEngine> inner_;
  std::vector<Event> events_;
  std::map<unsigned, Playing> effects_;
  unsigned lastId_ = 0;
  bool effectsPaused_ = false;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  std::string currentMusic_;
};

}  // namespace engine
