/*
 * Draws pictures in memory, without a file. Each maker allocates one 32-bit pixel per point, all
 * zero (transparent) at first, writes premultiplied colours row by row and moves the buffer into a
 * new texture. pictureOrNull() is the other route: a null from it tells the caller to use a
 * picture made here.
 */
#include "examples/demo/DemoPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace demo {

namespace {

// Rounds to the nearest value instead of cutting off: mix(10, 20, 0.25) is 12.5 and gives 13. With
// t from 0 to 1 the result lies between a and b, so it fits the byte.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(
      std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

// Widens before multiplying, so a large picture does not overflow int.
std::size_t index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

}  // namespace

std::shared_ptr<engine::Texture> pictureOrNull(const std::string& file) {
  // Asking the search paths first keeps a missing optional picture from being logged as missing:
  // the demo has its own stand-in for each.
  if (!engine::Platform::instance().searchPaths().resolve(file)) return nullptr;
  return engine::TextureCache::instance().get(file);
}

std::shared_ptr<engine::Texture> makeButtonPicture(const std::string& name, int width, int height,
                                                   engine::Color4B fill) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  // A quarter of the shorter side keeps each clamp's lower bound at or below its upper one, as
  // std::clamp requires.
  const float radius = static_cast<float>(std::min(width, height)) * 0.25f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Distance outside the rounded rectangle's inner box, to round the corners.
      const float cx =
          std::clamp(static_cast<float>(x) + 0.5f, radius, static_cast<float>(width) - radius);
      const float cy =
          std::clamp(static_cast<float>(y) + 0.5f, radius, static_cast<float>(height) - radius);
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      if (d > radius) continue;
      // With a shorter side under 16 the radius is below 4, so every drawn pixel is border and
      // fill never shows.
      const bool border = d > radius - 4.0f || x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
      const engine::Color4B c = border ? engine::Color4B{255, 255, 255, 255} : fill;
      pixels[index(x, y, width)] = engine::premultiply(c);
    }
  }
  return std::make_shared<engine::Texture>(name, width, height, std::move(pixels));
}

std::shared_ptr<engine::Texture> makeGradientPicture(const std::string& name, int width, int height,
                                                     engine::Color4B top, engine::Color4B bottom) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Dividing by height - 1 puts the last row exactly on bottom; a single row takes top and
    // avoids 0 / 0.
    const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
    // The alpha of top and bottom is ignored: every row is opaque.
    const engine::Color4B c{mix(top.r, bottom.r, t), mix(top.g, bottom.g, t),
                            mix(top.b, bottom.b, t), 255};
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(index(0, y, width)), width,
                engine::premultiply(c));
  }
  return std::make_shared<engine::Texture>(name, width, height, std::move(pixels));
}

std::shared_ptr<engine::Texture> makeBrushPicture(const std::string& name, int diameter) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(diameter) *
                                    static_cast<std::size_t>(diameter));
  const float r = static_cast<float>(diameter) * 0.5f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
      // Opaque out to 60% of the radius, then a linear fade: for diameter 100, d = 30 gives 1, d =
      // 40 gives 0.5 and d = 50 gives 0.
      const float alpha = std::clamp((r - d) / (r * 0.4f), 0.0f, 1.0f);
      const auto a = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
      pixels[index(x, y, diameter)] = engine::premultiply({255, 255, 255, a});
    }
  }
  return std::make_shared<engine::Texture>(name, diameter, diameter, std::move(pixels));
}

}  // namespace demo
