#pragma once

#include <array>
#include <string>
#include <string_view>

namespace assets {

using Rgba = std::array<double, 4>;

// One particle system, in the engine's own keys (see PlistWriter.h for their units).
struct ParticleDescription {
  std::string texture;
  int maxParticles = 100;
  double emissionRate = 50;
  double duration = -1;
  double life = 1, lifeVariance = 0;
  double angle = 90, angleVariance = 0;
  double speed = 0, speedVariance = 0;
  double gravityX = 0, gravityY = 0;
  double sourceVarianceX = 0, sourceVarianceY = 0;
  double startSize = 16, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
  double startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
  Rgba startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
  Rgba endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
  bool blendAdditive = false;
  std::string positionType = "free";
};

// The description of a particle file of the pack ("Tool_Completion.plist" ...). Throws
// std::invalid_argument for a name without one.
ParticleDescription particleDescription(std::string_view name);

}  // namespace assets
