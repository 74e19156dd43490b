#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/Script.h"
#include "engine/core/Math.h"

namespace desktop {

// A script command that failed while running (a shot or dump that cannot be written);
// what() is "<file>:<line>: <why>".
class ScriptRunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A script point (design units of the screen's root layer) in world design units. The root layer
// is the first child of the scene that is a Layer, else the scene itself. The scene is the one
// that will receive the input: the pending scene when a replacement is waiting (it takes over
// before queued input is dispatched), otherwise the running one.
engine::Vec2 scriptPointToWorld(engine::Vec2 point);

// Drives the director through a parsed script, one frame at a time. The host calls
// prepareFrame(dt) before each Director::mainLoop(dt): it queues the input of that frame and
// carries out the commands that take no frame (shot, dump). Timing, in frames:
//   wait S    frames until S seconds of game time have passed since the wait began (none for 0)
//   down/move/up X Y   one frame with that touch
//   tap X Y   two frames: press, release
//   drag X1 Y1 X2 Y2 S  a frame with the press at the start; then one move a frame along the
//             line, the point following the game time since the press (so 1 s at 1/60 s a
//             frame is 60 moves, the last at the end point); then a frame with the release
//   back      one frame with the back key pressed and released
//   shot/dump at once, of the last drawn frame and the state after it
class ScriptRunner {
 public:
  using FileWriter = std::function<bool(const std::filesystem::path& file, std::string& error)>;

  ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName, FileWriter shot,
               FileWriter dump);

  // False when the script is over and no further frame is wanted. Throws ScriptRunError when a
  // shot or dump cannot be written.
  bool prepareFrame(float dt);
  bool finished() const { return next_ >= commands_.size(); }

 private:
  enum class Stage { Start, Holding, Moving, Releasing };

  // Runs the current command's share of this frame; true when the frame is taken.
  bool runCurrent(float dt);
  void finishCurrent();
  [[noreturn]] void fail(const ScriptCommand& command, const std::string& why) const;

  std::vector<ScriptCommand> commands_;
  std::string scriptName_;
  FileWriter shot_;
  FileWriter dump_;
  std::size_t next_ = 0;
  Stage stage_ = Stage::Start;
  double target_ = 0;     // wait: game time at which it ends
  double pressTime_ = 0;  // drag: game time at the end of the press frame
};

}  // namespace desktop
