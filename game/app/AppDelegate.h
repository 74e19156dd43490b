#pragma once

#include "engine/core/Application.h"

// The game's application object: fits the design to the surface, writes the first-launch
// defaults, registers the resource folders and runs the splash; pauses and resumes the game when
// the host activity goes to the background and comes back.
class AppDelegate : public engine::Application {
 public:
  AppDelegate();

  engine::SurfaceAttributes surfaceAttributes() const override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
