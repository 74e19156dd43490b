/*
 * Compares two pictures in one pass over horizontal bands as high as a block. While a band's rows
 * are read, each pixel updates the per-channel figures and adds its channels to the sums of its
 * block; when the band ends, the sums become means and are cleared for the next. The figures of
 * several comparisons can then be folded into one and printed as text.
 */
#include "tests/frames/FrameDifference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace frametest {

namespace {

constexpr int kChannels = 4;

// c counts bytes from the lowest: for 0xff336699, channel 1 is (pixel >> 8) & 0xff = 0x66.
int channel(std::uint32_t pixel, int c) {
  return static_cast<int>((pixel >> (8 * c)) & 0xffu);
}

}  // namespace

std::string FrameDifference::describe() const {
  if (!sameSize) return "the sizes differ";
  char text[200];
  std::snprintf(text, sizeof text,
                "channel %d at (%d, %d), block mean %.2f at (%d, %d), %lld channels differ (%lld "
                "by more than 1)",
                largestChannel, channelX, channelY, largestBlockMean, blockX, blockY,
                channelsDiffering, channelsBeyondOne);
  return text;
}

// The counts are maxima too, not totals, so they may stem from another frame than the positions. A
// tie keeps the earlier position, and sameSize, once false, stays false.
void FrameDifference::widen(const FrameDifference& other) {
  sameSize = sameSize && other.sameSize;
  if (other.largestChannel > largestChannel) {
    largestChannel = other.largestChannel;
    channelX = other.channelX;
    channelY = other.channelY;
  }
  if (other.largestBlockMean > largestBlockMean) {
    largestBlockMean = other.largestBlockMean;
    blockX = other.blockX;
    blockY = other.blockY;
  }
  channelsDiffering = std::max(channelsDiffering, other.channelsDiffering);
  channelsBeyondOne = std::max(channelsBeyondOne, other.channelsBeyondOne);
}

FrameDifference differenceOf(const engine::Texture& a, const engine::Texture& b) {
  FrameDifference d;
  if (a.width() != b.width() || a.height() != b.height()) {
    d.sameSize = false;
    return d;
  }
  const int w = a.width(), h = a.height();
  const int side = FrameDifference::kBlockSide;
  // Rounded up so a partial block at the right edge gets sums of its own: a width of 40 gives 55 /
  // 16 = 3 blocks, the last 8 pixels wide.
  const int blocksAcross = (w + side - 1) / side;
  // Per block of the current band of rows: the sums of each channel of a and of b.
  std::vector<std::array<long long, 2 * kChannels>> sums(static_cast<std::size_t>(blocksAcross));
  for (int bandTop = 0; bandTop < h; bandTop += side) {
    std::fill(sums.begin(), sums.end(), std::array<long long, 2 * kChannels>{});
    const int bandBottom = std::min(bandTop + side, h);
    for (int y = bandTop; y < bandBottom; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t pa = a.premultipliedAt(x, y), pb = b.premultipliedAt(x, y);
        auto& s = sums[static_cast<std::size_t>(x / side)];
        for (int c = 0; c < kChannels; ++c) {
          const int ca = channel(pa, c), cb = channel(pb, c);
          // The means compare sums, so errors in opposite directions cancel (+2 and -2 give 0)
          // while a shift in one direction adds up.
          s[static_cast<std::size_t>(c)] += ca;
          s[static_cast<std::size_t>(kChannels + c)] += cb;
          const int diff = std::abs(ca - cb);
          if (diff == 0) continue;
          ++d.channelsDiffering;
          if (diff > 1) ++d.channelsBeyondOne;
          if (diff > d.largestChannel) {
            d.largestChannel = diff;
            d.channelX = x;
            d.channelY = y;
          }
        }
      }
    }
    for (int bx = 0; bx < blocksAcross; ++bx) {
      const int left = bx * side;
      // Blocks cut off by the right or bottom edge are divided by the pixels they really hold: in
      // a 40 x 20 picture the block at (32, 16) has 8 * 4 = 32, not 256.
      const double pixels =
          static_cast<double>((std::min(left + side, w) - left) * (bandBottom - bandTop));
      const auto& s = sums[static_cast<std::size_t>(bx)];
      for (int c = 0; c < kChannels; ++c) {
        const double mean =
            std::abs(static_cast<double>(s[static_cast<std::size_t>(c)] -
                                         s[static_cast<std::size_t>(kChannels + c)])) /
            pixels;
        if (mean > d.largestBlockMean) {
          d.largestBlockMean = mean;
          d.blockX = left;
          d.blockY = bandTop;
        }
      }
    }
  }
  return d;
}

}  // namespace frametest
