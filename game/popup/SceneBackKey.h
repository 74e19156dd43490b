#pragma once

namespace engine {
class Node;
class TouchListener;
}  // namespace engine

// The back key of a popup run as a scene of its own without an overlay (any code but the
// aeroplane wash, started alone): there is no room above it whose overlay would own the key, so
// the popup takes it itself. As on every screen, the key listener comes 2.0 s after the popup is
// built; the back key then stops the sounds and the popup's touches and leaves for the city map,
// where finishing the game would also have led. `popupTouches` may be null.
void leaveForMapOnBackKey(engine::Node* popup, engine::TouchListener* popupTouches);
