#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Music and effects through the browser's audio. Sounds are read from the page's file system
// (the resource pack), decoded by the browser once per file and played as buffers; the music is
// one media element. Browsers start audio only after a user gesture: until the host calls
// unlock() from a touch, click or key, what is asked is kept and starts then.
class WebAudio : public AudioEngine {
 public:
  WebAudio();
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // From a user gesture's event handler: lets the page's audio start.
  static void unlock();
  // A hidden page holds every sound and the music; visible again, what was playing goes on.
  static void setPageHidden(bool hidden);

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

 private:
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  unsigned lastId_ = 0;
};

}  // namespace engine
