/*
 * These tests pin down when a tinted or mirrored copy of a picture is kept and when it is only
 * made for the moment. The cache remembers what was asked for: the first ask makes a copy that is
 * not counted as an entry, a repeated ask turns it into one, and nextFrame moves the time on which
 * disuse is measured. The static makeTinted builds the same copy without a cache, so most tests
 * use it as the reference, and one test checks its arithmetic pixel by pixel.
 */
#include "engine/render/TintCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

Texture picture(int w, int h) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
  // Green changes from pixel to pixel, so a copy with misplaced pixels would not compare equal;
  // alpha 180 makes the source translucent and its channels premultiplied.
  for (std::size_t i = 0; i < px.size(); ++i)
    px[i] = premultiply({200, static_cast<std::uint8_t>(i % 256), 40, 180});
  // The name is the same for every picture made here, so a cache that told pictures apart by name
  // would confuse the three in the budget test.
  return Texture("picture", w, h, std::move(px));
}

TEST(TintCacheTest, ATintIsKeptOnceItIsAskedForInTwoFramesRunning) {
  TintCache cache;
  const Texture source = picture(8, 4);
  const Color3B tint{255, 128, 0};
  const Texture& first = cache.tinted(source, tint);
  // Read before the next ask, because a copy that is not kept lies in a buffer that a later ask
  // may fill again.
  EXPECT_EQ(first.premultipliedAt(3, 1),
            TintCache::makeTinted(source, tint)->premultipliedAt(3, 1));
  EXPECT_EQ(cache.entries(), 0u) << "asked for once: no sign that it is asked again";
  cache.nextFrame();
  const Texture* kept = &cache.tinted(source, tint);
  EXPECT_EQ(cache.entries(), 1u);
  // 32 pixels of 4 bytes: 128 bytes.
  EXPECT_EQ(cache.bytes(), 8u * 4u * 4u);
  cache.nextFrame();
  EXPECT_EQ(&cache.tinted(source, tint), kept) << "made once, then reused";
}

TEST(TintCacheTest, ColoursThatChangeEveryFrameAreNeverKept) {
  TintCache cache;
  const Texture particle = picture(32, 32);
  for (int frame = 0; frame < 10; ++frame) {
    for (int p = 0; p < 100; ++p) {
      const int n = frame * 100 + p;  // a colour no other particle has had
      // Green takes the low byte of n and blue the rest: n = 999 gives 231 and 3. Green alone
      // would repeat after 256 particles, and a repeated colour could be kept.
      const Color3B colour{255, static_cast<std::uint8_t>(n % 256),
                           static_cast<std::uint8_t>(n / 256)};
      // Each made in the one buffer the last made: every pixel the new colour's.
      const Texture& tinted = cache.tinted(particle, colour);
      ASSERT_EQ(std::memcmp(tinted.data(), TintCache::makeTinted(particle, colour)->data(),
                            32u * 32u * 4u),
                0)
          << "frame " << frame << " particle " << p;
    }
    cache.nextFrame();
  }
  EXPECT_EQ(cache.entries(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST(TintCacheTest, KeptCopiesGoWhenUnusedOrWhenTheirPictureChanges) {
  TintCache cache;
  Texture source = picture(8, 4);
  const Color3B tint{10, 20, 30};
  cache.tinted(source, tint);
  cache.nextFrame();
  cache.tinted(source, tint);
  ASSERT_EQ(cache.entries(), 1u);
  // Runs kKeepFrames + 1 times, one frame more than a copy may go unused.
  for (std::uint64_t f = 0; f <= TintCache::kKeepFrames; ++f) cache.nextFrame();
  EXPECT_EQ(cache.entries(), 0u) << "not asked for in kKeepFrames frames";

  // The copy is gone, so it takes two asks in two frames again to get an entry that can become
  // stale.
  cache.tinted(source, tint);
  cache.nextFrame();
  cache.tinted(source, tint);
  ASSERT_EQ(cache.entries(), 1u);
  source.data()[0] = 0;  // drawn into: the copy is stale
  // A kept copy is matched to the picture's state as well as to the tint; this call is how the
  // picture reports that its pixels are no longer those the copy was made from.
  source.markModified();
  EXPECT_EQ(cache.tinted(source, tint).premultipliedAt(0, 0),
            TintCache::makeTinted(source, tint)->premultipliedAt(0, 0));
  EXPECT_EQ(cache.entries(), 0u) << "the stale copy went; the new one waits for a second frame";
}

TEST(TintCacheTest, TheLeastRecentlyUsedGoPastTheBudget) {
  // 256 bytes, at 128 bytes a copy.
  TintCache cache(2 * 8 * 4 * 4);  // room for two copies of an 8 x 4 picture
  const Texture a = picture(8, 4), b = picture(8, 4), c = picture(8, 4);
  for (int frame = 0; frame < 2; ++frame) {
    // The first frame only registers the three asks. In the second, a and b fill the 256 bytes and
    // c would bring them to 384, so one copy has to go. The test checks how many stay, not which.
    for (const Texture* t : {&a, &b, &c}) cache.tinted(*t, {1, 2, 3});
    cache.nextFrame();
  }
  EXPECT_EQ(cache.entries(), 2u);
  EXPECT_LE(cache.bytes(), 2u * 8u * 4u * 4u);
}

TEST(TintCacheTest, EveryChannelIsMultipliedByItsFactorRoundedToTheNearest) {
  // Every channel value against every factor.
  std::vector<std::uint32_t> px;
  // 256 pixels, one for each v. Green runs against the others and may exceed alpha (v = 0 has
  // alpha 0 and green 255), so each byte has to be multiplied by itself, with no clamping to
  // alpha.
  for (std::uint32_t v = 0; v < 256; ++v)
    px.push_back((v << 24) | (v << 16) | ((255 - v) << 8) | v);
  const Texture source("ramp", 64, 4, px);
  std::vector<Color3B> tints = {Color3B::white()};
  // Each channel meets all 256 factors: red upwards, green downwards, and blue in steps of 7,
  // which has no common factor with 256 and so visits every value once.
  for (int f = 0; f < 256; ++f)
    tints.push_back({static_cast<std::uint8_t>(f), static_cast<std::uint8_t>(255 - f),
                     static_cast<std::uint8_t>((f * 7) % 256)});
  for (const Color3B tint : tints) {
    for (const bool mirrored : {false, true}) {
      if (tint == Color3B::white() && !mirrored) continue;  // never asked for: it is the picture
      const std::shared_ptr<Texture> copy = TintCache::makeTinted(source, tint, mirrored);
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 64; ++x) {
          // Mirroring swaps columns only: x = 0 of the copy comes from column 63 of the same row.
          const std::uint32_t p = source.premultipliedAt(mirrored ? 63 - x : x, y);
          // Adding 127 before dividing rounds to the nearest: 3 * 128 = 384 gives 511 / 255 = 2,
          // where plain division gives 1. Ties cannot occur, as 255 is odd.
          const auto mul = [](std::uint32_t c, std::uint32_t f) { return (c * f + 127) / 255; };
          // Alpha passes through unmultiplied; a tint changes colour, not coverage.
          const std::uint32_t want = (p & 0xFF000000u) | (mul((p >> 16) & 255, tint.r) << 16) |
                                     (mul((p >> 8) & 255, tint.g) << 8) | mul(p & 255, tint.b);
          ASSERT_EQ(copy->premultipliedAt(x, y), want)
              << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b)
              << (mirrored ? " mirrored" : "") << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(TintCacheTest, TheCopyMadeForAnAskThatKeptNothingServesTheNextAsk) {
  TintCache cache;
  Texture source = picture(8, 4);
  // Two draws of one mirrored picture in a frame: the copy made for the first is kept for the
  // second, not made again.
  const Texture* first = &cache.tinted(source, Color3B::white(), true);
  EXPECT_EQ(cache.entries(), 0u);
  EXPECT_EQ(&cache.tinted(source, Color3B::white(), true), first);
  EXPECT_EQ(cache.entries(), 1u);

  // Not once the picture has changed: the copy takes the new pixels.
  TintCache other;
  // A second cache, so that this ask is a first one and its copy is still without an entry when
  // the picture changes.
  other.tinted(source, {1, 2, 3});
  source.data()[0] = 0;
  source.markModified();
  const Texture& again = other.tinted(source, {1, 2, 3});
  EXPECT_EQ(again.premultipliedAt(0, 0),
            TintCache::makeTinted(source, {1, 2, 3})->premultipliedAt(0, 0));
}

}  // namespace
}  // namespace engine
