#pragma once

#include <iostream>
#include <ostream>
#include <string_view>

#include "game/host/HostServices.h"

// The host activity's services for the desktop program, which has no Java VM. Each call is one
// `host` line in the event log, so scripted runs can check what the game asked of its host:
//   requestReview | logEvent NAME | ShareTo NAME | disableRender
// ShareTo has no share sheet to open: it prints "shared: <writable folder>/<name>" on `out` for
// the person or script running the game. The name comes from the game and is accepted only as a
// bare file name (not empty, not "." or "..", no '/', '\\' or control characters); anything else,
// or a picture that is not there, is refused with a log line and resolves nothing.
// disableRender answers false: the desktop renderer wants the immediate render after each stroke.
class DesktopHostServices final : public HostServices {
 public:
  explicit DesktopHostServices(std::ostream& out = std::cout) : out_(out) {}

  void requestReview() override;
  void logEvent(std::string_view name) override;
  void shareTo(std::string_view name) override;
  bool disableRender() override;

  // True for a name that stays inside the folder it is resolved against.
  static bool isBareFileName(std::string_view name);

 private:
  std::ostream& out_;
};
