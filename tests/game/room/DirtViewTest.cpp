#include "game/room/DirtView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/app/SettingsKeys.h"
#include "game/menus/CommonClass.h"
#include "game/room/DirtTools.h"
#include "game/room/RoomView.h"
#include "tests/game/support/GameWorld.h"

namespace engine {
inline void PrintTo(const Size& s, std::ostream* os) {
  *os << s.width << "x" << s.height;
}
}  // namespace engine

namespace {

using dirttools::kBroom;
using dirttools::kMop;
using dirttools::kSponge;
using dirttools::kSpray;
using dirttools::kWebBrush;
using dirttools::kWiper;
using engine::Sprite;
using engine::Vec2;

const std::set<std::string> kPraiseVoices = {"awsome.mp3", "excellent.mp3", "goodjob.mp3",
                                             "nice.mp3",   "perfect.mp3",   "weldone.mp3",
                                             "wow.mp3"};

// The pieces a tool cleans, read from the layer's own vectors.
const std::vector<Sprite*>& kindOf(const DirtView* dirt, int tool) {
  switch (tool) {
    case kWebBrush:
      return dirt->view().cobwebs;
    case kMop:
      return dirt->view().mopMarks;
    case kSpray:
    case kWiper:
      return dirt->view().wallDust;
    case kBroom:
      return dirt->view().floorDirt;
    default:
      return dirt->view().spongeDirt;
  }
}

bool stillToClean(const DirtView* dirt, int tool, std::size_t i) {
  if (tool == kSpray) return dirt->view().waterMarks[i]->getOpacity() != 255;
  return kindOf(dirt, tool)[i]->getOpacity() != 0;
}

// The dirt layer on a plain layer that stands in for the room (scaled by the display fit, as the
// room is), with the generated pack so that picture sizes, and so hit boxes, are real.
class DirtLayerTest : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.surface = surface();
    options.usePack = true;
    return options;
  }
  virtual engine::Size surface() const { return {1024, 768}; }

  void SetUp() override {
    GameTest::SetUp();
    applyDisplayFitOnce(surface());
  }

  DirtView* open(int level, bool cleanedBefore = false) {
    ViewNo = level;
    auto& settings = engine::Platform::instance().settings();
    settings.setBool(levelCleanKey(level), cleanedBefore);
    settings.flush();
    engine::Scene* scene = harness().runEmptyScene();
    stand_ = engine::make<engine::Layer>();
    stand_->setScale(iSx, iSy);
    scene->addChild(stand_);
    DirtView* dirt = DirtView::create();
    stand_->addChild(dirt, 0, 5050);
    harness().step();
    return dirt;
  }

  // Steps frames until `done` holds, for at most `seconds`; false if it never did.
  bool stepUntil(const std::function<bool()>& done, double seconds) {
    const double end = harness().director().gameTime() + seconds;
    while (!done()) {
      if (harness().director().gameTime() > end) return false;
      harness().step();
    }
    return true;
  }

  // The level's room, built as the router builds it; its dirt layer is the one under test.
  RoomView* openRoom(int level) {
    ViewNo = level;
    harness().director().runWithScene(RoomView::createScene());
    harness().step();
    return static_cast<RoomView*>(harness().scene()->childAt(0));
  }

  // The bin rolls in and the cap pops off: the trash can be picked up.
  void waitForBin(DirtView* dirt) {
    ASSERT_TRUE(stepUntil([dirt] { return dirt->view().trashActive; }, 4.0));
  }
  void rollInBin(DirtView* dirt) {
    dirt->DustBinIn();  // as the room does at the end of its init
    waitForBin(dirt);
  }

  // Where the finger must be for a dragged piece (80 above the finger) to sit on the bin.
  static Vec2 overBin(const DirtView* dirt) {
    return {dirt->view().binBody->getPositionX(), dirt->view().binBody->getPositionY() - 80.0f};
  }

  void dropInBin(DirtView* dirt, Sprite* piece) {
    harness().touchDown(dirt, piece->getPosition());
    ASSERT_EQ(dirt->view().heldTrash, piece);
    harness().touchMove(dirt, overBin(dirt));
    harness().touchUp(dirt, overBin(dirt));
  }

  // Every piece of trash into the bin, by touches, one as soon as the layer takes touches again;
  // then the tools stage begins.
  void clearTrash(DirtView* dirt) {
    for (;;) {
      ASSERT_TRUE(stepUntil(
          [dirt] {
            return dirt->view().trash.empty() || (dirt->view().touchListener->isEnabled() &&
                                                  dirt->view().trash.front()->getOpacity() == 255);
          },
          2.0));
      if (dirt->view().trash.empty()) break;
      dropInBin(dirt, dirt->view().trash.front());
    }
    // The bin leaves and the first tool is on its way in.
    ASSERT_TRUE(stepUntil([this] { return plays("Panelcome.mp3") == 1; }, 2.0));
  }

  // Waits for `tool` to rest in its panel, ready to be picked up.
  bool toolReady(DirtView* dirt, int tool) {
    Sprite* sprite = dirt->view().tools[static_cast<std::size_t>(tool)];
    const Vec2 home = dirt->view().toolHomes[static_cast<std::size_t>(tool)];
    return stepUntil(
        [&] {
          return dirt->view().phase == tool && sprite->getOpacity() == 255 &&
                 sprite->getPosition() == home;
        },
        6.0);
  }

  // Where the finger holds `tool` for its working end to be on `at`.
  static Vec2 gripFor(const DirtView* dirt, int tool, Vec2 at) {
    const Sprite* sprite = dirt->view().tools[static_cast<std::size_t>(tool)];
    return at - dirttools::toolTipPoint(tool, {0, 0}, sprite->getContentSize());
  }

  void pickUp(DirtView* dirt, int tool) {
    ASSERT_TRUE(toolReady(dirt, tool)) << "tool " << tool << " never came in";
    harness().touchDown(dirt, dirt->view().tools[static_cast<std::size_t>(tool)]->getPosition());
    ASSERT_EQ(dirt->view().heldTool, tool);
  }

  // Holds the tool's working end on piece i until it is clean.
  void cleanPiece(DirtView* dirt, int tool, std::size_t i) {
    harness().touchMove(dirt, gripFor(dirt, tool, kindOf(dirt, tool)[i]->getPosition()));
    ASSERT_TRUE(stepUntil([&] { return !stillToClean(dirt, tool, i); }, 2.0))
        << "tool " << tool << " did not clean piece " << i;
  }

  // Picks the tool up, cleans every piece of its kind and lets go.
  void cleanAllWith(DirtView* dirt, int tool) {
    pickUp(dirt, tool);
    const std::size_t count = kindOf(dirt, tool).size();
    for (std::size_t i = 0; i < count; ++i)
      if (stillToClean(dirt, tool, i)) cleanPiece(dirt, tool, i);
    harness().touchUp(dirt, gripFor(dirt, tool, kindOf(dirt, tool).back()->getPosition()));
  }

  int plays(const std::string& file) {
    const auto files = world().effectFilesPlayed();
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }

  std::vector<double> praiseTimes() {
    std::vector<double> times;
    for (const auto& e : recording().events())
      if (e.kind == "effect" && e.what == "play" && kPraiseVoices.count(e.file) != 0)
        times.push_back(e.time);
    return times;
  }

  engine::Layer* stand_ = nullptr;
};

// --- the dirt phase of level 1, from the first trash to the room's first task ---------------

TEST_F(DirtLayerTest, Level1DirtPhasePlaysByTouchesFromTheFirstTrashToTheRoomsFirstTask) {
  RoomView* room = openRoom(1);
  DirtView* dirt = room->view().dirtLayer;
  ASSERT_NE(dirt, nullptr);
  EXPECT_EQ(dirt->getParent(), room);
  ASSERT_EQ(dirt->view().trash.size(), 14u);
  EXPECT_EQ(dirt->view().trashRings.size(), 14u);
  EXPECT_EQ(dirt->view().cobwebsLeft, 7);
  EXPECT_EQ(dirt->view().mopMarksLeft, 13);
  EXPECT_EQ(dirt->view().wallToWet, 22);
  EXPECT_EQ(dirt->view().wallToWipe, 22);
  EXPECT_EQ(dirt->view().floorDirtLeft, 18);
  EXPECT_EQ(dirt->view().spongeDirtLeft, 11);
  EXPECT_EQ(dirt->view().waterMarks.size(), dirt->view().wallDust.size());
  EXPECT_EQ(dirt->view().countLabel->getString(), "14");
  EXPECT_EQ(dirt->view().overlay->getParent(), dirt);
  EXPECT_EQ(dirt->view().overlay->getTag(), CommonClass::kTag);

  waitForBin(dirt);
  EXPECT_EQ(dirt->view().binBody->getPositionX(), 954.0f);
  for (const Sprite* ring : dirt->view().trashRings) EXPECT_EQ(int{ring->getOpacity()}, 150);

  dropInBin(dirt, dirt->view().trash.front());
  ASSERT_TRUE(stepUntil([dirt] { return dirt->view().trash.size() == 13u; }, 1.0));
  EXPECT_EQ(dirt->view().countLabel->getString(), "13");
  EXPECT_EQ(plays("dustbinDrop.mp3"), 1);

  clearTrash(dirt);
  EXPECT_FALSE(dirt->view().trashActive);
  EXPECT_FALSE(dirt->view().countLabel->isVisible());
  EXPECT_EQ(plays("dustbinDrop.mp3"), 14);

  // The bin leaves the way it came and the web brush comes in.
  harness().advance(1.6);
  EXPECT_EQ(dirt->view().binBody->getPositionX(), 954.0f + 1024.0f);
  EXPECT_EQ(plays("Panelcome.mp3"), 1);

  const int order[] = {kWebBrush, kMop, kSpray, kWiper, kBroom, kSponge};
  for (int tool : order) {
    SCOPED_TRACE(testing::Message() << "tool " << tool);
    EXPECT_EQ(int{room->view().items[3]->getOpacity()}, 255)
        << "a room task armed before the dirt is gone";
    cleanAllWith(dirt, tool);
    if (HasFatalFailure()) return;
    // The finished tool leaves the panel for good.
    harness().advance(0.6);
    EXPECT_LT(dirt->view().tools[static_cast<std::size_t>(tool)]->getPositionX(), -1000.0f);
  }
  EXPECT_EQ(dirt->view().phase, dirttools::kToolsDone);
  EXPECT_EQ(dirt->view().heldTool, DirtView::kNoTool);
  EXPECT_FALSE(dirt->view().toolScheduled);
  // Everything is gone: the wiped wall dust takes its water marks with it.
  for (int tool : {kWebBrush, kMop, kWiper, kBroom, kSponge})
    for (const Sprite* piece : kindOf(dirt, tool)) EXPECT_EQ(int{piece->getOpacity()}, 0);
  for (const Sprite* water : dirt->view().waterMarks) EXPECT_EQ(int{water->getOpacity()}, 0);
  // Swept and sponged a great deal, the broom and the sponge look fully dirty: their looks
  // saturate instead of wrapping round to clean.
  EXPECT_EQ(int{dirt->view().toolOverlays[kBroom]->getOpacity()}, 255);
  EXPECT_EQ(int{dirt->view().toolOverlays[kSponge]->getOpacity()}, 255);
  EXPECT_EQ(int{dirt->view().toolOverlays[kMop]->getOpacity()}, 255);
  EXPECT_EQ(int{dirt->view().toolOverlays[kWiper]->getOpacity()}, 255);

  // The room took over: its first task is armed and the hand points at it.
  EXPECT_EQ(int{room->view().items[3]->getOpacity()}, 254);
  EXPECT_TRUE(room->view().handIcon->isVisible());
  EXPECT_EQ(dirt->view().overlay->homeButton()->getScale(), 1.0f);
}

// --- levels whose kinds are missing -----------------------------------------------------------

struct ToolOrderCase {
  int level;
  std::vector<int> tools;  // in the order they come in
  friend void PrintTo(const ToolOrderCase& c, std::ostream* os) { *os << "level " << c.level; }
};

class DirtToolOrderTest : public DirtLayerTest,
                          public ::testing::WithParamInterface<ToolOrderCase> {};

// On a plain layer (no room to hand over to) the tools stage still runs to its end.
TEST_P(DirtToolOrderTest, ToolsComeInOnlyForTheKindsTheLevelHas) {
  DirtView* dirt = open(GetParam().level);
  rollInBin(dirt);
  clearTrash(dirt);
  std::vector<int> seen;
  while (dirt->view().phase != dirttools::kToolsDone) {
    const int tool = dirt->view().phase;
    seen.push_back(tool);
    ASSERT_LE(seen.size(), 6u);
    cleanAllWith(dirt, tool);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stepUntil([&] { return dirt->view().phase != tool; }, 0.1));
  }
  EXPECT_EQ(seen, GetParam().tools);
  for (int skipped = dirttools::kFirstTool; skipped <= dirttools::kLastTool; ++skipped) {
    if (std::count(seen.begin(), seen.end(), skipped) != 0) continue;
    // A tool that never came stays out of sight, left of its panel.
    EXPECT_EQ(
        dirt->view().tools[static_cast<std::size_t>(skipped)]->getPositionX(),
        dirt->view().toolHomes[static_cast<std::size_t>(skipped)].x - dirttools::kOffScreenShift)
        << "tool " << skipped;
  }
  // 28 pieces of floor dirt: far more sweeping than it takes the broom to look fully dirty.
  EXPECT_EQ(int{dirt->view().toolOverlays[kBroom]->getOpacity()}, 255);
}

INSTANTIATE_TEST_SUITE_P(, DirtToolOrderTest,
                         ::testing::Values(ToolOrderCase{17, {kWebBrush, kBroom, kSponge}},
                                           ToolOrderCase{18, {kBroom, kSponge}}));

// --- dustbin stage ----------------------------------------------------------------------------

struct EdgeCase {
  const char* name;
  float gap;  // between the held piece's right edge and the bin's left edge
  bool dropped;
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class DirtEdgeDropTest : public DirtLayerTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DirtEdgeDropTest, TrashCountsAsInTheBinOnceTheirBoxesMeet) {
  DirtView* dirt = open(1);
  rollInBin(dirt);
  Sprite* piece = dirt->view().trash.front();
  harness().touchDown(dirt, piece->getPosition());
  ASSERT_EQ(dirt->view().heldTrash, piece);
  const engine::Rect bin = dirt->view().binBody->getBoundingBox();
  const float halfWidth = piece->getContentSize().width * piece->getScaleX() * 0.5f;
  // The piece hangs 80 above the finger; a step short of the bin first, to see where it is.
  const Vec2 finger{bin.getMinX() - halfWidth - GetParam().gap, bin.getMidY() - 80.0f};
  harness().touchMove(dirt, {finger.x - 10.0f, finger.y});
  ASSERT_EQ(dirt->view().heldTrash, piece);
  EXPECT_EQ(piece->getBoundingBox().getMaxX(), bin.getMinX() - GetParam().gap - 10.0f);
  harness().touchMove(dirt, finger);
  EXPECT_EQ(dirt->view().heldTrash == nullptr, GetParam().dropped);
  EXPECT_EQ(plays("dustbinDrop.mp3"), GetParam().dropped ? 1 : 0);
  EXPECT_EQ(int{piece->getOpacity()}, GetParam().dropped ? 254 : 255);
}

INSTANTIATE_TEST_SUITE_P(, DirtEdgeDropTest,
                         ::testing::Values(EdgeCase{"edges_touch", 0.0f, true},
                                           EdgeCase{"half_a_unit_apart", 0.5f, false}));

TEST_F(DirtLayerTest, TrashReleasedAwayFromTheBinGoesBackAndPulses) {
  DirtView* dirt = open(1);
  rollInBin(dirt);
  Sprite* piece = dirt->view().trash[3];
  const Vec2 start = piece->getPosition();
  harness().touchDown(dirt, start);
  ASSERT_EQ(dirt->view().heldTrash, piece);
  EXPECT_TRUE(dirt->view().lidArrow->isVisible());
  EXPECT_EQ(dirt->view().overlay->homeButton()->getScale(), 0.0f);
  for (const Sprite* ring : dirt->view().trashRings) EXPECT_EQ(int{ring->getOpacity()}, 0);

  harness().touchMove(dirt, {500, 500});
  EXPECT_EQ(piece->getPosition(), Vec2(500, 580));
  harness().touchUp(dirt, {500, 500});

  EXPECT_EQ(dirt->view().heldTrash, nullptr);
  EXPECT_EQ(piece->getPosition(), start);
  EXPECT_EQ(int{piece->getOpacity()}, 255);
  EXPECT_EQ(plays("putback.mp3"), 1);
  EXPECT_FALSE(dirt->view().lidArrow->isVisible());
  EXPECT_EQ(dirt->view().overlay->homeButton()->getScale(), 1.0f);
  for (const Sprite* ring : dirt->view().trashRings) EXPECT_EQ(int{ring->getOpacity()}, 150);
  harness().advance(0.5);
  EXPECT_NEAR(piece->getScale(), 0.9f, 1e-4f);  // pulsing again
  harness().advance(0.5);
  EXPECT_NEAR(piece->getScale(), 1.0f, 1e-4f);

  // It can be picked up again and dropped.
  dropInBin(dirt, piece);
  EXPECT_EQ(plays("dustbinDrop.mp3"), 1);
}

// A parked arrow still bounces, so only its x says for sure that it is out of sight.
bool arrowParked(const Sprite* arrow) {
  return arrow->getPositionX() == kParkedPosition.x;
}

// Every piece's ring marks that piece, however the drops and falls interleave.
void expectRingsOnTheirPieces(const DirtView* dirt) {
  ASSERT_EQ(dirt->view().trashRings.size(), dirt->view().trash.size());
  for (std::size_t i = 0; i < dirt->view().trash.size(); ++i) {
    if (dirt->view().trash[i]->getOpacity() != 255) {
      EXPECT_EQ(dirt->view().trashRings[i], nullptr)
          << "the ring of a piece in the bin is still there";
      continue;
    }
    ASSERT_NE(dirt->view().trashRings[i], nullptr);
    EXPECT_EQ(dirt->view().trashRings[i]->getPosition(), dirt->view().trash[i]->getPosition())
        << "piece " << i;
    EXPECT_EQ(dirt->view().trashRings[i]->getParent(), dirt);
  }
}

TEST_F(DirtLayerTest, AfterADropTouchesWaitAndTheNextPieceKeepsItsOwnRing) {
  DirtView* dirt = open(1);
  // The room's listener, here the stand's: it goes on seeing touches while the layer waits.
  int standTouches = 0;
  auto probe = engine::TouchListener::create();
  probe->onTouchBegan = [&](engine::Touch*) {
    ++standTouches;
    return true;
  };
  harness().director().eventDispatcher().addListener(probe, stand_);
  rollInBin(dirt);

  Sprite* first = dirt->view().trash[0];
  Sprite* second = dirt->view().trash[1];
  Sprite* secondRing = dirt->view().trashRings[1];
  const auto keepRing = secondRing->shared_from_this();  // the layer lets it go at the drop
  dropInBin(dirt, first);
  EXPECT_FALSE(dirt->view().touchListener->isEnabled());
  expectRingsOnTheirPieces(dirt);  // while the first piece falls

  // A touch on the next piece while the layer waits picks nothing up.
  harness().touchDown(dirt, second->getPosition());
  EXPECT_EQ(dirt->view().heldTrash, nullptr);
  EXPECT_EQ(plays("pickup.mp3"), 1);
  harness().touchUp(dirt, second->getPosition());
  EXPECT_EQ(standTouches, 2);

  // The moment touches come back, the next piece can be taken, and it drops with its ring.
  ASSERT_TRUE(stepUntil([dirt] { return dirt->view().touchListener->isEnabled(); }, 0.6));
  harness().touchDown(dirt, second->getPosition());
  ASSERT_EQ(dirt->view().heldTrash, second);
  harness().touchMove(dirt, overBin(dirt));
  EXPECT_EQ(dirt->view().heldTrash, nullptr);
  EXPECT_TRUE(isParked(secondRing));
  EXPECT_EQ(secondRing->getParent(), nullptr);
  expectRingsOnTheirPieces(dirt);
  harness().touchUp(dirt, overBin(dirt));

  ASSERT_TRUE(stepUntil([dirt] { return dirt->view().trash.size() == 12u; }, 1.0));
  expectRingsOnTheirPieces(dirt);
  EXPECT_EQ(std::count(dirt->view().trash.begin(), dirt->view().trash.end(), second), 0);
  EXPECT_EQ(dirt->view().countLabel->getString(), "12");
}

TEST_F(DirtLayerTest, PraiseVoicesPlayAtMostOnceInTwoAndAHalfSeconds) {
  DirtView* dirt = open(1);
  rollInBin(dirt);
  clearTrash(dirt);  // a piece into the bin every 0.53 s
  const std::vector<double> duringTrash = praiseTimes();
  ASSERT_GE(duringTrash.size(), 3u);
  for (std::size_t i = 1; i < duringTrash.size(); ++i) {
    EXPECT_GE(duringTrash[i] - duringTrash[i - 1], 2.5 - 1e-6) << "praise " << i;
    // And no fewer: the next piece in after the lock has gone praises again.
    EXPECT_LT(duringTrash[i] - duringTrash[i - 1], 2.5 + 0.6) << "praise " << i;
  }
  cleanAllWith(dirt, kWebBrush);  // a cobweb every 0.6 s
  const std::vector<double> times = praiseTimes();
  ASSERT_GT(times.size(), duringTrash.size());
  for (std::size_t i = 1; i < times.size(); ++i)
    EXPECT_GE(times[i] - times[i - 1], 2.5 - 1e-6) << "praise " << i;
}

class DirtShapeTest : public DirtLayerTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  engine::Size surface() const override { return GetParam(); }
};

TEST_P(DirtShapeTest, Level8sBinComesInFromTheLeftAndLeavesThatWay) {
  DirtView* dirt = open(8);
  const float in = 70.0f - iDiffX;
  for (const Sprite* part : {dirt->view().binBody, dirt->view().binLid, dirt->view().binCap})
    EXPECT_NEAR(part->getPositionX(), in - 1024.0f, 1e-3f);
  harness().advance(0.5);
  EXPECT_NEAR(dirt->view().binBody->getPositionX(), in - 1024.0f, 1e-3f)
      << "the bin waits for the room";

  rollInBin(dirt);  // as the room's PopupCallBack does after level 8's second task
  EXPECT_NEAR(dirt->view().binBody->getPositionX(), in, 1e-3f);
  EXPECT_NEAR(dirt->view().binLid->getPositionX(), in, 1e-3f);
  EXPECT_NEAR(dirt->view().binCap->getPositionX(), in - 1024.0f, 1e-3f) << "the cap flies back out";
  EXPECT_NEAR(dirt->view().lidArrow->getPositionX(), in, 1e-3f);
  const float pulse = iDiffX != 0.0f ? 1.2f : 1.0f;
  harness().advance(1.0);
  EXPECT_NEAR(dirt->view().trash.front()->getScale(), pulse, 1e-4f);

  clearTrash(dirt);
  harness().advance(1.6);
  EXPECT_NEAR(dirt->view().binBody->getPositionX(), in - 1024.0f, 1e-3f);
  EXPECT_NEAR(dirt->view().binLid->getPositionX(), in - 1024.0f, 1e-3f);
  EXPECT_EQ(dirt->view().phase, kWebBrush);
  EXPECT_EQ(dirt->view().tools[kWebBrush]->getPosition(), dirt->view().toolHomes[kWebBrush]);
  EXPECT_EQ(dirt->view().toolHomes[kWebBrush], Vec2(61.0f - iDiffX, 151.0f));
}

INSTANTIATE_TEST_SUITE_P(, DirtShapeTest,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}));

TEST_F(DirtLayerTest, ACleanedLevelHidesItsDirtAndStartsNeitherStage) {
  DirtView* dirt = open(1, true);
  for (int tool : {kWebBrush, kMop, kWiper, kBroom, kSponge}) {
    ASSERT_FALSE(kindOf(dirt, tool).empty());
    for (const Sprite* piece : kindOf(dirt, tool)) EXPECT_EQ(piece->getScale(), 0.0f);
  }
  dirt->DustBinIn();
  for (const Sprite* piece : dirt->view().trash) EXPECT_EQ(piece->getScale(), 0.0f);
  harness().advance(5.0);
  EXPECT_FALSE(dirt->view().trashActive);
  EXPECT_EQ(dirt->view().binBody->getPositionX(), 954.0f + 1024.0f);
  EXPECT_EQ(dirt->view().tools[kWebBrush]->getPositionX(), 61.0f - 600.0f);
  // A touch where trash lay picks nothing up.
  harness().tap(dirt, dirt->view().trashPoints[0]);
  EXPECT_EQ(dirt->view().heldTrash, nullptr);
  EXPECT_EQ(plays("pickup.mp3"), 0);
}

// --- tools stage ------------------------------------------------------------------------------

// The dust and the mist come out of the drawn head of their tool (opaque pixels of its picture,
// at the point the tool cleans with), not from a fixed spot that a picture of another size misses.
TEST_F(DirtLayerTest, ToolDustAndMistComeOutOfTheToolsHead) {
  DirtView* dirt = open(1);
  const struct {
    int tool;
    const engine::ParticleSystem* particles;
  } cases[] = {{kWebBrush, dirt->view().netParticle},
               {kSpray, dirt->view().sprayParticle},
               {kBroom, dirt->view().broomParticle}};
  for (const auto& c : cases) {
    SCOPED_TRACE("tool " + std::to_string(c.tool));
    const Sprite* tool = dirt->view().tools[static_cast<std::size_t>(c.tool)];
    ASSERT_NE(c.particles, nullptr);
    EXPECT_EQ(c.particles->getParent(), tool);
    const Vec2 at = c.particles->getPosition();
    const engine::Size size = tool->getContentSize();
    const Vec2 anchorPoint{tool->getAnchorPoint().x * size.width,
                           tool->getAnchorPoint().y * size.height};
    EXPECT_EQ(at, dirttools::toolTipPoint(c.tool, anchorPoint, size));
    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < size.width && at.y < size.height)
        << "(" << at.x << ", " << at.y << ") outside the " << size.width << "x" << size.height
        << " picture";
    const auto pixel =
        tool->getTexture()->pixel(static_cast<int>(at.x), static_cast<int>(size.height - at.y));
    EXPECT_GE(int{pixel.a}, 128) << "no head drawn at (" << at.x << ", " << at.y << ")";
  }
}

TEST_F(DirtLayerTest, TheMopCannotBeTakenUntilItHasDippedIntoItsBucket) {
  DirtView* dirt = open(1);
  rollInBin(dirt);
  clearTrash(dirt);
  cleanAllWith(dirt, kWebBrush);
  ASSERT_EQ(dirt->view().phase, kMop);
  Sprite* mop = dirt->view().tools[kMop];
  const Vec2 home = dirt->view().toolHomes[kMop];
  ASSERT_TRUE(stepUntil([&] { return mop->getPosition() == home; }, 1.0));
  EXPECT_EQ(dirt->view().mopBucket[0]->getPositionX(), 185.0f);
  const int pickups = plays("pickup.mp3");

  harness().tap(dirt, home);  // in its place, still dipping
  EXPECT_EQ(dirt->view().heldTool, DirtView::kNoTool);
  EXPECT_EQ(int{mop->getOpacity()}, 254);
  EXPECT_EQ(plays("pickup.mp3"), pickups);

  ASSERT_TRUE(stepUntil([&] { return mop->getOpacity() == 255; }, 3.0));
  EXPECT_EQ(plays("MopSplash.mp3"), 2);
  harness().touchDown(dirt, home);
  EXPECT_EQ(dirt->view().heldTool, kMop);
  EXPECT_FALSE(mop->isFlippedX());
  harness().touchUp(dirt, home);
  EXPECT_TRUE(mop->isFlippedX());
  ASSERT_TRUE(stepUntil([&] { return dirt->view().mopBucket[0]->getPositionX() < 0.0f; }, 1.0));
}

TEST_F(DirtLayerTest, ArrowsMarkOnlyThePiecesStillToClean) {
  DirtView* dirt = open(1);
  rollInBin(dirt);
  clearTrash(dirt);
  const std::vector<Sprite*>& webs = dirt->view().cobwebs;
  auto arrowAt = [&](std::size_t i) { return dirt->view().arrows[i]->getPosition(); };
  auto below = [&](std::size_t i) {
    return Vec2(webs[i]->getPositionX(), webs[i]->getPositionY() - 15.0f);
  };

  pickUp(dirt, kWebBrush);
  for (std::size_t i = 0; i < webs.size(); ++i) EXPECT_EQ(arrowAt(i), below(i)) << i;
  for (std::size_t i = webs.size(); i < DirtView::kArrowCount; ++i)
    EXPECT_TRUE(arrowParked(dirt->view().arrows[i]));
  EXPECT_EQ(dirt->view().arrows[0]->getRotation(), 180.0f);

  // Half a cobweb, then let go: the arrows go away with the tool.
  harness().touchMove(dirt, gripFor(dirt, kWebBrush, webs[0]->getPosition()));
  harness().step(10);
  const int half = webs[0]->getOpacity();
  EXPECT_LT(half, 255);
  EXPECT_GT(half, 0);
  harness().touchUp(dirt, {600, 400});
  for (Sprite* arrow : dirt->view().arrows) EXPECT_TRUE(arrowParked(arrow));
  EXPECT_TRUE(isParked(dirt->view().toolTip));
  EXPECT_EQ(int{webs[0]->getOpacity()}, half);

  // The partly faded cobweb is still to clean: it gets its arrow back.
  pickUp(dirt, kWebBrush);
  EXPECT_EQ(arrowAt(0), below(0));
  cleanPiece(dirt, kWebBrush, 0);
  EXPECT_TRUE(arrowParked(dirt->view().arrows[0]));
  cleanPiece(dirt, kWebBrush, 2);
  harness().touchUp(dirt, {600, 400});
  harness().advance(0.3);

  // Once clean, a piece gets no arrow.
  pickUp(dirt, kWebBrush);
  EXPECT_TRUE(arrowParked(dirt->view().arrows[0]));
  EXPECT_EQ(arrowAt(1), below(1));
  EXPECT_TRUE(arrowParked(dirt->view().arrows[2]));
  EXPECT_EQ(arrowAt(3), below(3));
  EXPECT_EQ(dirt->view().cobwebsLeft, 5);
}

TEST_F(DirtLayerTest, AKindWithMorePiecesThanArrowsMarksTheFirst36) {
  DirtView* dirt = open(18);
  rollInBin(dirt);
  clearTrash(dirt);
  ASSERT_TRUE(toolReady(dirt, kBroom));
  // More floor dirt than there are arrows, the extra pieces apart from each other and from the
  // room's own, above the floor where no other piece lies, yet low enough that the finger holding
  // the broom (high above its bristles) stays on the screen.
  const std::size_t extra = DirtView::kArrowCount + 6 - dirt->view().floorDirt.size();
  for (std::size_t k = 0; k < extra; ++k) {
    Sprite* piece = Sprite::create("7dirtFloor1.png");
    const auto column = static_cast<float>(k % 7);
    const auto row = static_cast<float>(k / 7);
    piece->setPosition(80.0f + 130.0f * column, 370.0f + 90.0f * row);
    dirt->addFloorDirt(piece);
  }
  ASSERT_GT(dirt->view().floorDirt.size(), DirtView::kArrowCount);

  pickUp(dirt, kBroom);
  for (std::size_t i = 0; i < DirtView::kArrowCount; ++i) {
    const Vec2 at = dirt->view().floorDirt[i]->getPosition();
    EXPECT_EQ(dirt->view().arrows[i]->getPosition(), Vec2(at.x, at.y + 15.0f)) << i;
  }
  // A piece past the last arrow is cleaned like any other, with no arrow to put away.
  const std::size_t last = dirt->view().floorDirt.size() - 1;
  cleanPiece(dirt, kBroom, last);
  EXPECT_EQ(dirt->view().floorDirtLeft, static_cast<int>(last));
  for (std::size_t i = 0; i < DirtView::kArrowCount; ++i)
    EXPECT_FALSE(arrowParked(dirt->view().arrows[i])) << i;
}

TEST_F(DirtLayerTest, ACancelledTouchPutsTheToolBackAndStopsItsSound) {
  DirtView* dirt = open(1);
  rollInBin(dirt);
  clearTrash(dirt);
  pickUp(dirt, kWebBrush);
  harness().touchMove(dirt, gripFor(dirt, kWebBrush, dirt->view().cobwebs[0]->getPosition()));
  harness().step(3);
  ASSERT_TRUE(soundON);
  const unsigned sound = onSound;
  EXPECT_TRUE(recording().isEffectPlaying(sound));

  harness().touchCancel();
  EXPECT_EQ(dirt->view().heldTool, DirtView::kNoTool);
  EXPECT_FALSE(dirt->view().toolScheduled);
  EXPECT_FALSE(recording().isEffectPlaying(sound));
  EXPECT_EQ(plays("putback.mp3"), 1);
  EXPECT_EQ(dirt->view().tools[kWebBrush]->pictureName(), "WebBrush.png");
  harness().advance(0.25);
  EXPECT_EQ(dirt->view().tools[kWebBrush]->getPosition(), dirt->view().toolHomes[kWebBrush]);
  const int faded = dirt->view().cobwebs[0]->getOpacity();
  harness().advance(0.5);
  EXPECT_EQ(int{dirt->view().cobwebs[0]->getOpacity()}, faded)
      << "the tick goes on without the tool";
}

TEST_F(DirtLayerTest, ACancelledTouchReturnsTheHeldTrash) {
  DirtView* dirt = open(1);
  rollInBin(dirt);
  Sprite* piece = dirt->view().trash[2];
  const Vec2 start = piece->getPosition();
  harness().touchDown(dirt, start);
  harness().touchMove(dirt, {600, 500});
  harness().touchCancel();
  EXPECT_EQ(dirt->view().heldTrash, nullptr);
  EXPECT_EQ(piece->getPosition(), start);
  EXPECT_EQ(plays("putback.mp3"), 1);
  EXPECT_FALSE(dirt->view().lidArrow->isVisible());
}

}  // namespace
