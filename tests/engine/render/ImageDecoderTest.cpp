/*
 * Feeds PNG and JPEG data to the image decoder and checks both the pictures and the refusals. Good
 * input is written by the fixture's helpers or encoded in memory with libpng and TurboJPEG, then
 * decoded from a file or straight from bytes. Broken or oversized input must give a false result
 * with an error text, which some tests compare word for word to prove which check refused it. The
 * last test takes the premultiply functions through a round trip without the decoder.
 */
#include "engine/render/ImageDecoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <string>
#include <vector>

#include "tests/engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

class ImageDecoderTest : public RenderFixture {
 protected:
  std::string bytesOf(const std::string& name) { return readFile(folder_ / name); }
  // The name given here, "test", is the prefix of the error texts expected further down, so the
  // two must change together.
  static ImageDecoder::Result decodeBytes(const std::string& bytes) {
    return ImageDecoder::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                "test");
  }
};

TEST_F(ImageDecoderTest, PngKeepsAlphaAndStoresPremultipliedPixels) {
  // The colours go top-left, top-right, bottom-left, bottom-right. The third is blue at alpha 0:
  // premultiplying wipes out the blue, so its pixel must read as 0.
  const Texture source =
      quadrants(8, 6, {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {255, 255, 255, 64});
  writePicture("q.png", source);
  const auto result = ImageDecoder::decodeFile(folder_ / "q.png", "q.png");
  ASSERT_TRUE(result) << result.error;
  const Texture& t = *result.texture;
  EXPECT_EQ(t.width(), 8);
  EXPECT_EQ(t.height(), 6);
  EXPECT_EQ(t.name(), "q.png");
  EXPECT_EQ(t.premultipliedAt(0, 0), 0xFFFF0000u);  // top-left, opaque red
  EXPECT_EQ(t.premultipliedAt(7, 0) >> 24, 128u);
  EXPECT_EQ((t.premultipliedAt(7, 0) >> 8) & 0xFFu, 128u);  // green premultiplied by 128/255
  EXPECT_EQ(t.premultipliedAt(0, 5), 0u);                   // transparent stays all zero
  EXPECT_TRUE(near(t.pixel(7, 5), {255, 255, 255, 64}, 3));
}

TEST_F(ImageDecoderTest, JpegDecodesToOpaqueArgb) {
  writeJpeg("c.jpg", 16, 8, {200, 100, 50, 255});
  const auto result = ImageDecoder::decodeFile(folder_ / "c.jpg", "c.jpg");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.texture->width(), 16);
  EXPECT_EQ(result.texture->height(), 8);
  // JPEG is lossy, so even a single flat colour may come back a little off; hence the tolerance of
  // 4.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      ASSERT_TRUE(near(result.texture->pixel(x, y), {200, 100, 50, 255}, 4)) << x << "," << y;
    }
  }
}

TEST_F(ImageDecoderTest, FormatIsToldBySignatureNotName) {
  // The file name says PNG and the name passed to the decoder has no extension, so only the bytes
  // can lead to the right format.
  writeJpeg("really-a-jpeg.png", 4, 4, {0, 0, 255, 255});
  const auto result = ImageDecoder::decodeFile(folder_ / "really-a-jpeg.png", "x");
  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(near(result.texture->pixel(1, 1), {0, 0, 255, 255}, 4));
}

// Broken input of every kind gives an error text and no picture (and, under ASan, no bad access).
TEST_F(ImageDecoderTest, BrokenFilesAreErrorsNotCrashes) {
  writePicture("good.png", quadrants(32, 32, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                                     {9, 9, 9, 128}));
  writeJpeg("good.jpg", 64, 64, {10, 200, 30, 255});
  const std::string png = bytesOf("good.png");
  const std::string jpg = bytesOf("good.jpg");
  ASSERT_TRUE(decodeBytes(png));
  ASSERT_TRUE(decodeBytes(jpg));

  std::string badCrc = png;
  // XOR with a nonzero value is sure to change the byte, whatever it was.
  badCrc[png.size() / 2] = static_cast<char>(badCrc[png.size() / 2] ^ 0x5A);
  std::string hugePng = png;  // IHDR claims 1,000,000 pixels across
  // The width follows the 8-byte signature and the chunk's 4-byte length and 4-byte type, so it
  // fills bytes 16 to 19, highest byte first: 0x000F4240 is 1,000,000.
  hugePng[16] = 0x00;
  hugePng[17] = 0x0F;
  hugePng[18] = 0x42;
  hugePng[19] = 0x40;

  // The cuts follow the formats' layout. Twenty bytes of PNG end right after the width; dropping
  // 16 removes the 12-byte IEND chunk and the checksum of the chunk before it. A JPEG's end marker
  // is its last two bytes.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "not a picture at all"},
      {"png signature only", png.substr(0, 8)},
      {"png cut in the header", png.substr(0, 20)},
      {"png cut in the pixels", png.substr(0, png.size() / 2)},
      {"png cut just before the end", png.substr(0, png.size() - 16)},
      {"png with a flipped byte", badCrc},
      {"png claiming a huge width", hugePng},
      {"jpeg signature only", jpg.substr(0, 3)},
      {"jpeg cut in the header", jpg.substr(0, 40)},
      {"jpeg cut in the scan", jpg.substr(0, jpg.size() / 2)},
      {"jpeg without its end marker", jpg.substr(0, jpg.size() - 2)},
  };
  for (const auto& c : cases) {
    const auto result = decodeBytes(c.bytes);
    EXPECT_FALSE(result) << c.what;
    EXPECT_FALSE(result.error.empty()) << c.what;
  }
}

// A real, valid picture with more pixels than a picture may have. Written a row at a time as one
// bit of grey a pixel, so the test itself never holds the pixels the decoder must not allocate.
std::string validGreyPng(std::uint32_t width, std::uint32_t height) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Eight pixels share a byte, rounded up: 4097 pixels need 513 bytes. The same row serves for the
  // whole height, so memory use doesn't grow with it.
  std::vector<png_byte> row((width + 7) / 8, 0x55);
  for (std::uint32_t y = 0; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string validGreyJpeg(int width, int height) {
  std::vector<unsigned char> grey(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 128);
  tjhandle tj = tjInitCompress();
  // Starting from null lets TurboJPEG allocate the output buffer, which must go back through
  // tjFree, after its bytes are copied into the string.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  tjCompress2(tj, grey.data(), width, 0, height, TJPF_GRAY, &jpeg, &size, TJSAMP_GRAY, 50, 0);
  std::string bytes(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(tj);
  return bytes;
}

TEST_F(ImageDecoderTest, ValidPicturesOverThePixelLimitAreRefusedBeforeTheyAreDecoded) {
  ASSERT_TRUE(decodeBytes(validGreyPng(4096, 4096))) << "the limit itself is allowed";
  // The limit is 4096 x 4096 = 16,777,216 pixels. One more column makes 16,781,312, and 4200 x
  // 4200 makes 17,640,000. The 16385 x 1 picture has few pixels and breaks only the limit on a
  // side, which is why it has its own message.
  const struct {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"png", validGreyPng(4097, 4096),
       "test: PNG of 4097x4096 has more than 16777216 pixels, the most a picture may have"},
      {"long png", validGreyPng(16385, 1), "test: PNG of 16385x1 is larger than 16384 on a side"},
      {"jpeg", validGreyJpeg(4200, 4200),
       "test: JPEG of 4200x4200 has more than 16777216 pixels, the most a picture may have"},
  };
  for (const auto& c : cases) {
    const auto result = decodeBytes(c.bytes);
    EXPECT_FALSE(result) << c.what;
    EXPECT_EQ(result.error, c.error) << c.what;
  }
}

// A name that leads to a file of gigabytes must not be read whole before the decoder can say no.
TEST_F(ImageDecoderTest, AFileLargerThanAnyPictureIsRefusedAfterItsLimit) {
  folder_.write("huge.png", "\x89PNG\r\n\x1a\n");
  // The file starts with a real PNG signature and is one byte over the limit, so the expected text
  // shows that its size was the reason and not its content.
  std::filesystem::resize_file(folder_ / "huge.png", ImageDecoder::kMaxFileBytes + 1);  // sparse
  const auto result = ImageDecoder::decodeFile(folder_ / "huge.png", "huge.png");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, "huge.png: file larger than 128 MB");
}

TEST_F(ImageDecoderTest, MissingFileIsAnError) {
  const auto result = ImageDecoder::decodeFile(folder_ / "nope.png", "nope.png");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("nope.png"), std::string::npos);
}

TEST(PremultiplyTest, RoundTripsWithinRounding) {
  for (int a : {0, 1, 64, 128, 254, 255}) {
    for (int v : {0, 1, 100, 200, 255}) {
      const Color4B c{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v), 7,
                      static_cast<std::uint8_t>(a)};
      const Color4B back = unpremultiply(premultiply(c));
      // At alpha 0 the colour is lost, and the tolerance below would divide by zero. Otherwise it
      // widens as alpha falls: at 64, a value of 100 is stored as about 25 and comes back near
      // 99.6, within the allowed 255 / 64 + 1 = 4.
      if (a == 0) {
        EXPECT_EQ(back, (Color4B{0, 0, 0, 0}));
      } else {
        // The error of one premultiplied step, scaled back up by 255/a.
        EXPECT_TRUE(near(back, c, 255 / a + 1)) << "a=" << a << " v=" << v;
      }
    }
  }
}

}  // namespace
}  // namespace engine::testing
