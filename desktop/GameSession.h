#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desktop/CommandLine.h"
#include "desktop/DesktopHostServices.h"
#include "desktop/SceneChangeLog.h"
#include "desktop/StartScreen.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"

namespace engine {
class CanvasRenderer;
}  // namespace engine

namespace desktop {

// A failure while running (exit status 1); what() says what failed.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The renderer asked for cannot draw here (--renderer gles without an OpenGL ES 3 context): the
// run cannot start as asked (exit status 2); what() gives the reason.
class RendererUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What both hosts share: the platform set up from the options, the drawing surface, the
// application, the host services and the `scene CLASS` lines of the event log. The start-up order
// is fixed by the constructor and start():
//   platform (resource root, writable folder, seed, date, log file with game-time stamps, audio)
//   → Director::setFrameSize(surface) → engine::createApplication() → surface attributes
//   → [the host makes its window] → launch() = [--level: openAfterSplash()]
//   → applicationDidFinishLaunching().
// The destructor takes everything down again in reverse (director, audio, log), so the process
// can exit cleanly or a test can start over.
class GameSession {
 public:
  // `audioOutput` is the device backend (nullptr: none); every call is recorded either way.
  GameSession(const Options& options, std::unique_ptr<engine::AudioEngine> audioOutput);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Creates the application and returns the surface it asks for.
  engine::SurfaceAttributes createApplication();
  // Runs the launch handler; throws RunError when it reports failure.
  void launch();

  // One frame of dt seconds, then a `scene` line if the running scene changed. Throws RunError
  // once the --log file could not take a line.
  void frame(float dt);
  // Throws RunError when the --log file could not take a line (the disk is full, say); hosts call
  // it once more after the last frame.
  void checkLogFile() const;

  // Transitions only: a second call in the same direction does nothing.
  void enterBackground();
  void enterForeground();

  engine::CanvasRenderer& renderer() { return *renderer_; }
  // A window composes every frame it shows. A headless run need not: with `every` false the
  // frames run without drawing (actions, timers, touches and drawing into render textures all
  // run as before) and a shot composes the frame it saves.
  void composeEveryFrame(bool every);
  bool saveShot(const std::filesystem::path& file, std::string& error);
  static bool writeDump(const std::filesystem::path& file, std::string& error);

  // The value that `key` has on disk as far as this run knows: the last flush that reached the
  // store's file wrote it (as "true", "false" or a number); nullopt when no such flush did, as in
  // a store that could not be written and holds the run's settings in memory only.
  std::optional<std::string> flushedValue(std::string_view key) const;

 private:
  std::string logFileError() const;

  std::unique_ptr<engine::CanvasRenderer> renderer_;
  std::unique_ptr<engine::Application> app_;
  DesktopHostServices hostServices_;
  SceneChangeLog sceneLog_;
  std::optional<StartScreen> startScreen_;
  std::filesystem::path logFile_;
  std::map<std::string, std::string, std::less<>> flushed_;
  bool background_ = false;
  bool composeEveryFrame_ = true;
};

// The "assets" folder beside the running program (found through /proc/self/exe).
std::filesystem::path defaultAssetsFolder();

}  // namespace desktop
