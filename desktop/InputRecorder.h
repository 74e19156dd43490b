#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/ReplaceFile.h"
#include "engine/core/Director.h"

namespace desktop {

// Writes a session's touches and back keys as a script that replays it: every event queued on
// the director is written in script points (design units of the screen's root layer, chosen so
// that the replay maps them back onto the very same world point), and the frames between them
// become waits. The script language gives each touch command a frame of its own, so a session
// that queues one touch event a frame (the player, a script, a window that paces its input
// while recording) replays frame for frame; the back key is written as `back` at its release.
// A touch cancelled by the host is written as a release where it was last, which a screen sees
// the same way.
class InputRecorder {
 public:
  // Starts observing the director's input queue; `header` lines go first, as comments. The lines
  // go to a partial file beside `file` that finish() puts in place, so a recording is there whole
  // or not at all (a full disk, a run that failed), as a shot or dump is.
  InputRecorder(const std::filesystem::path& file, const std::vector<std::string>& header);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  bool isOpen() const { return out_.good(); }

  // The host ran a frame of `dt` seconds: the input queued since the last call went into it.
  void frameDone(float dt);
  // A comment at this point of the session.
  void note(const std::string& text);
  // Writes what is still pending (the frames since the last input become a wait), closes the
  // file and puts it in place; false with `error` when it could not be written (no file then).
  bool finish(std::string& error);

 private:
  struct Touch {
    engine::TouchPhase phase;
    engine::Vec2 point;  // script point
  };

  void observe(const engine::Director::InputEvent& e);
  void writeFrame();
  void flushWait();
  void flushHeldPress();
  void line(const std::string& text);

  std::filesystem::path file_;
  WriteTarget target_;
  std::ofstream out_;
  bool finished_ = false;
  bool placed_ = false;
  int writeError_ = 0;  // errno of the first line the file refused
  std::string finishError_;

  // The frame being collected.
  std::vector<Touch> touches_;
  bool backReleased_ = false;
  // Frames without input since the last written command, and the game time they took.
  int idleFrames_ = 0;
  double idleSeconds_ = 0;
  float lastDt_ = 0;
  // A press waits one frame: a release at the same point in the next frame makes it a tap.
  std::optional<engine::Vec2> heldPress_;
  engine::Vec2 lastPoint_;
};

// With --record: a recorder whose header says how to replay the session (every option that
// shapes it: surface, seed, date, start screen, resource root, with the seed and date this run
// used when none was given); nullptr without --record, or with `error` set when the file cannot
// be written.
std::unique_ptr<InputRecorder> recorderFor(const Options& options, std::string& error);

// The script point that scriptPointToWorld() maps onto `world` exactly, where the float grid
// has one (else the nearest), for the screen that will receive the input.
engine::Vec2 scriptPointFromWorld(engine::Vec2 world);

}  // namespace desktop
