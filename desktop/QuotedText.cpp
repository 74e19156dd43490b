/*
 * Both public functions cut and mask text through printableStart, and add dots and the size in
 * bytes of the whole only when something was cut.
 */
#include "desktop/QuotedText.h"

namespace desktop {
namespace {

std::string printableStart(std::string_view text, std::size_t keep) {
  std::string out;
  const std::string_view kept = text.substr(0, keep);
  out.reserve(kept.size());
  for (const char c : kept) {
    const auto byte = static_cast<unsigned char>(c);
    // Testing the unsigned byte matters where char is signed: a UTF-8 byte such as 0xC3 would be
    // negative there, fall below 0x20 and become '?'.
    out.push_back(byte < 0x20 || byte == 0x7f ? '?' : c);
  }
  return out;
}

std::string lengthNote(std::string_view text) {
  return " (" + std::to_string(text.size()) + " characters)";
}

}  // namespace

std::string printable(std::string_view text, std::size_t keep) {
  std::string out = printableStart(text, keep);
  if (text.size() > keep) out.append("...").append(lengthNote(text));
  return out;
}

std::string quote(std::string_view text) {
  // Appended piece by piece: GCC 12 warns falsely about `"\"" + std::string`.
  std::string out(1, '"');
  out.append(printableStart(text, kQuotedLength));
  if (text.size() > kQuotedLength) out.append("...");
  out.push_back('"');
  if (text.size() > kQuotedLength) out.append(lengthNote(text));
  return out;
}

}  // namespace desktop
