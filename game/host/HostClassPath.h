#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hostbridge {

// The host activity class the bridge calls, in JNI form ("org/tidyburg/app/AppActivity").
// Where it comes from, first match wins:
//   1. HostHelper::setHostClassPath() — the host program's explicit choice;
//   2. the environment variable TIDYBURG_HOST_CLASS (lets a test rig or a differently packaged
//      host redirect the bridge without a rebuild);
//   3. kDefaultHostClassPath, compiled in.
// The setting is read when the bridge attaches to the VM; changing it later needs a new attach.
inline constexpr std::string_view kDefaultHostClassPath = "org/tidyburg/app/AppActivity";
inline constexpr const char* kHostClassEnvironmentVariable = "TIDYBURG_HOST_CLASS";

// Checks a class name and returns it in JNI form: Java identifiers ([A-Za-z0-9_$], not starting
// with a digit) separated by '/' or '.', dots turned into slashes. Anything else (empty, empty
// segments, spaces, array or descriptor syntax such as "[I" or "Lfoo;") gives nullopt, because
// FindClass would either fail or load something other than a host class.
std::optional<std::string> normalizeClassPath(std::string_view name);

// The class path to use now: `explicitPath` if set, else a valid TIDYBURG_HOST_CLASS, else the
// default. An invalid environment value is logged and ignored.
std::string effectiveClassPath(const std::optional<std::string>& explicitPath);

}  // namespace hostbridge
