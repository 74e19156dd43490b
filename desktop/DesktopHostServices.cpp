/*
 * Answers the game's host calls, each noted in the event log before anything else happens. Sharing
 * alone does more: the name is checked, resolved against the writable folder and, if a regular
 * file is there, its path is printed on the stream given at construction.
 */
#include "desktop/DesktopHostServices.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

void writeHostLine(std::string_view words) {
  engine::EventLog::instance().write("host", words);
}

}  // namespace

bool DesktopHostServices::isBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below 0x20;
    // as unsigned it is 195 and passes.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

void DesktopHostServices::requestReview() {
  writeHostLine("requestReview");
}

void DesktopHostServices::logEvent(std::string_view name) {
  writeHostLine("logEvent " + std::string(name));
}

void DesktopHostServices::shareTo(std::string_view name) {
  writeHostLine("ShareTo " + std::string(name));
  if (!isBareFileName(name)) {
    engine::log("host: ShareTo refused \"" + std::string(name) + "\": not a bare file name");
    return;
  }
  const std::filesystem::path picture = engine::Platform::instance().writableFolder() / name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(picture, error)) {
    engine::log("host: ShareTo found no picture at " + picture.string());
    return;
  }
  out_ << "shared: " << picture.string() << std::endl;
}

bool DesktopHostServices::disableRender() {
  writeHostLine("disableRender");
  return false;
}
