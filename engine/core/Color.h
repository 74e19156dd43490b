/*
 * Holds colours as bytes or as floats, white by default, and converts between the byte and float
 * RGBA forms.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr bool operator==(const Color4F&) const = default;

  static constexpr Color4F fromBytes(Color4B c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
            static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f};
  }
  constexpr Color4B toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

 private:
  // Clamps first because converting an out-of-range float to a byte is undefined; adding 0.5 makes
  // the truncating cast round to nearest, so 0.5 becomes 128 and values made by fromBytes come
  // back unchanged.
  static constexpr std::uint8_t toByte(float v) {
    const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
  }
};

}  // namespace engine
