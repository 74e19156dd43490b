#pragma once

#include "tests/frames/FrameDifference.h"

namespace frametest {

// How far a frame drawn with OpenGL ES may lie from the same frame drawn with cairo. The two
// round differently where they filter a scaled or turned picture and where they blend (each with
// its own bilinear weights and its own rounding of a blend), so single channels may differ by a
// few steps; no picture may be missing, misplaced or of another colour,
// which the block means catch even where each pixel stays within the per-channel bound.
struct Tolerance {
  int channel = 0;
  double blockMean = 0;

  bool admits(const FrameDifference& d) const {
    return d.sameSize && d.largestChannel <= channel && d.largestBlockMean <= blockMean;
  }
};

// The frames of every screen of the game. Measured on them (BackendPixelsTest prints it): at most
// 11 steps in one channel (the edges of scaled pictures, and bursts of additive particles where
// many translucent stars overlap) and 2.1 in a block's mean (the same bursts, which OpenGL ES
// draws up to two steps brighter on average); with a margin of half again. A sharp edge one pixel
// from its place moves its blocks' means by a sixteenth of its contrast, so an edge of more than 48
// steps of contrast one pixel off is refused.
inline constexpr Tolerance kFrameTolerance{16, 3.0};

// The render textures' own pixels (the scrubbing games' dirt after the erasing stamps): at most
// 23 steps in one channel, where a dirt picture's soft edge was drawn into the texture, and 0.7
// in a block's mean.
inline constexpr Tolerance kRenderTextureTolerance{32, 1.0};

}  // namespace frametest
