#pragma once

namespace desktop {

// A screen that the game opens straight after the splash instead of the title screen, asked for
// on the command line. Each option of this kind has a kind of its own here, a case in the parser's
// table and a case in the application's checkStartScreen() and openAfterSplash().
struct StartScreen {
  enum class Kind {
    Level,  // --level N: level N opens as a tap on its place would
    Popup,  // --popup CODE: mini-game CODE runs as a scene of its own
  };
  Kind kind = Kind::Level;
  int number = 0;  // the level, or the mini-game code

  friend bool operator==(const StartScreen&, const StartScreen&) = default;
};

// The option that asks for `kind`, for messages: "--level".
const char* startScreenOption(StartScreen::Kind kind);

// Both are defined by the application the host program is linked with (as
// engine::createApplication() is), since only it knows its screens.
// Throws CommandLineError, naming the option, for a start the application cannot open.
void checkStartScreen(const StartScreen& start);
// Arranges for `start` to open when the splash ends; called before the launch. Throws as
// checkStartScreen() does.
void openAfterSplash(const StartScreen& start);

}  // namespace desktop
