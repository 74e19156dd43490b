#pragma once

#include <memory>
#include <string>

namespace engine {

// What the game asks of sound: one music track and any number of effects. Backends sit behind
// this interface so that the desktop, a phone and the tests each bring their own. Volumes run
// from 0 (silent) to 1 (full); file names are bare resource names resolved by the backend.
class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual float musicVolume() const = 0;

  // Returns the id of the started effect, never 0; 0 means nothing was started (for example a
  // missing file). Ids are what stopEffect() takes.
  virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                              float gain) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float effectsVolume() const = 0;

 protected:
  AudioEngine() = default;
  AudioEngine(const AudioEngine&) = default;
  AudioEngine& operator=(const AudioEngine&) = default;
};

// The audio engine the game plays through. Until a host installs one it is a RecordingAudio
// without output, so game code always has somewhere to send sound.
AudioEngine& audio();
// Installs the backend; an empty pointer restores the silent recording default.
void setAudio(std::unique_ptr<AudioEngine> engine);

// Keeps a volume inside 0..1; anything that is not a number becomes 0.
float clampVolume(float volume);

}  // namespace engine
