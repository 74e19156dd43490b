#pragma once

#include "game/popup/ScrubbingGame.h"

// The toilet (code 81): the brush, the soapy brush, the paint for six spots on the bowl and the
// scrubber, one stage each; after the last the toilet flushes and the popup closes.
class ToiletGame : public ScrubbingGame {
 public:
  using ScrubbingGame::ScrubbingGame;

  // The flush, also in dirt slot 14.
  engine::Sprite* flushSprite() const { return flushSprite_; }

 protected:
  void ScrubSetup() override;
  void endToolStage(int tool) override;
  // Tool 3 paints the spots, one a move.
  void workOnPictures() override { paintSpots(); }

 private:
  void paintSpots();
  // After the last tool: the flush, then the popup closes.
  void flush();

  engine::Sprite* flushSprite_ = nullptr;
};
