#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Decodes PNG (any colour type, with alpha) and JPEG pictures into premultiplied ARGB32 textures.
// The format is told by the file's signature, not its name. Broken, truncated or oversized files
// give an error text, never a crash: pictures come from outside the program.
class ImageDecoder {
 public:
  // No picture the decoders accept (Texture::kMaxPixels) needs a file near this size.
  static constexpr std::size_t kMaxFileBytes = std::size_t{128} << 20;

  struct Result {
    std::shared_ptr<Texture> texture;  // null on failure
    std::string error;                 // why, when texture is null
    explicit operator bool() const { return texture != nullptr; }
  };

  // `name` becomes the texture's name.
  static Result decodeFile(const std::filesystem::path& file, const std::string& name);
  static Result decode(std::span<const std::uint8_t> bytes, const std::string& name);

  static Result decodePng(std::span<const std::uint8_t> bytes, const std::string& name);
  static Result decodeJpeg(std::span<const std::uint8_t> bytes, const std::string& name);
};

}  // namespace engine
