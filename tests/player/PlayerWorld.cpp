/*
 * Drives the game in fixed steps, letting the player choose its touches before each frame, and
 * reads the game's state back for assertions. launch() has to come before playUntil(), which
 * dereferences the player created there. The static readers look at whatever the process is
 * running now, not at a copy kept here.
 */
#include "tests/player/PlayerWorld.h"

#include <cstdio>
#include <utility>
#include <variant>

#include "engine/core/Director.h"
#include "engine/core/WatchedValues.h"
#include "engine/platform/Platform.h"
#include "game/app/AppDelegate.h"
#include "game/routes/SplashHandOver.h"
#include "player/ScreenReading.h"

namespace playertest {

PlayerWorld::PlayerWorld(gametest::GameWorldOptions options) : world_(options) {}

PlayerWorld::~PlayerWorld() {
  // Dropped while reports_, which the player's callback appends to, still exists.
  player_.reset();
  // A route the splash never took must not start the next test's game.
  setSplashHandOver({});
}

void PlayerWorld::launch(player::Player::Settings settings, std::function<void()> afterSplash) {
  if (afterSplash) setSplashHandOver(std::move(afterSplash));
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  player_ = std::make_unique<player::Player>(input_, std::move(settings));
  player_->onLevelDone([this](const player::LevelReport& r) { reports_.push_back(r); });
}

bool PlayerWorld::playUntil(const std::function<bool()>& until, double seconds) {
  engine::Director& director = engine::Director::instance();
  // The limit counts game time, so a start at 12 with 30 seconds ends at 42 however long the
  // frames really take.
  const double end = director.gameTime() + seconds;
  while (director.gameTime() < end) {
    if (until()) return true;
    // A predicate that always returns false therefore runs the player to its end and yields false.
    if (player_->failed() || player_->finished()) return until();
    player_->prepareFrame();
    director.mainLoop(testsupport::Harness::kDt);
  }
  // The last frame may have made the condition true after the loop's final check.
  return until();
}

std::string PlayerWorld::screen() {
  const engine::Node* root = player::rootLayer();
  return root != nullptr ? root->className() : "";
}

namespace {

void describe(const engine::Node* n, int indent, int depth, std::string& out) {
  char line[256];
  std::snprintf(line, sizeof line, "%*s%s %s tag=%d at (%.1f, %.1f) s=(%.2f, %.2f) o=%d%s\n",
                indent * 2, "", n->className(), n->pictureName().c_str(), n->getTag(),
                static_cast<double>(n->getPositionX()), static_cast<double>(n->getPositionY()),
                static_cast<double>(n->getScaleX()), static_cast<double>(n->getScaleY()),
                n->getOpacity(), n->isVisible() ? "" : " hidden");
  out += line;
  // The limit is inclusive: depth 4 prints the root and four levels below it.
  if (indent >= depth) return;
  for (std::size_t i = 0; i < n->getChildrenCount(); ++i)
    describe(n->childAt(i), indent + 1, depth, out);
}

}  // namespace

std::string PlayerWorld::tree(int depth) {
  std::string out;
  if (const engine::Node* root = player::rootLayer()) describe(root, 0, depth, out);
  return out;
}

int PlayerWorld::global(const std::string& name) {
  // Only values watched as const int* match; a name held as another type ends in the failure
  // below.
  for (const auto& e : engine::WatchedValues::instance().entries())
    if (e.name == name)
      if (const auto* p = std::get_if<const int*>(&e.value)) return **p;
  ADD_FAILURE() << "no global " << name;
  return 0;
}

bool PlayerWorld::levelClean(int level) const {
  return engine::Platform::instance().settings().getBool("LevelClean" + std::to_string(level),
                                                         false);
}

}  // namespace playertest
