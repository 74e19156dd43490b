/*
 * Checks the Base64 encoder and decoder on known pairs, a round trip and damaged text. The decoder
 * returns the bytes it could read and a flag, whole, which is false for text that breaks off,
 * lacks padding or goes on after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/web/Base64.h"

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(Base64, KnownTextsBothWays) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  for (const Case& c :
       {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
        Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(engine::encodeBase64(bytesOf(c.plain)), c.encoded);
    const auto decoded = engine::decodeBase64(c.encoded);
    EXPECT_TRUE(decoded.whole);
    EXPECT_EQ(decoded.bytes, bytesOf(c.plain));
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::vector<std::uint8_t> bytes;
  // 769 bytes, one more than a multiple of three, so the encoded text ends in padding. As 7 is
  // odd, each run of 256 takes every byte value once.
  for (int i = 0; i < 256 * 3 + 1; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7 + i / 256));
  const auto decoded = engine::decodeBase64(engine::encodeBase64(bytes));
  EXPECT_TRUE(decoded.whole);
  EXPECT_EQ(decoded.bytes, bytes);
}

TEST(Base64, DamagedTextGivesWhatCameBeforeTheDamage) {
  struct Case {
    const char* text;
    const char* before;
  };
  // The lone Y holds six bits, too few for a byte.
  for (const Case& c : {Case{"Zm9vYmFy!!!!", "foobar"}, Case{"Zm9v YmFy", "foo"},
                        Case{"Zm9vY", "foo"}, Case{"Zm9vYg", "foob"}, Case{"Zm9v=", "foo"},
                        Case{"Zg==Zm9v", "f"}, Case{"Zm9vYg===", "foob"}}) {
    SCOPED_TRACE(c.text);
    const auto decoded = engine::decodeBase64(c.text);
    EXPECT_FALSE(decoded.whole);
    EXPECT_EQ(decoded.bytes, bytesOf(c.before));
  }
}

}  // namespace
