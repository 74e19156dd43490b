/*
 * Turns the argument list into an Options value in two passes. The loop stores what each flag
 * carries, and the checks after it compare flags with one another and pick the mode. Problems
 * surface as UsageError, so a returned Options has passed the checks for its mode.
 */
#include "tools/assets/CommandLine.h"

#include <charconv>

namespace assets {

const char* const kUsage =
    "usage: tidyburg-assets --out DIR [--jobs N]\n"
    "       tidyburg-assets --sheet FILE.png [--filter TEXT] [--jobs N]\n"
    "       tidyburg-assets --help\n"
    "\n"
    "  --out DIR         generate the placeholder resource pack into DIR (fifteen folders)\n"
    "  --sheet FILE.png  draw a contact sheet of every picture with its name and size\n"
    "  --filter A,B      only pictures whose name or family contains A or B (with --sheet)\n"
    "  --jobs N          threads to use, 1 to 16 (default 4)\n";

Options parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  bool help = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the loop does not meet the value again as a flag. The
    // reference a still points at the flag, which keeps the error text right.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--out") {
      o.out = value();
    } else if (a == "--sheet") {
      o.sheet = value();
    } else if (a == "--filter") {
      o.filter = value();
    } else if (a == "--jobs") {
      const std::string& v = value();
      int n = 0;
      const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      // from_chars stops at the first character that is no digit, so "4x" converts to 4 but fails
      // the end pointer test. An empty or overflowing value fails on ec.
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1 || n > 16) {
        throw UsageError("--jobs wants a number from 1 to 16, not \"" + v + "\"");
      }
      o.threads = n;
    } else {
      throw UsageError("unknown argument \"" + a + "\"");
    }
  }
  // Help is decided only after the loop, so an unknown argument beside --help still throws, while
  // the flag combinations below go unchecked.
  if (help) {
    o.mode = Options::Mode::Help;
    return o;
  }
  if (!o.out.empty() && !o.sheet.empty()) throw UsageError("--out and --sheet exclude each other");
  if (!o.filter.empty() && o.sheet.empty()) throw UsageError("--filter goes with --sheet");
  if (!o.out.empty()) {
    o.mode = Options::Mode::Generate;
  } else if (!o.sheet.empty()) {
    if (o.sheet.extension() != ".png") throw UsageError("the sheet is a .png file");
    o.mode = Options::Mode::Sheet;
  } else {
    throw UsageError("nothing to do: give --out DIR or --sheet FILE.png");
  }
  return o;
}

}  // namespace assets
