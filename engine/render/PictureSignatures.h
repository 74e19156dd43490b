#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace engine {

// What a picture file's first bytes say it is, whatever its name says.
inline constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
inline constexpr std::uint8_t kJpegSignature[3] = {0xFF, 0xD8, 0xFF};

inline bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

inline bool isPng(std::span<const std::uint8_t> bytes) {
  return startsWith(bytes, kPngSignature);
}
inline bool isJpeg(std::span<const std::uint8_t> bytes) {
  return startsWith(bytes, kJpegSignature);
}

}  // namespace engine
