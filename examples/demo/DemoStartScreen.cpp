// The engine demo is one screen: it has no level or mini-game to start at.

#include <string>

#include "desktop/CommandLine.h"
#include "desktop/StartScreen.h"

namespace desktop {

void checkStartScreen(const StartScreen& start) {
  throw CommandLineError(std::string(startScreenOption(start.kind)) +
                         ": the engine demo has only its one screen");
}

void openAfterSplash(const StartScreen& start) {
  checkStartScreen(start);
}

}  // namespace desktop
