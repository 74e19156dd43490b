#pragma once

#include <stdexcept>
#include <string>

#include "game/popup/PopupView.h"

namespace popuptest {

// The popup's game as the kind a test expects; a popup running another kind fails the test.
template <class Game>
const Game& gameOf(const PopupView* popup) {
  const Game* game = popup != nullptr ? popup->gameAs<Game>() : nullptr;
  if (game == nullptr)
    throw std::logic_error("the popup of code " +
                           std::to_string(popup != nullptr ? popup->code() : 0) +
                           " does not run the game the test expects");
  return *game;
}

}  // namespace popuptest
