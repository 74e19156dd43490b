/*
 * Gives rendering tests a known starting state and small pictures to work on. Construction points
 * the platform at a scratch folder and empties the shared cache and log; the helpers then make
 * textures in memory, save them in that folder and count log entries; destruction empties the
 * cache and resets the platform again. Platform, cache and log are reached through shared
 * instances, so tests depend on this clearing to stay independent of each other. Colours that went
 * through rounding or JPEG loss are compared with near() instead of exact equality.
 */
#pragma once

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace engine::testing {

// A scratch folder that is the only search path and the writable folder, an empty texture cache
// and event log, and helpers that write the small pictures the tests draw.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    setLogToStderr(false);
    Platform::instance().reset();
    Platform::instance().searchPaths().addPath(folder_.path().string());
    Platform::instance().setWritableFolder(folder_ / "data");
    TextureCache::instance().removeAll();
    // Cleared last, so that nothing logged during the setup above is counted by a test.
    EventLog::instance().clear();
  }
  // The body runs before folder_ is destroyed, so cache and platform are reset while the folder
  // object still exists.
  ~RenderFixture() override {
    TextureCache::instance().removeAll();
    Platform::instance().reset();
  }

  static Texture solid(int w, int h, Color4B c) {
    return Texture("solid", w, h,
                   std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), premultiply(c)));
  }

  // Four quadrants, as seen in the file (rows from the top): top-left, top-right, bottom-left,
  // bottom-right.
  static Texture quadrants(int w, int h, Color4B tl, Color4B tr, Color4B bl, Color4B br) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Integer halves: with an odd side the right or bottom part gets the extra pixel, so a
        // width of 5 splits into 2 and 3.
        const bool right = x >= w / 2, bottom = y >= h / 2;
        px[static_cast<std::size_t>(y * w + x)] =
            premultiply(bottom ? (right ? br : bl) : (right ? tr : tl));
      }
    }
    return Texture("quadrants", w, h, std::move(px));
  }

  std::string writePicture(const std::string& name, const Texture& t) {
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(writePng(t, folder_ / name));
    return name;
  }

  // An opaque JPEG of one colour, written with TurboJPEG.
  std::string writeJpeg(const std::string& name, int w, int h, Color4B c, int quality = 95) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w * h * 3));
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
      rgb[i] = c.r;
      rgb[i + 1] = c.g;
      rgb[i + 2] = c.b;
    }
    tjhandle tj = tjInitCompress();
    // Given a null buffer and size 0, TurboJPEG allocates the output itself, so it is released
    // with tjFree, and only after the bytes were copied into the string.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Pitch 0 means rows without padding, and 4:4:4 keeps colour at full resolution. The result is
    // still lossy, so its pixels need a tolerance.
    const int rc =
        tjCompress2(tj, rgb.data(), w, 0, h, TJPF_RGB, &jpeg, &size, TJSAMP_444, quality, 0);
    EXPECT_EQ(rc, 0) << tjGetErrorStr2(tj);
    folder_.write(name, std::string(reinterpret_cast<const char*>(jpeg), size));
    tjFree(jpeg);
    tjDestroy(tj);
    return name;
  }

  std::string copyFont(const std::string& name) {
    // Throws if the font is not installed at this path or if the folder already has a file of that
    // name.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               folder_ / name);
    return name;
  }

  static std::size_t logLinesContaining(std::string_view words) {
    const auto lines = EventLog::instance().entriesOfKind("log");
    // Counts entries, not occurrences: an entry holding the words twice adds one.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& e) {
      return e.words.find(words) != std::string::npos;
    }));
  }

  ScratchFolder folder_;
};

// Channels within `tolerance` of each other (filtering and premultiplication round).
inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 2) {
  // Works in int, so a difference cannot wrap around as it would in a byte.
  const auto off = [&](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)); };
  if (off(actual.r, expected.r) <= tolerance && off(actual.g, expected.g) <= tolerance &&
      off(actual.b, expected.b) <= tolerance && off(actual.a, expected.a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  // Channels are cast to int because a std::uint8_t would be printed as a character.
  return ::testing::AssertionFailure()
         << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
         << int(actual.a) << ") want (" << int(expected.r) << "," << int(expected.g) << ","
         << int(expected.b) << "," << int(expected.a) << ")";
}

}  // namespace engine::testing
