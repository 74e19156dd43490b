#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace frametest {

// How far two drawings of the same picture lie apart, on two scales. Pixel by pixel, the largest
// difference of one premultiplied channel: rounding in filtering and blending differs from one
// renderer to another by a few steps, while a wrong colour or a picture that is missing shows as
// a large one. In blocks of kBlockSide x kBlockSide pixels, the largest difference of a channel's
// mean: a picture drawn a few pixels from its place, or with a slightly wrong tint, shifts the
// means of the blocks it covers even where no single pixel stands out.
struct FrameDifference {
  static constexpr int kBlockSide = 16;

  bool sameSize = true;
  int largestChannel = 0;
  int channelX = 0, channelY = 0;  // where it is (rows from the top)
  // Channels (of all pixels) that differ at all, and by more than 1, so a figure can tell
  // rounding spread over the surface from a few far-off pixels.
  long long channelsDiffering = 0;
  long long channelsBeyondOne = 0;
  double largestBlockMean = 0;
  int blockX = 0, blockY = 0;  // the block's top-left pixel

  // "channel 3 at (10, 20), block mean 0.41 at (0, 16), 1234 channels differ (12 by more than 1)".
  std::string describe() const;
  // The larger on each scale, as one figure per screen sums up its frames.
  void widen(const FrameDifference& other);
};

// Both pictures must have the same size; otherwise sameSize is false and nothing else is filled.
FrameDifference differenceOf(const engine::Texture& a, const engine::Texture& b);

}  // namespace frametest
