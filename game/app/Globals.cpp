/*
 * Holds the storage of the shared game state. One set of constants feeds both the definitions and
 * the test reset, so the two cannot drift apart. A new global needs an entry in four places: the
 * constants, the definitions, the watch list and the reset.
 */
#include "game/app/Globals.h"

#include "engine/core/WatchedValues.h"

namespace {

// The process-start values, in one place for the definitions and the test reset.
namespace initial {
constexpr int ViewNo = 16;
constexpr int SelectedPuzzel = 84;
constexpr int NextNo = 0;
constexpr int LevelX = 0;
// computeDisplayFit() keeps this value for a surface no wider than 4:3 and divides by it: 1 gives
// iDiffX = 1024 * (1 / 1 - 1) * 0.5 = 0.
constexpr float iSx = 1.0f;
constexpr float iSy = 1.0f;
constexpr float iDiffX = 0.0f;
constexpr float bgS = 1.0f;
constexpr bool isSound = true;
constexpr bool isFirst = true;
constexpr bool isSplashScreen = true;
constexpr bool soundON = false;
constexpr unsigned onSound = 0;
}  // namespace initial

}  // namespace

int ViewNo = initial::ViewNo;
int SelectedPuzzel = initial::SelectedPuzzel;
int NextNo = initial::NextNo;
int LevelX = initial::LevelX;
float iSx = initial::iSx;
float iSy = initial::iSy;
float iDiffX = initial::iDiffX;
float bgS = initial::bgS;
bool isSound = initial::isSound;
bool isFirst = initial::isFirst;
bool isSplashScreen = initial::isSplashScreen;
bool soundON = initial::soundON;
unsigned onSound = initial::onSound;

void watchGlobals() {
  auto& watched = engine::WatchedValues::instance();
  watched.watch("ViewNo", &ViewNo);
  watched.watch("SelectedPuzzel", &SelectedPuzzel);
  watched.watch("NextNo", &NextNo);
  watched.watch("LevelX", &LevelX);
  watched.watch("iSx", &iSx);
  watched.watch("iSy", &iSy);
  watched.watch("iDiffX", &iDiffX);
  watched.watch("bgS", &bgS);
  watched.watch("isSound", &isSound);
  watched.watch("isFirst", &isFirst);
  watched.watch("isSplashScreen", &isSplashScreen);
  watched.watch("soundON", &soundON);
  watched.watch("onSound", &onSound);
}

// Assigns in place, so addresses given to the watch list stay valid. The display fit's own latch
// is not touched: without resetDisplayFitLatchForTesting() as well, applyDisplayFitOnce() returns
// early and the fit stays at these start values.
void resetGlobalsForTesting() {
  ViewNo = initial::ViewNo;
  SelectedPuzzel = initial::SelectedPuzzel;
  NextNo = initial::NextNo;
  LevelX = initial::LevelX;
  iSx = initial::iSx;
  iSy = initial::iSy;
  iDiffX = initial::iDiffX;
  bgS = initial::bgS;
  isSound = initial::isSound;
  isFirst = initial::isFirst;
  isSplashScreen = initial::isSplashScreen;
  soundON = initial::soundON;
  onSound = initial::onSound;
}
