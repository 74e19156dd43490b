#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ProgramRun.h"

namespace e2e {

inline const std::filesystem::path kProgram = TIDYBURG_EXE;

// The resource root the runs use: the generated pack for the game, an empty folder of the test's
// own for the engine demo (which draws stand-ins for what it lacks).
#ifdef TIDYBURG_TEST_ASSETS
inline std::filesystem::path testAssets(const std::filesystem::path&) {
  return TIDYBURG_TEST_ASSETS;
}
#else
inline std::filesystem::path testAssets(const std::filesystem::path& dir) {
  return dir / "assets";
}
#endif

// Runs the program in a folder of the test's own, with a data folder there, so that nothing
// outside the test changes what a run does.
class CliTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());

  CliTest() { std::filesystem::create_directories(dir / "assets"); }

  ProgramResult tidyburg(std::vector<std::string> args,
                         const std::vector<std::string>& environment = {}) {
    args.insert(args.begin(),
                {"--assets", testAssets(dir).string(), "--data-dir", (dir / "data").string()});
    return runProgram(kProgram, args, dir, environment);
  }

  // The same, in a window on a virtual X server (xvfb-run), without an audio device. Under the
  // sanitizers leak checks are off for these runs only: the system libraries SDL loads for a
  // window (D-Bus, the X drivers it opens and closes again) keep allocations for the life of the
  // process. The headless runs and the unit tests still check our own code for leaks.
  ProgramResult tidyburgInXvfb(std::vector<std::string> args) {
    args.insert(args.begin(), {"-a", "-s", "-screen 0 1280x720x24", kProgram.string(), "--assets",
                               testAssets(dir).string(), "--data-dir", (dir / "data").string()});
    return runProgram("/usr/bin/xvfb-run", args, dir,
                      {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  }

  static bool haveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }
};

// A PNG read back with cairo: premultiplied 0xAARRGGBB pixels, rows from the top.
struct Png {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }

  static Png read(const std::filesystem::path& file) {
    Png png;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
      png.width = cairo_image_surface_get_width(s);
      png.height = cairo_image_surface_get_height(s);
      const int stride = cairo_image_surface_get_stride(s);
      const unsigned char* data = cairo_image_surface_get_data(s);
      for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
          std::uint32_t p = 0;
          std::memcpy(&p, data + y * stride + x * 4, 4);
          png.pixels.push_back(p);
        }
      }
    }
    cairo_surface_destroy(s);
    return png;
  }
};

// The words after the kind of every event-log line of that kind ("TIME KIND WORDS"), in order.
inline std::vector<std::string> wordsOfKind(const std::string& log, const std::string& kind) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    if (line.compare(first + 1, second - first - 1, kind) == 0)
      out.push_back(line.substr(second + 1));
  }
  return out;
}

}  // namespace e2e
