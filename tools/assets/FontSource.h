#pragma once

#include <filesystem>
#include <vector>

namespace assets {

// The free bold sans TrueType font of the system that the pack ships as "DroidSans-Bold.ttf":
// DejaVu Sans Bold, found through fontconfig (or its usual Debian path). Throws
// std::runtime_error, naming the package to install, when there is none.
std::filesystem::path findBoldSansFont();

// True when the bytes start like a TrueType font (version 1.0 or 'true').
bool looksLikeTrueType(const std::vector<unsigned char>& bytes);

}  // namespace assets
