#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/app/SettingsKeys.h"
#include "game/app/SpriteHelpers.h"
#include "game/menus/CommonClass.h"
#include "game/popup/AeroplaneWash.h"
#include "game/popup/BathGame.h"
#include "game/popup/Catalogue.h"
#include "game/popup/KitchenSink.h"
#include "game/popup/PicturePuzzle.h"
#include "game/popup/PopupView.h"
#include "game/popup/PopupView2.h"
#include "game/popup/Puzzles.h"
#include "game/popup/ScrubState.h"
#include "game/popup/ToiletGame.h"
#include "game/popup/WirePuzzle.h"
#include "game/room/RoomView.h"
#include "game/routes/SceneRouter.h"
#include "tests/game/popup/GameOf.h"
#include "tests/game/popup/PopupFixture.h"

namespace {

using engine::Vec2;
using popuptest::PopupTest;

// --- As a scene of its own, on both screen shapes ----------------------------------------------

class PopupOnShape : public PopupTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  engine::Size surface() const override { return GetParam(); }
};

TEST_P(PopupOnShape, CarriesTheDisplayFitAndDimsTheWholeScreen) {
  PopupView* popup = openScene(6);
  ASSERT_NE(popup, nullptr);
  EXPECT_FLOAT_EQ(popup->getScaleX(), iSx);
  EXPECT_FLOAT_EQ(popup->getScaleY(), iSy);
  EXPECT_EQ(count("PopupEntry.mp3"), 1);

  ASSERT_NE(popup->handIcon(), nullptr);
  EXPECT_EQ(popup->handIcon()->getFileName(), "HandIcon.png");
  EXPECT_EQ(popup->handIcon()->getAnchorPoint(), Vec2(0.05f, 0.95f));
  EXPECT_EQ(popup->handIcon()->getGlobalZOrder(), 100.0f);

  ASSERT_NE(popup->touchListener(), nullptr);
  EXPECT_FALSE(popup->touchListener()->isSwallowTouches());

  // The doubled backdrop, widened by bgS, covers all of the screen and not only the design area.
  const engine::Rect dimmed = popup->puzzle()->view().puzzelBg->getBoundingBox();
  EXPECT_LE(dimmed.getMinX(), -iDiffX + 0.01f);
  EXPECT_GE(dimmed.getMaxX(), 1024 + iDiffX - 0.01f);
  EXPECT_LE(dimmed.getMinY(), 0.0f);
  EXPECT_GE(dimmed.getMaxY(), 768.0f);

  // A touch at a design point of the popup reaches it there, whatever the surface.
  const Vec2 slot = popup->puzzle()->view().pieceSprites[2]->getPosition();
  harness().touchDown(popup, slot);
  EXPECT_EQ(popup->touchPos(), slot);
  EXPECT_EQ(popup->touchStartPos(), slot);
  EXPECT_EQ(popup->puzzle()->view().selectedPiece, 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PopupOnShape,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}),
                         [](const auto& tested) {
                           // The casts keep the test name valid: std::to_string of a float would
                           // give "1024.000000", and a dot is not allowed in a GoogleTest name.
                           // The result is "1024x768".
                           return std::to_string(static_cast<int>(tested.param.width)) + "x" +
                                  std::to_string(static_cast<int>(tested.param.height));
                         });

TEST_F(PopupTest, TheRouterBuildsThePopupSceneForDestination3) {
  SelectedPuzzel = 50;
  NextNo = 3;
  NextScene1();
  harness().step();
  EXPECT_EQ(screenShown(), "PopupView");
  const PopupView* shown = popupOfScene();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->code(), 50);
}

TEST_F(PopupTest, DoneEventWithoutARoomLogsAndOpensTheCityMap) {
  PopupView* popup = openScene(2);
  // Called directly, without solving the puzzle, so that only the closing path is tested.
  popup->DoneEvent();
  EXPECT_TRUE(logged("popup done 2"));
  EXPECT_EQ(count("PopupExit.mp3"), 1);
  EXPECT_EQ(NextNo, 1);
  EXPECT_NE(popup->getParent(), nullptr) << "the popup goes with its scene, not before";
  harness().step();
  EXPECT_EQ(screenShown(), "Loading");
  // The loading screen comes between the popup and the map, and 4.1 s is long enough for it to
  // give way.
  harness().advance(4.1);
  EXPECT_EQ(screenShown(), "LevelScreenScroll2");
}

TEST_F(PopupTest, WhileASecondPopupIsOpenTouchesDoNothing) {
  PopupView* popup = openScene(7);
  const PuzzleState& b = popup->puzzle()->view();
  auto* second = engine::make<engine::Layer>();
  popup->addChild(second, PopupView::kPopupZOrder, PopupView::kPopupTag);

  const Vec2 slot = b.pieceSprites[1]->getPosition();
  dragPiece(popup, slot, b.pieceTargets[1]);
  EXPECT_EQ(b.piecesLeft, 5);
  EXPECT_EQ(b.pieceSprites[1]->getPosition(), slot);
  EXPECT_EQ(count("pickup.mp3"), 0);

  popup->removeChild(second);
  dragPiece(popup, slot, b.pieceTargets[1]);
  EXPECT_EQ(b.piecesLeft, 4);
}

// A scrubbing code shows how a held tool goes back when the finger lifts, or when the host
// cancels the touch.
TEST_F(PopupTest, LiftingTheFingerPutsAHeldToolBackOnItsIcon) {
  ASSERT_TRUE(popupPlays(71));
  PopupView* popup = openScene(71);
  engine::Sprite* icon = popup->scrubbing()->toolIcons[1];
  engine::Sprite* tool = popup->scrubbing()->toolSprites[1];
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(tool, nullptr);
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "lifted");
    harness().touchDown(popup, icon->getPosition());
    ASSERT_EQ(popup->scrubbing()->selectedTool, 1);
    EXPECT_EQ(icon->getOpacity(), 0);
    harness().touchMove(popup, {40, 700});  // off the object: no stage is finished
    if (cancel) {
      harness().touchCancel();
    } else {
      harness().touchUp(popup, {40, 700});
    }
    EXPECT_EQ(popup->scrubbing()->selectedTool, 0);
    EXPECT_EQ(icon->getOpacity(), 255);
    EXPECT_TRUE(isParked(tool));
  }
}

// The aeroplane's ending, on the aeroplane wash as code 84 sets it up: the broken wheel and,
// unseen, the repaired one at the same place, and the overlay.
TEST_F(PopupTest, DoneAirPlaneShowsTheRepairedPartAndCompletesTheLevelAfter2s) {
  ViewNo = 5;
  PopupView* popup = openScene(84);
  ASSERT_NE(popuptest::gameOf<AeroplaneWash>(popup).overlay(), nullptr);
  ASSERT_EQ(popup->scrubbing()->objectSprite2->getOpacity(), 0);
  const Vec2 part = popup->scrubbing()->objectSprite2->getPosition();

  popup->DoneAirPlane();
  EXPECT_EQ(popup->scrubbing()->objectSprite3->getOpacity(), 0);
  EXPECT_EQ(popup->scrubbing()->objectSprite2->getOpacity(), 255);
  EXPECT_EQ(count("Particle1.mp3"), 1);
  bool burstOnThePart = false;
  for (engine::Node* child : popup->getChildren())
    burstOnThePart |= child->pictureName() == "Tool_Completion.plist" &&
                      child->getPosition() == part && child->getLocalZOrder() == 100000;
  EXPECT_TRUE(burstOnThePart);

  auto cleaned = [] {
    return engine::Platform::instance().settings().getBool(levelCleanKey(5), false);
  };
  harness().advance(1.9);
  EXPECT_FALSE(cleaned());
  harness().advance(0.15);
  EXPECT_TRUE(cleaned()) << "the overlay's ViewComplete records the level";
}

// Code 84 armed (its broken part at 254): the first touch anywhere opens the second popup.
TEST_F(PopupTest, AnArmedAeroplaneOpensTheRepairPuzzleOnTheFirstTouchAnywhere) {
  PopupView* popup = openScene(84);
  ASSERT_NE(popup, nullptr);
  // The broken part as the last tool stage leaves it.
  popup->scrubbing()->objectSprite3->setOpacity(254);
  harness().touchDown(popup, {60, 700});
  harness().touchUp(popup, {60, 700});
  auto* second = dynamic_cast<PopupView2*>(popup->getChildByTag(PopupView::kPopupTag));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getLocalZOrder(), PopupView::kPopupZOrder);
  EXPECT_EQ(popup->scrubbing()->objectSprite3->getOpacity(), 255) << "armed once only";
  EXPECT_EQ(SelectedPuzzel, 15);
  EXPECT_FALSE(popup->handIcon()->isVisible());

  harness().touchDown(popup, {60, 700});
  harness().touchUp(popup, {60, 700});
  int seconds = 0;
  for (engine::Node* child : popup->getChildren()) seconds += child->getTag() == 911 ? 1 : 0;
  EXPECT_EQ(seconds, 1);
}

// Each code runs the game of its kind, and only that one: what the frame hands the touches to
// and what those who read the popup see of it.
TEST_F(PopupTest, EachCodeRunsTheGameOfItsKind) {
  for (int code : {1, 15, 17, 50, 51, 55, 71, 79, 80, 81, 82, 83, 84}) {
    SCOPED_TRACE(code);
    PopupView* popup = openScene(code);
    const MiniGame kind = miniGameOf(code);
    EXPECT_EQ(popup->kind(), kind);
    const bool puzzle = kind == MiniGame::PicturePuzzle || kind == MiniGame::WirePuzzle;
    EXPECT_EQ(popup->puzzle() != nullptr, puzzle);
    EXPECT_EQ(popup->scrubbing() != nullptr, !puzzle);
    EXPECT_EQ(puzzle ? popup->puzzle()->view().code : popup->scrubbing()->code, code);
    EXPECT_EQ(popup->gameAs<PicturePuzzle>() != nullptr, kind == MiniGame::PicturePuzzle);
    EXPECT_EQ(popup->gameAs<WirePuzzle>() != nullptr, kind == MiniGame::WirePuzzle);
    EXPECT_EQ(popup->gameAs<ToiletGame>() != nullptr, kind == MiniGame::Toilet);
    EXPECT_EQ(popup->gameAs<BathGame>() != nullptr, kind == MiniGame::Bath);
    EXPECT_EQ(popup->gameAs<KitchenSink>() != nullptr, kind == MiniGame::KitchenSink);
    EXPECT_EQ(popup->gameAs<AeroplaneWash>() != nullptr, kind == MiniGame::AeroplaneWash);
  }
}

// Over any parent the popup calls what it was made with, once, and then removes itself; it
// neither logs nor opens the map, which only a popup run alone does.
TEST_F(PopupTest, DoneEventCallsWhatThePopupWasMadeWithAndRemovesIt) {
  engine::Scene* scene = harness().runEmptyScene();
  auto* parent = engine::make<engine::Layer>();
  scene->addChild(parent);
  int calls = 0;
  PopupView* popup = PopupView::create(71, [&calls] { ++calls; });
  ASSERT_NE(popup, nullptr);
  parent->addChild(popup, PopupView::kPopupZOrder, PopupView::kPopupTag);
  popup->DoneEvent();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(parent->getChildByTag(PopupView::kPopupTag), nullptr);
  EXPECT_EQ(count("PopupExit.mp3"), 1);
  EXPECT_FALSE(logged("popup done 71"));
  EXPECT_EQ(engine::Director::instance().getPendingScene(), nullptr) << "no new screen comes";
  EXPECT_NE(NextNo, 1) << "nor is the map asked for";
}

// A code that is no mini-game gets the frame alone: no game, and touches do nothing.
TEST_F(PopupTest, ACodeThatIsNoMiniGameGetsTheFrameAlone) {
  PopupView* popup = openScene(14);
  EXPECT_EQ(popup->kind(), MiniGame::None);
  EXPECT_EQ(popup->puzzle(), nullptr);
  EXPECT_EQ(popup->scrubbing(), nullptr);
  const std::size_t children = popup->getChildrenCount();
  harness().drag(popup, {500, 400}, {600, 300}, 4);
  EXPECT_EQ(popup->getChildrenCount(), children);
  EXPECT_FALSE(logged("popup done 14"));
}

// --- Over a room ---------------------------------------------------------------------------

// Level 9: its first task is picture puzzle 17, then three tap-to-fix tasks.
TEST_F(PopupTest, OverARoomItBlocksTheRoomAndTheRoomResumesAfterDoneEvent) {
  ViewNo = 9;
  harness().director().runWithScene(RoomView::createScene());
  harness().step();
  auto* room = dynamic_cast<RoomView*>(harness().scene()->childAt(0));
  ASSERT_NE(room, nullptr);
  room->addedTask();  // as the dirt layer does when its tools are done
  engine::Sprite* task = room->view().items[2];
  ASSERT_EQ(task->getOpacity(), 254);
  ASSERT_EQ(task->getTag(), 17);

  harness().tap(room, task->getPosition());
  auto* popup = dynamic_cast<PopupView*>(room->getChildByTag(RoomView::kPopupTag));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), RoomView::kPopupZOrder);
  EXPECT_FLOAT_EQ(popup->getScaleX(), 1.0f) << "the room above carries the fit";
  EXPECT_EQ(popup->code(), 17);

  // The room ignores its touches, even on an armed task.
  engine::Sprite* fixMe = room->view().items[8];
  const float turned = fixMe->getRotation();
  fixMe->setOpacity(254);
  harness().tap(room, fixMe->getPosition());
  EXPECT_EQ(fixMe->getRotation(), turned);
  fixMe->setOpacity(255);

  EXPECT_EQ(solveByTouches(popup), 3);
  harness().advance(1.4);
  EXPECT_EQ(room->getChildByTag(RoomView::kPopupTag), popup) << "1.5 s after the last piece";
  harness().advance(0.15);
  EXPECT_EQ(room->getChildByTag(RoomView::kPopupTag), nullptr);
  EXPECT_EQ(count("PopupExit.mp3"), 1);
  EXPECT_EQ(room->view().items[2]->getFileName(), "9BgItem2.png") << "the room's PopupCallBack ran";
  EXPECT_FALSE(logged("popup done 17")) << "a room was there to hand back to";

  harness().advance(1.1);
  ASSERT_EQ(fixMe->getOpacity(), 254) << "the next task is armed";
  harness().tap(room, fixMe->getPosition());
  EXPECT_EQ(fixMe->getRotation(), 0.0f) << "the room takes touches again";
}

// --- The catalogue -------------------------------------------------------------------------

TEST(Catalogue, KnowsTheKindOfEveryCode) {
  for (int code = -1; code <= 100; ++code) {
    MiniGame want = MiniGame::None;
    if ((code >= 1 && code <= 13) || (code >= 15 && code <= 17)) want = MiniGame::PicturePuzzle;
    if (code == 50) want = MiniGame::WirePuzzle;
    if (code >= 51 && code <= 55) want = MiniGame::CrackAndGum;
    if (code >= 71 && code <= 79) want = MiniGame::TwoToolScrub;
    if (code == 80) want = MiniGame::Welding;
    if (code == 81) want = MiniGame::Toilet;
    if (code == 82) want = MiniGame::Bath;
    if (code == 83) want = MiniGame::KitchenSink;
    if (code == 84) want = MiniGame::AeroplaneWash;
    EXPECT_EQ(miniGameOf(code), want) << code;
  }
  for (int code : {1, 2, 13, 15, 16, 17, 50}) EXPECT_TRUE(popupPlays(code)) << code;
  for (int code : {0, 14, 18, 20, 49, 56, 70, 85}) EXPECT_FALSE(popupPlays(code)) << code;
  EXPECT_EQ(codesThatPlay(), "1-13, 15-17, 50-55, 71-84");
}

}  // namespace
