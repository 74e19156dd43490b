/*
 * Loads pictures by name through the shared texture cache and checks what it remembers, what it
 * refuses and what it forgets. A get() reads enough of the file to size the picture and reject
 * damage it can see, while the pixels are decoded at their first use. Files are changed on disk
 * between calls to tell a remembered answer from a new look at the folder. Whether a test still
 * holds the returned pointer matters too, since that decides what the cache may drop when tidying
 * up.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

using TextureCacheTest = RenderFixture;

TEST_F(TextureCacheTest, DecodesOnceAndSharesThePicture) {
  writePicture("a.png", solid(3, 2, {1, 2, 3, 255}));
  const auto first = TextureCache::instance().get("a.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 3);
  EXPECT_EQ(first->name(), "a.png");
  // Changing the file does not matter any more: the cache answers.
  writePicture("a.png", solid(9, 9, {1, 2, 3, 255}));
  // A new load would have been 9 × 9 and a different object; comparing pointers shows it is the
  // same texture.
  EXPECT_EQ(TextureCache::instance().get("a.png"), first);
}

TEST_F(TextureCacheTest, MissingAndBrokenPicturesAreNullAndLoggedOnce) {
  folder_.write("broken.png", "\x89PNG\r\n\x1a\n garbage");
  // Asking repeatedly gives null each time but must not repeat the log line.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TextureCache::instance().get("missing.png"), nullptr);
    EXPECT_EQ(TextureCache::instance().get("broken.png"), nullptr);
  }
  EXPECT_EQ(logLinesContaining("missing.png"), 1u);
  EXPECT_EQ(logLinesContaining("broken.png"), 1u);
}

// The standard CRC-32 of PNG chunks, so that a test can damage compressed pixels behind a correct
// checksum.
std::uint32_t crc32Of(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    // The cast to an unsigned byte comes first, since a negative char would otherwise flip the
    // upper bits of crc as well.
    crc ^= static_cast<std::uint8_t>(ch);
    // Handles one bit per round: 0u - (crc & 1u) is all ones when the lowest bit is set and 0
    // otherwise, so the constant is mixed in exactly when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

TEST_F(TextureCacheTest, PicturesAreSizedFromTheirHeaderAndDecodedWhenFirstUsed) {
  writePicture("a.png", solid(5, 3, {200, 100, 50, 255}));
  writeJpeg("b.jpg", 16, 8, {0, 0, 255, 255});
  for (const char* name : {"a.png", "b.jpg"}) {
    const auto texture = TextureCache::instance().get(name);
    ASSERT_NE(texture, nullptr) << name;
    EXPECT_FALSE(texture->isDecoded()) << name << ": nothing has used its pixels yet";
    EXPECT_EQ(texture->width(), name[0] == 'a' ? 5 : 16);
    EXPECT_EQ(texture->height(), name[0] == 'a' ? 3 : 8);
    const Color4B expected = name[0] == 'a' ? Color4B{200, 100, 50, 255} : Color4B{0, 0, 255, 255};
    // Reading a pixel is what triggers the decoding, so this has to stand between the two
    // isDecoded() checks. The tolerance is for the lossy JPEG.
    EXPECT_TRUE(near(texture->pixel(1, 1), expected, 3)) << name;
    EXPECT_TRUE(texture->isDecoded());
  }
  EXPECT_EQ(logLinesContaining("broken"), 0u);
}

// Files that are not whole are refused when first asked for, with the decoder's reason, as if
// they had been decoded at once; only damage behind intact chunks shows when the pixels are used.
TEST_F(TextureCacheTest, TruncatedOrDamagedFilesAreRefusedWhenAskedFor) {
  writePicture("whole.png", solid(40, 30, {10, 20, 30, 255}));
  writeJpeg("whole.jpg", 40, 30, {10, 20, 30, 255});
  const std::string png = readFile(folder_ / "whole.png"), jpg = readFile(folder_ / "whole.jpg");
  std::string flipped = png;
  // The closing IEND chunk takes the last 12 bytes of a PNG and the checksum of the chunk before
  // it another 4, so the byte 20 from the end belongs to that chunk's data. Changing it makes the
  // checksum disagree.
  flipped[flipped.size() - 20] = static_cast<char>(flipped[flipped.size() - 20] ^ 0x55);
  folder_.write("half.png", png.substr(0, png.size() / 2));
  folder_.write("flipped.png", flipped);
  folder_.write("half.jpg", jpg.substr(0, jpg.size() / 2));
  for (const char* name : {"half.png", "flipped.png", "half.jpg"}) {
    EXPECT_EQ(TextureCache::instance().get(name), nullptr) << name;
    EXPECT_EQ(logLinesContaining(std::string("broken picture ") + name), 1u) << name;
  }

  // The first IDAT's compressed bytes garbled, its checksum made to match: the file looks whole.
  const std::size_t idat = png.find("IDAT") - 4;
  // The length is stored highest byte first. Each byte is made unsigned before it is widened, so
  // one above 127 does not spread into the upper bits.
  const std::uint32_t length = (std::uint32_t{static_cast<std::uint8_t>(png[idat])} << 24) |
                               (std::uint32_t{static_cast<std::uint8_t>(png[idat + 1])} << 16) |
                               (std::uint32_t{static_cast<std::uint8_t>(png[idat + 2])} << 8) |
                               std::uint32_t{static_cast<std::uint8_t>(png[idat + 3])};
  std::string garbled = png;
  for (std::size_t k = 2; k < length; ++k) garbled[idat + 8 + k] = static_cast<char>(0xFF);
  // length + 4 bytes, because the checksum covers the 4-byte type as well as the data.
  const std::uint32_t crc = crc32Of(garbled.substr(idat + 4, length + 4));
  for (int k = 0; k < 4; ++k)
    garbled[idat + 8 + length + static_cast<std::size_t>(k)] =
        static_cast<char>(crc >> (24 - 8 * k));
  folder_.write("garbled.png", garbled);
  const auto texture = TextureCache::instance().get("garbled.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 40);
  // Nothing has been decoded yet, so there is nothing to report; the line appears after the pixel
  // is read below.
  EXPECT_EQ(logLinesContaining("garbled.png"), 0u);
  EXPECT_EQ(texture->pixel(5, 5).a, 0) << "transparent, not garbage";
  EXPECT_EQ(logLinesContaining("broken picture garbled.png: broken PNG"), 1u);
}

TEST_F(TextureCacheTest, PictureThatAppearsLaterIsFound) {
  // Unlike a broken file, a missing one is looked for again at the next request.
  EXPECT_EQ(TextureCache::instance().get("late.png"), nullptr);
  writePicture("late.png", solid(2, 2, {0, 0, 0, 255}));
  EXPECT_NE(TextureCache::instance().get("late.png"), nullptr);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsPicturesStillHeld) {
  writePicture("held.png", solid(2, 2, {0, 0, 0, 255}));
  writePicture("loose.png", solid(2, 2, {0, 0, 0, 255}));
  const auto held = TextureCache::instance().get("held.png");
  // The returned pointer is dropped at once, which leaves the cache as the only owner.
  TextureCache::instance().get("loose.png");
  TextureCache::instance().removeUnused();
  EXPECT_TRUE(TextureCache::instance().contains("held.png"));
  EXPECT_FALSE(TextureCache::instance().contains("loose.png"));
  TextureCache::instance().removeAll();
  // Unlike removeUnused(), removeAll() also forgets pictures somebody still holds.
  EXPECT_EQ(TextureCache::instance().size(), 0u);
  EXPECT_EQ(held->width(), 2);  // the holder keeps its picture alive
}

TEST_F(TextureCacheTest, OverItsBudgetForgetsTheUnusedAskedForLeastRecentlyAndNothingHeld) {
  TextureCache& cache = TextureCache::instance();
  // Pictures of 10x10 pixels, 400 bytes each; room for three.
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
    writePicture(name, solid(10, 10, {0, 0, 0, 255}));
  cache.setBudget(1200);
  // Keeping the pointer is what protects a.png; the other results are dropped straight away.
  const auto held = cache.get("a.png");
  cache.get("b.png");
  cache.get("c.png");
  cache.get("b.png");  // asked again: now more recent than c
  // The fourth picture brings the total to 1600 bytes, so 400 must go. a.png is oldest but held
  // and b.png was asked for again, which leaves c.png.
  cache.get("d.png");
  EXPECT_TRUE(cache.contains("a.png")) << "held by a node: never forgotten";
  EXPECT_TRUE(cache.contains("b.png"));
  EXPECT_FALSE(cache.contains("c.png")) << "the unused one asked for least recently goes";
  EXPECT_TRUE(cache.contains("d.png"));
  // No pixel was read here, so the full size counts before a picture is decoded.
  EXPECT_EQ(cache.bytes(), 1200u);
  // Takes effect at once, without another get(). The held picture stays even though its 400 bytes
  // exceed the budget.
  cache.setBudget(0);
  EXPECT_TRUE(cache.contains("a.png"));
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.bytes(), 400u);
  // The cache is shared by the tests in this process, so a budget of 0 would otherwise carry over
  // into later ones.
  cache.setBudget(TextureCache::kDefaultBudgetBytes);
}

TEST_F(TextureCacheTest, RemoveAllForgetsBrokenPicturesSoAFixedFileLoads) {
  folder_.write("fixed.png", "broken");
  EXPECT_EQ(TextureCache::instance().get("fixed.png"), nullptr);
  writePicture("fixed.png", solid(2, 2, {0, 0, 0, 255}));
  EXPECT_EQ(TextureCache::instance().get("fixed.png"), nullptr);  // remembered as broken
  // Forgets the failure along with the pictures, so the next get() reads the file that has been
  // good since it was rewritten.
  TextureCache::instance().removeAll();
  EXPECT_NE(TextureCache::instance().get("fixed.png"), nullptr);
}

}  // namespace
}  // namespace engine::testing
