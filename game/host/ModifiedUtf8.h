#pragma once

#include <string>
#include <string_view>

namespace hostbridge {

// Converts UTF-8 text to the "modified UTF-8" that JNI's NewStringUTF reads: U+0000 becomes the
// two bytes C0 80 and every code point above U+FFFF becomes its UTF-16 surrogate pair, each half
// written as a three-byte sequence. Standard UTF-8 would be misread by the VM for exactly those
// characters (emoji in an event name, for instance). Ill-formed input (stray continuation bytes,
// overlong forms, encoded surrogates, truncated sequences, values above U+10FFFF) is replaced by
// U+FFFD, one replacement per maximal ill-formed subpart, so the VM never sees invalid bytes.
std::string toModifiedUtf8(std::string_view utf8);

}  // namespace hostbridge
