/*
 * Runs the two scale effects on a single node and compares its scale at the turning points,
 * counting sixty frames a second. Both take 0.1 off each axis and return to the scale found at the
 * call, so a scale must be set before the effect starts.
 */
#include "game/app/NodeEffects.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "tests/game/support/GameWorld.h"

namespace {

class NodeEffects : public gametest::GameTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the harness is used right after it.
    gametest::GameTest::SetUp();
    button_ = engine::make<engine::Node>();
    harness().runEmptyScene()->addChild(button_);
  }

  void expectScale(float sx, float sy) const {
    EXPECT_FLOAT_EQ(button_->getScaleX(), sx);
    EXPECT_FLOAT_EQ(button_->getScaleY(), sy);
  }

  engine::Node* button_ = nullptr;
};

TEST_F(NodeEffects, APressShrinksByATenthAndReturnsInPointFourSeconds) {
  SimpleEffect(button_);
  harness().step(6);  // 0.1 s: halfway down
  expectScale(0.95f, 0.95f);
  harness().step(6);  // 0.2 s: at the bottom
  expectScale(0.9f, 0.9f);
  harness().step(12);  // 0.4 s: back
  EXPECT_EQ(button_->getScaleX(), 1.0f);
  EXPECT_EQ(button_->getScaleY(), 1.0f);
  EXPECT_EQ(button_->getNumberOfRunningActions(), 0u);
}

// The step is a fixed 0.1, not a tenth of the scale: 2.0 goes to 1.9 and 0.5 to 0.4.
TEST_F(NodeEffects, APressWorksOnEachAxisFromItsOwnScale) {
  button_->setScale(2.0f, 0.5f);
  SimpleEffect(button_);
  harness().advance(0.2);
  // The reduced scale is the difference taken in double, rounded once.
  EXPECT_EQ(button_->getScaleX(), static_cast<float>(2.0 - 0.1));
  EXPECT_EQ(button_->getScaleY(), static_cast<float>(static_cast<double>(0.5f) - 0.1));
  harness().advance(0.2);
  EXPECT_EQ(button_->getScaleX(), 2.0f);
  EXPECT_EQ(button_->getScaleY(), 0.5f);
}

// After six frames the scale is about 0.95, and the second press takes that as its resting scale,
// so the node does not return to 1.
TEST_F(NodeEffects, APressStartedMidPressEndsAtTheScaleOfThatMoment) {
  SimpleEffect(button_);
  harness().step(6);
  const float midX = button_->getScaleX();
  const float midY = button_->getScaleY();
  ASSERT_LT(midX, 1.0f);
  SimpleEffect(button_);
  harness().advance(1.0);
  EXPECT_EQ(button_->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(button_->getScaleX(), midX);
  EXPECT_EQ(button_->getScaleY(), midY);
}

TEST_F(NodeEffects, APulseRepeatsUntilTheNodeGoes) {
  button_->setScale(1.2f);
  RepeatEffect(button_);
  // Bottom at 0.4 s and every 0.8 s after; back at 0.8 s and every 0.8 s after.
  const float bottom = static_cast<float>(static_cast<double>(1.2f) - 0.1);
  // 24 frames are 0.4 s, so each round is one full pulse of 0.8 s.
  for (int round = 0; round < 5; ++round) {
    harness().step(24);
    EXPECT_FLOAT_EQ(button_->getScaleX(), bottom) << "round " << round;
    harness().step(24);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 1.2f) << "round " << round;
  }
  EXPECT_EQ(button_->getNumberOfRunningActions(), 1u);

  // Keeps the node alive after its parent lets go, so its actions can still be counted.
  const std::shared_ptr<engine::Node> keep = button_->shared_from_this();
  button_->removeFromParent();
  EXPECT_EQ(button_->getNumberOfRunningActions(), 0u);
}

}  // namespace
