// The game's start screens for the command line (--level, --popup).

#include <string>

#include "desktop/CommandLine.h"
#include "desktop/StartScreen.h"
#include "game/app/Destination.h"
#include "game/app/Globals.h"
#include "game/app/LevelFacts.h"
#include "game/popup/Catalogue.h"
#include "game/routes/SceneRouter.h"
#include "game/routes/SplashHandOver.h"

namespace desktop {

void checkStartScreen(const StartScreen& start) {
  const std::string option = startScreenOption(start.kind);
  switch (start.kind) {
    case StartScreen::Kind::Level:
      if (!levels::isLevel(start.number))
        throw CommandLineError(option + ": expected a level from 1 to " +
                               std::to_string(levels::kCount) + ", got " +
                               std::to_string(start.number));
      if (levels::playDestination(start.number) == Destination::PopupScene &&
          !popupPlays(levels::kAeroplaneWashCode))
        throw CommandLineError(option + " " + std::to_string(start.number) +
                               ": the aeroplane wash runs as a mini-game scene of its own, which "
                               "this build does not run");
      return;
    case StartScreen::Kind::Popup:
      if (!popupPlays(start.number))
        throw CommandLineError(
            option + " " + std::to_string(start.number) +
            ": no mini-game with this code runs in this build (codes that run: " + codesThatPlay() +
            ")");
      return;
  }
}

void openAfterSplash(const StartScreen& start) {
  checkStartScreen(start);
  switch (start.kind) {
    case StartScreen::Kind::Level:
      // As a tap on the level's place would, or its choice on the sub-level screen for the two
      // double places: straight to the level, through the loading screen (level 5: the aeroplane
      // wash, with its code in SelectedPuzzel).
      setSplashHandOver([level = start.number] {
        if (level == levels::kAeroplaneLevel) SelectedPuzzel = levels::kAeroplaneWashCode;
        ViewNo = level;
        NextScene(levels::playDestination(level));
      });
      return;
    case StartScreen::Kind::Popup:
      // As the sub-level screen starts the aeroplane wash: the code in SelectedPuzzel, then the
      // popup scene through the loading screen.
      setSplashHandOver([code = start.number] {
        SelectedPuzzel = code;
        NextScene(Destination::PopupScene);
      });
      return;
  }
}

}  // namespace desktop
