/*
 * Sorts mini-game codes into kinds and derives everything else from that one mapping. popupPlays()
 * asks miniGameOf() for the kind, and codesThatPlay() asks popupPlays() about each code in turn,
 * so a new code needs its case in the first switch and shows up in the text by itself.
 */
#include "game/popup/Catalogue.h"

MiniGame miniGameOf(int code) {
  // The numbers have gaps: 14, for one, reaches the default and is no mini-game.
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:  // run only by the aeroplane's second popup in the game
    case 16:
    case 17:
      return MiniGame::PicturePuzzle;
    case 50:
      return MiniGame::WirePuzzle;
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
      return MiniGame::CrackAndGum;
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    case 78:
    case 79:
      return MiniGame::TwoToolScrub;
    case 80:
      return MiniGame::Welding;
    case 81:
      return MiniGame::Toilet;
    case 82:
      return MiniGame::Bath;
    case 83:
      return MiniGame::KitchenSink;
    case 84:
      return MiniGame::AeroplaneWash;
    default:
      return MiniGame::None;
  }
}

bool popupPlays(int code) {
  switch (miniGameOf(code)) {
    case MiniGame::PicturePuzzle:
    case MiniGame::WirePuzzle:
    case MiniGame::CrackAndGum:
    case MiniGame::TwoToolScrub:
    case MiniGame::Welding:
    case MiniGame::Toilet:
    case MiniGame::Bath:
    case MiniGame::KitchenSink:
    case MiniGame::AeroplaneWash:
      return true;
    case MiniGame::None:
      return false;
  }
  // Reached only by a value outside the enumerators, since the switch names every one of them.
  return false;
}

std::string codesThatPlay() {
  // Every code lies below 100.
  constexpr int kAboveEveryCode = 100;
  std::string text;
  for (int code = 0; code < kAboveEveryCode; ++code) {
    if (!popupPlays(code)) continue;
    // Stretches the run as far as it goes, across kinds: 50 and 51 to 55 merge, giving "1-13,
    // 15-17, 50-55, 71-84" in all.
    int last = code;
    while (last + 1 < kAboveEveryCode && popupPlays(last + 1)) ++last;
    if (!text.empty()) text += ", ";
    text += std::to_string(code);
    if (last > code) {
      text += '-';
      text += std::to_string(last);
    }
    // The loop's own increment then continues just past the run.
    code = last;
  }
  return text;
}

// The names are string literals, so callers may keep the pointer and must not free it.
const char* miniGameName(MiniGame kind) {
  switch (kind) {
    case MiniGame::None:
      return "";
    case MiniGame::PicturePuzzle:
      return "picture puzzle";
    case MiniGame::WirePuzzle:
      return "wire puzzle";
    case MiniGame::CrackAndGum:
      return "crack and gum";
    case MiniGame::TwoToolScrub:
      return "two-tool scrub";
    case MiniGame::Welding:
      return "welding";
    case MiniGame::Toilet:
      return "toilet";
    case MiniGame::Bath:
      return "bath";
    case MiniGame::KitchenSink:
      return "kitchen sink";
    case MiniGame::AeroplaneWash:
      return "aeroplane wash";
  }
  return "";
}
