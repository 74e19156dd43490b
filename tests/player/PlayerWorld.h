#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/Player.h"
#include "player/PlayerInput.h"
#include "tests/game/support/GameWorld.h"

namespace playertest {

// A surface of this size, with the pictures of the generated pack (hit boxes are real then).
inline gametest::GameWorldOptions onPack(engine::Size surface = {1024, 768}) {
  gametest::GameWorldOptions o;
  o.surface = surface;
  o.usePack = true;
  return o;
}

// The game launched headless on the generated pack, with the built-in player at its input queue:
// each step lets the player look and touch, then runs one frame, as the host does.
class PlayerWorld {
 public:
  explicit PlayerWorld(gametest::GameWorldOptions options = onPack());
  ~PlayerWorld();

  gametest::GameWorld& world() { return world_; }
  testsupport::Harness& harness() { return world_.harness(); }

  // Starts the game as a host does (splash first) and a player for these levels. `afterSplash`
  // (a route of the host's own, as --popup sets it) replaces the title screen.
  void launch(player::Player::Settings settings, std::function<void()> afterSplash = {});
  player::Player& player() { return *player_; }
  const std::vector<player::LevelReport>& reports() const { return reports_; }

  // Frames with the player until `until` holds, the player finishes or fails, or `seconds` of
  // game time have passed; true when `until` held.
  bool playUntil(const std::function<bool()>& until, double seconds);

  // The running screen's root layer class, "" without one.
  static std::string screen();
  static int global(const std::string& name);
  // The running screen's node tree, one node a line (for failure messages).
  static std::string tree(int depth = 4);
  bool levelClean(int level) const;

 private:
  gametest::GameWorld world_;
  player::DirectorInput input_;
  std::unique_ptr<player::Player> player_;
  std::vector<player::LevelReport> reports_;
};

}  // namespace playertest
