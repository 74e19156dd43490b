#include "player/Gestures.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "player/ScreenReading.h"

namespace player {

namespace {

// How far a follower may stray from where the finger keeps it, in world units: float rounding
// of the game's own conversions, nothing more.
constexpr float kFollowTolerance = 0.05f;

// The two small moves of pressAndWatch: too short to drop anything, long enough to measure.
constexpr engine::Vec2 kFirstNudge{3.0f, 2.0f};
constexpr engine::Vec2 kSecondNudge{4.0f, 3.0f};

bool sameDelta(engine::Vec2 a, engine::Vec2 b) {
  return std::fabs(a.x - b.x) <= kFollowTolerance && std::fabs(a.y - b.y) <= kFollowTolerance;
}

// A nudge that leaves the finger free to move: towards the middle of the screen.
engine::Vec2 nudgeFrom(engine::Vec2 at, engine::Vec2 nudge) {
  const engine::Rect area = visibleArea();
  return {at.x > area.getMidX() ? -nudge.x : nudge.x, at.y > area.getMidY() ? -nudge.y : nudge.y};
}

}  // namespace

Plan tap(PlayContext& c, engine::Vec2 at) {
  c.finger().press(at);
  co_await c.frame();
  c.finger().lift();
  co_await c.frame();
}

Plan glideTo(PlayContext& c, engine::Vec2 to, float step, std::function<bool()> stop) {
  const engine::Vec2 target = Finger::keptOnScreen(to);
  while (true) {
    if (stop && stop()) co_return;
    const engine::Vec2 from = c.finger().position();
    const float distance = from.distance(target);
    if (distance < 0.01f) co_return;
    const float f = std::min(1.0f, step / distance);
    c.finger().moveTo(f >= 1.0f ? target : from + (target - from) * f);
    co_await c.frame();
  }
}

Plan pressAndWatch(PlayContext& c, engine::Vec2 at, NodeRef within, std::vector<Follower>& out) {
  out.clear();
  c.finger().press(at);
  co_await c.frame();
  c.finger().moveTo(at + nudgeFrom(at, kFirstNudge));
  co_await c.frame();
  std::unordered_map<const engine::Node*, engine::Vec2> before;
  const std::vector<PlacedNode> placed = descendantsWithWorldPositions(within.get());
  before.reserve(placed.size());
  for (const PlacedNode& p : placed) before[p.node] = p.world;
  const engine::Vec2 first = c.finger().position();
  c.finger().moveTo(first + nudgeFrom(first, kSecondNudge));
  co_await c.frame();
  const engine::Vec2 moved = c.finger().position() - first;
  if (moved.length() < 1.0f) co_return;
  std::vector<engine::Node*> following;
  for (const PlacedNode& p : descendantsWithWorldPositions(within.get())) {
    const auto was = before.find(p.node);
    if (was != before.end() && sameDelta(p.world - was->second, moved)) following.push_back(p.node);
  }
  for (engine::Node* n : following) {
    const bool carriedByAnother = std::any_of(following.begin(), following.end(), [n](auto* o) {
      for (const engine::Node* p = n->getParent(); p != nullptr; p = p->getParent())
        if (p == o) return true;
      return false;
    });
    if (!carriedByAnother) out.push_back({NodeRef(n), worldPosition(n) - c.finger().position()});
  }
}

const Follower* followerShowing(const std::vector<Follower>& followers, std::string_view picture) {
  for (const Follower& f : followers)
    if (const engine::Node* n = f.node.get(); n != nullptr && pictureIs(n, picture)) return &f;
  return nullptr;
}

bool stillFollows(const Follower& follower, const Finger& finger) {
  const engine::Node* n = follower.node.get();
  if (n == nullptr) return false;
  const engine::Vec2 expected = finger.position() + follower.offset;
  // The game may clamp where it puts a follower (a torch kept right of a line): allow a little.
  return worldPosition(n).distance(expected) <= 1.0f;
}

engine::Vec2 fingerFor(const Follower& follower, engine::Vec2 world) {
  return world - follower.offset;
}

namespace {

// The corners of a sweep over a box: rows from the top, back and forth; or rings from the
// middle outwards, each as far from the last as rows would be (the ring nearest to a point
// passes within half that of it, so nothing is left out either way).
std::vector<engine::Vec2> sweepPath(const engine::Rect& box, engine::Size apart,
                                    bool fromTheMiddle) {
  std::vector<engine::Vec2> path;
  if (!fromTheMiddle) {
    const int rows = std::max(1, static_cast<int>(std::ceil(box.size.height / apart.height)));
    for (int row = 0; row <= rows; ++row) {
      const float y =
          box.getMaxY() - box.size.height * static_cast<float>(row) / static_cast<float>(rows);
      const bool leftToRight = row % 2 == 0;
      path.push_back({leftToRight ? box.getMinX() : box.getMaxX(), y});
      path.push_back({leftToRight ? box.getMaxX() : box.getMinX(), y});
    }
    return path;
  }
  const engine::Vec2 middle{box.getMidX(), box.getMidY()};
  const float halfW = box.size.width * 0.5f, halfH = box.size.height * 0.5f;
  path.push_back(middle);
  for (int ring = 1;; ++ring) {
    const float rx = std::min(apart.width * static_cast<float>(ring), halfW);
    const float ry = std::min(apart.height * static_cast<float>(ring), halfH);
    // Out to the ring's top-left corner, then once round it.
    path.push_back({middle.x - rx, middle.y + ry});
    path.push_back({middle.x + rx, middle.y + ry});
    path.push_back({middle.x + rx, middle.y - ry});
    path.push_back({middle.x - rx, middle.y - ry});
    path.push_back({middle.x - rx, middle.y + ry});
    if (rx >= halfW && ry >= halfH) return path;
  }
}

}  // namespace

Plan sweepBoxes(PlayContext& c, std::vector<engine::Rect> boxes, Follower tip, Sweep sweep,
                std::function<bool()> done, bool& finished) {
  finished = false;
  const engine::Size apart{std::max(sweep.apart.width, 2.0f), std::max(sweep.apart.height, 2.0f)};
  const float step = std::max(sweep.step, 1.0f);
  bool stop = false;
  auto stopped = [&] { return stop = done(); };
  for (const engine::Rect& box : boxes) {
    for (const engine::Vec2 corner : sweepPath(box, apart, sweep.fromTheMiddle)) {
      co_await glideTo(c, fingerFor(tip, corner), step, stopped);
      if (stop || done()) {
        finished = true;
        co_return;
      }
    }
  }
}

Plan rub(PlayContext& c, float radius, double seconds, std::function<bool()> done) {
  const engine::Vec2 centre = c.finger().position();
  const double end = c.now() + seconds;
  int k = 0;
  while (c.now() < end) {
    if (done()) co_return;
    // Four points around the centre, so every move goes somewhere new.
    static constexpr engine::Vec2 kRound[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    c.finger().moveTo(centre + kRound[k++ % 4] * radius);
    co_await c.frame();
  }
}

}  // namespace player
