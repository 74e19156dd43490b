#pragma once

#include <string>
#include <vector>

#include "engine/render/ParticleConfig.h"

namespace engine {

// What a particle effect may cost however its description is written. A description can ask for
// a hundred thousand particles born a billion a second, each a thousand screens across and living
// for ever; the parser accepts any such numbers, and a running system would then take seconds and
// hundreds of megabytes a frame. Every effect a game needs lies far inside these bounds.
inline constexpr int kMaxLiveParticles = 500;
inline constexpr int kMaxBirthsPerFrame = 200;

// `config` with each value that lies beyond its sane range held to the nearer end of the range.
// Each value held is described in `held` as "key value (low..high)", in the order of the keys in
// ParticleConfig.h; an ordinary description holds nothing and leaves `held` empty.
ParticleConfig heldToSaneRanges(const ParticleConfig& config, std::vector<std::string>& held);

}  // namespace engine
