#pragma once

#include <string>

#include "tools/assets/ParticleDescription.h"

namespace assets {

// Writes a particle description as an XML property list with one top-level <dict>, in the
// engine's own keys:
//   texture (string)            bare picture file name of one particle, resolved like any picture
//   maxParticles (integer)      most particles alive at once
//   emissionRate (real)         particles per second
//   duration (real)             seconds of emission; -1 = endless
//   life, lifeVariance (real)   seconds a particle lives
//   angle, angleVariance (real) degrees of the start direction; 0 = +x, 90 = up (y is up)
//   speed, speedVariance (real) design units per second
//   gravityX, gravityY (real)   design units per second squared
//   sourceVarianceX, sourceVarianceY (real)  half extent of the emitting area, design units
//   startSize, startSizeVariance, endSize, endSizeVariance (real)  diameter in design units;
//                               endSize -1 = same as the start size
//   startSpin, startSpinVariance, endSpin, endSpinVariance (real)  degrees
//   startColor, startColorVariance, endColor, endColorVariance (array of 4 reals, r g b a, 0..1)
//   blendAdditive (boolean)     add the particles' light instead of blending them
//   positionType (string)       "free", "grouped" or "relative"
std::string particlePlist(const ParticleDescription& description);

}  // namespace assets
