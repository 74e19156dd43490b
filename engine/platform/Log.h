#pragma once

#include <string_view>

namespace engine {

// The engine's debug log. Every line goes to the event log under kind "log" (so scripted runs can
// check it) and, unless switched off, to stderr for whoever watches the terminal.
void log(std::string_view text);
void logf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Tests and headless runs switch the terminal copy off to keep their output readable.
void setLogToStderr(bool on);
bool logToStderr();

}  // namespace engine
