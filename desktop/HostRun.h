#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/Script.h"

namespace desktop {

// What a host needs to run: the options and, with --script, the parsed commands.
struct HostRun {
  Options options;
  std::optional<std::vector<ScriptCommand>> script;
  std::string scriptName;
};

// Headless: without a script this many seconds of game time pass, then the run ends.
inline constexpr double kHeadlessSecondsWithoutScript = 5.0;
// The fixed step of a headless frame.
inline constexpr float kHeadlessStep = 1.0f / 60.0f;

// Both return the exit status (0; headless autoplay 1 when a level it played is not recorded
// clean) or throw RunError / ScriptRunError (status 1). A run that a stop signal ended returns
// early; main turns the signal into its own status (StopSignal.h).
int runHeadless(const HostRun& run);
int runWindow(const HostRun& run);

}  // namespace desktop
