#include "game/host/ModifiedUtf8.h"

#include <cstddef>
#include <cstdint>

namespace hostbridge {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;
  std::size_t length;  // bytes consumed; for ill-formed input, the maximal ill-formed subpart
};

// Valid range of the second byte for a lead byte; the later bytes are always 80..BF. Ranges
// narrower than 80..BF are what exclude overlong forms, surrogates and values above U+10FFFF.
struct LeadInfo {
  std::size_t length;  // 0 marks a byte that cannot start a sequence
  unsigned char secondMin;
  unsigned char secondMax;
  std::uint32_t payloadMask;
};

LeadInfo leadInfo(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF, 0x1F};
  if (lead == 0xE0) return {3, 0xA0, 0xBF, 0x0F};
  if (lead == 0xED) return {3, 0x80, 0x9F, 0x0F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF, 0x0F};
  if (lead == 0xF0) return {4, 0x90, 0xBF, 0x07};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF, 0x07};
  if (lead == 0xF4) return {4, 0x80, 0x8F, 0x07};
  return {0, 0, 0, 0};
}

Decoded decodeOne(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  const LeadInfo info = leadInfo(lead);
  if (info.length == 0) return {kReplacement, 1};

  std::uint32_t value = lead & info.payloadMask;
  for (std::size_t i = 1; i < info.length; ++i) {
    if (at + i >= text.size()) return {kReplacement, i};
    const auto byte = static_cast<unsigned char>(text[at + i]);
    const unsigned char low = i == 1 ? info.secondMin : 0x80;
    const unsigned char high = i == 1 ? info.secondMax : 0xBF;
    if (byte < low || byte > high) return {kReplacement, i};
    value = (value << 6) | (byte & 0x3Fu);
  }
  return {static_cast<char32_t>(value), info.length};
}

void appendByte(std::string& out, std::uint32_t byte) {
  out.push_back(static_cast<char>(static_cast<unsigned char>(byte)));
}

// One UTF-16 code unit in the one-, two- or three-byte form; U+0000 takes the two-byte form.
void appendUnit(std::string& out, std::uint32_t unit) {
  if (unit != 0 && unit < 0x80) {
    appendByte(out, unit);
  } else if (unit < 0x800) {
    appendByte(out, 0xC0 | (unit >> 6));
    appendByte(out, 0x80 | (unit & 0x3F));
  } else {
    appendByte(out, 0xE0 | (unit >> 12));
    appendByte(out, 0x80 | ((unit >> 6) & 0x3F));
    appendByte(out, 0x80 | (unit & 0x3F));
  }
}

}  // namespace

std::string toModifiedUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 2);
  for (std::size_t at = 0; at < utf8.size();) {
    const Decoded decoded = decodeOne(utf8, at);
    at += decoded.length;
    const auto cp = static_cast<std::uint32_t>(decoded.codePoint);
    if (cp < 0x10000) {
      appendUnit(out, cp);
    } else {
      const std::uint32_t offset = cp - 0x10000;
      appendUnit(out, 0xD800 | (offset >> 10));
      appendUnit(out, 0xDC00 | (offset & 0x3FF));
    }
  }
  return out;
}

}  // namespace hostbridge
