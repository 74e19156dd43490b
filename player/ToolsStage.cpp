// The tools stage of a room: the tool on the panel is picked up, and the arrows that then bounce
// over its dirt show where to hold its working end until each piece is gone (for the spray:
// until the wall dust is wet). When its last piece is done the tool flies off by itself.

#include <algorithm>
#include <cmath>

#include "player/Gestures.h"
#include "player/RoomKnowledge.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

constexpr float kToolStep = 40.0f;
// An arrow stands this far above or below its piece, and bounces a little.
constexpr float kArrowGap = 15.0f;
constexpr float kArrowBounce = 25.0f;
// Holding over a piece that does not change for this long: wiggle; then leave it for later.
constexpr double kStillSeconds = 2.0;
constexpr double kWiggleSeconds = 1.0;
constexpr float kWiggleRadius = 8.0f;

struct Piece {
  NodeRef dirt;
  NodeRef wet;  // the spray's water mark at the same place
};

bool done(const Piece& p, bool spray) {
  if (spray) {
    const engine::Node* wet = p.wet.get();
    return wet == nullptr || wet->getOpacity() == 255;
  }
  const engine::Node* dirt = p.dirt.get();
  return dirt == nullptr || dirt->getOpacity() == 0;
}

int look(const Piece& p) {
  const engine::Node* dirt = p.dirt.get();
  const engine::Node* wet = p.wet.get();
  return (dirt != nullptr ? dirt->getOpacity() : -1) * 1000 +
         (wet != nullptr ? wet->getOpacity() : -1);
}

// The pieces the arrows point at, in the dirt layer's own space.
std::vector<Piece> piecesUnderArrows(const engine::Node* dirt) {
  std::vector<Piece> pieces;
  const std::vector<engine::Node*> arrows =
      childrenWhere(dirt, [](const engine::Node* n) { return isArrow(n) && !isParked(n); });
  const std::vector<engine::Node*> others = childrenWhere(dirt, [](const engine::Node* n) {
    return !isArrow(n) && !isToolTip(n) && !isPanelTool(n) && classIs(n, "Sprite") && !isParked(n);
  });
  for (const engine::Node* arrow : arrows) {
    const engine::Vec2 a = arrow->getPosition();
    Piece piece;
    float best = kArrowGap + kArrowBounce;
    for (engine::Node* n : others) {
      const engine::Vec2 p = n->getPosition();
      if (std::fabs(p.x - a.x) > 0.01f) continue;
      const float gap =
          std::min(std::fabs(p.y - (a.y + kArrowGap)), std::fabs(p.y - (a.y - kArrowGap)));
      if (gap > kArrowBounce) continue;
      if (isWaterMark(n)) {
        piece.wet = NodeRef(n);
      } else if (gap < best) {
        best = gap;
        piece.dirt = NodeRef(n);
      }
    }
    if (piece.dirt) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace

Plan cleanWithPanelTool(PlayContext& c, NodeRef dirtLayer, NodeRef tool) {
  const bool spray = isSpray(tool.get());
  const std::string toolName = tool.picture();
  c.lookFor("the " + toolName + " to come along with the finger");
  std::vector<Follower> followers;
  co_await pressAndWatch(c, touchPoint(tool.get()), dirtLayer, followers);
  const Follower* held = nullptr;
  for (const Follower& f : followers)
    if (f.node.is(tool.get())) held = &f;
  const Follower* tipFound = followerShowing(followers, "BurnSprite.png");
  if (held == nullptr || tipFound == nullptr) {
    c.finger().lift();
    co_await c.frame();
    co_return;
  }
  const Follower heldTool = *held;
  const Follower tip = *tipFound;
  std::vector<Piece> pieces = piecesUnderArrows(dirtLayer.get());
  c.progress();

  auto toolLeft = [&] { return !stillFollows(heldTool, c.finger()); };
  while (!pieces.empty() && !toolLeft()) {
    // The nearest piece still to clean.
    const engine::Vec2 at = worldPosition(tip.node.get());
    std::erase_if(pieces, [spray](const Piece& p) { return done(p, spray); });
    if (pieces.empty()) break;
    const auto next = std::min_element(pieces.begin(), pieces.end(), [&](auto& l, auto& r) {
      return worldCentre(l.dirt.get()).distance(at) < worldCentre(r.dirt.get()).distance(at);
    });
    const Piece piece = *next;
    pieces.erase(next);
    c.lookFor("the " + piece.dirt.picture() + " under the " + toolName + " to go");
    co_await glideTo(c, fingerFor(tip, worldCentre(piece.dirt.get())), kToolStep, toolLeft);
    int seen = look(piece);
    double changed = c.now();
    bool wiggled = false;
    while (!done(piece, spray) && !toolLeft()) {
      co_await c.frame();
      if (look(piece) != seen) {
        seen = look(piece);
        changed = c.now();
        c.progress();
      } else if (c.now() - changed > kStillSeconds) {
        if (wiggled) break;  // out of reach for now: the next pick-up tries it again
        wiggled = true;
        co_await rub(c, kWiggleRadius, kWiggleSeconds, [&] { return done(piece, spray); });
        changed = c.now();
      }
    }
    if (done(piece, spray)) c.progress();
  }
  // Pieces the tool did not take are left for the next pick-up; the tool itself flies off once
  // its last piece is done.
  c.finger().lift();
  co_await c.frame();
}

}  // namespace player
