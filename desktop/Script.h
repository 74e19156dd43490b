#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace desktop {

// One line of a script. Points are in the design units of the running screen's root layer;
// durations are seconds of game time.
struct ScriptCommand {
  enum class Kind { Wait, Tap, Down, Move, Up, Drag, Back, Shot, Dump };
  Kind kind = Kind::Wait;
  int line = 0;                // 1-based line in the script file
  engine::Vec2 point;          // tap, down, move, up; drag: start
  engine::Vec2 to;             // drag: end
  float seconds = 0;           // wait, drag
  std::filesystem::path file;  // shot, dump (as written: relative paths are taken from the
                               // current directory when the command runs)
};

// A script line that cannot be run; what() is "<file>:<line>: <why>".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A longer wait is almost certainly a typo, and headless it would spin for hours.
inline constexpr float kMaxScriptSeconds = 3600.0f;

// A script is read whole before it runs; one longer than this is taken for a stream that does not
// end (a device, a pipe left open). A recorded session of the whole game is a few MB.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// Parses a whole script so that a bad line is reported before anything runs. `name` is the file
// name used in error messages. '#' starts a comment anywhere on a line; blank lines are skipped; a
// UTF-8 byte-order mark at the start is skipped. Numbers must be finite; durations lie in
// 0 … kMaxScriptSeconds; shot and dump take the rest of the line (trimmed) as the file name.
// Words quoted in messages are cut to a readable length.
std::vector<ScriptCommand> parseScript(std::istream& in, const std::string& name);
// The same for a file, read to its end first: a folder, a file that cannot be read to its end and
// one longer than kMaxScriptBytes are errors naming the file.
std::vector<ScriptCommand> parseScriptFile(const std::filesystem::path& file);

}  // namespace desktop
