/*
 * Finds a font file by asking fontconfig first and trying one fixed path second. Either candidate
 * must begin with a TrueType signature, and an exception follows if neither does.
 */
#include "tools/assets/FontSource.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

constexpr const char* kDebianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

bool fileIsTrueType(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> head(4);
  // A missing file or one shorter than four bytes fails the read and counts as no match.
  if (!in.read(reinterpret_cast<char*>(head.data()), 4)) return false;
  return looksLikeTrueType(head);
}

std::filesystem::path askFontconfig() {
  // Only the family and weight are asked for; a match of another family is refused below.
  std::unique_ptr<FcPattern, PatternDeleter> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:bold")));
  if (!pattern) return {};
  // FcFontMatch expects both substitutions to have been applied to the pattern beforehand.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return {};
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch) {
    return {};
  }
  // Fontconfig returns the nearest font it has, so a machine without this family would otherwise
  // yield a different one.
  if (std::string(reinterpret_cast<char*>(family)) != "DejaVu Sans") return {};
  // The string belongs to match, so it is copied into the path before match is destroyed.
  return std::filesystem::path(reinterpret_cast<char*>(file));
}

}  // namespace

// Accepts 00 01 00 00 or "true"; OpenType files that start with "OTTO" are refused.
bool looksLikeTrueType(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < 4) return false;
  const bool version1 = bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0;
  const bool apple = bytes[0] == 't' && bytes[1] == 'r' && bytes[2] == 'u' && bytes[3] == 'e';
  return version1 || apple;
}

std::filesystem::path findBoldSansFont() {
  const std::filesystem::path found = askFontconfig();
  // The extension test is case-sensitive, so a ".TTF" result moves on to the fixed path.
  if (!found.empty() && found.extension() == ".ttf" && fileIsTrueType(found)) return found;
  if (fileIsTrueType(kDebianPath)) return kDebianPath;
  throw std::runtime_error(
      "no DejaVu Sans Bold TrueType font found; install the fonts-dejavu-core package");
}

}  // namespace assets
