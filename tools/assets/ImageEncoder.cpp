/*
 * Turns a finished cairo surface into PNG or JPEG bytes held in memory. Both encoders flush the
 * surface first, so that pending drawing reaches its pixels, and return a vector the caller owns.
 * PNG data arrives piece by piece through a callback, while JPEG data comes in one buffer
 * allocated by TurboJPEG. Errors leave as exceptions, with the C resources released by their
 * deleters.
 */
#include "tools/assets/ImageEncoder.h"

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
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
  std::vector<unsigned char> out;
  if (cairo_surface_write_to_png_stream(surface, appendBytes, &out) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("PNG encoding failed");
  }
  return out;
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
