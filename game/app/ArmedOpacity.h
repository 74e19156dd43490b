#pragma once

#include <cstdint>

// A picture waiting for its touch is drawn at 254: a child cannot tell it from a fully opaque one,
// but the touch code, the built-in player and the tests tell it apart from a plain 255 picture.
inline constexpr std::uint8_t kArmedOpacity = 254;
