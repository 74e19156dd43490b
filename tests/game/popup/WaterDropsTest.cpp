// The aeroplane's water drops on a plain layer standing in for the popup.
#include "game/popup/WaterDrops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/Sprite.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Vec2;

class WaterDropsTest : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.usePack = true;
    return options;
  }

  void SetUp() override {
    GameTest::SetUp();
    engine::Scene* scene = harness().runEmptyScene();
    popup = engine::make<engine::Layer>();
    scene->addChild(popup);
  }

  // The rhythms the drops must have: three numbers a drop from a fresh source of the same seed.
  static std::vector<WaterDrops::Rhythm> expectedRhythms(std::uint32_t seed) {
    engine::RandomSource fresh(seed);
    std::vector<WaterDrops::Rhythm> rhythms;
    for (int i = 0; i < WaterDrops::kDrops; ++i) {
      const std::uint32_t r1 = fresh.next(), r2 = fresh.next(), r3 = fresh.next();
      rhythms.push_back(WaterDrops::rhythmOf(r1, r2, r3));
    }
    return rhythms;
  }

  struct DropState {
    Vec2 position;
    float scale;
    bool operator==(const DropState&) const = default;
  };
  std::vector<DropState> snapshot() const {
    std::vector<DropState> states;
    for (engine::Sprite* d : drops.dropPoints) states.push_back({d->getPosition(), d->getScale()});
    return states;
  }

  engine::Layer* popup = nullptr;
  WaterDrops drops;
};

TEST_F(WaterDropsTest, FortyTwoUnseenDropsHangFromTheirTopPoints) {
  drops.addWaterDrops(popup);
  ASSERT_EQ(drops.dropPoints.size(), 42u);
  for (std::size_t i = 0; i < drops.dropPoints.size(); ++i) {
    engine::Sprite* d = drops.dropPoints[i];
    const Vec2 place = WaterDrops::places()[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(d->getParent(), popup);
    EXPECT_EQ(d->getLocalZOrder(), 0);
    EXPECT_EQ(d->pictureName(), "spa_waterdrops.png");
    EXPECT_EQ(d->getOpacity(), 0);
    EXPECT_EQ(d->getScale(), 0);
    EXPECT_EQ(d->getAnchorPoint(), (Vec2{0.5f, 1.0f}));
    ASSERT_GT(d->getContentSize().height, 0) << "the pack's drop picture";
    EXPECT_EQ(d->getPosition(), (Vec2{place.x, place.y + d->getContentSize().height / 2}));
    EXPECT_EQ(d->getNumberOfRunningActions(), 1u);
  }
  EXPECT_EQ(drops.dropPoints.front()->getPosition().x, 191);
  EXPECT_EQ(drops.dropPoints.back()->getPosition().x, 710);
}

TEST_F(WaterDropsTest, RhythmsSpanTheirRangesFromTheThreeNumbers) {
  const auto lowest = WaterDrops::rhythmOf(0, 0, 0);
  EXPECT_FLOAT_EQ(lowest.dripSeconds, 1.0f);
  EXPECT_FLOAT_EQ(lowest.size, 0.7f);
  EXPECT_FLOAT_EQ(lowest.pauseSeconds, 1.5f);
  constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
  const auto highest = WaterDrops::rhythmOf(kMax, kMax, kMax);
  EXPECT_FLOAT_EQ(highest.dripSeconds, 2.0f);
  EXPECT_FLOAT_EQ(highest.size, 1.0f);
  EXPECT_FLOAT_EQ(highest.pauseSeconds, 3.5f);
  // Each number drives its own quantity.
  const auto mixed = WaterDrops::rhythmOf(kMax, 0, kMax / 2);
  EXPECT_FLOAT_EQ(mixed.dripSeconds, 2.0f);
  EXPECT_FLOAT_EQ(mixed.size, 0.7f);
  EXPECT_NEAR(mixed.pauseSeconds, 2.5f, 1e-6);
}

// Each drop waits its pause, swells to its size in 0.3 s, runs 15 units down over its drip time,
// vanishes and starts again from its place, with the rhythm drawn for it from the seeded source.
TEST_F(WaterDropsTest, EachDropDripsWithTheRhythmDrawnForItInOrder) {
  engine::Platform::instance().random().seed(77);
  drops.addWaterDrops(popup);
  const std::vector<WaterDrops::Rhythm> rhythms = expectedRhythms(77);
  std::vector<Vec2> rest;
  for (engine::Sprite* d : drops.dropPoints) rest.push_back(d->getPosition());

  // Sample every drop in the middle of each phase of its first round, whatever its rhythm.
  struct Sample {
    double at;
    std::size_t drop;
    int phase;  // 0 pause, 1 swelling done, 2 half-way down, 3 back at rest, hidden
  };
  std::vector<Sample> samples;
  for (std::size_t i = 0; i < rhythms.size(); ++i) {
    const auto& r = rhythms[i];
    samples.push_back({r.pauseSeconds * 0.5, i, 0});
    samples.push_back({r.pauseSeconds + 0.3 + 0.05, i, 1});
    samples.push_back({r.pauseSeconds + 0.3 + r.dripSeconds * 0.5, i, 2});
    samples.push_back({r.pauseSeconds + 0.3 + r.dripSeconds + 0.05, i, 3});
  }
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.at < b.at; });

  double now = 0;
  for (const Sample& s : samples) {
    harness().advance(s.at - now);
    now = engine::Director::instance().gameTime();
    engine::Sprite* d = drops.dropPoints[s.drop];
    const auto& r = rhythms[s.drop];
    SCOPED_TRACE(testing::Message() << "drop " << s.drop << " phase " << s.phase);
    const float tolerance = 15.0f / (r.dripSeconds * 60) + 0.5f;  // one frame of running
    switch (s.phase) {
      case 0:
        EXPECT_EQ(d->getScale(), 0);
        EXPECT_EQ(d->getPosition(), rest[s.drop]);
        break;
      case 1:
        EXPECT_NEAR(d->getScale(), r.size, 1e-4);
        EXPECT_NEAR(d->getPosition().y, rest[s.drop].y, tolerance + 1);
        break;
      case 2:
        EXPECT_NEAR(d->getScale(), r.size, 1e-4);
        EXPECT_NEAR(d->getPosition().y, rest[s.drop].y - 7.5f, tolerance + 0.5f);
        break;
      case 3:
        EXPECT_EQ(d->getScale(), 0);
        EXPECT_NEAR(d->getPosition().y, rest[s.drop].y, 1e-3);
        break;
    }
    EXPECT_EQ(d->getPosition().x, rest[s.drop].x);
  }
}

TEST_F(WaterDropsTest, TheSameSeedDripsTheSameWay) {
  engine::Platform::instance().random().seed(2024);
  drops.addWaterDrops(popup);
  harness().advance(7.3);
  const auto first = snapshot();

  popup->removeAllChildren();
  drops.dropPoints.clear();
  harness().step();
  engine::Platform::instance().random().seed(2024);
  drops.addWaterDrops(popup);
  harness().advance(7.3);
  EXPECT_EQ(snapshot(), first);

  popup->removeAllChildren();
  drops.dropPoints.clear();
  harness().step();
  engine::Platform::instance().random().seed(2025);
  drops.addWaterDrops(popup);
  harness().advance(7.3);
  EXPECT_NE(snapshot(), first) << "another seed, other rhythms";
}

// The towel takes the first wet drop whose top point is inside its box, where that point is now.
TEST_F(WaterDropsTest, TheTowelWipesTheFirstWetDropWhereItIsNow) {
  drops.addWaterDrops(popup);
  drops.setAllOpacity(255);
  // Find a drop well into its run.
  engine::Sprite* running = nullptr;
  for (int frame = 0; frame < 60 * 8 && running == nullptr; ++frame) {
    harness().step();
    for (std::size_t i = 0; i < drops.dropPoints.size(); ++i) {
      engine::Sprite* d = drops.dropPoints[i];
      const Vec2 place = WaterDrops::places()[i];
      if (d->getPosition().y < place.y + d->getContentSize().height / 2 - 10) running = d;
    }
  }
  ASSERT_NE(running, nullptr);
  const Vec2 now = running->getPosition();
  const Vec2 restAt{now.x, now.y + 10};  // at least 10 units above: where it hangs at rest
  // A box round its resting place but not round where it is: nothing.
  const engine::Rect aboveIt{restAt.x - 2, restAt.y - 1, 4, 4};
  ASSERT_FALSE(aboveIt.containsPoint(now));
  EXPECT_EQ(drops.wipeFirstUnder(aboveIt), nullptr);
  EXPECT_EQ(running->getOpacity(), 255);
  // A box round where it is now: wiped there.
  const engine::Rect atIt{now.x - 2, now.y - 2, 4, 4};
  EXPECT_EQ(drops.wipeFirstUnder(atIt), running);
  EXPECT_EQ(running->getOpacity(), 0);
  EXPECT_EQ(drops.wipeFirstUnder(atIt), nullptr) << "a wiped drop is not wiped again";
}

TEST_F(WaterDropsTest, OneDropAWipeFirstInOrderAndOnlyWetOnes) {
  drops.addWaterDrops(popup);
  const engine::Rect everywhere{0, 0, 1024, 768};
  EXPECT_EQ(drops.wipeFirstUnder(everywhere), nullptr) << "drops start transparent";
  drops.setAllOpacity(255);
  EXPECT_EQ(drops.wipeFirstUnder(everywhere), drops.dropPoints[0]);
  EXPECT_EQ(drops.wipeFirstUnder(everywhere), drops.dropPoints[1]);
  for (int k = 2; k < WaterDrops::kDrops; ++k)
    ASSERT_EQ(drops.wipeFirstUnder(everywhere), drops.dropPoints[static_cast<std::size_t>(k)]);
  EXPECT_EQ(drops.wipeFirstUnder(everywhere), nullptr);
  EXPECT_EQ(drops.dropPoints.size(), 42u) << "wiped drops stay in the list";
}

}  // namespace
