// The wire puzzle: loose wire ends on the left and on the right. An end is picked up by touching
// it (a spark follows the finger) and is joined by bringing the finger onto its partner on the
// other side; which end is its partner a child finds out by trying them in turn.

#include <algorithm>

#include "player/Gestures.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

constexpr float kWireStep = 40.0f;

bool isLooseEnd(const engine::Node* n) {
  if (!pictureStartsWith(n, "50Wire") || n->getOpacity() != 255 || !hasSize(n) || !isShown(n))
    return false;
  // A joined wire spans the middle of the screen; a loose end lies on one side of it.
  const engine::Rect box = worldBox(n);
  const float middle = visibleArea().getMidX();
  return box.getMaxX() < middle || box.getMinX() > middle;
}

// Points of an end to touch, the side facing the other ends first (where a wire end's tip is).
std::vector<engine::Vec2> touchPoints(const engine::Node* end) {
  const engine::Rect box = worldBox(end);
  const bool left = box.getMidX() < visibleArea().getMidX();
  std::vector<engine::Vec2> points;
  for (float across : {0.85f, 0.65f, 0.45f, 0.25f})
    for (float up : {0.5f, 0.25f, 0.75f}) {
      const float fx = left ? across : 1.0f - across;
      points.push_back({box.getMinX() + box.size.width * fx, box.getMinY() + box.size.height * up});
    }
  return points;
}

}  // namespace

Plan playWirePuzzle(PlayContext& c, NodeRef layer, NodeRef popup) {
  // An end that cannot be picked up is left for another turn: start with the next one.
  std::size_t turn = 0;
  while (layer) {
    std::vector<engine::Node*> ends = childrenWhere(layer.get(), isLooseEnd);
    if (ends.empty()) {
      c.lookFor("a loose wire end, or the joined wires to close");
      co_await c.frame();
      continue;
    }
    std::sort(ends.begin(), ends.end(), [](const engine::Node* l, const engine::Node* r) {
      return worldCentre(l).x < worldCentre(r).x;
    });
    const NodeRef end(ends[turn % ends.size()]);
    const bool fromLeft = worldCentre(end.get()).x < visibleArea().getMidX();
    std::vector<NodeRef> partners;
    for (engine::Node* other : ends)
      if ((worldCentre(other).x < visibleArea().getMidX()) != fromLeft)
        partners.push_back(NodeRef(other));

    // Pick the end up: touch it until a spark follows the finger.
    c.lookFor("a spark to follow the finger from the wire end " + end.picture());
    bool picked = false;
    for (const engine::Vec2 at : touchPoints(end.get())) {
      std::vector<Follower> followers;
      co_await pressAndWatch(c, at, popup, followers);
      picked = std::any_of(followers.begin(), followers.end(), [](const Follower& f) {
        return f.node && classIs(f.node.get(), "ParticleSystem");
      });
      if (picked) break;
      c.finger().lift();
      co_await c.frame();
    }
    if (!picked) {
      ++turn;
      continue;
    }

    // Try the ends on the other side until the wire joins.
    auto joined = [&] { return end.opacity() != 255; };
    for (const NodeRef& partner : partners) {
      if (joined() || !partner) break;
      c.lookFor("the partner of " + end.picture());
      for (const engine::Vec2 at : touchPoints(partner.get())) {
        co_await glideTo(c, at, kWireStep, joined);
        if (joined()) break;
      }
    }
    if (joined()) c.progress();
    c.finger().lift();
    co_await c.frame();
  }
}

}  // namespace player
