#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

enum class ParticlePositionType { Free, Grouped, Relative };

// The description of a particle effect, read from an XML or binary property list whose root is a
// dictionary with these keys (every key optional; the defaults are given):
//
//   texture            string   picture file of one particle, resolved like any picture ("")
//   maxParticles       integer  particles alive at once (100; at most 100000)
//   emissionRate       real     particles born per second (10)
//   duration           real     seconds of emission; -1 emits for ever (-1)
//   life, lifeVariance real     seconds a particle lives, ± variance (1, 0)
//   angle, angleVariance        real  degrees of the direction of flight; 0 = +x, 90 = up (90, 0)
//   speed, speedVariance        real  units per second (100, 0)
//   gravityX, gravityY          real  units per second² added to the velocity (0, 0)
//   sourceVarianceX, sourceVarianceY  real  half extent of the emitting area around the emitter
//                                     origin (0, 0)
//   startSize, startSizeVariance      real  diameter in units (32, 0)
//   endSize, endSizeVariance          real  diameter in units; endSize -1 keeps the start size
//                                     (-1, 0)
//   startSpin, startSpinVariance, endSpin, endSpinVariance   real  degrees, clockwise (0 …)
//   startColor, startColorVariance, endColor, endColorVariance
//                      array of 4 reals 0..1: r, g, b, a ((1,1,1,1), (0,0,0,0), (1,1,1,0),
//                      (0,0,0,0))
//   blendAdditive      boolean  add the particles to what lies beneath (false)
//   positionType       string   "free", "grouped" or "relative" ("free")
//
// A variance v draws uniformly from [value − v, value + v]. Numbers may be written as <real> or
// <integer>. A key of the wrong type, a bad positionType or a colour that is not 4 numbers is an
// error (the file is not half-used). Numbers the parser accepts may still be far beyond what an
// effect can afford; a running system holds them to the ranges of ParticleConfigRanges.h.
struct ParticleConfig {
  std::string texture;
  int maxParticles = 100;
  float emissionRate = 10.0f;
  float duration = -1.0f;
  float life = 1.0f, lifeVariance = 0.0f;
  float angle = 90.0f, angleVariance = 0.0f;
  float speed = 100.0f, speedVariance = 0.0f;
  float gravityX = 0.0f, gravityY = 0.0f;
  float sourceVarianceX = 0.0f, sourceVarianceY = 0.0f;
  float startSize = 32.0f, startSizeVariance = 0.0f;
  float endSize = -1.0f, endSizeVariance = 0.0f;
  float startSpin = 0.0f, startSpinVariance = 0.0f;
  float endSpin = 0.0f, endSpinVariance = 0.0f;
  Color4F startColor{1, 1, 1, 1};
  Color4F startColorVariance{0, 0, 0, 0};
  Color4F endColor{1, 1, 1, 0};
  Color4F endColorVariance{0, 0, 0, 0};
  bool blendAdditive = false;
  ParticlePositionType positionType = ParticlePositionType::Free;

  static constexpr int kMaxParticlesLimit = 100000;
  // Files larger than this are refused unread.
  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
};

// A description read from bytes or a file: the config, or why there is none.
struct ParticleConfigResult {
  std::optional<ParticleConfig> config;
  std::string error;
};
ParticleConfigResult parseParticleConfig(std::span<const std::uint8_t> bytes);
ParticleConfigResult loadParticleConfig(const std::filesystem::path& file);
// A description file's bytes (at most kMaxFileBytes), or nullopt with why in `error`.
std::optional<std::vector<std::uint8_t>> readParticleFile(const std::filesystem::path& file,
                                                          std::string& error);

}  // namespace engine
