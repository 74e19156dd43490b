#include "player/Finger.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Director.h"
#include "player/ScreenReading.h"

namespace player {

namespace {

// The finger stays 24 design units inside the visible area, as a child's finger at the rim of a
// tablet does: whatever the player can finish, a child can reach. (A point exactly on the edge
// would also map onto the last pixel or past it.)
constexpr float kEdgeMargin = 24.0f;

}  // namespace

engine::Vec2 Finger::keptOnScreen(engine::Vec2 world) {
  // An area from 0 to 100 lets x run from 0.5 to 99.5, so 120 becomes 99.5. The area must be at
  // least one unit each way, or std::clamp gets crossed bounds.
  const engine::Rect area = visibleArea();
  return {std::clamp(world.x, area.getMinX() + kEdgeMargin, area.getMaxX() - kEdgeMargin),
          std::clamp(world.y, area.getMinY() + kEdgeMargin, area.getMaxY() - kEdgeMargin)};
}

void Finger::sent() {
  const std::uint64_t frame = engine::Director::instance().frameNumber();
  if (frame == lastFrame_) throw std::logic_error("the player's finger sent two events in a frame");
  lastFrame_ = frame;
}

void Finger::press(engine::Vec2 world) {
  if (down_) throw std::logic_error("the player's finger pressed while already down");
  sent();
  position_ = keptOnScreen(world);
  down_ = true;
  ++presses_;
  input_.touch(engine::TouchPhase::Began, position_);
}

void Finger::moveTo(engine::Vec2 world) {
  if (!down_) throw std::logic_error("the player's finger moved while up");
  sent();
  position_ = keptOnScreen(world);
  input_.touch(engine::TouchPhase::Moved, position_);
}

void Finger::lift() {
  // Lifting a raised finger returns before sent(), so it cannot throw or use up the frame's event.
  if (!down_) return;
  sent();
  down_ = false;
  input_.touch(engine::TouchPhase::Ended, position_);
}

void Finger::backKey() {
  sent();
  input_.backKey();
}

}  // namespace player
