#pragma once

#include <memory>

namespace engine {

// What the drawing surface should provide. The host creates its surface from it.
struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
  int multisamples = 0;
};

// The game's application object. The host asks for the surface attributes, then calls the launch
// handler once; it calls the background and foreground handlers when the activity is paused and
// resumed.
class Application {
 public:
  virtual ~Application() = default;
  virtual SurfaceAttributes surfaceAttributes() const { return {}; }
  // Returns whether the launch succeeded.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

// Made by the game (or by a host's stand-in until the game is linked).
std::unique_ptr<Application> createApplication();

}  // namespace engine
