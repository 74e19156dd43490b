#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/Plan.h"
#include "player/PlayContext.h"

namespace player {

// The built-in player: plays the game through the same input queue as a person, deciding only
// from what the screen shows. The host calls prepareFrame() before every frame; the player looks
// at the state the last frame left and sends at most one touch or back key for the coming frame.
//
// It plays the goal levels in order, walking there from wherever the game is (the title screen,
// the map, a sub-level screen), and reports each level when it sees the overlay celebrate it.
// When it cannot find its next move for a while it gives up: failed() turns true and failure()
// names the screen, the level, the mini-game code and what it was looking for.
class Player {
 public:
  using Settings = PlayContext::Settings;

  Player(PlayerInput& input, Settings settings);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void prepareFrame();

  // Every goal level has been celebrated (never, with a repeating list).
  bool finished() const { return finished_; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // Stops playing: a finger that is down is lifted where it is (the host sends nothing else in
  // that frame) and the player sends nothing more.
  void stop();
  bool stopped() const { return stopped_; }

  void onLevelDone(std::function<void(const LevelReport&)> report) {
    context_.onLevelDone = std::move(report);
  }
  int presses() const { return context_.finger().presses(); }

 private:
  Plan playGame();
  Plan playScreen(engine::Node* root);

  mutable PlayContext context_;
  Plan game_;
  Plan::Handle current_;
  bool started_ = false;
  bool finished_ = false;
  bool stopped_ = false;
  std::string failure_;
};

}  // namespace player
