/*
 * Turns the query of a page's address into start options by rewriting its items as command-line
 * arguments. Each item is split, decoded and tried alone, so one bad item costs only itself; the
 * accepted ones are then parsed together, which finds those that do not fit each other. Refusals
 * are gathered as lines of text in the result.
 */
#include "web/PageAddress.h"

#include <algorithm>
#include <iterator>

#include "desktop/QuotedText.h"

namespace web {

namespace {

// The -1 lets decodeQueryText() test both digits before it computes a byte, so "%4" or "%zz" is
// copied unchanged.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool knownName(std::string_view name) {
  return std::find(std::begin(kPageOptionNames), std::end(kPageOptionNames), name) !=
         std::end(kPageOptionNames);
}

std::string knownNamesText() {
  std::string text;
  for (const char* name : kPageOptionNames) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

}  // namespace

std::string decodeQueryText(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
               hexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += c;
    }
  }
  return decoded;
}

PageOptions parsePageAddress(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  PageOptions page;
  // Every item becomes the one command-line argument "--name=value", so that the command line's
  // parser decides and words what is wrong with it.
  std::vector<std::string> taken;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view item = query.substr(0, amp);
    query.remove_prefix(amp == std::string_view::npos ? query.size() : amp + 1);
    if (item.empty()) continue;
    const std::size_t equals = item.find('=');
    // The raw text is split before it is decoded, so "%26" and "%3D" inside a value do not act as
    // separators. Without a '=' the whole item is the name.
    const std::string name = decodeQueryText(item.substr(0, equals));
    if (!knownName(name)) {
      page.problems.push_back("unknown page option " + desktop::quote(name) + " (the page takes " +
                              knownNamesText() + ")");
      continue;
    }
    std::string argument("--");
    argument += name;
    // "?autoplay" alone plays every level, as "--autoplay" alone does; the others need a value,
    // and the parser says so.
    if (equals != std::string_view::npos) {
      argument += '=';
      argument += decodeQueryText(item.substr(equals + 1));
    }
    try {
      // Only a trial: the result is dropped, and a throw skips the line that keeps the argument.
      desktop::parseCommandLine({argument});
      taken.push_back(argument);
    } catch (const desktop::CommandLineError& error) {
      page.problems.emplace_back(error.what());
    }
  }
  try {
    page.options = desktop::parseCommandLine(taken);
  } catch (const desktop::CommandLineError& error) {
    page.problems.emplace_back(error.what());
    page.problems.emplace_back("the game starts without the page's options");
    // A conflict cannot be pinned on one item, so all the accepted ones are given up for the
    // defaults.
    page.options = desktop::Options{};
  }
  return page;
}

}  // namespace web
