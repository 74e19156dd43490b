#pragma once

#include "game/popup/ScrubbingGame.h"

// The bath (code 82): first the spray for five germs, then the brush, the soapy brush and the
// sponge, one stage each; 1 s after the last the popup closes.
class BathGame : public ScrubbingGame {
 public:
  using ScrubbingGame::ScrubbingGame;

 protected:
  void ScrubSetup() override;
  void endToolStage(int tool) override;
  // Tool 3 sprays the germs, one a move.
  void workOnPictures() override { sprayGerms(); }

 private:
  void sprayGerms();
};
