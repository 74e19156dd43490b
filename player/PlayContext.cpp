/*
 * Holds what the plans share while they play: the finger, the clock, the list of goal levels and
 * two timers. Plans report progress() and goalReached(), which restart the timers; afterFrame()
 * compares these with the settings and ends play by throwing, either through giveUp() or with
 * ScreenLeft when the screen changes.
 */
#include "player/PlayContext.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "engine/core/Director.h"
#include "engine/core/WatchedValues.h"
#include "player/ScreenReading.h"

namespace player {

namespace {

// A shared game value by its name, read only, for messages; nullopt when the game has none.
std::optional<int> watchedInt(std::string_view name) {
  for (const engine::WatchedValues::Entry& e : engine::WatchedValues::instance().entries()) {
    // An entry of the right name but another type, or with a null pointer, is passed over and the
    // search goes on.
    if (e.name != name) continue;
    if (const auto* p = std::get_if<const int*>(&e.value); p != nullptr && *p != nullptr)
      return **p;
  }
  return std::nullopt;
}

std::string withNumber(const char* what, std::optional<int> value) {
  return value ? std::string(what) + " " + std::to_string(*value) : std::string();
}

bool isPopup(const engine::Node* n) {
  return classIs(n, "PopupView") || classIs(n, "PopupView2");
}

}  // namespace

PlayContext::PlayContext(PlayerInput& input, Settings settings)
    : finger_(input), settings_(std::move(settings)) {
  goalSince_ = lastProgress_ = now();
}

double PlayContext::now() const {
  return engine::Director::instance().gameTime();
}

Plan PlayContext::wait(double seconds) {
  // The end is fixed once, so frame lengths do not add up to drift. The small tolerance saves an
  // extra frame when rounding leaves the clock just short of it; a wait of zero returns at once.
  const double end = now() + seconds;
  while (now() + 1e-9 < end) co_await frame();
}

void PlayContext::progress() {
  lastProgress_ = now();
}

void PlayContext::afterFrame() {
  char seconds[32];
  if (now() - lastProgress_ > settings_.stuckSeconds) {
    std::snprintf(seconds, sizeof seconds, "%.0f", settings_.stuckSeconds);
    giveUp(std::string("nothing moved forward for ") + seconds + " s of game time");
  }
  // Progress of a kind that never ends the level (a tool picked up again and again) must not
  // keep the player at it for ever either.
  if (!allDone() && now() - goalSince_ > settings_.levelSeconds) {
    std::snprintf(seconds, sizeof seconds, "%.0f", settings_.levelSeconds);
    giveUp(std::string("the level has taken more than ") + seconds + " s of game time");
  }
  // Checked after both time limits, so a limit that runs out in the same frame wins. The flag is
  // cleared before the throw, or the next call would throw again for the same change.
  if (screenSet_ && (screenIsChanging() || !screen_.is(rootLayer()))) {
    screenSet_ = false;
    finger_.forget();
    throw ScreenLeft{};
  }
}

void PlayContext::giveUp(const std::string& why) const {
  char at[32];
  std::snprintf(at, sizeof at, "%.3f", now());
  // Every call throws, and playCityMap relies on that: it uses its place right after without
  // another null check.
  throw Stuck("player stuck at " + std::string(at) + " s on " + whereAmI() + ": looking for " +
              lookingFor_ + "; " + why);
}

std::string PlayContext::whereAmI() const {
  const engine::Node* root = rootLayer();
  if (root == nullptr) return "no screen";
  std::string where = root->className();
  const std::string level = withNumber("level", watchedInt("ViewNo"));
  const bool playsLevel = classIs(root, "RoomView") || isPopup(root);
  if (playsLevel && !level.empty()) where += " (" + level + ")";
  if (isPopup(root)) where += " (" + withNumber("code", watchedInt("SelectedPuzzel")) + ")";
  // Each search starts under the popup just found, so nested popups are listed from the outside
  // in, joined by " > ".
  for (const engine::Node* popup = firstDescendantWhere(root, isPopup); popup != nullptr;
       popup = firstDescendantWhere(popup, isPopup)) {
    where += std::string(" > ") + popup->className();
    const std::string code = withNumber("code", watchedInt("SelectedPuzzel"));
    if (!code.empty()) where += " (" + code + ")";
  }
  if (!settings_.levels.empty() && goalLevel() != 0)
    where += ", playing for level " + std::to_string(goalLevel());
  return where;
}

int PlayContext::goalLevel() const {
  if (settings_.levels.empty()) return 0;
  // Zero stands for no goal. With levels 5 and 18, index 2 gives 5 when repeating and 0 otherwise.
  if (goal_ >= settings_.levels.size()) return settings_.repeat ? settings_.levels.front() : 0;
  return settings_.levels[goal_];
}

void PlayContext::goalReached() {
  // Built before anything is reset, since it needs the old goal, start time and press count: 12
  // presses at the start and 30 now report 18.
  const LevelReport report{goalLevel(), now() - goalSince_,
                           finger_.presses() - pressesAtGoalStart_};
  goalSince_ = now();
  pressesAtGoalStart_ = finger_.presses();
  ++goal_;
  if (settings_.repeat && goal_ >= settings_.levels.size()) goal_ = 0;
  progress();
  // Called last, so a callback that asks for the goal already gets the next one.
  if (onLevelDone) onLevelDone(report);
}

}  // namespace player
