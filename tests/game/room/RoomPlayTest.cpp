// Rooms played by touches from their start to "LevelClean%d": the levels without room tasks and
// the drag levels, and the edge cases of the drags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "game/app/Parking.h"
#include "tests/game/room/RoomPlayer.h"

namespace {

using roomtest::kSquareScreen;
using roomtest::kWideScreen;
using roomtest::storedCleaned;

struct PlayCase {
  int level;
  engine::Size surface;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << "level " << c.level << " on " << roomtest::shapeName(c.surface);
}

class RoomPlayedByTouches : public roomtest::RoomPlay,
                            public ::testing::WithParamInterface<PlayCase> {
 protected:
  engine::Size surface() const override { return GetParam().surface; }
};

TEST_P(RoomPlayedByTouches, FromTheFirstTrashToTheCleanedLevel) {
  const int level = GetParam().level;
  RoomView* r = open(level);
  playDirtPhase();
  ASSERT_EQ(dirt()->view().phase, dirttools::kToolsDone);
  // (The spray's wet marks were wiped away again with the dust.)
  for (int tool : {dirttools::kWebBrush, dirttools::kMop, dirttools::kWiper, dirttools::kBroom,
                   dirttools::kSponge}) {
    for (std::size_t i = 0; i < piecesOf(dirt(), tool).size(); ++i)
      EXPECT_FALSE(stillToClean(dirt(), tool, i)) << "tool " << tool << " piece " << i;
  }
  EXPECT_TRUE(dirt()->view().trash.empty());
  if (level >= 26) {
    playDrags();
    EXPECT_EQ(r->view().doneCount, level == 26 ? 12 : 18);
    EXPECT_EQ(r->view().stage, 4);
  } else {
    EXPECT_TRUE(r->view().taskItems.empty());
  }
  EXPECT_FALSE(storedCleaned(level));
  ASSERT_TRUE(stepUntil([level] { return storedCleaned(level); }, 4.0));
  // Every silhouette of a drag level shows its item in place.
  if (level >= 26) {
    for (int k = 31; k <= (level == 26 ? 36 : 39); ++k) EXPECT_EQ(item(k)->getOpacity(), 255);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, RoomPlayedByTouches,
                         ::testing::Values(PlayCase{17, kSquareScreen}, PlayCase{19, kSquareScreen},
                                           PlayCase{26, kSquareScreen}, PlayCase{27, kSquareScreen},
                                           PlayCase{28, kSquareScreen}, PlayCase{26, kWideScreen},
                                           PlayCase{27, kWideScreen}, PlayCase{28, kWideScreen}),
                         [](const auto& tested) {
                           return "Level" + std::to_string(tested.param.level) + "On" +
                                  roomtest::shapeName(tested.param.surface);
                         });

// --- Drags
// ----------------------------------------------------------------------------------------

class RoomDrags : public roomtest::RoomPlay {
 protected:
  // The drag level's own trash is armed: its dustbin has come in.
  void armTrash(int level) {
    open(level);
    room()->addedTask();  // as the dirt layer does when its tools stage ends
    ASSERT_TRUE(stepUntil([this] { return item(31)->getOpacity() == 254; }, 2.0));
  }
};

TEST_F(RoomDrags, TrashLetGoAwayFromTheDustbinJumpsBackAndTheRingsShowAgain) {
  armTrash(26);
  RoomView* r = room();
  const engine::Vec2 start = item(33)->getPosition();
  harness().touchDown(r, start);
  EXPECT_EQ(r->view().dragItem, 33);
  EXPECT_EQ(item(33)->getLocalZOrder(), 50);
  EXPECT_EQ(r->view().roundHints[31]->getOpacity(), 0) << "rings hide while a piece is held";
  harness().touchMove(r, {800, 600});
  EXPECT_EQ(item(33)->getPosition(), engine::Vec2(800, 660));
  harness().touchUp(r, {800, 600});
  EXPECT_EQ(r->view().dragItem, 0);
  EXPECT_EQ(item(33)->getPosition(), start);
  EXPECT_EQ(item(33)->getOpacity(), 254) << "still to be done";
  EXPECT_EQ(item(33)->getLocalZOrder(), 3);
  for (int k = 31; k <= 36; ++k)
    EXPECT_EQ(r->view().roundHints[static_cast<std::size_t>(k)]->getOpacity(), 150);
}

TEST_F(RoomDrags, TrashWhoseBoxOnlyTouchesTheDustbinsEdgeDropsIn) {
  armTrash(27);
  RoomView* r = room();
  const engine::Rect bin = item(RoomView::kDustbinBody)->getBoundingBox();
  const engine::Size piece = item(31)->getContentSize();
  harness().touchDown(r, item(31)->getPosition());
  // The piece's left edge on the bin's right edge: the boxes meet along one line.
  const engine::Vec2 touching{bin.getMaxX() + piece.width / 2, bin.getMidY()};
  harness().touchMove(r, touching + engine::Vec2(1, -60));
  EXPECT_EQ(r->view().dragItem, 31) << "one unit away is not yet in";
  harness().touchMove(r, touching - engine::Vec2(0, 60));
  EXPECT_EQ(r->view().dragItem, 0);
  EXPECT_EQ(item(31)->getOpacity(), 255);
  EXPECT_EQ(r->view().roundHints[31]->getScaleX(), 0.0f) << "its ring is gone for good";
  EXPECT_EQ(playsOf("dustbinDrop.mp3"), 1);
  harness().touchUp(r, touching);
  // The piece flies into the bin and is counted once it is in.
  harness().advance(0.6);
  EXPECT_EQ(item(31)->getScaleX(), 0.0f);
  EXPECT_EQ(r->view().doneCount, 1);
  EXPECT_EQ(r->view().roundHints[32]->getOpacity(), 150);
}

TEST_F(RoomDrags, TheNextPieceCanBePickedUpWhileTheLastOneIsStillFalling) {
  armTrash(28);
  RoomView* r = room();
  const engine::Vec2 bin = item(RoomView::kDustbinBody)->getPosition();
  dragOnto(item(32)->getPosition(), [bin](int) { return bin; });
  ASSERT_EQ(r->view().dragItem, 0);
  // At once, before the first piece has landed.
  const int lifted = dragOnto(item(34)->getPosition(), [bin](int) { return bin; });
  EXPECT_EQ(lifted, 34);
  EXPECT_EQ(r->view().dragItem, 0);
  harness().advance(0.7);
  EXPECT_EQ(r->view().doneCount, 2);
  EXPECT_EQ(item(32)->getScaleX(), 0.0f);
  EXPECT_EQ(item(34)->getScaleX(), 0.0f);
  EXPECT_EQ(r->view().roundHints[32]->getScaleX(), 0.0f);
  EXPECT_EQ(r->view().roundHints[34]->getScaleX(), 0.0f);
  EXPECT_EQ(r->view().roundHints[33]->getScaleX(), 1.0f);
}

TEST_F(RoomDrags, Level28sTrashKeepsItsLiftedOrderWhenLetGo) {
  armTrash(28);
  RoomView* r = room();
  harness().touchDown(r, item(35)->getPosition());
  harness().touchMove(r, {900, 650});
  harness().touchUp(r, {900, 650});
  EXPECT_EQ(item(35)->getLocalZOrder(), 50);
  EXPECT_EQ(item(41)->getLocalZOrder(), 1);
  EXPECT_EQ(item(49)->getLocalZOrder(), 9);
}

TEST_F(RoomDrags, ACancelledDragEndsAsAReleaseWhereTheFingerWas) {
  armTrash(27);
  RoomView* r = room();
  const engine::Vec2 start = item(36)->getPosition();
  harness().touchDown(r, start);
  harness().touchMove(r, {700, 650});
  harness().touchCancel();
  EXPECT_EQ(r->view().dragItem, 0);
  EXPECT_EQ(item(36)->getPosition(), start);
  EXPECT_EQ(item(36)->getOpacity(), 254);
}

TEST_F(RoomDrags, ATrayItemCountsOnlyWhenItCoversItsSilhouettesPoint) {
  armTrash(26);
  RoomView* r = room();
  const engine::Vec2 bin = item(RoomView::kDustbinBody)->getPosition();
  for (int k = 31; k <= 36; ++k) dragOnto(item(k)->getPosition(), [bin](int) { return bin; });
  // The dustbin leaves, the trash turns into silhouettes and the tray comes in.
  ASSERT_TRUE(stepUntil([this] { return item(46)->getOpacity() == 254; }, 4.0));
  EXPECT_EQ(item(31)->getFileName(), "26BgItem20.png");
  EXPECT_EQ(item(31)->getOpacity(), 0);
  EXPECT_EQ(item(31)->getPosition(), engine::Vec2(522, 291));

  const engine::Vec2 home = item(41)->getPosition();
  harness().touchDown(r, home);
  ASSERT_EQ(r->view().dragItem, 41);
  EXPECT_EQ(item(31)->getOpacity(), 150) << "its silhouette shows while it is held";
  // Its box reaches over the silhouette's picture but not yet over the silhouette's point.
  const engine::Vec2 target = item(31)->getPosition();
  const float halfWidth = item(41)->getContentSize().width / 2;
  harness().touchMove(r, target + engine::Vec2(halfWidth + 1, -60));
  EXPECT_EQ(r->view().dragItem, 41);
  EXPECT_EQ(item(31)->getOpacity(), 150);
  harness().touchMove(r, target + engine::Vec2(halfWidth, -60));
  EXPECT_EQ(r->view().dragItem, 0);
  EXPECT_EQ(item(31)->getOpacity(), 255);
  EXPECT_TRUE(isParked(item(41)));
  EXPECT_EQ(playsOf("put sound.mp3"), 1);
  harness().touchUp(r, target);
  EXPECT_EQ(r->view().doneCount, 7);

  // Let go elsewhere, a tray item goes back to the tray and its silhouette hides again.
  const engine::Vec2 trayPlace = item(42)->getPosition();
  harness().touchDown(r, trayPlace);
  ASSERT_EQ(r->view().dragItem, 42);
  harness().touchMove(r, {900, 650});
  harness().touchUp(r, {900, 650});
  EXPECT_EQ(item(42)->getPosition(), trayPlace);
  EXPECT_EQ(item(32)->getOpacity(), 0);
  EXPECT_EQ(item(42)->getLocalZOrder(), 12);
  EXPECT_EQ(item(40)->getLocalZOrder(), 10);
}

}  // namespace
