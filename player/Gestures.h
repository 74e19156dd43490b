#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "player/NodeRef.h"
#include "player/Plan.h"
#include "player/PlayContext.h"

namespace player {

// The moves a child's finger makes, shared by the plans of every screen. Each sends at most one
// event a frame; points are world design units and stay on the screen.

// Press and release at a point: two frames.
Plan tap(PlayContext& c, engine::Vec2 at);

// With the finger down: moves towards a point, at most `step` units a frame, until it is there.
// Stops early once `stop` answers true (checked every frame, before moving).
Plan glideTo(PlayContext& c, engine::Vec2 to, float step, std::function<bool()> stop = {});

// A node that follows the finger (a picked-up piece, a held tool, its tip), and where it stays
// relative to the finger, in world units.
struct Follower {
  NodeRef node;
  engine::Vec2 offset;
};

// Presses at a point and makes two small moves; the nodes under `within` that moved exactly as
// the finger did are the ones the touch picked up (topmost only: a follower's children move
// with it). With none, the press caught nothing; the finger stays down either way.
Plan pressAndWatch(PlayContext& c, engine::Vec2 at, NodeRef within, std::vector<Follower>& out);

// The follower among `followers` that shows `picture` (an empty NodeRef if none).
const Follower* followerShowing(const std::vector<Follower>& followers, std::string_view picture);
// Whether the follower is still where it keeps to the finger.
bool stillFollows(const Follower& follower, const Finger& finger);
// Where the finger must be for the follower to be at a world point.
engine::Vec2 fingerFor(const Follower& follower, engine::Vec2 world);

// How a sweep crosses a box: rows `apart.height` apart from the top, back and forth; or rings
// from the middle outwards (where a child starts rubbing), `apart` apart each way; one move every
// `step` along them.
struct Sweep {
  engine::Size apart;
  float step;
  bool fromTheMiddle = false;
};

// With the finger down: moves a follower's point across the boxes, row by row, until `done`
// answers true (checked every frame) or every box has been crossed once. `finished` tells which.
Plan sweepBoxes(PlayContext& c, std::vector<engine::Rect> boxes, Follower tip, Sweep sweep,
                std::function<bool()> done, bool& finished);

// With the finger down: small moves around where it is (a rub, a wiggle), one a frame, until
// `done` answers true or `seconds` of game time have passed.
Plan rub(PlayContext& c, float radius, double seconds, std::function<bool()> done);

}  // namespace player
