/*
 * Checks that the createSprite forms return a sprite that is already attached to its parent and
 * placed, scaled and ordered as asked. One test runs the forms side by side, and the other asks
 * for a picture that does not exist and still expects a usable node.
 */
#include "game/app/SpriteHelpers.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/StandInPicture.h"
#include "tests/game/support/GameWorld.h"

namespace {

class SpriteHelpers : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override { return {.usePack = true}; }
};

TEST_F(SpriteHelpers, EachFormAddsAPlacedPictureToTheParent) {
  engine::Scene* parent = harness().runEmptyScene();
  struct Made {
    engine::Sprite* sprite;
    engine::Vec2 position;
    int z;
    float sx, sy;
  };
  // Each row holds the created sprite beside the values it must have. What a form does not take
  // keeps its default: z-order 0 in the first two rows, scale 1 in the last two.
  const Made made[] = {
      {createSprite(parent, "loadingbg.jpg", {10, 20}, 0.5f, 2.0f), {10, 20}, 0, 0.5f, 2.0f},
      {createSprite(parent, "loadingbg.jpg", {-30, 40}), {-30, 40}, 0, 1.0f, 1.0f},
      {createSprite(parent, "loadingbg.jpg", {50, 60}, 7), {50, 60}, 7, 1.0f, 1.0f},
  };
  ASSERT_EQ(parent->getChildrenCount(), 3u);
  for (const Made& m : made) {
    ASSERT_NE(m.sprite, nullptr);
    EXPECT_EQ(m.sprite->getParent(), parent);
    EXPECT_EQ(m.sprite->getFileName(), "loadingbg.jpg");
    EXPECT_EQ(m.sprite->getPosition(), m.position);
    EXPECT_EQ(m.sprite->getLocalZOrder(), m.z);
    EXPECT_EQ(m.sprite->getScaleX(), m.sx);
    EXPECT_EQ(m.sprite->getScaleY(), m.sy);
  }
  // The picture sets the size that hit tests use.
  EXPECT_GT(made[0].sprite->getContentSize().width, 0.0f);
}

// A wrong file name does not give null. The caller gets a sprite with the requested parent and
// z-order and a square content size of kStandInSide, so code that uses the result goes on working.
TEST_F(SpriteHelpers, AMissingPictureStillGivesAPlacedNode) {
  engine::Scene* parent = harness().runEmptyScene();
  engine::Sprite* s = createSprite(parent, "NoSuchPicture.png", {1, 2}, 3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getParent(), parent);
  // The engine's stand-in shows where the picture should be (the cache logs the name).
  EXPECT_EQ(s->getContentSize(), engine::Size(engine::kStandInSide, engine::kStandInSide));
  EXPECT_EQ(s->getLocalZOrder(), 3);
}

}  // namespace
