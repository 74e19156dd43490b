#include "engine/render/PngWriter.h"

#include <png.h>

#include <vector>

namespace engine {

bool writePng(const Texture& texture, const std::filesystem::path& file) {
  if (texture.width() <= 0 || texture.height() <= 0) return false;
  // Written with libpng rather than cairo: cairo drops the alpha channel from pictures that happen
  // to be fully opaque, and a picture saved "with alpha" must keep it whatever its content.
  std::vector<std::uint32_t> straight(static_cast<std::size_t>(texture.width()) *
                                      static_cast<std::size_t>(texture.height()));
  std::size_t i = 0;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x, ++i) {
      const Color4B c = unpremultiply(texture.premultipliedAt(x, y));
      // BGRA bytes in memory: the 0xAARRGGBB word of a little-endian machine.
      straight[i] = (static_cast<std::uint32_t>(c.a) << 24) |
                    (static_cast<std::uint32_t>(c.r) << 16) |
                    (static_cast<std::uint32_t>(c.g) << 8) | c.b;
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(texture.width());
  image.height = static_cast<png_uint_32>(texture.height());
  image.format = PNG_FORMAT_BGRA;
  const int ok = png_image_write_to_file(&image, file.c_str(), 0, straight.data(),
                                         texture.width() * 4, nullptr);
  png_image_free(&image);
  return ok != 0;
}

}  // namespace engine
