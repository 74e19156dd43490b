#pragma once

#include <vector>

#include "tools/assets/Catalogue.h"

namespace assets {

// The bytes of one file of the pack: drawn and encoded pictures, synthesised or spoken MP3,
// particle property lists, the copied font. The same entry gives the same bytes every time.
std::vector<unsigned char> buildAsset(const Asset& asset);

}  // namespace assets
