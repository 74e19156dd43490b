// Picture puzzles: each piece in the tray is picked up and brought onto its place. Most puzzles
// show a ghost of the piece where it belongs as soon as it is picked up; where none shows (the
// picture is a silhouette), the piece is moved over the picture until it snaps in.

#include <algorithm>
#include <set>

#include "player/Gestures.h"
#include "player/PlayerPace.h"
#include "player/RoomKnowledge.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

constexpr double kSnapSeconds = 1.0;

engine::Node* trayPanel(const engine::Node* layer) {
  return firstChildWhere(layer, [](const engine::Node* n) {
    return pictureStartsWith(n, "PopUpPanel") && isOnScreen(n);
  });
}

std::vector<engine::Node*> trayPieces(const engine::Node* layer) {
  const engine::Node* panel = trayPanel(layer);
  if (panel == nullptr) return {};
  const engine::Rect tray = worldBox(panel);
  return childrenWhere(layer, [panel, tray](const engine::Node* n) {
    return n != panel && n->getOpacity() == 255 && isShown(n) && hasSize(n) && !isParked(n) &&
           !isBackdrop(n) && tray.containsPoint(worldCentre(n));
  });
}

std::set<const engine::Node*> ghostsIn(const engine::Node* layer) {
  std::set<const engine::Node*> ghosts;
  for (const engine::Node* n : childrenWhere(layer, [](const engine::Node* n) {
         return n->getOpacity() == kGhostOpacity && hasSize(n);
       }))
    ghosts.insert(n);
  return ghosts;
}

// Where a piece without a ghost may belong: the pictures above the tray, frame and backdrop
// aside.
engine::Rect pictureArea(const engine::Node* layer) {
  const engine::Node* panel = trayPanel(layer);
  const float trayTop = panel != nullptr ? worldBox(panel).getMaxY() : 0.0f;
  std::vector<engine::Rect> boxes;
  for (const engine::Node* n : childrenWhere(layer, [](const engine::Node* n) {
         return !isBackdrop(n) && hasSize(n) && !isParked(n) && isShown(n);
       })) {
    const engine::Rect box = worldBox(n);
    if (box.getMidY() > trayTop) boxes.push_back(box);
  }
  return unionOf(boxes);
}

}  // namespace

Plan playPicturePuzzle(PlayContext& c, NodeRef layer) {
  while (layer) {
    const std::vector<engine::Node*> pieces = trayPieces(layer.get());
    if (pieces.empty()) {
      c.lookFor("a piece in the tray, or the solved puzzle to close");
      co_await c.frame();
      continue;
    }
    const NodeRef piece(pieces.front());
    const std::string name = piece.picture();
    const std::set<const engine::Node*> ghostsBefore = ghostsIn(layer.get());

    c.lookFor("the " + name + " to come along with the finger");
    std::vector<Follower> followers;
    co_await pressAndWatch(c, touchPoint(piece.get()), layer, followers);
    if (followers.empty()) {
      c.finger().lift();
      co_await c.frame();
      continue;
    }
    const Follower carried = followers.front();
    auto snapped = [&] { return !piece || isParked(piece.get()); };

    const engine::Node* ghost = nullptr;
    for (const engine::Node* g : ghostsIn(layer.get()))
      if (!ghostsBefore.contains(g)) ghost = g;
    if (ghost != nullptr) {
      c.lookFor("the " + name + " to settle on its ghost");
      co_await glideTo(c, fingerFor(carried, worldPosition(ghost)), kCarryStep, snapped);
      const double end = c.now() + kSnapSeconds;
      while (!snapped() && c.now() < end) co_await c.frame();
    } else {
      c.lookFor("the place where the " + name + " snaps in");
      const engine::Rect box = worldBox(carried.node.get());
      const float spacing = std::max(4.0f, 0.5f * std::min(box.size.width, box.size.height));
      bool found = false;
      std::vector<engine::Rect> area{pictureArea(layer.get())};
      co_await sweepBoxes(c, area, carried, {{spacing, spacing}, spacing}, snapped, found);
    }
    if (snapped()) c.progress();
    c.finger().lift();
    co_await c.frame();
  }
}

}  // namespace player
