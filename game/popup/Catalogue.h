#pragma once

#include <string>

// The catalogue of mini-game codes: what kind of game each code is, and which of them this build
// can run in a popup.

enum class MiniGame {
  None,           // not a mini-game code
  PicturePuzzle,  // 1-13, 15, 16, 17
  WirePuzzle,     // 50
  CrackAndGum,    // 51-55
  TwoToolScrub,   // 71-79
  Welding,        // 80
  Toilet,         // 81
  Bath,           // 82
  KitchenSink,    // 83
  AeroplaneWash,  // 84
};

// The kind of mini-game of `code`; MiniGame::None for a code that is none.
MiniGame miniGameOf(int code);

// Whether a popup for `code` plays its game: every code of the catalogue does. A popup built for
// any other code shows only its frame and never closes, so hosts and screens ask this before
// they open one.
bool popupPlays(int code);

// The codes for which popupPlays() holds, as ranges: "1-13, 15-17, 50-55, 71-84".
std::string codesThatPlay();

// The kinds, as players call them ("picture puzzle", "wire puzzle", ...); "" for None.
const char* miniGameName(MiniGame kind);
