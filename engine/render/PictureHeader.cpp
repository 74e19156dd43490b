/*
 * Reads the width and height of a PNG or JPEG held in memory without decoding its pixels, and
 * gives nothing unless the size fits Texture's limits and the file passes a test of being
 * complete. The signature picks the reader: a PNG has its chunks walked and their checksums
 * compared, while a JPEG is only checked for its end marker.
 */
#include "engine/render/PictureHeader.h"

#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/PictureSignatures.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Widened before shifting, since a byte of 128 or more shifted by 24 would not fit a signed int.
std::uint32_t bigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

bool acceptableSize(std::uint64_t width, std::uint64_t height) {
  const auto side = static_cast<std::uint64_t>(Texture::kMaxSide);
  return width > 0 && height > 0 && width <= side && height <= side &&
         width * height <= static_cast<std::uint64_t>(Texture::kMaxPixels);
}

// Every chunk from the signature on, each with its checksum, up to IEND; at least one IDAT.
bool pngChunksWhole(std::span<const std::uint8_t> file) {
  // Needs a file at least as long as the signature, or the unsigned subtraction below would wrap;
  // pngHeader() calls this only after libpng has read the header.
  std::size_t at = sizeof kPngSignature;
  bool pixels = false;
  // 12 bytes are the least a chunk takes: length, type and checksum, 4 each.
  while (file.size() - at >= 12) {
    const std::uint32_t length = bigEndian32(file.data() + at);
    if (length > file.size() - at - 12) return false;
    const std::uint8_t* type = file.data() + at + 4;
    // The checksum covers type and data but not the length field, hence length + 4.
    const auto crc = static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4)));
    if (crc != bigEndian32(type + 4 + length)) return false;
    if (std::equal(type, type + 4, "IDAT")) pixels = true;
    if (std::equal(type, type + 4, "IEND")) return pixels;
    // A 13-byte IHDR at offset 8 leads to the next chunk at 33.
    at += std::size_t{length} + 12;
  }
  return false;
}

std::optional<PictureHeader> pngHeader(std::span<const std::uint8_t> file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const bool read = png_image_begin_read_from_memory(&image, file.data(), file.size()) != 0;
  const PictureHeader header{static_cast<int>(image.width), static_cast<int>(image.height)};
  const bool fits = read && acceptableSize(image.width, image.height);
  // Runs whether or not the read succeeded, and before the chunk walk, so no return path leaks
  // libpng's state.
  png_image_free(&image);
  if (!fits || !pngChunksWhole(file)) return std::nullopt;
  return header;
}

std::optional<PictureHeader> jpegHeader(std::span<const std::uint8_t> file) {
  // The lower bound lets the last two bytes be read; the upper one keeps the size within an
  // unsigned long of 32 bits.
  if (file.size() < 4 || file.size() > 0xFFFFFFFFu) return std::nullopt;
  // A JPEG ends with the marker FF D9, so a file cut short, or one with bytes appended, is
  // normally refused here.
  if (file[file.size() - 2] != 0xFF || file[file.size() - 1] != 0xD9) return std::nullopt;
  tjhandle tj = tjInitDecompress();
  if (tj == nullptr) return std::nullopt;
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  // TurboJPEG 2 is not const-correct; it only reads the bytes.
  const bool read = tjDecompressHeader3(tj, const_cast<unsigned char*>(file.data()),
                                        static_cast<unsigned long>(file.size()), &width, &height,
                                        &subsampling, &colorspace) == 0;
  tjDestroy(tj);
  // Signs are tested first, as a negative int would turn into a huge unsigned value.
  if (!read || width <= 0 || height <= 0 ||
      !acceptableSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)))
    return std::nullopt;
  return PictureHeader{width, height};
}

}  // namespace

std::optional<PictureHeader> readWholePictureHeader(std::span<const std::uint8_t> file) {
  if (isPng(file)) return pngHeader(file);
  if (isJpeg(file)) return jpegHeader(file);
  return std::nullopt;
}

}  // namespace engine
