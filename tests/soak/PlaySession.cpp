/*
 * Steps one seeded run of the game, either with a player acting before each frame or with nothing
 * sent. Each playUntil() makes a new player on the same input queue and leaves its outcome in
 * failure_ and celebrated_ until the next call. Time limits are in game time, not wall-clock time.
 */
#include "tests/soak/PlaySession.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "game/routes/SplashHandOver.h"
#include "player/ScreenReading.h"
#include "tests/support/Harness.h"

namespace soak {
namespace {

gametest::GameWorldOptions onPack(engine::Size surface) {
  gametest::GameWorldOptions options;
  options.surface = surface;
  options.usePack = true;
  return options;
}

}  // namespace

PlaySession::PlaySession(engine::Size surface, std::uint32_t seed) : world_(onPack(surface)) {
  engine::Platform::instance().random().seed(seed);
}

PlaySession::~PlaySession() {
  // The route is set through a free function and not held in this object, so it is cleared here
  // lest it reach a later session.
  setSplashHandOver({});
}

void PlaySession::launch(std::function<void()> afterSplash) {
  // Set before the launch so that it is in place when the splash ends.
  if (afterSplash) setSplashHandOver(std::move(afterSplash));
  ASSERT_TRUE(app_.applicationDidFinishLaunching());
}

bool PlaySession::playUntil(std::vector<int> levels, const std::function<bool()>& until,
                            double seconds) {
  failure_.clear();
  celebrated_.clear();
  // The false turns repeat off, so the player can finish its list.
  player::Player player(input_, {std::move(levels), false});
  player.onLevelDone([this](const player::LevelReport& r) { celebrated_.push_back(r.level); });
  engine::Director& director = engine::Director::instance();
  const double end = director.gameTime() + seconds;
  while (director.gameTime() < end) {
    if (until()) return true;
    player.prepareFrame();
    // A failure ends the run before another frame and without asking the condition again; a
    // finished player still gets one last check.
    if (player.failed()) {
      failure_ = player.failure();
      return false;
    }
    if (player.finished()) return until();
    director.mainLoop(testsupport::Harness::kDt);
  }
  return until();
}

bool PlaySession::waitFor(const std::function<bool()>& until, double seconds) {
  engine::Director& director = engine::Director::instance();
  const double end = director.gameTime() + seconds;
  while (director.gameTime() < end) {
    if (until()) return true;
    frame();
  }
  return until();
}

void PlaySession::frame() {
  engine::Director::instance().mainLoop(testsupport::Harness::kDt);
}

std::string PlaySession::screen() {
  // Asked first, so that a caller waiting for a class name cannot match while a replacement is
  // pending.
  if (player::screenIsChanging()) return "changing";
  const engine::Node* root = player::rootLayer();
  return root != nullptr ? root->className() : "";
}

}  // namespace soak
