/*
 * Turns the program's arguments into an Options value, or throws a CommandLineError whose text
 * says what is wrong. Each argument is split at its first '=' and matched against the plain flags,
 * then --autoplay with its optional list, then a table of handlers that check one value and store
 * it. Rules that involve two options are tested after the last argument. The small parsers for
 * numbers, sizes and level lists return nullopt instead of throwing, which leaves the wording of
 * the message to the caller.
 */
#include "desktop/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "desktop/QuotedText.h"
#include "engine/platform/LocalClock.h"

#ifndef TIDYBURG_VERSION
#error "TIDYBURG_VERSION must be defined by the build"
#endif

namespace desktop {

namespace {

// Whole decimal number filling the whole text; no sign, no spaces.
template <class Int>
std::optional<Int> parseWhole(std::string_view text) {
  // The test of the first character also keeps out a minus sign, which from_chars would accept for
  // a signed type. It has to follow the empty check, since front() needs at least one character.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12a" is caught by the end
  // pointer, while a number too large for Int, such as 4294967296 for a 32-bit unsigned seed,
  // comes back as an error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::filesystem::path nonEmptyPath(const std::string& option, const std::string& value) {
  if (value.empty()) throw CommandLineError(option + ": empty path");
  return value;
}

// The options that choose a screen to open after the splash, one a kind.
constexpr std::pair<StartScreen::Kind, const char*> kStartScreenOptions[] = {
    {StartScreen::Kind::Level, "--level"},
    {StartScreen::Kind::Popup, "--popup"},
};

}  // namespace

const char* startScreenOption(StartScreen::Kind kind) {
  for (const auto& [k, option] : kStartScreenOptions)
    if (k == kind) return option;
  return "?";
}

std::optional<std::pair<int, int>> parseSurfaceSize(const std::string& text) {
  // Splits at the first 'x' only: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2"
  // for the height, which is not a whole number and is refused.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto w = parseWhole<int>(std::string_view(text).substr(0, x));
  const auto h = parseWhole<int>(std::string_view(text).substr(x + 1));
  if (!w || !h) return std::nullopt;
  if (*w < kMinSurfaceSide || *h < kMinSurfaceSide || *w > kMaxSurfaceSide || *h > kMaxSurfaceSide)
    return std::nullopt;
  // Two sides within range can still be too many pixels together: 8192x4608 is exactly the
  // 37748736 allowed, 8192x4609 is over.
  if (static_cast<long long>(*w) * *h > kMaxSurfacePixels) return std::nullopt;
  // Taking the longer and the shorter side lets one test cover both orientations: with 240 as the
  // shorter side the limit is 600, so 600x240 passes and 601x240 does not.
  if (std::max(*w, *h) > kMaxSurfaceAspect * std::min(*w, *h)) return std::nullopt;
  return std::pair{*w, *h};
}

std::optional<std::vector<int>> parseLevelList(std::string_view text) {
  std::vector<int> levels;
  auto level = [](std::string_view word) -> std::optional<int> {
    const auto n = parseWhole<int>(word);
    if (!n || *n < 1 || *n > kLevelCount) return std::nullopt;
    return n;
  };
  // Each pass takes one item off the front of the text. For "1-4,7" the first adds 1, 2, 3 and 4,
  // and the second adds 7. An empty item, from an empty text or a trailing comma, fails in the
  // number parser, so a returned list holds at least one level.
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    const std::size_t dash = item.find('-');
    const auto first = level(item.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : level(item.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    for (int n = *first; n <= *last; ++n) {
      // The search covers overlaps between items as well: "1-4,3" is refused at the second 3. It
      // also keeps the list to at most kLevelCount entries.
      if (std::find(levels.begin(), levels.end(), n) != levels.end()) return std::nullopt;
      levels.push_back(n);
    }
    if (comma == std::string_view::npos) return levels;
    text.remove_prefix(comma + 1);
  }
}

namespace {

std::vector<int> everyLevel() {
  std::vector<int> levels;
  for (int n = 1; n <= kLevelCount; ++n) levels.push_back(n);
  return levels;
}

// Looks at the characters only, not at whether the list is valid. "9-2" is therefore taken as the
// value of --autoplay and then reported as a bad list, while "--draw" has letters and stays an
// option of its own.
bool looksLikeLevelList(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789,-") == std::string::npos;
}

// Options that take one value: given twice, the first would be dropped without a word.
constexpr const char* kOnceOnlyOptions[] = {"--level", "--popup", "--autoplay", "--seed",
                                            "--renderer"};

bool onceOnly(std::string_view name) {
  return std::find(std::begin(kOnceOnlyOptions), std::end(kOnceOnlyOptions), name) !=
         std::end(kOnceOnlyOptions);
}

// Builds the rule from the same constants that parseSurfaceSize tests, so the message follows a
// change to them. The pixel limit is shown as a size by dividing it by the longest side: 37748736
// / 8192 = 4608.
std::string sizeRule() {
  char aspect[16];
  std::snprintf(aspect, sizeof aspect, "%g", kMaxSurfaceAspect);
  return "expected WxH in pixels (" + std::to_string(kMinSurfaceSide) + " to " +
         std::to_string(kMaxSurfaceSide) + " each, at most " + std::to_string(kMaxSurfaceSide) +
         "x" + std::to_string(kMaxSurfacePixels / kMaxSurfaceSide) +
         " pixels in all, the longer side at most " + aspect +
         " times the shorter: the least size is " + std::to_string(kMinSurfaceSide) + "x" +
         std::to_string(kMinSurfaceSide) + ")";
}

}  // namespace

// The handlers write into the local options through references, so they must not outlive this
// call. Nothing is returned unless every argument was accepted: --help only sets its flag, and a
// bad argument after it still throws.
Options parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  using ValueHandler = std::function<void(const std::string& option, const std::string& value)>;
  std::map<std::string, ValueHandler, std::less<>> withValue = {
      {"--size",
       [&](const std::string& option, const std::string& value) {
         const auto size = parseSurfaceSize(value);
         if (!size) throw CommandLineError(option + ": " + sizeRule() + ", got " + quote(value));
         options.width = size->first;
         options.height = size->second;
       }},
      {"--assets", [&](const std::string& option,
                       const std::string& value) { options.assets = nonEmptyPath(option, value); }},
      {"--data-dir",
       [&](const std::string& option, const std::string& value) {
         options.dataDir = nonEmptyPath(option, value);
       }},
      {"--script", [&](const std::string& option,
                       const std::string& value) { options.script = nonEmptyPath(option, value); }},
      {"--log", [&](const std::string& option,
                    const std::string& value) { options.log = nonEmptyPath(option, value); }},
      {"--seed",
       [&](const std::string& option, const std::string& value) {
         const auto seed = parseWhole<std::uint32_t>(value);
         if (!seed)
           throw CommandLineError(option + ": expected a whole number from 0 to 4294967295, got " +
                                  quote(value));
         options.seed = *seed;
       }},
      {"--date",
       [&](const std::string& option, const std::string& value) {
         const auto date = engine::LocalClock::parseDate(value);
         if (!date)
           throw CommandLineError(option + ": expected a real calendar date YYYY-MM-DD, got " +
                                  quote(value));
         options.date = *date;
       }},
      {"--renderer",
       [&](const std::string& option, const std::string& value) {
         // Named here, not through the renderer's library: the command line links no canvas.
         if (value == "cairo")
           options.renderer = engine::RenderBackend::Cairo;
         else if (value == "gles")
           options.renderer = engine::RenderBackend::Gles;
         else
           throw CommandLineError(option + ": expected cairo or gles, got " + quote(value));
       }},
      {"--record", [&](const std::string& option,
                       const std::string& value) { options.record = nonEmptyPath(option, value); }},
  };
  for (const auto& [kind, name] : kStartScreenOptions) {
    // Each handler keeps its own copy of the kind, so one body serves every row of the table. The
    // name must also stand in kOnceOnlyOptions, or a second use with the same kind would silently
    // replace the first.
    withValue.emplace(
        name, [&options, kind = kind](const std::string& option, const std::string& value) {
          const auto number = parseWhole<int>(value);
          if (!number)
            throw CommandLineError(option + ": expected a whole number, got " + quote(value));
          // A repeated option of the same kind has already been turned away, so this meets only a
          // mix: "--level 3 --popup 5" fails in the second handler, and the message names --level
          // as the one already asking.
          if (options.startScreen && options.startScreen->kind != kind)
            throw CommandLineError(option + ": only one screen can open after the splash, and " +
                                   startScreenOption(options.startScreen->kind) + " asks for one");
          options.startScreen = StartScreen{kind, *number};
        });
  }
  const std::map<std::string, bool Options::*, std::less<>> flags = {
      {"--headless", &Options::headless}, {"--fullscreen", &Options::fullscreen},
      {"--help", &Options::help},         {"--version", &Options::version},
      {"--draw", &Options::draw},
  };

  std::set<std::string, std::less<>> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::size_t equals = arg.find('=');
    // With no '=' this is the whole argument. Only the first '=' splits, so a path may contain
    // more of them.
    const std::string name = arg.substr(0, equals);
    // The name is entered in the set only if it is a once-only option; others such as --size may
    // be repeated, and the last value wins.
    if (onceOnly(name) && !given.insert(name).second)
      throw CommandLineError(name + ": given twice (it takes one value)");
    if (const auto flag = flags.find(name); flag != flags.end()) {
      if (equals != std::string::npos) throw CommandLineError(name + ": takes no value");
      options.*(flag->second) = true;
      continue;
    }
    if (name == "--autoplay") {
      // The level list is optional: the next argument is taken only when it is one.
      std::optional<std::string> value;
      if (equals != std::string::npos)
        value = arg.substr(equals + 1);
      else if (i + 1 < args.size() && looksLikeLevelList(args[i + 1]))
        value = args[++i];
      // "--autoplay=" gives an empty text, which is refused rather than read as all levels. The
      // list can be missing only when a value was given, so the message below may dereference it.
      options.autoplay = value ? parseLevelList(*value) : everyLevel();
      if (!options.autoplay)
        throw CommandLineError(name + ": expected levels from 1 to " + std::to_string(kLevelCount) +
                               " as a list and ranges (1-4,7), each level once, got " +
                               quote(*value));
      continue;
    }
    if (const auto handler = withValue.find(name); handler != withValue.end()) {
      std::string value;
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else {
        if (i + 1 >= args.size()) throw CommandLineError(name + ": needs a value");
        // The next argument is taken as it stands, even with a leading dash, and the index moves
        // past it so that it is not parsed again.
        value = args[++i];
      }
      handler->second(name, value);
      continue;
    }
    if (arg.starts_with("-"))
      throw CommandLineError("unknown option " + printable(name, kQuotedLength));
    throw CommandLineError("unexpected argument " + quote(arg));
  }
  // The player is the one at the controls: it takes no script, and it walks to its levels itself.
  if (options.autoplay && options.script)
    throw CommandLineError("--autoplay: the player plays by itself, it takes no --script");
  // The tests of option pairs wait until the loop is over, so the order of the two options makes
  // no difference.
  if (options.headless && options.fullscreen)
    throw CommandLineError("--fullscreen: a --headless run has no window to fill the screen");
  if (options.autoplay && options.startScreen)
    throw CommandLineError(
        std::string("--autoplay: the player walks from the title screen, it takes no ") +
        startScreenOption(options.startScreen->kind));
  return options;
}

// The limits and the level count in this text are written out by hand, unlike those in sizeRule,
// so a change to the constants in CommandLine.h has to be made here too.
std::string usageText() {
  return R"(usage: tidyburg [options]

  --size WxH         drawing surface in pixels (default 1280x720; 240 to 8192 on a side,
                     at most 8192x4608 pixels in all, the longer side at most 2.5 times the
                     shorter)
  --headless         no window and no audio device; fixed steps of 1/60 s as fast as possible
  --assets DIR       resource root (default: the "assets" folder beside the program)
  --data-dir DIR     writable folder for the settings store and shared pictures
                     (default: $XDG_DATA_HOME/tidyburg or ~/.local/share/tidyburg)
  --script FILE      run the commands of FILE, then exit (a shot or dump never replaces the
                     settings store, the script, the log or the recording)
  --log FILE         write every event (sounds, scenes, host calls, settings flushed, log
                     lines) to FILE
  --seed N           seed of the random source (0 to 4294967295)
  --date YYYY-MM-DD  the local date the game sees
  --fullscreen       start in full screen (F11 toggles it; not with --headless)
  --level N          straight after the splash, open level N (1 to 28) as a tap on its place
                     would (the two levels of a double place open directly)
  --popup CODE       straight after the splash, run mini-game CODE as a scene of its own;
                     where it would close over a room, the city map opens
  --autoplay [LEVELS] the built-in player plays LEVELS (a list and ranges: 1-4,7; each level
                     once; default all 28). Headless: from a fresh install in --data-dir, one
                     line a level; exit 0 once all are recorded clean in the settings store, 1
                     if not. In a window: the game plays itself until a real click or key
  --draw             headless runs compose every frame (by default only for a shot)
  --renderer NAME    what draws the frames: cairo (default; on the CPU) or gles (OpenGL ES 3,
                     as phones and, as WebGL 2, browsers draw: in a window through SDL's
                     context, headless through EGL without a window). Shots, dumps and the
                     game's play are the same with either; exit 2 if gles has no context
  --record FILE      write the session's touches and back keys to FILE as a script that
                     replays it (headless, from the same start: its first lines give the
                     options, the seed and the date the session ran with)
  --help             show this text and exit
  --version          show the version and exit

Script commands, one a line ('#' starts a comment; points are in the design units of the
running screen's root layer):
  wait S               let S seconds of game time pass
  tap X Y              press and release at (X, Y)
  down X Y | move X Y | up X Y
  drag X1 Y1 X2 Y2 S   press at the first point, one move a frame over S seconds, release
  back                 press and release the back key
  shot FILE.png        save the drawing surface as PNG
  dump FILE.json       save time, globals, settings and the scene tree as JSON

Without --script a headless run lasts 5 s of game time; a window stays until it is closed.
Exit status: 0 done, 2 bad arguments or script line (or no OpenGL ES context for
--renderer gles), 1 failure at run time, 130 or 143
when SIGINT or SIGTERM ended the run (at the next frame, after the normal shutdown).
A window needs a display (DISPLAY or WAYLAND_DISPLAY); without one, use --headless.

Window keys: Escape or Backspace = back key, F11 = full screen. The mouse is the finger.
)";
}

std::string versionText() {
  return std::string("tidyburg ") + TIDYBURG_VERSION;
}

}  // namespace desktop
