#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The page's storage holds text only; files kept there are written as standard base64 (with '='
// padding, no line breaks).
std::string encodeBase64(const std::vector<std::uint8_t>& bytes);

struct Base64Decoded {
  std::vector<std::uint8_t> bytes;  // every whole byte before the first fault
  bool whole = true;                // false: a character outside the alphabet, or cut short
};
// Decodes up to the first fault, so that a damaged copy still gives what it holds before the
// damage.
Base64Decoded decodeBase64(std::string_view text);

}  // namespace engine
