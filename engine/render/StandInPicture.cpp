/*
 * Builds one square picture, an outline and a diagonal cross over a fainter fill, and shares it.
 * It is made at the first request and kept in a static; isStandIn compares addresses, so a copy
 * with equal pixels does not count.
 */
#include "engine/render/StandInPicture.h"

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

constexpr int kLine = 4;  // outline and cross, in pixels

std::shared_ptr<Texture> makeStandIn() {
  const Color4B line{255, 0, 255, 255};
  const Color4B fill{255, 0, 255, 48};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kStandInSide) * kStandInSide);
  for (int y = 0; y < kStandInSide; ++y) {
    for (int x = 0; x < kStandInSide; ++x) {
      const bool edge =
          x < kLine || y < kLine || x >= kStandInSide - kLine || y >= kStandInSide - kLine;
      // Both diagonals: with kLine 4 the bound is 3, so |x - y| may be 0 to 2 and each stroke is
      // five pixels wide along a row.
      const bool cross =
          std::abs(x - y) < kLine / 2 + 1 || std::abs(x + y - (kStandInSide - 1)) < kLine / 2 + 1;
      pixels[static_cast<std::size_t>(y) * kStandInSide + static_cast<std::size_t>(x)] =
          premultiply(edge || cross ? line : fill);
    }
  }
  return std::make_shared<Texture>("", kStandInSide, kStandInSide, std::move(pixels));
}

}  // namespace

const std::shared_ptr<Texture>& standInPicture() {
  static const std::shared_ptr<Texture> picture = makeStandIn();
  return picture;
}

bool isStandIn(const Texture* texture) {
  return texture != nullptr && texture == standInPicture().get();
}

}  // namespace engine
