#include "engine/platform/RandomSource.h"

namespace engine {

RandomSource::RandomSource() : generator_(std::random_device{}()) {}

RandomSource::RandomSource(std::uint32_t seed) : generator_(seed) {}

// mt19937 yields 32-bit values in a wider result type; the cast only drops zero bits.
std::uint32_t RandomSource::next() {
  return static_cast<std::uint32_t>(generator_());
}

void RandomSource::seed(std::uint32_t value) {
  generator_.seed(value);
}

}  // namespace engine
