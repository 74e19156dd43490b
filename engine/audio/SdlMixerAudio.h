#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

// The desktop backend on SDL2_mixer. Names are resolved through the platform's search paths;
// music streams from its file, effects are decoded once and cached by name, and every effect
// gets a mixer channel of its own.
//
// Effect ids are handed out from a counter and each channel remembers the id of the sound it was
// last started with, so stopping an id whose sound has ended (and whose channel now plays
// something newer) stops nothing. The pitch argument is accepted and ignored: SDL_mixer cannot
// change the pitch of a chunk. Pan (-1 left .. 1 right) uses the channel's panning; gain (0..1)
// scales the channel volume on top of the effects volume.
//
// SDL_mixer's state is process-wide, so there is at most one instance at a time.
class SdlMixerAudio : public AudioEngine {
 public:
  // Opens the audio device; nullptr (with a log line saying why) when there is none or when an
  // instance is already open.
  static std::unique_ptr<AudioEngine> open();
  // For runs without a device (headless): the mixer on SDL's dummy driver, which finds and decodes
  // every sound as open() does, so a missing or broken one is reported in the same words and gets
  // id 0 in the same way, but starts nothing: the ids of the sounds that load run 1, 2, 3 ... as
  // they would with no backend at all, and a run faster than real time never fills the channels.
  static std::unique_ptr<AudioEngine> openSilent();
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  float musicVolume() const override;

  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                      float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override;

  // What the mixer itself reports, for tests and diagnostics (a silent mixer plays nothing).
  bool isEffectPlaying(unsigned id) const;
  bool isEffectPaused(unsigned id) const;
  bool isMusicPlaying() const;
  bool isMusicPaused() const;

 private:
  struct Impl;
  static std::unique_ptr<AudioEngine> openMixer(bool silent);
  // Only open() can name the key, so only open() constructs an instance.
  struct Key {
    explicit Key() = default;
  };

 public:
  SdlMixerAudio(Key onlyFromOpen, std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
