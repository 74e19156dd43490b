/*
 * Builds sounds as samples in memory: a name picks a recipe, the recipe layers tones and noise
 * bursts into a Synth, and the mix is scaled and handed out as a Pcm. The tune and the loops fill
 * their whole buffer and return early; the effects share one buffer that is longer than the
 * longest of them and is cut to the recipe's length at the end. Layers add up, so scaling has to
 * follow the last layer and come before the samples are taken.
 */
#include "tools/assets/SoundRecipes.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

// Equal temperament around 69 = 440 Hz: 12 steps up double the frequency, so 81 gives 880 Hz and
// 57 gives 220 Hz.
double note(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Background tune: 120 beats a minute, 32 beats (16 s), so the loop restarts on a bar.
Pcm tune() {
  constexpr double kBeat = 0.5;
  Synth s(32 * kBeat);
  const int chords[4][3] = {{48, 52, 55}, {43, 47, 50}, {45, 48, 52}, {41, 45, 48}};  // C G Am F
  // Eight eighths a bar for eight bars, as MIDI numbers; -1 is a rest. A longer tune needs more
  // entries here, more chords (one for two bars) and a longer buffer.
  const int melody[64] = {72, 74, 76, 79, 76, 74, 72, -1, 74, 76, 79, 81, 79, 76, 74, -1,
                          76, 79, 81, 84, 81, 79, 76, -1, 74, 72, 74, 76, 74, 72, 69, -1,
                          72, 76, 79, 76, 74, 79, 83, -1, 74, 76, 74, 71, 74, 79, 74, -1,
                          76, 72, 76, 81, 79, 76, 72, -1, 72, 69, 72, 77, 76, 74, 72, -1};
  for (int bar = 0; bar < 8; ++bar) {
    const int* chord = chords[bar / 2];
    for (int beat = 0; beat < 4; ++beat) {
      const double t = (bar * 4 + beat) * kBeat;
      // The bass plays the chord's root an octave down: 48 becomes 36, about 65 Hz. It lasts 0.45
      // s of the 0.5 s beat, which leaves a gap before the next one.
      s.tone(t, kBeat * 0.9, note(chord[0] - 12), note(chord[0] - 12), 0.35, Wave::Triangle, 0.01,
             3);
      if (beat % 2 == 0) {
        s.tone(t, 0.18, 110, 45, 0.6, Wave::Sine, 0.002, 6);  // kick
      } else {
        s.noise(t, 0.14, 0.25, 900, 5000, 0.002, 8);  // snare
      }
      s.noise(t, 0.04, 0.08, 6000, 12000, 0.001, 6);
      s.noise(t + kBeat / 2, 0.04, 0.06, 6000, 12000, 0.001, 6);  // hats on the eighths
      for (int k = 0; k < 3; ++k) {
        s.tone(t, kBeat, note(chord[k]), note(chord[k]), 0.07, Wave::Sine, 0.02, 1.5);
      }
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      const int m = melody[bar * 8 + eighth];
      if (m < 0) continue;
      // The place is counted in beats, then turned into seconds: bar 1, eighth 3 is (4 + 1.5) *
      // 0.5 = 2.75 s.
      const double t = (bar * 4 + eighth * 0.5) * kBeat;
      s.tone(t, kBeat * 0.48, note(m), note(m), 0.22, Wave::Triangle, 0.01, 2.5);
      s.tone(t, kBeat * 0.48, note(m + 12), note(m + 12), 0.05, Wave::Sine, 0.01, 3);
    }
  }
  s.normalise(0.8);
  return s.take();
}

}  // namespace

Pcm synthesizeSound(std::string_view name) {
  const std::string n(name);
  if (n == "bgmusicTidyburg.mp3") return tune();

  // Loops: steady textures two seconds long, so a restart is not heard.
  if (n == "electricity.mp3") {
    Synth s(2.0);
    s.tone(0, 2.0, 100, 100, 0.3, Wave::Saw, 0.01, 0);
    s.tone(0, 2.0, 200, 200, 0.15, Wave::Square, 0.01, 0);
    // The i % 3 shift makes the crackles uneven: the first start at 0, 0.113, 0.226 and 0.3 s. The
    // last starts at 1.913 s and still ends inside the buffer.
    for (int i = 0; i < 20; ++i)
      s.noise(i * 0.1 + 0.013 * (i % 3), 0.03, 0.5, 2000, 9000, 0.001, 5);
    s.normalise();
    return s.take();
  }
  if (n == "weldMachine.mp3") {
    Synth s(2.0);
    s.tone(0, 2.0, 120, 120, 0.35, Wave::Square, 0.01, 0);
    // A wobble of 13 Hz makes 26 whole swings in 2 s, so the level meets itself at the restart;
    // another rate should keep that product whole.
    s.noise(0, 2.0, 0.35, 1500, 8000, 0.01, 0, 13, 0.6);
    s.normalise();
    return s.take();
  }
  if (n == "Shower.mp3") {
    Synth s(2.0);
    s.noise(0, 2.0, 0.6, 700, 7000, 0.01, 0, 3, 0.2);
    s.normalise(0.7);
    return s.take();
  }

  // Effects.
  Synth s(2.5);
  // Each recipe sets this a little past the end of its last layer, as the rest is cut off:
  // starComplete.mp3 ends at 0.5 + 1.4 = 1.9 s and keeps 1.95 s.
  double length = 0.3;
  if (n == "Other button.mp3") {
    s.tone(0, 0.12, 880, 1320, 0.6, Wave::Sine, 0.002, 5);
    s.noise(0, 0.02, 0.3, 2000, 8000, 0.001, 4);
    length = 0.14;
  } else if (n == "Tap Button New.mp3") {
    s.tone(0, 0.09, 620, 420, 0.7, Wave::Sine, 0.001, 6);
    length = 0.1;
  } else if (n == "Particle1.mp3") {
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
      s.tone(i * 0.07, 0.3, note(notes[i]), note(notes[i]), 0.35, Wave::Sine, 0.002, 4);
    s.noise(0, 0.4, 0.12, 5000, 12000, 0.01, 5);
    length = 0.55;
  } else if (n == "starComplete.mp3") {
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
      s.tone(i * 0.12, 0.2, note(notes[i]), note(notes[i]), 0.4, Wave::Triangle, 0.005, 3);
    for (int m : {72, 76, 79, 84})
      s.tone(0.5, 1.4, note(m), note(m), 0.2, Wave::Triangle, 0.01, 2.5);
    length = 1.95;
  } else if (n == "PopupEntry.mp3") {
    // The 0.2 s attack takes over half of the burst, so the noise swells in; PopupExit.mp3 has a
    // 0.02 s attack and turns the glide round.
    s.noise(0, 0.35, 0.4, 500, 4000, 0.2, 1);
    s.tone(0.05, 0.3, 300, 900, 0.35, Wave::Sine, 0.05, 2);
    length = 0.38;
  } else if (n == "PopupExit.mp3") {
    s.noise(0, 0.35, 0.4, 400, 3000, 0.02, 3);
    s.tone(0, 0.3, 900, 300, 0.35, Wave::Sine, 0.01, 3);
    length = 0.38;
  } else if (n == "Panelcome.mp3") {
    s.tone(0, 0.5, 400, 1200, 0.45, Wave::Triangle, 0.02, 1.5);
    length = 0.52;
  } else if (n == "pickup.mp3") {
    s.tone(0, 0.12, 400, 800, 0.6, Wave::Sine, 0.002, 3);
    length = 0.13;
  } else if (n == "putback.mp3") {
    s.tone(0, 0.12, 800, 400, 0.6, Wave::Sine, 0.002, 3);
    length = 0.13;
  } else if (n == "put sound.mp3") {
    s.tone(0, 0.12, 160, 90, 0.6, Wave::Sine, 0.002, 5);
    s.tone(0.06, 0.3, note(88), note(88), 0.3, Wave::Sine, 0.002, 4);
    length = 0.38;
  } else if (n == "dustbinDrop.mp3") {
    s.tone(0, 0.25, 140, 60, 0.7, Wave::Sine, 0.002, 5);
    s.tone(0, 0.4, 1400, 1380, 0.15, Wave::Triangle, 0.001, 6);
    s.noise(0, 0.08, 0.3, 300, 3000, 0.001, 5);
    length = 0.42;
  } else if (n == "webclean.mp3") {
    s.noise(0, 0.35, 0.7, 2500, 9000, 0.03, 2, 14, 0.5);
    length = 0.36;
  } else if (n == "mop.mp3") {
    s.noise(0, 0.8, 0.7, 200, 1800, 0.05, 1.5, 5, 0.7);
    length = 0.82;
  } else if (n == "MopSplash.mp3") {
    s.noise(0, 0.5, 0.8, 300, 5000, 0.003, 5);
    s.tone(0.02, 0.2, 500, 200, 0.25, Wave::Sine, 0.002, 4);
    length = 0.52;
  } else if (n == "waterspray.mp3") {
    s.noise(0, 0.5, 0.7, 3000, 11000, 0.01, 1.5);
    length = 0.52;
  } else if (n == "spray.mp3") {
    s.noise(0, 0.25, 0.7, 3500, 12000, 0.005, 2);
    length = 0.26;
  } else if (n == "towel.mp3") {
    s.noise(0, 0.6, 0.6, 800, 5000, 0.03, 1, 6, 0.8);
    length = 0.62;
  } else if (n == "rub.mp3") {
    // Four swings a second at depth 0.9 move the noise between 0.1 and 1 times its level, so the
    // strokes stand apart.
    s.noise(0, 0.55, 0.7, 400, 4000, 0.02, 1, 4, 0.9);
    length = 0.56;
  } else if (n == "soaprub.mp3") {
    s.noise(0, 1.2, 0.5, 600, 5000, 0.03, 1, 3, 0.7);
    for (int i = 0; i < 3; ++i) s.tone(0.2 + i * 0.35, 0.12, 1800, 2400, 0.15, Wave::Sine, 0.01, 2);
    length = 1.22;
  } else if (n == "suiSfx.mp3") {
    s.noise(0, 0.1, 0.7, 1500, 9000, 0.01, 3);
    length = 0.11;
  } else if (n == "gumSound.mp3") {
    s.noise(0, 0.7, 0.5, 300, 3000, 0.02, 1, 18, 0.8);
    s.tone(0, 0.7, 90, 80, 0.25, Wave::Saw, 0.02, 1);
    length = 0.72;
  } else if (n == "gumRub.mp3") {
    s.noise(0, 1.1, 0.5, 200, 2000, 0.05, 1, 2.5, 0.8);
    s.tone(0.1, 0.25, 300, 180, 0.2, Wave::Sine, 0.02, 3);
    length = 1.12;
  } else if (n == "PaintSfx.mp3") {
    s.noise(0, 0.3, 0.7, 200, 2500, 0.002, 6);
    s.tone(0, 0.15, 220, 110, 0.3, Wave::Sine, 0.002, 5);
    length = 0.32;
  } else if (n == "Flush.mp3") {
    s.noise(0, 2.2, 0.8, 150, 2500, 0.15, 1.2, 1.5, 0.4);
    s.tone(0, 2.0, 180, 70, 0.15, Wave::Sine, 0.3, 1.5);
    length = 2.25;
  } else {
    throw std::invalid_argument("no sound recipe for \"" + n + "\"");
  }
  s.normalise();
  Pcm pcm = s.take();
  // The lengths above are all below 2.5 s, so this only shortens: 2.25 s keeps 99225 of 110250
  // samples. A length beyond the buffer would add silence instead.
  pcm.samples.resize(static_cast<std::size_t>(length * pcm.sampleRate));
  return pcm;
}

}  // namespace assets
