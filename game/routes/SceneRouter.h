#pragma once

#include <functional>

#include "game/app/Destination.h"

// Every change of screen goes through the loading screen: NextScene shows it, and when its stay
// is over it calls NextScene1, which builds the destination. Destination codes: 0 title screen,
// 1 city map, 2 room, 3 mini-game popup as a scene, 4 sub-level screen.

// Stores the destination's code in NextNo and switches to a new loading screen (a fade of length
// zero). The calling screen is discarded by the switch.
void NextScene(Destination destination);

// Builds the destination for NextNo and switches to it. A code without a screen logs a message
// naming it and builds nothing, so the loading screen that called it stays.
void NextScene1();

// Test-only: called with NextNo each time NextScene1 runs, before the destination is built, so a
// test can see the loading screen hand over even when the code has no destination. An empty
// function removes it.
void setSceneRouteObserverForTesting(std::function<void(int code)> observer);
