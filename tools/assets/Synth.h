#pragma once

#include <vector>

#include "tools/assets/Random.h"

namespace assets {

// Mono PCM, floats in [-1, 1].
struct Pcm {
  int sampleRate = 44100;
  std::vector<float> samples;
  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

enum class Wave { Sine, Triangle, Square, Saw };

// A small additive synthesiser for the placeholder sounds: tones with pitch glides, filtered
// noise, and a mixer. All times are in seconds; amplitudes are linear.
class Synth {
 public:
  Synth(double seconds, int sampleRate = 44100);

  // A tone from f0 to f1 Hz (exponential glide), attack then exponential decay to `release`
  // times its level at the end. decay = 0 keeps the level flat until a short fade.
  void tone(double start, double duration, double f0, double f1, double amp, Wave wave,
            double attack = 0.005, double decay = 4.0);
  // Noise between lowCut and highCut Hz (one-pole filters), shaped like `tone`; `wobble` Hz
  // modulates the level (rubbing, scrubbing).
  void noise(double start, double duration, double amp, double lowCut, double highCut,
             double attack = 0.005, double decay = 4.0, double wobble = 0, double wobbleDepth = 0);
  // Scales the mix so its peak is `peak`.
  void normalise(double peak = 0.85);
  Pcm take();

 private:
  int rate_;
  std::vector<float> mix_;
  Random rng_;
};

}  // namespace assets
