/*
 * Turns script text into a list of commands, or throws ScriptError at the first line that does not
 * fit. A file is read whole into memory and handed to the stream parser, which strips comments,
 * looks the first word up in the table of shapes and lets the shape decide whether a file name or
 * a count of numbers follows. Range checks on durations come last, once the numbers are in place.
 */
#include "desktop/Script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <istream>
#include <map>
#include <sstream>
#include <system_error>

#include "desktop/QuotedText.h"

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct CommandShape {
  Kind kind;
  int numbers;        // how many numbers follow the command word
  bool takesFile;     // the rest of the line is a file name
  const char* usage;  // shown when the line does not fit
};

const std::map<std::string, CommandShape, std::less<>>& shapes() {
  static const std::map<std::string, CommandShape, std::less<>> table = {
      {"wait", {Kind::Wait, 1, false, "wait S"}},
      {"tap", {Kind::Tap, 2, false, "tap X Y"}},
      {"down", {Kind::Down, 2, false, "down X Y"}},
      {"move", {Kind::Move, 2, false, "move X Y"}},
      {"up", {Kind::Up, 2, false, "up X Y"}},
      {"drag", {Kind::Drag, 5, false, "drag X1 Y1 X2 Y2 S"}},
      {"back", {Kind::Back, 0, false, "back"}},
      {"shot", {Kind::Shot, 0, true, "shot FILE.png"}},
      {"dump", {Kind::Dump, 0, true, "dump FILE.json"}},
  };
  return table;
}

// Dropping '\r' lets scripts with Windows line ends parse, as the file is opened in binary mode
// and keeps them.
std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// The whole word must be used up: "12px" stops at 'p' and is refused. from_chars also reads "inf"
// and "nan", which the isfinite test turns away.
bool parseNumber(const std::string& word, float& out) {
  const char* begin = word.data();
  const char* end = word.data() + word.size();
  if (begin != end && *begin == '+') ++begin;  // from_chars takes no leading plus
  const auto [stop, error] = std::from_chars(begin, end, out);
  return error == std::errc{} && stop == end && begin != end && std::isfinite(out);
}

}  // namespace

std::vector<ScriptCommand> parseScript(std::istream& in, const std::string& name) {
  std::vector<ScriptCommand> commands;
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no command.
    if (lineNumber == 1 && raw.starts_with(kByteOrderMark)) raw.erase(0, kByteOrderMark.size());
    // Throws and so never returns; the code below relies on that, for instance when it
    // dereferences shape after the unknown-command check.
    const auto fail = [&](const std::string& why) {
      throw ScriptError(name + ":" + std::to_string(lineNumber) + ": " + why);
    };
    // Without a '#', find gives npos and substr keeps the whole line. The cut comes before the
    // command is known, so a file name cannot contain '#'.
    const std::string text = trim(std::string_view(raw).substr(0, raw.find('#')));
    if (text.empty()) continue;

    std::istringstream words(text);
    std::string word;
    words >> word;
    const auto shape = shapes().find(word);
    if (shape == shapes().end()) fail("unknown command " + quote(word));
    const CommandShape& s = shape->second;

    ScriptCommand command;
    command.kind = s.kind;
    command.line = lineNumber;
    if (s.takesFile) {
      std::string rest;
      // Takes the rest of the line rather than one word, so "shot my file.png" names "my
      // file.png".
      std::getline(words, rest);
      rest = trim(rest);
      if (rest.empty()) fail("expected " + std::string(s.usage) + ": missing file name");
      command.file = rest;
      commands.push_back(std::move(command));
      continue;
    }

    std::vector<float> numbers;
    while (words >> word) {
      float value = 0;
      if (!parseNumber(word, value)) fail(quote(word) + " is not a number (" + s.usage + ")");
      numbers.push_back(value);
    }
    // Too many numbers are refused like too few: "tap 10" reports 1 number, and "back 5" fails
    // because back takes none.
    if (static_cast<int>(numbers.size()) != s.numbers)
      fail("expected " + std::string(s.usage) + ", got " + std::to_string(numbers.size()) +
           " number" + (numbers.size() == 1 ? "" : "s"));

    switch (s.kind) {
      case Kind::Wait:
        command.seconds = numbers[0];
        break;
      case Kind::Tap:
      case Kind::Down:
      case Kind::Move:
      case Kind::Up:
        command.point = {numbers[0], numbers[1]};
        break;
      case Kind::Drag:
        command.point = {numbers[0], numbers[1]};
        command.to = {numbers[2], numbers[3]};
        command.seconds = numbers[4];
        break;
      case Kind::Back:
      case Kind::Shot:
      case Kind::Dump:
        break;
    }
    // Commands without a duration still have seconds at 0 and pass both checks. Both ends are
    // allowed: 0 and exactly kMaxScriptSeconds.
    if (command.seconds < 0) fail("duration must not be negative (" + std::string(s.usage) + ")");
    if (command.seconds > kMaxScriptSeconds)
      fail("duration longer than " + std::to_string(static_cast<int>(kMaxScriptSeconds)) + " s (" +
           s.usage + ")");
    commands.push_back(std::move(command));
  }
  return commands;
}

std::vector<ScriptCommand> parseScriptFile(const std::filesystem::path& file) {
  const std::string name = printable(file.string());
  std::error_code error;
  if (std::filesystem::is_directory(file, error))
    throw ScriptError(name + ": is a folder, not a script");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(name + ": cannot read the script (" + std::strerror(errno) + ")");
  // Read whole before anything runs, and only so far: a device or a pipe that never ends must not
  // pass for a script, nor fill the memory.
  std::string text;
  char buffer[64 * 1024];
  // The last, short read sets the fail state but still delivers bytes, which gcount reveals. A
  // file of 100000 bytes comes as 65536 and then 34464; the read after that delivers none and ends
  // the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Checked after each block, so the text outgrows the limit by at most one buffer before the
    // read is given up.
    if (text.size() > kMaxScriptBytes)
      throw ScriptError(name + ": cannot be read to its end (longer than " +
                        std::to_string(kMaxScriptBytes >> 20) + " MB)");
  }
  // Reaching the end sets only the eof and fail bits; the bad bit means that the reading itself
  // broke off.
  if (in.bad()) {
    const int why = errno;
    throw ScriptError(name + ": cannot read the script to its end (" + std::strerror(why) + ")");
  }
  std::istringstream lines(std::move(text));
  return parseScript(lines, name);
}

}  // namespace desktop
