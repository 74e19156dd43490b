/*
 * Advances one long coroutine a step per frame until it ends, fails or is stopped. Its outer loop
 * picks a plan by the root layer's class and awaits it. When that plan returns or its screen goes,
 * it picks again.
 */
#include "player/Player.h"

#include "engine/core/Node.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

Player::Player(PlayerInput& input, Settings settings) : context_(input, std::move(settings)) {}

Player::~Player() = default;

void Player::prepareFrame() {
  if (finished_ || stopped_ || failed()) return;
  if (!started_) {
    started_ = true;
    game_ = playGame();
    game_.start(&current_);
  }
  // Resumes the innermost plan, not always game_: awaiting and finishing plans move current_.
  current_.resume();
  if (!game_.done()) return;
  try {
    // A plan's exception waits in its promise; resume() itself does not throw it.
    game_.rethrowError();
    finished_ = true;
  } catch (const Stuck& e) {
    failure_ = e.what();
  } catch (const std::exception& e) {
    failure_ = std::string("player failed: ") + e.what();
  }
  if (context_.finger().isDown()) context_.finger().lift();
}

void Player::stop() {
  if (stopped_) return;
  stopped_ = true;
  if (context_.finger().isDown()) context_.finger().lift();
}

Plan Player::playGame() {
  PlayContext& c = context_;
  while (!c.allDone()) {
    engine::Node* root = rootLayer();
    if (root == nullptr || screenIsChanging()) {
      c.lookFor("a screen to play");
      co_await c.frame();
      continue;
    }
    c.playScreen(root);
    c.progress();
    try {
      co_await playScreen(root);
    } catch (const ScreenLeft&) {
    }
    // Left set, frame() could throw ScreenLeft outside the try while the next screen comes in.
    c.leaveScreen();
  }
}

// Not a coroutine: the plan it returns runs once playGame() awaits it.
Plan Player::playScreen(engine::Node* root) {
  PlayContext& c = context_;
  const NodeRef screen(root);
  if (classIs(root, "HomeScreen")) return playTitleScreen(c, screen);
  if (classIs(root, "LevelScreenScroll2")) return playCityMap(c, screen);
  if (classIs(root, "LevelScreen2")) return playSubLevels(c, screen);
  if (classIs(root, "RoomView")) return playRoom(c, screen);
  if (classIs(root, "PopupView") || classIs(root, "PopupView2")) return playPopupScene(c, screen);
  return waitForNextScreen(c);
}

}  // namespace player
