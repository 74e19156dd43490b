// The pack's PNG writer: what it writes decodes, through the same reader the engine uses, to the
// very pixels that cairo's own writer gives, for opaque, see-through and empty pixels alike.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tools/assets/ImageEncoder.h"

namespace assets {
namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct Reader {
  const std::vector<unsigned char>& bytes;
  std::size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<Reader*>(closure);
  if (reader->at + length > reader->bytes.size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes.data() + reader->at, length);
  reader->at += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

Surface decoded(const std::vector<unsigned char>& png) {
  Reader reader{png};
  return Surface(cairo_image_surface_create_from_png_stream(readBytes, &reader));
}

// The premultiplied pixel words of a surface, row by row without the stride's padding.
std::vector<std::uint32_t> pixelsOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  std::vector<std::uint32_t> words;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    words.insert(words.end(), row, row + w);
  }
  return words;
}

// An odd width (rows padded in memory), a colour ramp from faint to nearly opaque under a
// see-through disc, an opaque block and an untouched transparent corner.
Surface fixture() {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 37, 23));
  cairo_t* cr = cairo_create(surface.get());
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 37, 0);
  cairo_pattern_add_color_stop_rgba(ramp, 0, 1, 0.2, 0, 0.02);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0.4, 1, 1);
  cairo_set_source(cr, ramp);
  cairo_rectangle(cr, 0, 0, 37, 15);
  cairo_fill(cr);
  cairo_pattern_destroy(ramp);
  cairo_set_source_rgb(cr, 0.7, 0.1, 0.3);
  cairo_rectangle(cr, 0, 15, 10, 8);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.9, 0.8, 0.1, 0.45);
  cairo_arc(cr, 20, 12, 9, 0, 6.3);
  cairo_fill(cr);
  cairo_destroy(cr);
  return surface;
}

TEST(ImageEncoder, PngDecodesToThePixelsOfCairosOwnWriter) {
  const Surface source = fixture();
  std::vector<unsigned char> reference;
  ASSERT_EQ(cairo_surface_write_to_png_stream(source.get(), appendBytes, &reference),
            CAIRO_STATUS_SUCCESS);
  const std::vector<unsigned char> ours = encodePng(source.get());

  const Surface back = decoded(ours);
  ASSERT_EQ(cairo_surface_status(back.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(back.get()), 37);
  EXPECT_EQ(cairo_image_surface_get_height(back.get()), 23);
  EXPECT_EQ(cairo_image_surface_get_format(back.get()), CAIRO_FORMAT_ARGB32);
  const Surface expected = decoded(reference);
  EXPECT_EQ(pixelsOf(back.get()), pixelsOf(expected.get()));
  // The fixture really holds empty, see-through and opaque pixels.
  const std::vector<std::uint32_t> pixels = pixelsOf(back.get());
  EXPECT_EQ(pixels.back(), 0u);
  EXPECT_EQ(pixels[20 * 37 + 3] >> 24, 255u);
  EXPECT_GT(pixels[0] >> 24, 0u);
  EXPECT_LT(pixels[0] >> 24, 16u);
}

TEST(ImageEncoder, RefusesSurfacesItCannotWriteAsRgba) {
  const Surface opaque(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4));
  EXPECT_THROW(encodePng(opaque.get()), std::invalid_argument);
  const Surface empty(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0));
  EXPECT_THROW(encodePng(empty.get()), std::invalid_argument);
}

}  // namespace
}  // namespace assets
