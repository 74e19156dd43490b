// Scrubbing games: a tool on offer at the side of the close-up is picked up and rubbed over the
// dirt until the tool is taken away (the stage is over and the next tool slides in). Where the
// dirt is, a child sees: wet drops first, then the pictures that look dirty, then whatever else
// the close-up shows. With no tool on offer, gum is rubbed off with the finger.

#include <algorithm>

#include "player/Gestures.h"
#include "player/RoomKnowledge.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

// Crossings of the dirt with one pick-up before the player lets go and looks again.
constexpr int kPassesPerPickUp = 4;
constexpr float kGumRubRadius = 4.0f;
constexpr double kGumSeconds = 4.0;

// A tool icon stands at the side of the close-up, maybe reaching past the edge of the screen.
constexpr float kGraspableSide = 30.0f;

bool isOffered(const engine::Node* n) {
  return looksLikeTool(n) && n->getOpacity() == 255 && isShown(n) && hasSize(n) &&
         isPartlyOnScreen(n, kGraspableSide);
}

// Whether most of `box` lies inside `other`.
bool mostlyInside(const engine::Rect& box, const engine::Rect& other) {
  const float w =
      std::min(box.getMaxX(), other.getMaxX()) - std::max(box.getMinX(), other.getMinX());
  const float h =
      std::min(box.getMaxY(), other.getMaxY()) - std::max(box.getMinY(), other.getMinY());
  return w > 0 && h > 0 && w * h >= 0.9f * box.size.width * box.size.height;
}

// What a held tool may be rubbed over, nearest to the eye first: wet drops, then what looks
// dirty, then the rest of the close-up; a place already on the list is not listed again.
std::vector<engine::Rect> dirtRegions(const engine::Node* popup) {
  std::vector<engine::Rect> drops, dirt, rest;
  for (const engine::Node* n : childrenWhere(popup, [](const engine::Node* n) {
         return classIs(n, "Sprite") && !isParked(n) && !isToolTip(n) && !isHintHand(n) &&
                !looksLikeTool(n) && !isBackdrop(n) && isOnScreen(n);
       })) {
    if (isWaterDrop(n)) {
      if (n->getOpacity() == 255) drops.push_back(worldBox(n));
    } else if (looksLikeDirt(n)) {
      dirt.push_back(worldBox(n));
    } else if (n->getOpacity() > 0 && isShown(n)) {
      rest.push_back(worldBox(n));
    }
  }
  std::vector<engine::Rect> all = drops;
  for (const std::vector<engine::Rect>* group : {&dirt, &rest})
    for (const engine::Rect& box : *group)
      if (std::none_of(all.begin() + static_cast<std::ptrdiff_t>(drops.size()), all.end(),
                       [&](const engine::Rect& listed) { return mostlyInside(box, listed); }))
        all.push_back(box);
  return all;
}

Plan scrubWithTool(PlayContext& c, NodeRef popup, NodeRef icon) {
  const std::string name = icon.picture();
  c.lookFor("the " + name + " to come along with the finger");
  std::vector<Follower> followers;
  co_await pressAndWatch(c, touchPoint(icon.get()), popup, followers);
  const Follower* brush = followerShowing(followers, "BurnSprite.png");
  const Follower* tool = nullptr;
  for (const Follower& f : followers)
    if (&f != brush) tool = &f;
  if (tool == nullptr) {
    c.finger().lift();
    co_await c.frame();
    co_return;
  }
  const Follower held = *tool;
  // The brush is the tool's working end; without one the finger itself works.
  const Follower tip = brush != nullptr ? *brush : Follower{held.node, {}};
  const engine::Rect reach =
      brush != nullptr ? worldBox(brush->node.get()) : worldBox(held.node.get());
  // Rings as far apart as the brush is wide and high leave no dirt between them; the brush
  // cleans at most one spot a move, so short moves along them (stamping costs the distance
  // travelled, not the moves).
  const Sweep sweep{{0.9f * reach.size.width, 0.9f * reach.size.height},
                    std::max(3.0f, 0.25f * std::min(reach.size.width, reach.size.height)),
                    true};

  auto taken = [&] { return !stillFollows(held, c.finger()); };
  c.lookFor("the " + name + " to be taken away, its dirt gone");
  for (int pass = 0; pass < kPassesPerPickUp && !taken(); ++pass) {
    bool finished = false;
    co_await sweepBoxes(c, dirtRegions(popup.get()), tip, sweep, taken, finished);
    if (finished) break;
  }
  if (taken()) c.progress();
  c.finger().lift();
  co_await c.frame();
}

Plan rubGum(PlayContext& c, NodeRef gum) {
  c.lookFor("the " + gum.picture() + " to come off under the finger");
  c.finger().press(touchPoint(gum.get()));
  co_await c.frame();
  int seen = gum.opacity();
  const double end = c.now() + kGumSeconds;
  auto gone = [&] { return gum.opacity() <= 0; };
  while (!gone() && c.now() < end) {
    co_await rub(c, kGumRubRadius, 0.25, gone);
    if (gum.opacity() != seen) {
      seen = gum.opacity();
      c.progress();
    }
  }
  c.finger().lift();
  co_await c.frame();
}

}  // namespace

Plan scrubOnce(PlayContext& c, NodeRef popup, bool& acted) {
  acted = false;
  if (engine::Node* icon = firstChildWhere(popup.get(), isOffered)) {
    // Icons slide in: pick one up once it stands still.
    const NodeRef offered(icon);
    const engine::Vec2 at = worldPosition(icon);
    co_await c.frame();
    acted = true;
    if (offered && worldPosition(offered.get()) == at && isOffered(offered.get()))
      co_await scrubWithTool(c, popup, offered);
    co_return;
  }
  if (engine::Node* gum = firstChildWhere(popup.get(), [](const engine::Node* n) {
        return isGum(n) && n->getOpacity() > 0 && isShown(n) && hasSize(n) && isOnScreen(n);
      })) {
    acted = true;
    co_await rubGum(c, NodeRef(gum));
  }
}

}  // namespace player
