#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/StartScreen.h"
#include "engine/render/RenderBackend.h"

namespace desktop {

// Everything the command line can ask of the host program.
struct Options {
  int width = 1280;  // surface in pixels
  int height = 720;
  bool headless = false;
  std::optional<std::filesystem::path> assets;   // resource root; default beside the program
  std::optional<std::filesystem::path> dataDir;  // writable folder; default the platform's
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> log;
  std::optional<std::uint32_t> seed;
  std::optional<std::tm> date;                  // local date the game sees, noon of that day
  std::optional<StartScreen> startScreen;       // --level: what opens after the splash
  std::optional<std::vector<int>> autoplay;     // --autoplay: the levels the player plays
  bool draw = false;                            // --draw: headless runs compose every frame
  std::optional<std::filesystem::path> record;  // --record: the session's input as a script
  // --renderer: what draws the frames (cairo on the CPU, or OpenGL ES 3).
  engine::RenderBackend renderer = engine::RenderBackend::Cairo;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
};

// A command line that cannot be run; what() names the option and says what is wrong with it.
class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Options take their value as the next argument or
// after '=' ("--size 800x600" or "--size=800x600"). Throws CommandLineError for an unknown
// option, a missing or malformed value, a stray positional argument, two different start
// screens, an option that takes one value given twice (--level, --popup, --autoplay, --seed,
// --renderer), or
// options that cannot go together. Whether the application can open a start screen is its own check
// (StartScreen.h).
Options parseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string usageText();

// "tidyburg <version>".
std::string versionText();

// The game's levels are numbered 1 ... kLevelCount; --autoplay alone plays them all in order.
inline constexpr int kLevelCount = 28;
// "3", "1-4", "1-4,7,20-28": levels and ranges of levels, in the order to play them; nullopt
// for anything else, a level outside 1 ... kLevelCount, a range that runs backwards or a level
// listed twice (a level is played once: it is recorded clean the first time).
std::optional<std::vector<int>> parseLevelList(std::string_view text);

// "WxH" with both sides whole numbers from kMinSurfaceSide to kMaxSurfaceSide, at most
// kMaxSurfacePixels in all, and the longer side at most kMaxSurfaceAspect times the shorter;
// nullopt otherwise. The frame alone takes 4 bytes a pixel, and so does a shot of it: an 8K
// surface is the largest that stays well within a desktop's memory. The screens are fitted to the
// surface, and the built-in player finishes every level on any shape up to 2.5 : 1 either way
// round, but gets stuck in the first room at 8 : 3 (and in later ones at 1 : 7): a thinner surface
// leaves the game unplayable. Below 240 pixels a side nothing on the screen can be told apart.
inline constexpr int kMinSurfaceSide = 240;
inline constexpr int kMaxSurfaceSide = 8192;
inline constexpr long long kMaxSurfacePixels = 8192LL * 4608LL;
inline constexpr double kMaxSurfaceAspect = 2.5;
std::optional<std::pair<int, int>> parseSurfaceSize(const std::string& text);

}  // namespace desktop
