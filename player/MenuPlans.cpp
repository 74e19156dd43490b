// The screens between the levels: the loading screen, the title screen, the city map and the
// sub-level screen of a double place.

#include <cmath>

#include "engine/core/Node.h"
#include "player/Gestures.h"
#include "player/PlayerPace.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

// The map is still when its content has not moved for this long (the first map of a process
// glides along the whole city, with a pause at its right end).
constexpr double kMapStillSeconds = 0.5;
// A drag that scrolls the map moves this far at most (a share of the screen), this fast.
constexpr float kScrollShare = 0.6f;
constexpr float kScrollStep = 40.0f;
// Height of the drag across the map: the sky, above every place.
constexpr float kScrollHeightShare = 0.9f;
// A place is tapped only when its box lies this far inside the screen's edges.
constexpr float kPlaceMargin = 20.0f;

// Taps and waits for the screen to go; tapping again when it stays (the tap came too early).
Plan tapToLeave(PlayContext& c, engine::Vec2 at) {
  co_await tap(c, at);
  c.progress();
  co_await c.wait(kLeaveWaitSeconds);
}

// Two places of the city hold two levels each, and the second of each pair has no place of its
// own: a child learns that the aeroplane (5) is found on the airport (6) and level 18 on the
// place of 17.
int placeOfLevel(int level) {
  switch (level) {
    case 5:
      return 6;
    case 18:
      return 17;
    default:
      return level;
  }
}

engine::Node* placeOnMap(const engine::Node* map, int level) {
  return firstDescendantWhere(map, [level](const engine::Node* n) {
    return classIs(n, "Button") && n->getTag() == level && hasSize(n);
  });
}

bool wellInside(const engine::Rect& box) {
  const engine::Rect area = visibleArea();
  return box.getMinX() >= area.getMinX() + kPlaceMargin &&
         box.getMaxX() <= area.getMaxX() - kPlaceMargin && box.getMinY() >= area.getMinY() &&
         box.getMaxY() <= area.getMaxY();
}

}  // namespace

Plan waitForNextScreen(PlayContext& c) {
  c.lookFor("the next screen");
  while (true) co_await c.frame();
}

Plan playTitleScreen(PlayContext& c, NodeRef screen) {
  while (true) {
    c.lookFor("the play button popped in");
    engine::Node* play = firstChildWhere(screen.get(), [](const engine::Node* n) {
      return pictureIs(n, "HomePlay.png") && isShown(n) && n->getScaleX() >= 0.9f;
    });
    if (play == nullptr) {
      co_await c.frame();
      continue;
    }
    co_await tapToLeave(c, touchPoint(play));
  }
}

Plan playCityMap(PlayContext& c, NodeRef screen) {
  const int goal = c.goalLevel();
  engine::Node* found = placeOnMap(screen.get(), placeOfLevel(goal));
  if (found == nullptr) c.giveUp("the map has no place for level " + std::to_string(goal));
  const NodeRef place(found);
  const engine::Rect area = visibleArea();

  while (true) {
    c.lookFor("the map to stand still");
    engine::Vec2 was = worldPosition(place.get());
    double stillSince = c.now();
    while (c.now() - stillSince < kMapStillSeconds) {
      co_await c.frame();
      const engine::Vec2 is = worldPosition(place.get());
      if (!(is == was)) stillSince = c.now();
      was = is;
    }

    const engine::Rect box = worldBox(place.get());
    if (wellInside(box)) {
      c.lookFor("the place of level " + std::to_string(goal) + " to open");
      co_await tapToLeave(c, touchPoint(place.get()));
      continue;
    }
    // The city scrolls: drag it so that the place comes towards the middle of the screen, high
    // in the view (in the sky, above every place).
    c.lookFor("the place of level " + std::to_string(goal) + " scrolled into view");
    const engine::Node* view = firstChildWhere(
        screen.get(), [](const engine::Node* n) { return classIs(n, "ScrollView"); });
    const engine::Rect drag = view != nullptr ? worldBox(view) : area;
    const float away = box.getMidX() - area.getMidX();
    const float travel =
        std::copysign(std::min(std::fabs(away), area.size.width * kScrollShare), -away);
    const engine::Vec2 from{area.getMidX() - travel * 0.5f,
                            drag.getMinY() + drag.size.height * kScrollHeightShare};
    const float before = worldPosition(place.get()).x;
    c.finger().press(from);
    co_await c.frame();
    co_await glideTo(c, from + engine::Vec2{travel, 0}, kScrollStep);
    c.finger().lift();
    co_await c.frame();
    if (place && worldPosition(place.get()).x != before) c.progress();
  }
}

Plan playSubLevels(PlayContext& c, NodeRef screen) {
  while (true) {
    const int goal = c.goalLevel();
    engine::Node* choice = firstChildWhere(screen.get(), [goal](const engine::Node* n) {
      return n->getTag() == goal && hasSize(n) && isShown(n);
    });
    if (choice != nullptr) {
      c.lookFor("the choice of level " + std::to_string(goal) + " to open");
      co_await tapToLeave(c, touchPoint(choice));
      continue;
    }
    // Not one of the two levels here: home leads back to the city map.
    c.lookFor("the home button, back to the map for level " + std::to_string(goal));
    engine::Node* home = firstChildWhere(screen.get(), [](const engine::Node* n) {
      return pictureIs(n, "Setting_home.png") && hasSize(n) && n->getOpacity() == 255;
    });
    if (home == nullptr) {
      co_await c.frame();
      continue;
    }
    co_await tapToLeave(c, touchPoint(home));
  }
}

}  // namespace player
