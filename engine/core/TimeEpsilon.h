#pragma once

namespace engine {

// Sums of frame steps carry rounding: a time counts as reached within a microsecond of it.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
