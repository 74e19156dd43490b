/*
 * Checks Java class names, brings them into slash form, and picks the one the bridge uses by order
 * of precedence.
 */
#include "game/host/HostClassPath.h"

#include <cstdlib>

#include "engine/platform/Log.h"

namespace hostbridge {
namespace {

bool isIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool isIdentifierPart(char c) {
  return isIdentifierStart(c) || (c >= '0' && c <= '9');
}

}  // namespace

std::optional<std::string> normalizeClassPath(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  // True while the next character must open a segment. A separator met in that state means an
  // empty segment, as in "a..b" or ".a".
  bool atSegmentStart = true;
  for (const char c : name) {
    if (c == '/' || c == '.') {
      if (atSegmentStart) return std::nullopt;
      out.push_back('/');
      atSegmentStart = true;
      continue;
    }
    // "org.app2" passes as "org/app2", but "org.2app" is refused at the '2', which may not open a
    // segment.
    if (atSegmentStart ? !isIdentifierStart(c) : !isIdentifierPart(c)) return std::nullopt;
    out.push_back(c);
    atSegmentStart = false;
  }
  if (atSegmentStart) return std::nullopt;  // empty, or ends with a separator
  return out;
}

std::string effectiveClassPath(const std::optional<std::string>& explicitPath) {
  // Not checked again here: HostHelper::setHostClassPath() stores only normalised paths.
  if (explicitPath) return *explicitPath;
  if (const char* fromEnvironment = std::getenv(kHostClassEnvironmentVariable)) {
    if (auto normalized = normalizeClassPath(fromEnvironment)) return *normalized;
    engine::log(std::string("host: ignoring invalid ") + kHostClassEnvironmentVariable + " \"" +
                fromEnvironment + "\"");
  }
  return std::string(kDefaultHostClassPath);
}

}  // namespace hostbridge
