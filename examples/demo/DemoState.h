#pragma once

namespace demo {

// The demo's globals, shown by the host's `dump` under these names.
extern int demoTaps;        // button taps that ended on a button
extern int demoLastButton;  // tag of the last tapped button, 0 before any
extern int demoStamps;      // erasing stamps drawn into the dirt
extern bool demoErasing;    // a finger is on the dirt
extern float demoScaleX;    // display fit of the root layer
extern float demoScaleY;

// Registers the globals with engine::WatchedValues (once per process).
void watchDemoState();

}  // namespace demo
