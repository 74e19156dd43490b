#pragma once

// The game's shared state: plain process-wide variables that every screen reads and writes
// directly. Screens hand each other nothing else; a destination reads what the previous screen
// left here when it is built. Touched only from the engine's main thread.

// Level being played or chosen last (1 ... 28); the title screen parks it at 100.
extern int ViewNo;
// Code of the mini-game the popup layer runs.
extern int SelectedPuzzel;
// Destination code of the scene router (0 title, 1 city map, 2 room, 3 popup scene, 4 sub-levels).
extern int NextNo;
// Scroll position of the city map's content when a place was last chosen (0 or negative).
extern int LevelX;

// Display fit, written once at start-up: the root layer's scale, the extra visible width on each
// side of a wide screen (design units) and the horizontal scale of full-screen backgrounds.
extern float iSx;
extern float iSy;
extern float iDiffX;
extern float bgS;

// The player's sound switch.
extern bool isSound;
// The city map has not been shown yet in this process.
extern bool isFirst;
// The next loading screen is the first of the process (the splash).
extern bool isSplashScreen;
// A throttled tool sound is playing.
extern bool soundON;
// Effect id that stopRepeatSound() stops.
extern unsigned onSound;

// Lists every global above by its name in engine::WatchedValues, so state dumps show them.
void watchGlobals();

// Test-only: puts every global back to the value it has when the process starts, so that one
// test process can play several "processes" in a row.
void resetGlobalsForTesting();
