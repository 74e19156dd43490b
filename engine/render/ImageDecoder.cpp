#include "engine/render/ImageDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/render/PictureSignatures.h"

namespace engine {
namespace {

ImageDecoder::Result failure(const std::string& name, const std::string& why) {
  return {nullptr, name + ": " + why};
}

// Why a picture of this size is not decoded, or empty when it may be. Judged from the header,
// before a byte of pixels is allocated.
std::string sizeProblem(const char* format, std::uint64_t width, std::uint64_t height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width == 0 || height == 0) return std::string(format) + " of " + size + " is empty";
  const auto side = static_cast<std::uint64_t>(Texture::kMaxSide);
  if (width > side || height > side)
    return std::string(format) + " of " + size + " is larger than " + std::to_string(side) +
           " on a side";
  if (width * height > static_cast<std::uint64_t>(Texture::kMaxPixels))
    return std::string(format) + " of " + size + " has more than " +
           std::to_string(Texture::kMaxPixels) + " pixels, the most a picture may have";
  return {};
}

// libpng's simplified reader keeps its state in the png_image; this frees it on every path.
struct PngImage {
  png_image image{};
  PngImage() { image.version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

struct TurboJpegHandle {
  tjhandle handle = tjInitDecompress();
  ~TurboJpegHandle() {
    if (handle != nullptr) tjDestroy(handle);
  }
  TurboJpegHandle() = default;
  TurboJpegHandle(const TurboJpegHandle&) = delete;
  TurboJpegHandle& operator=(const TurboJpegHandle&) = delete;
};

}  // namespace

ImageDecoder::Result ImageDecoder::decodeFile(const std::filesystem::path& file,
                                              const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return failure(name, "cannot open " + file.string());
  // Read in pieces and only so far: a file that is too large or never ends (a device behind a
  // name) must not fill the memory before the decoder can refuse it.
  std::vector<std::uint8_t> bytes;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (bytes.size() > kMaxFileBytes)
      return failure(name, "file larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
  }
  if (in.bad()) return failure(name, "cannot read " + file.string());
  return decode(bytes, name);
}

ImageDecoder::Result ImageDecoder::decode(std::span<const std::uint8_t> bytes,
                                          const std::string& name) {
  if (isPng(bytes)) return decodePng(bytes, name);
  if (isJpeg(bytes)) return decodeJpeg(bytes, name);
  return failure(name, bytes.empty() ? "empty file" : "neither a PNG nor a JPEG picture");
}

ImageDecoder::Result ImageDecoder::decodePng(std::span<const std::uint8_t> bytes,
                                             const std::string& name) {
  PngImage png;
  if (png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()) == 0) {
    return failure(name, std::string("broken PNG: ") + png.image.message);
  }
  if (const std::string problem = sizeProblem("PNG", png.image.width, png.image.height);
      !problem.empty())
    return failure(name, problem);
  // BGRA bytes are the native-endian 0xAARRGGBB words of a little-endian machine.
  static_assert(std::endian::native == std::endian::little, "pixel layout assumes little-endian");
  png.image.format = PNG_FORMAT_BGRA;
  const int width = static_cast<int>(png.image.width);
  const int height = static_cast<int>(png.image.height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  if (png_image_finish_read(&png.image, nullptr, pixels.data(), width * 4, nullptr) == 0) {
    return failure(name, std::string("broken PNG: ") + png.image.message);
  }
  for (std::uint32_t& p : pixels) {
    const std::uint32_t a = p >> 24;
    if (a == 255) continue;
    if (a == 0) {  // most of a layer the size of the window: premultiplied, all zero
      p = 0;
      continue;
    }
    p = premultiply({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                     static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(a)});
  }
  return {std::make_shared<Texture>(name, width, height, std::move(pixels)), {}};
}

ImageDecoder::Result ImageDecoder::decodeJpeg(std::span<const std::uint8_t> bytes,
                                              const std::string& name) {
  TurboJpegHandle tj;
  if (tj.handle == nullptr) return failure(name, "cannot start the JPEG decoder");
  if (bytes.size() > 0xFFFFFFFFu) return failure(name, "JPEG too large");
  auto* input = const_cast<unsigned char*>(bytes.data());  // TurboJPEG 2 is not const-correct
  const auto size = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(tj.handle, input, size, &width, &height, &subsampling, &colorspace) !=
      0) {
    return failure(name, std::string("broken JPEG: ") + tjGetErrorStr2(tj.handle));
  }
  if (const std::string problem =
          sizeProblem("JPEG", static_cast<std::uint64_t>(std::max(width, 0)),
                      static_cast<std::uint64_t>(std::max(height, 0)));
      !problem.empty())
    return failure(name, problem);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
  // TJPF_BGRA fills the alpha byte with 255: an opaque ARGB32 picture, already premultiplied.
  // A truncated file only draws a warning from libjpeg (and grey rows); it counts as broken here,
  // so TJFLAG_STOPONWARNING makes the decoder give up at the first one.
  if (tjDecompress2(tj.handle, input, size, reinterpret_cast<unsigned char*>(pixels.data()), width,
                    width * 4, height, TJPF_BGRA, TJFLAG_STOPONWARNING) != 0) {
    return failure(name, std::string("broken JPEG: ") + tjGetErrorStr2(tj.handle));
  }
  return {std::make_shared<Texture>(name, width, height, std::move(pixels)), {}};
}

}  // namespace engine
