/*
 * Fills the number places of a name pattern in one scan from left to right.
 */
#include "tools/assets/NameFormat.h"

#include <stdexcept>

namespace assets {

std::string formatName(std::string_view pattern, const std::vector<int>& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The length test lets a '%' at the very end pass as plain text. "a%d_%d" with {3, 12} gives
    // "a3_12".
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd') {
      if (next >= values.size()) {
        throw std::invalid_argument("too few values for pattern \"" + std::string(pattern) + "\"");
      }
      out += std::to_string(values[next++]);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  if (next != values.size()) {
    throw std::invalid_argument("too many values for pattern \"" + std::string(pattern) + "\"");
  }
  return out;
}

}  // namespace assets
