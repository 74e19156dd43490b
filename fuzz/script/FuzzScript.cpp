// The script language as the host reads it (--script): any bytes give commands or a ScriptError
// that names the line, nothing else.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "desktop/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    const auto commands = desktop::parseScript(in, "fuzz.txt");
    for (const auto& command : commands) {
      // Every command the parser lets through is runnable: finite numbers, durations in range.
      if (command.seconds < 0 || command.seconds > desktop::kMaxScriptSeconds) __builtin_trap();
      if (command.line < 1) __builtin_trap();
    }
  } catch (const desktop::ScriptError& e) {
    const std::string what = e.what();
    if (what.rfind("fuzz.txt:", 0) != 0) __builtin_trap();  // the message names the line
  }
  return 0;
}
