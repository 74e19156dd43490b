#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;
// Enough for every sound a screen could start at once; beyond it a new effect is dropped.
constexpr int kMaxChannels = 256;

// SDL_mixer's state is global to the process, so a second instance would share channels with the
// first and close the device under it. Set by openMixer() and cleared by ~Impl().
bool instanceOpen = false;

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct StreamClose {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamClose>;

// SDL_mixer's sound loader promises to close a stream handed over to it, yet it returns without
// closing one of 4 to 11 bytes (shorter than the 12 it reads to tell the format), which then
// leaks. So a sound's file is opened here and only lent: the mixer never closes it, this side
// always does.
Stream openStream(const std::filesystem::path& path) {
  return Stream(SDL_RWFromFile(path.c_str(), "rb"));
}

int mixerVolume(float volume) {
  // Clamping first keeps NaN and out-of-range values away from lround(). With a MIX_MAX_VOLUME of
  // 128, a volume of 0.5 gives 64.
  return static_cast<int>(std::lround(clampVolume(volume) * static_cast<float>(MIX_MAX_VOLUME)));
}

std::string mixerError() {
  return Mix_GetError();
}

}  // namespace

struct SdlMixerAudio::Impl {
  struct Channel {
    unsigned id = 0;  // the id of the sound this channel was last started with
    float gain = 1.0f;
  };

  // Members are destroyed only after this body has run, so music and chunks are released by hand
  // here: after playback has stopped and before the mixer is closed.
  ~Impl() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music.reset();
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    instanceOpen = false;
  }

  Mix_Chunk* chunkFor(const std::string& name) {
    if (auto cached = chunks.find(name); cached != chunks.end()) return cached->second.get();
    const auto path = Platform::instance().searchPaths().resolveOrLog(name);
    if (!path) return nullptr;
    const Stream stream = openStream(*path);
    // A chunk is decoded whole while it loads; the file is not needed afterwards.
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk(stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr);
    if (!chunk) {
      log("cannot load sound " + name + ": " + mixerError());
      return nullptr;
    }
    return chunks.emplace(name, std::move(chunk)).first->second.get();
  }

  // The lowest channel that is neither playing nor paused, growing the pool when all are busy.
  std::optional<int> freeChannel() {
    const int count = static_cast<int>(channels.size());
    for (int channel = 0; channel < count; ++channel) {
      if (Mix_Playing(channel) == 0) return channel;
    }
    if (count >= kMaxChannels) return std::nullopt;
    // The pool doubles: 16, 32, 64, 128, 256. The old count is then the index of the first new
    // channel, which is certainly free.
    const int grown = std::min(count * 2, kMaxChannels);
    Mix_AllocateChannels(grown);
    channels.resize(static_cast<std::size_t>(grown));
    return count;
  }

  std::optional<int> channelOf(unsigned id) const {
    // Id 0 marks a slot that was never started or has been stopped, so searching for it would
    // match an unrelated channel.
    if (id == 0) return std::nullopt;
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
      if (channels[channel].id == id) return static_cast<int>(channel);
    }
    return std::nullopt;
  }

  void applyVolume(int channel) {
    const float gain = channels[static_cast<std::size_t>(channel)].gain;
    // The gain stays in the slot so that the product can be redone when the overall volume
    // changes. Gain 0.5 at effects volume 0.5 gives 0.25, or 32 of 128.
    Mix_Volume(channel, mixerVolume(effectsVolume * clampVolume(gain)));
  }

  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks;
  std::unique_ptr<Mix_Music, MusicFree> music;
  std::vector<Channel> channels;
  bool silent = false;  // sounds are loaded, never started
  unsigned lastId = 0;
  float effectsVolume = 1.0f;
  float musicVolume = 1.0f;
};

std::unique_ptr<AudioEngine> SdlMixerAudio::open() {
  return openMixer(false);
}

std::unique_ptr<AudioEngine> SdlMixerAudio::openSilent() {
  return openMixer(true);
}

std::unique_ptr<AudioEngine> SdlMixerAudio::openMixer(bool silent) {
  if (instanceOpen) {
    log("audio: the mixer is already open");
    return nullptr;
  }
  // Over the environment too: a silent mixer must never reach for a sound server.
  if (silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  // The driver is chosen during the call above, so the hint is dropped at once, whether or not
  // that call succeeded.
  if (silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (started != 0) {
    log(std::string("audio: no audio subsystem: ") + SDL_GetError());
    return nullptr;
  }
  // Mix_Init() returns a mask of decoders, so the MP3 bit is tested rather than the whole value.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    log("audio: no MP3 decoder: " + mixerError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("audio: cannot open the audio device: " + mixerError());
    // No Impl exists yet to clean up, so each failure undoes the earlier steps itself, latest
    // first.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  instanceOpen = true;
  // Once this object exists, its destructor does the whole shutdown, even if a later step throws.
  auto impl = std::make_unique<Impl>();
  impl->silent = silent;
  Mix_AllocateChannels(kInitialChannels);
  impl->channels.resize(kInitialChannels);
  return std::make_unique<SdlMixerAudio>(Key{}, std::move(impl));
}

SdlMixerAudio::SdlMixerAudio(Key /*onlyFromOpen*/, std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)) {}

SdlMixerAudio::~SdlMixerAudio() = default;

void SdlMixerAudio::playMusic(const std::string& file, bool loop) {
  // A new track replaces the old one even when the new one cannot be played.
  Mix_HaltMusic();
  impl_->music.reset();
  const auto path = Platform::instance().searchPaths().resolveOrLog(file);
  if (!path) return;
  std::unique_ptr<Mix_Music, MusicFree> music(Mix_LoadMUS(path->c_str()));
  if (!music) {
    log("cannot load music " + file + ": " + mixerError());
    return;
  }
  if (impl_->silent) {
    // Kept but not started, so isMusicPlaying() stays false for a silent mixer.
    impl_->music = std::move(music);
    return;
  }
  // For music this argument is the number of times to play, so 1 means once; Mix_PlayChannel()
  // counts extra repeats, where once is 0. In both, -1 loops without end.
  if (Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) {
    log("cannot play music " + file + ": " + mixerError());
    return;
  }
  // Stored only after a successful start; on the failure paths the local owner frees the track.
  impl_->music = std::move(music);
}

void SdlMixerAudio::stopMusic() {
  Mix_HaltMusic();
  impl_->music.reset();
}

void SdlMixerAudio::pauseMusic() {
  Mix_PauseMusic();
}

void SdlMixerAudio::resumeMusic() {
  Mix_ResumeMusic();
}

void SdlMixerAudio::setMusicVolume(float volume) {
  impl_->musicVolume = clampVolume(volume);
  Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
}

float SdlMixerAudio::musicVolume() const {
  return impl_->musicVolume;
}

unsigned SdlMixerAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan,
                                   float gain) {
  Mix_Chunk* chunk = impl_->chunkFor(file);
  if (!chunk) return 0;
  if (impl_->silent) {
    // A silent effect gets a fresh id but no channel, so later calls with that id find nothing and
    // do nothing.
    unsigned id = ++impl_->lastId;
    if (id == 0) id = ++impl_->lastId;
    return id;
  }
  const auto channel = impl_->freeChannel();
  if (!channel) {
    log("audio: all channels busy; " + file + " not played");
    return 0;
  }
  auto& slot = impl_->channels[static_cast<std::size_t>(*channel)];
  slot.gain = gain;
  // Volume and panning are set before the start so that they apply from the first sample.
  impl_->applyVolume(*channel);
  // Full volume on the near side, the far side fades as the sound moves away from it.
  const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  // Pan 0.5 gives left 128 and right 255; pan -1 gives left 255 and right 0. A pan that is not
  // finite counts as centred.
  const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - side)));
  const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + side)));
  Mix_SetPanning(*channel, left, right);
  if (Mix_PlayChannel(*channel, chunk, loop ? -1 : 0) < 0) {
    log("cannot play sound " + file + ": " + mixerError());
    // The slot may still hold the id of an earlier, finished sound; it is cleared because its gain
    // and panning have already been overwritten.
    slot.id = 0;
    return 0;
  }
  unsigned id = ++impl_->lastId;
  if (id == 0) id = ++impl_->lastId;
  // Replacing the old id retires it, so a late stopEffect() for the finished sound cannot cut off
  // this one.
  slot.id = id;
  return id;
}

void SdlMixerAudio::stopEffect(unsigned id) {
  // An id that is unknown, or whose channel has since been reused, is ignored.
  if (const auto channel = impl_->channelOf(id)) {
    Mix_HaltChannel(*channel);
    impl_->channels[static_cast<std::size_t>(*channel)].id = 0;
  }
}

void SdlMixerAudio::stopAllEffects() {
  Mix_HaltChannel(-1);
  for (auto& channel : impl_->channels) channel.id = 0;
}

void SdlMixerAudio::pauseAllEffects() {
  // SDL_mixer marks a channel paused with the SDL tick count, so a pause in the millisecond
  // where the count reads 0 (right after start-up, or when the 32-bit count wraps) would be
  // silently ignored. Waiting out that millisecond makes the pause always take.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  // Affects the channels in use now; an effect started afterwards is heard at once.
  Mix_Pause(-1);
}

void SdlMixerAudio::resumeAllEffects() {
  Mix_Resume(-1);
}

void SdlMixerAudio::setEffectsVolume(float volume) {
  impl_->effectsVolume = clampVolume(volume);
  // Idle channels are updated too, which does no harm since playEffect() sets the volume again
  // before each start.
  for (int channel = 0; channel < static_cast<int>(impl_->channels.size()); ++channel) {
    impl_->applyVolume(channel);
  }
}

float SdlMixerAudio::effectsVolume() const {
  return impl_->effectsVolume;
}

bool SdlMixerAudio::isEffectPlaying(unsigned id) const {
  const auto channel = impl_->channelOf(id);
  // A slot keeps its id after the sound ends by itself, so the mixer has to be asked as well. A
  // paused effect still counts as playing.
  return channel && Mix_Playing(*channel) != 0;
}

bool SdlMixerAudio::isEffectPaused(unsigned id) const {
  const auto channel = impl_->channelOf(id);
  return channel && Mix_Paused(*channel) != 0;
}

bool SdlMixerAudio::isMusicPlaying() const {
  return impl_->music && Mix_PlayingMusic() != 0;
}

bool SdlMixerAudio::isMusicPaused() const {
  return impl_->music && Mix_PausedMusic() != 0;
}

}  // namespace engine
