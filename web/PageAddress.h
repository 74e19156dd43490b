#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desktop/CommandLine.h"

namespace web {

// What the page's address asks of the game: the testers' start options of the command line,
// given as "?level=3", "?popup=12", "?autoplay=1-28", "?seed=7", "?date=2026-12-24".
struct PageOptions {
  desktop::Options options;
  // One line for each item that was not taken, worded as the command line words it
  // ("--level: expected a whole number, got \"x\""), for the page and the console.
  std::vector<std::string> problems;
};

// The options the page takes, by their name in the address.
inline constexpr const char* kPageOptionNames[] = {"level", "popup", "autoplay", "seed", "date"};

// Reads the query part of the address (with or without its leading '?'; items split at '&',
// "%XX" and '+' decoded). Each item is checked by the command line's own parser, so a value
// reads and is refused as it would be there. A bad item is reported and left out and the game
// starts with the rest; when the rest cannot go together (two start screens, autoplay with a
// start screen) that is reported too and the game starts as it would from a plain address.
// Never throws.
PageOptions parsePageAddress(std::string_view query);

// "%41+b" -> "A b"; a '%' not followed by two hex digits stays as it is.
std::string decodeQueryText(std::string_view text);

}  // namespace web
