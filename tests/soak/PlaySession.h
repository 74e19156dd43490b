#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/app/AppDelegate.h"
#include "player/Player.h"
#include "player/PlayerInput.h"
#include "tests/game/support/GameWorld.h"

namespace soak {

// One run of the game as a fresh process has it (the generated pack, a new data folder), with the
// built-in player at hand to walk it to a screen and to finish what a random player leaves.
class PlaySession {
 public:
  explicit PlaySession(engine::Size surface, std::uint32_t seed);
  ~PlaySession();

  // Launches the game as a host does; `afterSplash` (a route of the host's own, as --popup
  // sets it) replaces the title screen.
  void launch(std::function<void()> afterSplash = {});
  AppDelegate& app() { return app_; }
  gametest::GameWorld& world() { return world_; }

  // Frames with the built-in player playing `levels` until `until` holds (true), the player is
  // done or gives up, or `seconds` of game time have passed (false).
  bool playUntil(std::vector<int> levels, const std::function<bool()>& until, double seconds);
  // The player's message when it gave up in the last playUntil(), else "".
  const std::string& playerFailure() const { return failure_; }
  // Levels the player saw celebrated in the last playUntil().
  const std::vector<int>& celebrated() const { return celebrated_; }

  // Frames with nothing sent until `until` holds (true) or `seconds` of game time have passed.
  bool waitFor(const std::function<bool()>& until, double seconds);

  // One frame with nothing sent.
  void frame();

  // The running screen's root layer class, "" without one; "changing" while a replacement waits.
  static std::string screen();

 private:
  gametest::GameWorld world_;
  AppDelegate app_;
  player::DirectorInput input_;
  std::string failure_;
  std::vector<int> celebrated_;
};

}  // namespace soak
