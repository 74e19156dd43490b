#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assets {

// Replaces each "%d" of a printf-style pattern, left to right, by the next value. The catalogue
// spells names exactly as the game formats them, so this must agree with printf for "%d".
// Throws std::invalid_argument when the number of values does not match the number of "%d".
std::string formatName(std::string_view pattern, const std::vector<int>& values);

}  // namespace assets
