#pragma once

#include <string_view>

// The four services of the host activity, as a C++ interface. A host that runs without a Java VM
// (the desktop program, tests) provides them itself and hands an implementation to
// HostHelper::setFallbackServices(). Calls come from the engine's main thread.
class HostServices {
 public:
  virtual ~HostServices() = default;

  // Show the store's in-app review prompt.
  virtual void requestReview() = 0;
  // Record one analytics event; `name` is UTF-8 text.
  virtual void logEvent(std::string_view name) = 0;
  // Open the share sheet for the picture `name`, a bare file name in the writable folder. The name
  // comes from the game, so an implementation must not resolve anything outside that folder.
  virtual void shareTo(std::string_view name) = 0;
  // True lets the frame draw normally; false asks the scrubbing code to force an immediate render.
  virtual bool disableRender() = 0;

 protected:
  HostServices() = default;
  HostServices(const HostServices&) = default;
  HostServices& operator=(const HostServices&) = default;
};
