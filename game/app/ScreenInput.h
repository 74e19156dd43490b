#pragma once

#include <functional>

#include "engine/core/EventListeners.h"
#include "engine/core/Touch.h"

namespace engine {
class Node;
}

// A screen's input, registered the one way every screen registers it.

struct ScreenTouchHandlers {
  std::function<bool(engine::Touch*)> began;  // returns true to claim the touch
  std::function<void(engine::Touch*)> moved;  // may be empty
  std::function<void(engine::Touch*)> ended;  // may be empty
};

// The screen's one-touch listener: began/moved/ended bound to `handlers`, scene-graph priority of
// `screen`, not swallowing, enabled. A touch the host cancels (focus lost, a call coming in)
// reaches the screen as touch-ended at the touch's last known point, so that a held tool goes
// back, a held piece returns and a looping sound stops exactly as after a release there.
// The listener lives as long as `screen`; the returned pointer is valid that long.
engine::TouchListener* addScreenTouchListener(engine::Node* screen, ScreenTouchHandlers handlers);

// The screen's key listener, calling `released` with every key released. Lives as `screen` does.
engine::KeyListener* addScreenKeyListener(engine::Node* screen,
                                          std::function<void(engine::KeyCode)> released);
