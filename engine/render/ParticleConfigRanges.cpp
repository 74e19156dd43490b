#include "engine/render/ParticleConfigRanges.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

struct SaneRange {
  const char* key;
  float ParticleConfig::*value;
  float low;
  float high;
};

// Variances spread both ways, so a negative one is as sane as its size.
constexpr SaneRange kRanges[] = {
    {"emissionRate", &ParticleConfig::emissionRate, 0, 5000},
    {"life", &ParticleConfig::life, 0, 20},
    {"lifeVariance", &ParticleConfig::lifeVariance, -20, 20},
    {"speed", &ParticleConfig::speed, -5000, 5000},
    {"speedVariance", &ParticleConfig::speedVariance, -5000, 5000},
    {"gravityX", &ParticleConfig::gravityX, -10000, 10000},
    {"gravityY", &ParticleConfig::gravityY, -10000, 10000},
    {"sourceVarianceX", &ParticleConfig::sourceVarianceX, -4096, 4096},
    {"sourceVarianceY", &ParticleConfig::sourceVarianceY, -4096, 4096},
    {"startSize", &ParticleConfig::startSize, 0, 512},
    {"startSizeVariance", &ParticleConfig::startSizeVariance, -512, 512},
    {"endSize", &ParticleConfig::endSize, 0, 512},
    {"endSizeVariance", &ParticleConfig::endSizeVariance, -512, 512},
};

// Keeps the sentinel of an end size that follows the start size.
constexpr float kEndSizeOfStart = -1.0f;

template <typename Number>
std::string describe(const char* key, Number value, Number low, Number high) {
  std::ostringstream words;
  words << key << ' ' << value << " (" << low << ".." << high << ')';
  return words.str();
}

}  // namespace

ParticleConfig heldToSaneRanges(const ParticleConfig& config, std::vector<std::string>& held) {
  ParticleConfig sane = config;
  if (sane.maxParticles < 0 || sane.maxParticles > kMaxLiveParticles) {
    held.push_back(describe("maxParticles", sane.maxParticles, 0, kMaxLiveParticles));
    sane.maxParticles = std::clamp(sane.maxParticles, 0, kMaxLiveParticles);
  }
  for (const SaneRange& range : kRanges) {
    float& value = sane.*range.value;
    if (range.value == &ParticleConfig::endSize && value == kEndSizeOfStart) continue;
    if (value >= range.low && value <= range.high) continue;
    held.push_back(describe(range.key, value, range.low, range.high));
    // A NaN holds to the low end: it is nothing that could be drawn.
    value = std::isnan(value) ? range.low : std::clamp(value, range.low, range.high);
  }
  return sane;
}

}  // namespace engine
