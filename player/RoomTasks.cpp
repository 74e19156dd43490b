// The room's own tasks: the armed item (it looks opaque but is marked, and the hand blinks at
// it) is tapped, which fixes it or opens its close-up. In the drag levels the armed items are
// carried: trash onto the room's dustbin, and each tray item onto the ghost that shows where it
// belongs as soon as it is picked up.

#include "player/Gestures.h"
#include "player/PlayerPace.h"
#include "player/RoomKnowledge.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

bool isCornerButton(const engine::Node* n) {
  return pictureStartsWith(n, "Setting_") && hasSize(n) && isShown(n);
}

// A point of the item's box that no corner button covers (a tap there would leave the level).
engine::Vec2 safeTapPoint(const engine::Node* room, const engine::Node* item) {
  const std::vector<engine::Node*> buttons = descendantsWhere(room, isCornerButton);
  const engine::Rect box = worldBox(item);
  auto covered = [&](engine::Vec2 p) {
    for (const engine::Node* b : buttons)
      if (worldBox(b).containsPoint(p)) return true;
    return false;
  };
  const engine::Vec2 centre = touchPoint(item);
  if (!covered(centre)) return centre;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      const engine::Vec2 p{box.getMinX() + box.size.width * static_cast<float>(i) / 4.0f,
                           box.getMinY() + box.size.height * static_cast<float>(j) / 4.0f};
      if (!covered(p)) return p;
    }
  return centre;
}

// A silhouette that appeared for the item just picked up.
engine::Node* ghostIn(const engine::Node* room, const engine::Node* item) {
  return firstChildWhere(room, [item](const engine::Node* n) {
    return n != item && n->getOpacity() == kGhostOpacity && !isTrashRing(n) && hasSize(n);
  });
}

}  // namespace

Plan doArmedTask(PlayContext& c, NodeRef room, NodeRef item) {
  if (item.tag() != kDraggableTag) {
    c.lookFor("the armed " + item.picture() + " to react to a tap");
    co_await tap(c, safeTapPoint(room.get(), item.get()));
    const double end = c.now() + kReactSeconds;
    while (c.now() < end) {
      if (item.opacity() != kArmedOpacity || childWithTag(room.get(), kPopupTag) != nullptr) {
        c.progress();
        co_return;
      }
      co_await c.frame();
    }
    co_return;
  }

  const std::string name = item.picture();
  c.lookFor("the armed " + name + " to follow the finger");
  std::vector<Follower> followers;
  co_await pressAndWatch(c, touchPoint(item.get()), room, followers);
  const Follower* held = nullptr;
  for (const Follower& f : followers)
    if (f.node.is(item.get())) held = &f;
  if (held == nullptr) {
    c.finger().lift();
    co_await c.frame();
    co_return;
  }
  const Follower carried = *held;
  auto gone = [&] { return !stillFollows(carried, c.finger()); };

  engine::Vec2 to;
  if (const engine::Node* ghost = ghostIn(room.get(), item.get())) {
    c.lookFor("the " + name + " to settle on its ghost");
    to = worldPosition(ghost);
  } else if (const engine::Node* bin = firstChildWhere(
                 room.get(), [](const engine::Node* n) { return isDustbin(n) && isOnScreen(n); })) {
    c.lookFor("the " + name + " to drop into the dustbin");
    to = worldCentre(bin);
  } else {
    c.lookFor("a ghost or a dustbin for the " + name);
    c.finger().lift();
    co_await c.frame();
    co_return;
  }
  co_await glideTo(c, fingerFor(carried, to), kCarryStep, gone);
  const double end = c.now() + kDropSeconds;
  while (!gone() && c.now() < end) co_await c.frame();
  if (gone()) c.progress();
  c.finger().lift();
  co_await c.frame();
}

}  // namespace player
