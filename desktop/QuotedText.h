#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

// Messages quote what they were given ("--size: ... got \"99999x1\""). What comes from outside can
// be a 10 MB token or carry terminal control codes: the quote keeps the first kQuotedLength
// characters, says how long the whole was, and shows control characters as '?'.
inline constexpr std::size_t kQuotedLength = 60;

// File names in messages ("cannot write FILE") keep this many: a real path is rarely longer.
inline constexpr std::size_t kPathLength = 1024;

// The text in double quotes, cut and made printable as above.
std::string quote(std::string_view text);
// Made printable without quotes, cut after `keep` characters (file names in "cannot write FILE").
std::string printable(std::string_view text, std::size_t keep = kPathLength);

}  // namespace desktop
