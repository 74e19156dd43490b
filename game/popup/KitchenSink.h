#pragma once

#include <array>

#include "game/popup/ScrubbingGame.h"

// The kitchen sink (code 83): four dirty plates come into the sink one after another and the one
// sponge washes each; a washed plate jumps into the basket, and 1 s after the fourth the popup
// closes.
class KitchenSink : public ScrubbingGame {
 public:
  using ScrubbingGame::ScrubbingGame;
  static constexpr int kPlates = 4;

  // [1..4] the washed plates in the basket, in the order they land.
  const std::array<engine::Sprite*, kPlates + 1>& plateSprites() const { return plateSprites_; }
  // The basket's front, over the plates.
  engine::Sprite* basketFrontSprite() const { return basketFrontSprite_; }

 protected:
  void ScrubSetup() override;
  // Every plate is a stage of the one sponge.
  void endToolStage(int tool) override;

 private:
  // The washed plate goes to the basket and the next comes into the sink.
  void plateWashed();
  void nextPlate();

  std::array<engine::Sprite*, kPlates + 1> plateSprites_{};
  engine::Sprite* basketFrontSprite_ = nullptr;
};
