#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of randomness: uniform 32-bit numbers. It is a std::mt19937 because that
// generator is fully specified by the C++ standard, so a given seed yields the same sequence on
// every compiler and machine, which is what makes a seeded run repeatable. Unseeded, it starts
// from std::random_device.
class RandomSource {
 public:
  RandomSource();
  explicit RandomSource(std::uint32_t seed);

  std::uint32_t next();
  void seed(std::uint32_t value);

 private:
  std::mt19937 generator_;
};

}  // namespace engine
