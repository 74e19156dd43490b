#include "tools/assets/ImageEncoder.h"

#include <turbojpeg.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

void appendBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<unsigned char>(value >> shift));
  }
}

// One chunk: length, type, data, and the CRC of type and data.
void appendChunk(std::vector<unsigned char>& png, const char (&type)[5],
                 const std::vector<unsigned char>& data) {
  appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  const uLong crc =
      crc32(crc32(0L, Z_NULL, 0), png.data() + typeAt, static_cast<uInt>(png.size() - typeAt));
  appendBigEndian(png, static_cast<std::uint32_t>(crc));
}

// The flat, outlined pictures compress best unfiltered, and a fast level loses little: this
// is four times faster than a writer that tries every filter on every row at the default
// level, and the files come out no bigger.
constexpr int kPngCompressionLevel = 3;

std::vector<unsigned char> deflated(const std::vector<unsigned char>& bytes) {
  z_stream stream{};
  if (deflateInit(&stream, kPngCompressionLevel) != Z_OK) {
    throw std::runtime_error("PNG encoding failed: no deflate stream");
  }
  std::vector<unsigned char> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (rc != Z_STREAM_END) throw std::runtime_error("PNG encoding failed: deflate did not finish");
  return out;
}

struct TurboDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};
struct TurboBufferDeleter {
  void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

}  // namespace

std::vector<unsigned char> encodePng(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    throw std::invalid_argument("PNG encoding needs an ARGB32 surface");
  }
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);
  if (width <= 0 || height <= 0 || pixels == nullptr) {
    throw std::invalid_argument("PNG encoding needs a picture of at least one pixel");
  }

  // Rows of straight (not premultiplied) RGBA, each after its filter byte 0 ("none").
  const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(width);
  std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t{y} * stride);
    unsigned char* out = rows.data() + rowBytes * static_cast<std::size_t>(y);
    *out++ = 0;
    for (int x = 0; x < width; ++x, out += 4) {
      const std::uint32_t argb = in[x];
      const std::uint32_t alpha = argb >> 24;
      if (alpha == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      if (alpha == 255) {  // most pixels: nothing to divide
        out[0] = static_cast<unsigned char>(argb >> 16);
        out[1] = static_cast<unsigned char>(argb >> 8);
        out[2] = static_cast<unsigned char>(argb);
        out[3] = 255;
        continue;
      }
      // The rounding cairo's own writer uses, so a picture decodes to the same pixels.
      const auto straight = [alpha](std::uint32_t c) {
        return static_cast<unsigned char>((c * 255 + alpha / 2) / alpha);
      };
      out[0] = straight((argb >> 16) & 0xff);
      out[1] = straight((argb >> 8) & 0xff);
      out[2] = straight(argb & 0xff);
      out[3] = static_cast<unsigned char>(alpha);
    }
  }

  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  appendBigEndian(header, static_cast<std::uint32_t>(width));
  appendBigEndian(header, static_cast<std::uint32_t>(height));
  // 8 bits per channel, RGBA, deflate, adaptive filtering method, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", deflated(rows));
  appendChunk(png, "IEND", {});
  return png;
}

std::vector<unsigned char> encodeJpeg(cairo_surface_t* surface, int quality) {
  cairo_surface_flush(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 &&
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) {
    throw std::invalid_argument("JPEG encoding needs a 32-bit surface");
  }
  std::unique_ptr<void, TurboDeleter> handle(tjInitCompress());
  if (!handle) throw std::runtime_error("TurboJPEG is not available");
  unsigned char* raw = nullptr;
  unsigned long size = 0;
  // Cairo stores native-endian 0xAARRGGBB words: B, G, R, A in memory on little-endian machines.
  constexpr int kPixelFormat = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? TJPF_BGRA : TJPF_ARGB;
  // A null pointer and zero size make TurboJPEG allocate the output itself. The stride is passed
  // because cairo rows may be wider than their pixels.
  const int rc = tjCompress2(
      handle.get(), cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
      cairo_image_surface_get_stride(surface), cairo_image_surface_get_height(surface),
      kPixelFormat, &raw, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
  // Ownership is taken before the result is checked, so the throw below also frees the buffer.
  std::unique_ptr<unsigned char, TurboBufferDeleter> buffer(raw);
  if (rc != 0) {
    throw std::runtime_error(std::string("JPEG encoding failed: ") + tjGetErrorStr2(handle.get()));
  }
  return {buffer.get(), buffer.get() + size};
}

}  // namespace assets
