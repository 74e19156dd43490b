#pragma once

#include "engine/core/Math.h"
#include "game/popup/ScrubbingGame.h"
#include "game/popup/WaterDrops.h"

class CommonClass;

// The aeroplane wash (code 84, level 5 as a scene of its own, with its completion overlay): the
// purple sponge, the shower, the towel for the water drops the shower leaves, the sponge and the
// welder, one stage each. The welder's stage arms the broken wheel; the first touch then opens the
// second popup with the wheel's puzzle, and when that hands back (DoneAirPlane) the repaired wheel
// shows and, 2 s later, the overlay completes the level. On a level cleaned before the plane is
// shown finished and only the overlay's buttons are left.
class AeroplaneWash : public ScrubbingGame {
 public:
  using ScrubbingGame::ScrubbingGame;

  // Armed, the first touch anywhere opens the wheel's puzzle; otherwise a tool is picked up.
  void touchBegan(engine::Vec2 at) override;

  // Ends the wash: the repaired part, a burst, and 2 s later the overlay's ViewComplete(). The
  // second popup's hand-back.
  void DoneAirPlane();

  // The 42 water drops, made after the scene's pictures and before the dirt texture, so that they
  // lie beneath it.
  void addWaterDrops();

  const WaterDrops& waterDrops() const { return waterDrops_; }
  CommonClass* overlay() const { return overlay_; }

 protected:
  void ScrubSetup() override;
  void endToolStage(int tool) override;
  // Tool 3, the towel, wipes the water drops.
  void workOnPictures() override { wipeDrops(); }

 private:
  void wipeDrops();
  // The second popup with the puzzle of the repaired part.
  void openRepairPuzzle();
  // On a level cleaned before: the finished plane, nothing left to do.
  void showFinishedPlane();

  WaterDrops waterDrops_;  // the drops (dropPoints)
  CommonClass* overlay_ = nullptr;
};
