/*
 * Mixes sounds into one buffer of floats: tone() and noise() add to what is there, normalise()
 * scales the sum and take() moves it out, so they are called in that order. Both kinds of layer
 * get their loudness over time from envelope(), and samples that would fall past the end of the
 * buffer are dropped.
 */
#include "tools/assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {
namespace {

// Phase counts cycles, not radians, and only its fraction matters: 2.25 and 0.25 give the same
// value.
double waveAt(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * p);
    case Wave::Triangle:
      return 4 * std::fabs(p - 0.5) - 1;
    case Wave::Square:
      return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

// Attack ramp, exponential decay, and a 5 ms fade at the end so nothing clicks.
double envelope(double t, double duration, double attack, double decay) {
  double level = attack > 0 && t < attack ? t / attack : 1.0;
  // Decay is spread over the whole duration: 3 ends near e^-3, about 0.05 of the level, for short
  // and long sounds alike.
  if (decay > 0) level *= std::exp(-decay * t / duration);
  const double tail = duration - t;
  if (tail < 0.005) level *= std::max(0.0, tail / 0.005);
  return level;
}

}  // namespace

Synth::Synth(double seconds, int sampleRate)
    : rate_(sampleRate),
      mix_(static_cast<std::size_t>(seconds * sampleRate), 0.0f),
      rng_(0x5eedu) {}

void Synth::tone(double start, double duration, double f0, double f1, double amp, Wave wave,
                 double attack, double decay) {
  const auto first = static_cast<std::size_t>(start * rate_);
  const auto count = static_cast<std::size_t>(duration * rate_);
  // Adding f / rate for each sample keeps the wave unbroken while the pitch glides.
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < mix_.size(); ++i) {
    const double t = static_cast<double>(i) / rate_;
    const double f = f0 * std::pow(f1 / f0, t / duration);
    phase += f / rate_;
    mix_[first + i] +=
        static_cast<float>(amp * envelope(t, duration, attack, decay) * waveAt(wave, phase));
  }
}

void Synth::noise(double start, double duration, double amp, double lowCut, double highCut,
                  double attack, double decay, double wobble, double wobbleDepth) {
  const auto first = static_cast<std::size_t>(start * rate_);
  const auto count = static_cast<std::size_t>(duration * rate_);
  const double aHigh = 1 - std::exp(-2 * std::numbers::pi * highCut / rate_);
  const double aLow = 1 - std::exp(-2 * std::numbers::pi * lowCut / rate_);
  double lp = 0, base = 0;
  for (std::size_t i = 0; i < count && first + i < mix_.size(); ++i) {
    const double t = static_cast<double>(i) / rate_;
    const double white = rng_.unit() * 2 - 1;
    lp += aHigh * (white - lp);  // keep what lies below highCut
    base += aLow * (lp - base);  // and drop what lies below lowCut
    double level = envelope(t, duration, attack, decay);
    // With depth 0.6 the level starts at 0.4 and reaches its full height half a swing later.
    if (wobble > 0)
      level *= 1 - wobbleDepth * 0.5 * (1 + std::cos(2 * std::numbers::pi * wobble * t));
    mix_[first + i] += static_cast<float>(amp * level * (lp - base) * 3.0);
  }
}

void Synth::normalise(double peak) {
  float top = 0;
  for (float s : mix_) top = std::max(top, std::fabs(s));
  // A silent mix stays as it is; there is no peak to divide by.
  if (top <= 0) return;
  const float k = static_cast<float>(peak) / top;
  for (float& s : mix_) s *= k;
}

// Leaves the buffer empty, so layers added afterwards would be dropped.
Pcm Synth::take() {
  return Pcm{rate_, std::move(mix_)};
}

}  // namespace assets
