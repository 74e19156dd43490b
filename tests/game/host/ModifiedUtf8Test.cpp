/*
 * Checks the conversion of UTF-8 text to the modified UTF-8 that JNI string calls take, where NUL
 * has a two-byte form and supplementary characters are two encoded surrogates. The rows of one
 * table feed a single parameterised test that compares exact bytes. Malformed input is expected to
 * come out as U+FFFD replacements, not as an error.
 */
#include "game/host/ModifiedUtf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

using hostbridge::toModifiedUtf8;

struct Conversion {
  const char* what;
  // A view, so that an input can carry a NUL: "a\0b"sv keeps its three bytes, while the plain
  // literal would end after the "a".
  std::string_view input;
  std::string_view expected;
};

// How the case shows in test names and failure messages.
void PrintTo(const Conversion& c, std::ostream* os) {
  *os << c.what;
}

class ModifiedUtf8Conversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(ModifiedUtf8Conversion, MatchesTheJniEncoding) {
  EXPECT_EQ(toModifiedUtf8(GetParam().input), GetParam().expected);
}

using namespace std::string_view_literals;

// The malformed rows also fix how many replacements come out. E2 82 at the end is the start of a
// valid sequence and becomes one U+FFFD, while in E0 80 AF the 80 may not follow E0, so the three
// bytes become three.
INSTANTIATE_TEST_SUITE_P(
    Table, ModifiedUtf8Conversion,
    ::testing::Values(
        Conversion{"ascii", "Level_12", "Level_12"}, Conversion{"empty", "", ""},
        Conversion{"two-byte kept", "\xC3\xB1", "\xC3\xB1"},
        Conversion{"three-byte kept", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        Conversion{"highest BMP kept", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
        Conversion{"emoji to surrogate pair", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},
        Conversion{"first supplementary", "\xF0\x90\x80\x80", "\xED\xA0\x80\xED\xB0\x80"},
        Conversion{"last code point", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},
        Conversion{"mixed", "Level_\xC3\xB1\xF0\x9F\x98\x80!",
                   "Level_\xC3\xB1\xED\xA0\xBD\xED\xB8\x80!"},
        Conversion{"embedded NUL", "a\0b"sv,
                   "a\xC0\x80"
                   "b"},
        Conversion{"stray continuation", "a\x80z", "a\xEF\xBF\xBDz"},
        Conversion{"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        Conversion{"overlong three-byte", "\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        Conversion{"encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        Conversion{"above U+10FFFF", "\xF4\x90\x80\x80",
                   "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        Conversion{"invalid lead F5", "\xF5", "\xEF\xBF\xBD"},
        Conversion{"truncated at end", "ab\xE2\x82", "ab\xEF\xBF\xBD"},
        Conversion{"truncated four-byte before ascii",
                   "\xF0\x9F\x98"
                   "A",
                   "\xEF\xBF\xBD"
                   "A"},
        Conversion{"lead followed by lead", "\xC3\xC3\xB1", "\xEF\xBF\xBD\xC3\xB1"}),
    [](const ::testing::TestParamInfo<Conversion>& param) {
      // Test names may hold only letters, digits and underscores and must be unique, so "above
      // U+10FFFF" becomes "above_U_10FFFF". A label with another special character needs it added
      // here.
      std::string name;
      for (const char c : std::string_view(param.param.what)) {
        name += (c == ' ' || c == '+' || c == '-') ? '_' : c;
      }
      return name;
    });

}  // namespace
