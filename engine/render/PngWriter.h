#pragma once

#include <filesystem>

#include "engine/render/Texture.h"

namespace engine {

// Writes the picture as an 8-bit RGBA PNG (alpha kept, colours unpremultiplied). False when the
// file cannot be written.
bool writePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace engine
