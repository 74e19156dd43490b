#pragma once

#include <functional>

// Where the splash hands over when its second is over: the title screen, unless the host asked to
// start somewhere else (the desktop program's --level). Such a start is a `route` of the host's
// own that sets the globals a destination reads and calls NextScene, as a screen would.

// Replaces the hand-over to the title screen for the next splash; the route runs once. Empty: the
// title screen again. Set it before the game launches.
void setSplashHandOver(std::function<void()> route);

// The splash's end: the host's route if one is set (taken, so that it runs once), else the
// router builds the destination in NextNo, the title screen at start-up.
void handOverFromSplash();
