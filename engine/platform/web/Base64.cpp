/*
 * Turns bytes into base64 text and back, with both directions working on 24-bit groups: three
 * bytes on one side, four 6-bit characters on the other. The decoder stops at the first character
 * it cannot map and hands back the bytes finished so far with `whole` cleared, so callers must
 * check that flag as well as the bytes.
 */
#include "engine/platform/web/Base64.h"

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string encodeBase64(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  // Rounds up to whole groups, as padding fills the last one: 4 bytes give (4 + 2) / 3 * 4 = 8
  // characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) |
                                (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                (left > 2 ? std::uint32_t{bytes[i + 2]} : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

Base64Decoded decodeBase64(std::string_view text) {
  Base64Decoded decoded;
  decoded.bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int sextets = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != '='; ++i) {
    const int value = sextet(text[i]);
    if (value < 0) {
      decoded.whole = false;
      return decoded;
    }
    // Earlier characters move up six bits, so the first of four ends in the top bits.
    group = (group << 6) | static_cast<std::uint32_t>(value);
    if (++sextets == 4) {
      decoded.bytes.push_back(static_cast<std::uint8_t>(group >> 16));
      decoded.bytes.push_back(static_cast<std::uint8_t>(group >> 8));
      decoded.bytes.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      sextets = 0;
    }
  }
  // A last group of two or three characters holds one or two bytes; it must be padded to four
  // and end the text.
  std::size_t padding = 0;
  while (i + padding < text.size() && text[i + padding] == '=') ++padding;
  // One leftover character carries six bits, less than a byte. "TWE=" passes with 3 + 1; "TWE",
  // "====" and text after the padding do not.
  if (sextets == 1 || i + padding != text.size() || (sextets == 0 && padding != 0) ||
      (sextets != 0 && sextets + padding != 4)) {
    decoded.whole = false;
  }
  // Bits beyond the last whole byte are dropped: "TWE=" leaves 18 bits, and shifts by 10 and 2
  // give 77 and 97, "Ma".
  if (sextets == 2) {
    decoded.bytes.push_back(static_cast<std::uint8_t>(group >> 4));
  } else if (sextets == 3) {
    decoded.bytes.push_back(static_cast<std::uint8_t>(group >> 10));
    decoded.bytes.push_back(static_cast<std::uint8_t>(group >> 2));
  }
  return decoded;
}

}  // namespace engine
