#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "player/Finger.h"
#include "player/NodeRef.h"
#include "player/Plan.h"

namespace player {

// The player cannot find its next move; what() says where it was and what it looked for.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown out of the plan of a screen when that screen has gone (the game moved on to another).
struct ScreenLeft {};

// A level the player saw finished: the overlay celebrating it.
struct LevelReport {
  int level = 0;
  double seconds = 0;  // game time from setting out for the level to its celebration
  int touches = 0;     // presses in that time
};

// What every plan plays with: the finger, the clock, the frame it waits for, the goal (which
// level to play next), and the watchdog that stops the player when nothing moves forward.
class PlayContext {
 public:
  struct Settings {
    std::vector<int> levels;       // in the order to play them
    bool repeat = false;           // start the list again after its last level
    double stuckSeconds = 60.0;    // game time without progress before the player gives up
    double levelSeconds = 1200.0;  // game time for one level before the player gives up
  };

  PlayContext(PlayerInput& input, Settings settings);

  Finger& finger() { return finger_; }
  double now() const;

  // --- Waiting ----------------------------------------------------------------------------------
  struct Frame {
    PlayContext& context;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const { context.afterFrame(); }
  };
  // One frame: the game runs it, then the plan looks again. Throws Stuck when the watchdog has
  // run out, ScreenLeft when the screen being played has gone.
  Frame frame() { return {*this}; }
  Plan wait(double seconds);

  // --- The watchdog -----------------------------------------------------------------------------
  // Something moved forward: the clock of the watchdog starts again.
  void progress();
  // What the player is looking for now, for the message when it gives up.
  void lookFor(std::string what) { lookingFor_ = std::move(what); }
  [[noreturn]] void giveUp(const std::string& why) const;
  // "RoomView (level 7) > PopupView (code 53)": the screen and what is open on it.
  std::string whereAmI() const;

  // --- The screen being played ------------------------------------------------------------------
  // While set, frame() throws ScreenLeft once the running screen's root layer is another one.
  void playScreen(engine::Node* root) {
    screen_ = NodeRef(root);
    screenSet_ = root != nullptr;
  }
  void leaveScreen() { screenSet_ = false; }

  // --- The goal ---------------------------------------------------------------------------------
  // The level to play now; 0 when the list is done.
  int goalLevel() const;
  // The celebration of the goal level was seen: report it and go on to the next one.
  void goalReached();
  bool allDone() const { return goalLevel() == 0; }
  std::function<void(const LevelReport&)> onLevelDone;

 private:
  void afterFrame();

  Finger finger_;
  Settings settings_;
  std::size_t goal_ = 0;
  double goalSince_ = 0;
  int pressesAtGoalStart_ = 0;
  double lastProgress_ = 0;
  std::string lookingFor_ = "the first screen";
  NodeRef screen_;
  bool screenSet_ = false;
};

}  // namespace player
