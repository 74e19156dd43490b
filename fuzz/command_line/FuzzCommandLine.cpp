// The command line as the host reads it: the input is the arguments, separated by NUL bytes. Any
// arguments give options or a CommandLineError naming what is wrong, and the options given are
// within the limits the host relies on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back().push_back(static_cast<char>(data[i]));
  }
  try {
    const desktop::Options options = desktop::parseCommandLine(args);
    if (options.width < 1 || options.height < 1 || options.width > desktop::kMaxSurfaceSide ||
        options.height > desktop::kMaxSurfaceSide ||
        static_cast<long long>(options.width) * options.height > desktop::kMaxSurfacePixels)
      __builtin_trap();
    if (options.autoplay)
      for (int level : *options.autoplay)
        if (level < 1 || level > desktop::kLevelCount) __builtin_trap();
  } catch (const desktop::CommandLineError& e) {
    // Whatever came in, the message stays a readable line.
    if (std::string(e.what()).size() > 4096) __builtin_trap();
  }
  for (const std::string& arg : args) {
    desktop::parseLevelList(arg);
    desktop::parseSurfaceSize(arg);
  }
  return 0;
}
