/*
 * Sends each line to the event log, then to stderr if switched on; logf formats its text and
 * passes it to log.
 */
#include "engine/platform/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/platform/EventLog.h"

namespace engine {
namespace {

std::atomic<bool>& stderrSwitch() {
  static std::atomic<bool> on{true};
  return on;
}

}  // namespace

void log(std::string_view text) {
  EventLog::instance().write("log", text);
  if (stderrSwitch().load()) {
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
}

void logf(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list sizing;
  // The measuring pass consumes its list, so it gets a copy and args stays fresh for the second
  // pass.
  va_copy(sizing, args);
  const int needed = std::vsnprintf(nullptr, 0, fmt, sizing);
  va_end(sizing);
  if (needed < 0) {
    va_end(args);
    log(std::string("bad log format: ") + fmt);
    return;
  }
  // One extra byte for the terminator, trimmed below.
  std::string text(static_cast<std::size_t>(needed) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), fmt, args);
  va_end(args);
  text.resize(static_cast<std::size_t>(needed));
  log(text);
}

void setLogToStderr(bool on) {
  stderrSwitch().store(on);
}

bool logToStderr() {
  return stderrSwitch().load();
}

}  // namespace engine
