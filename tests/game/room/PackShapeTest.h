#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/SpriteHelpers.h"
#include "tests/game/support/GameWorld.h"

namespace roomtest {

// The box a picture of the pack covers in `parent`'s space when the game places it at `at` with
// this scale, anchor and rotation: measured on a sprite made as the game makes it, then removed.
inline engine::Rect pictureBox(engine::Node* parent, const std::string& picture, engine::Vec2 at,
                               float scale = 1.0f, engine::Vec2 anchor = {0.5f, 0.5f},
                               float rotation = 0.0f) {
  engine::Sprite* sprite = createSprite(parent, picture, at);
  sprite->setScale(scale);
  sprite->setAnchorPoint(anchor);
  sprite->setRotation(rotation);
  EXPECT_GT(sprite->getContentSize().width, 0.0f) << picture << " is not in the pack";
  const engine::Rect box = sprite->getBoundingBox();
  sprite->removeFromParent();
  return box;
}

// A game test run on the screen shape of its parameter (any type with a `surface`), with the
// pack's pictures and the display fitted to that shape, as the room would see it.
template <typename Shape>
class PackShapeTest : public gametest::GameTest, public ::testing::WithParamInterface<Shape> {
 protected:
  gametest::GameWorldOptions worldOptions() const override {
    return {.surface = this->GetParam().surface, .usePack = true};
  }
  void SetUp() override {
    GameTest::SetUp();
    applyDisplayFitOnce(this->GetParam().surface);
  }
};

}  // namespace roomtest
