/*
 * Plays sound in the browser: the C++ methods resolve names, clamp volumes and hand out ids, while
 * the JavaScript functions hold the playing state in one object on Module. That object is created
 * once and outlives a WebAudio instance, so unlock() and setPageHidden() may come before one
 * exists. Play, pause and visibility requests change flags there, and applyState() works out from
 * them whether the effects context and the music element run. An effect passes from playEffect()
 * through the buffer cache to a start function, run at once or when decoding ends.
 */
#include "engine/audio/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

// The page's side: one AudioContext for the effects (a master gain, a gain and a panner a
// sound), one media element for the music. Effects asked for while their file decodes start
// when it is decoded, unless stopped first. The context and the element start only after
// unlock(); a hidden page suspends both, whatever the game asked.
EM_JS(void, tidyburg_audio_init, (), {
  if (Module.tidyburgAudio) return;
  const audio = {
    context : null,
    master : null,
    buffers : new Map(),
    effects : new Map(),
    music : null,
    musicUrl : null,
    musicWanted : false,
    musicVolume : 1,
    effectsPaused : false,
    unlocked : false,
    hidden : false,
  };
  audio.ensureContext = function() {
    if (audio.context) return audio.context;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    audio.context = new Context();
    audio.master = audio.context.createGain();
    audio.master.connect(audio.context.destination);
    return audio.context;
  };
  audio.applyState = function() {
    const running = audio.unlocked && !audio.hidden;
    if (audio.context) {
      // Suspending stops the context's clock, so sounding effects keep their position and ones
      // started meanwhile wait at their beginning until it resumes.
      if (running && !audio.effectsPaused)
        audio.context.resume().catch(function(){});
      else
        audio.context.suspend().catch(function(){});
    }
    if (audio.music) {
      // play() returns a promise that rejects when the browser refuses or a pause interrupts it;
      // the empty catch keeps that from surfacing as an unhandled rejection.
      if (running && audio.musicWanted)
        audio.music.play().catch(function(){});
      else
        audio.music.pause();
    }
  };
  audio.bufferOf = function(path) {
    let entry = audio.buffers.get(path);
    if (entry) return entry;
    const context = audio.ensureContext();
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (error) {
      return null;
    }
    // decodeAudioData() detaches the buffer it is given, so it gets a private copy holding exactly
    // the file's bytes.
    const copy = bytes.slice().buffer;
    entry = {buffer : null, waiting : []};
    // Stored before decoding ends, so a second request for the path joins the waiting list instead
    // of decoding again.
    audio.buffers.set(path, entry);
    context.decodeAudioData(copy).then(
        function(buffer) {
          entry.buffer = buffer;
          const waiting = entry.waiting;
          entry.waiting = [];
          for (const start of waiting) start();
        },
        function(error) {
          console.warn("cannot decode sound " + path + ": " + error);
          entry.waiting = [];
        });
    return entry;
  };
  Module.tidyburgAudio = audio;
});

EM_JS(void, tidyburg_audio_unlock, (), {
  tidyburg_audio_init();
  const audio = Module.tidyburgAudio;
  audio.ensureContext();
  audio.unlocked = true;
  audio.applyState();
});

EM_JS(void, tidyburg_audio_set_hidden, (int hidden), {
  tidyburg_audio_init();
  const audio = Module.tidyburgAudio;
  audio.hidden = hidden != 0;
  audio.applyState();
});

EM_JS(int, tidyburg_audio_play_music, (const char* path, int loop, double volume), {
  const audio = Module.tidyburgAudio;
  if (audio.music) {
    audio.music.pause();
    audio.music = null;
  }
  if (audio.musicUrl) {
    URL.revokeObjectURL(audio.musicUrl);
    audio.musicUrl = null;
  }
  let bytes;
  try {
    bytes = FS.readFile(UTF8ToString(path));
  } catch (error) {
    return 0;
  }
  audio.musicUrl = URL.createObjectURL(new Blob([bytes], {
    type:
      "audio/mpeg"
  }));
  audio.music = new Audio(audio.musicUrl);
  audio.music.loop = loop != 0;
  audio.music.volume = volume;
  audio.musicWanted = true;
  audio.applyState();
  return 1;
});

// Pause is (0, 0), which keeps the element and its position; stop is (0, 1), which discards both;
// resume is (1, 0), which starts nothing when no element is left.
EM_JS(void, tidyburg_audio_music_wanted, (int wanted, int drop), {
  const audio = Module.tidyburgAudio;
  audio.musicWanted = wanted != 0;
  if (drop && audio.music) {
    audio.music.pause();
    audio.music = null;
    if (audio.musicUrl) URL.revokeObjectURL(audio.musicUrl);
    audio.musicUrl = null;
  }
  audio.applyState();
});

// With no element the value is not lost: musicVolume_ holds it and playMusic() passes it to the
// next one.
EM_JS(void, tidyburg_audio_music_volume, (double volume), {
  const audio = Module.tidyburgAudio;
  if (audio.music) audio.music.volume = volume;
});

EM_JS(int, tidyburg_audio_play_effect,
      (int id, const char* path, int loop, double pitch, double pan, double gain), {
        const audio = Module.tidyburgAudio;
        const entry = audio.bufferOf(UTF8ToString(path));
        if (!entry) return 0;
        const effect = {source : null, stopped : false};
        audio.effects.set(id, effect);
        const start = function() {
          if (effect.stopped) return;
          const context = audio.context;
          const source = context.createBufferSource();
          source.buffer = entry.buffer;
          source.loop = loop != 0;
          // The rate changes speed along with pitch: 2 plays an octave higher in half the time.
          // Zero, negative values and NaN fall back to 1.
          source.playbackRate.value = pitch > 0 ? pitch : 1;
          const level = context.createGain();
          level.gain.value = gain;
          let last = level;
          // Without a stereo panner the level node feeds the master directly and pan has no
          // effect.
          if (context.createStereoPanner) {
            const panner = context.createStereoPanner();
            panner.pan.value = Math.max(-1, Math.min(1, pan));
            level.connect(panner);
            last = panner;
          }
          source.connect(level);
          last.connect(audio.master);
          source.onended = function() {
            // Ids begin at 1 again with a new WebAudio while this map lives on, so a late ended
            // event must not remove a newer effect under the same id.
            if (audio.effects.get(id) == effect) audio.effects.delete(id);
          };
          effect.source = source;
          source.start();
        };
        if (entry.buffer)
          start();
        else
          entry.waiting.push(start);
        return 1;
      });

EM_JS(void, tidyburg_audio_stop_effect, (int id), {
  const audio = Module.tidyburgAudio;
  const effect = audio.effects.get(id);
  if (!effect) return;
  effect.stopped = true;
  if (effect.source) effect.source.stop();
  audio.effects.delete(id);
});

EM_JS(void, tidyburg_audio_stop_all_effects, (), {
  const audio = Module.tidyburgAudio;
  for (const effect of audio.effects.values()) {
    effect.stopped = true;
    if (effect.source) effect.source.stop();
  }
  audio.effects.clear();
});

EM_JS(void, tidyburg_audio_effects_paused, (int paused), {
  const audio = Module.tidyburgAudio;
  audio.effectsPaused = paused != 0;
  audio.applyState();
});

// Creates the context if needed, so that a volume set before the first effect has a master gain to
// hold it.
EM_JS(void, tidyburg_audio_effects_volume, (double volume), {
  const audio = Module.tidyburgAudio;
  audio.ensureContext();
  if (audio.master) audio.master.gain.value = volume;
});

}  // namespace

namespace engine {

WebAudio::WebAudio() {
  tidyburg_audio_init();
}

// The page object stays, with its context, decoded buffers and unlocked flag, ready for the next
// instance.
WebAudio::~WebAudio() {
  tidyburg_audio_stop_all_effects();
  tidyburg_audio_music_wanted(0, 1);
}

void WebAudio::unlock() {
  tidyburg_audio_unlock();
}

void WebAudio::setPageHidden(bool hidden) {
  tidyburg_audio_set_hidden(hidden ? 1 : 0);
}

void WebAudio::playMusic(const std::string& file, bool loop) {
  // A new track replaces the old one even when the new one cannot be played.
  tidyburg_audio_music_wanted(0, 1);
  const auto path = Platform::instance().searchPaths().resolveOrLog(file);
  if (!path) return;
  if (!tidyburg_audio_play_music(path->c_str(), loop ? 1 : 0, musicVolume_))
    log("cannot load music " + file);
}

void WebAudio::stopMusic() {
  tidyburg_audio_music_wanted(0, 1);
}

void WebAudio::pauseMusic() {
  tidyburg_audio_music_wanted(0, 0);
}

void WebAudio::resumeMusic() {
  tidyburg_audio_music_wanted(1, 0);
}

// The clamp matters to the page: a media element throws on a volume outside 0..1.
void WebAudio::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  tidyburg_audio_music_volume(musicVolume_);
}

unsigned WebAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                              float gain) {
  const auto path = Platform::instance().searchPaths().resolveOrLog(file);
  if (!path) return 0;
  // Taken before the load is known to succeed, so an unreadable file uses up a number: if 3 fails,
  // the next effect is 4. A file that is read but cannot be decoded still returns its id.
  const unsigned id = ++lastId_;
  if (!tidyburg_audio_play_effect(static_cast<int>(id), path->c_str(), loop ? 1 : 0, pitch, pan,
                                  clampVolume(gain))) {
    log("cannot load sound " + file);
    return 0;
  }
  return id;
}

void WebAudio::stopEffect(unsigned id) {
  if (id != 0) tidyburg_audio_stop_effect(static_cast<int>(id));
}

void WebAudio::stopAllEffects() {
  tidyburg_audio_stop_all_effects();
}

void WebAudio::pauseAllEffects() {
  tidyburg_audio_effects_paused(1);
}

void WebAudio::resumeAllEffects() {
  tidyburg_audio_effects_paused(0);
}

void WebAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  tidyburg_audio_effects_volume(effectsVolume_);
}

}  // namespace engine
