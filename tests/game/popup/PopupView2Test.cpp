// The second popup: the repaired part's picture puzzle, played by touches, alone and over the
// aeroplane wash.
#include "game/popup/PopupView2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/popup/PopupView.h"
#include "game/popup/PuzzleLayouts.h"
#include "game/popup/Puzzles.h"
#include "tests/game/support/GameWorld.h"

namespace {

using engine::Vec2;

// Runs the second popup in a game world with the pack on. Both the world and the display fit take
// their size from surface(), so a derived fixture changes the screen shape by overriding that one
// method.
class SecondPopup : public gametest::GameTest {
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

  // The second popup as a scene of its own.
  PopupView2* showAlone() {
    // The popup picks its puzzle from this global while it is being created, so the code has to be
    // set before createScene().
    SelectedPuzzel = 15;
    harness().director().runWithScene(PopupView2::createScene());
    harness().step();
    return static_cast<PopupView2*>(harness().scene()->childAt(0));
  }

  // Drags tray piece k onto its place: the piece floats 100 units above the finger.
  void placePiece(PopupView2* second, int k) {
    const auto idx = static_cast<std::size_t>(k);
    // Start and target are both read from the live puzzle state, so the drag follows whatever
    // layout the popup built. For a target at y = 400 the finger is lifted at y = 300, which puts
    // the floating picture on the target.
    const Vec2 from = second->puzzle()->view().pieceSprites[idx]->getPosition();
    const Vec2 target = second->puzzle()->view().pieceTargets[idx];
    harness().drag(second, from, {target.x, target.y - 100}, 6);
  }

  // Goes through the pieces in index order, starting at 1 because index 0 is the base picture and
  // not a piece. It does not check that a piece fitted; callers look at piecesLeft for that.
  void solve(PopupView2* second) {
    for (int k = 1; k <= second->puzzle()->view().pieceCount; ++k) placePiece(second, k);
  }

  // Counts exact file name matches over all effects played so far in this world, so the figures
  // add up across popups and are not reset between steps.
  int plays(const std::string& file) const {
    const auto files = const_cast<SecondPopup*>(this)->world().effectFilesPlayed();
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }

  // A pending scene wins over the running one, so a screen change shows here even before the next
  // frame swaps the scenes. The result is empty when there is no scene or the scene has no
  // children.
  std::string screenShown() const {
    engine::Director& d = engine::Director::instance();
    engine::Scene* s = d.getPendingScene() != nullptr ? d.getPendingScene() : d.getRunningScene();
    return s != nullptr && s->getChildrenCount() > 0 ? s->childAt(0)->className() : "";
  }
};

TEST_F(SecondPopup, SetsUpTheRepairedPartsPuzzle) {
  PopupView2* second = showAlone();
  const PuzzleState& p = second->puzzle()->view();
  EXPECT_EQ(p.code, 15);
  ASSERT_NE(p.puzzelBg, nullptr);
  EXPECT_EQ(p.puzzelBg->pictureName(), "BlackBg.png");
  EXPECT_EQ(p.puzzelBg->getPosition(), (Vec2{512, 384}));
  EXPECT_FLOAT_EQ(p.puzzelBg->getScaleY(), 2.0f);
  EXPECT_FALSE(p.puzzelFrame->getBoundingBox().intersectsRect({0, 0, 1024, 768}))
      << "the frame is out of view";
  EXPECT_EQ(p.puzzelPanel->pictureName(), "PopUpPanel2.png");
  EXPECT_EQ(p.puzzelPanel->getPosition(), (Vec2{514, 120}));
  EXPECT_FLOAT_EQ(p.puzzelPanel->getScaleX(), 1.05f);
  EXPECT_FLOAT_EQ(p.puzzelPanel->getScaleY(), 1.2f);
  EXPECT_EQ(p.placedSprites[0]->pictureName(), "15Puzzel0.png");
  ASSERT_EQ(p.pieceCount, 5);
  for (int k = 1; k <= 5; ++k) {
    const std::string file = "15Puzzel" + std::to_string(k) + ".png";
    EXPECT_EQ(p.pieceSprites[static_cast<std::size_t>(k)]->pictureName(), file);
    EXPECT_EQ(p.placedSprites[static_cast<std::size_t>(k)]->pictureName(), file);
  }
  EXPECT_TRUE(second->handIcon()->isVisible()) << "the hint hand shows the first piece's way";
  EXPECT_EQ(second->handIcon()->getGlobalZOrder(), 100);
  EXPECT_EQ(second->handIcon()->getAnchorPoint(), (Vec2{0.05f, 0.95f}));
  EXPECT_EQ(plays("PopupEntry.mp3"), 1);
  EXPECT_FLOAT_EQ(second->getScaleX(), iSx) << "alone, it carries the display fit";
}

TEST_F(SecondPopup, AnyOtherCodeHasNoPictures) {
  SelectedPuzzel = 3;
  PopupView2* second = PopupView2::create();
  EXPECT_EQ(second->puzzle(), nullptr) << "no puzzle, so no puzzle layer and no pieces";
}

// A cancelled touch is a release: the held piece goes back to its tray slot, the ghost goes.
TEST_F(SecondPopup, ACancelledTouchPutsTheHeldPieceBack) {
  PopupView2* second = showAlone();
  const PuzzleState& p = second->puzzle()->view();
  // The slot is remembered before the touch, because the piece has to return to exactly this point
  // after the cancel.
  const Vec2 slot = p.pieceSprites[2]->getPosition();
  harness().touchDown(second, slot);
  harness().touchMove(second, {400, 400});
  ASSERT_EQ(p.selectedPiece, 2);
  // While piece 2 is held, its copy on the target shows through at 150 of 255; the cancel must
  // take it back to 0.
  EXPECT_EQ(p.placedSprites[2]->getOpacity(), 150);
  harness().touchCancel();
  EXPECT_EQ(p.selectedPiece, 0);
  EXPECT_EQ(p.pieceSprites[2]->getPosition(), slot);
  EXPECT_EQ(p.placedSprites[2]->getOpacity(), 0);
  EXPECT_EQ(p.piecesLeft, 5);
  placePiece(second, 2);
  EXPECT_EQ(p.piecesLeft, 4) << "the same piece can be picked again";
}

TEST_F(SecondPopup, SolvedAloneItOpensTheCityMap) {
  PopupView2* second = showAlone();
  solve(second);
  EXPECT_EQ(second->puzzle()->view().piecesLeft, 0);
  // 1.4 s stays short of the 1.5 s wait, and the further 0.2 s brings the total to 1.6 s, just
  // past it.
  harness().advance(1.4);
  EXPECT_EQ(plays("PopupExit.mp3"), 0) << "the hand-back waits 1.5 s";
  harness().advance(0.2);
  EXPECT_EQ(plays("PopupExit.mp3"), 1);
  const auto lines = world().logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "popup done 15"), lines.end());
  // showAlone() set 15, so finding 84 here proves that the hand-back itself put the aeroplane's
  // code back.
  EXPECT_EQ(SelectedPuzzel, 84);
  EXPECT_EQ(NextNo, 1);
  // The map is reached by way of the loading screen, so that is the first layer seen at this
  // point.
  EXPECT_EQ(screenShown(), "Loading");
}

// Over the aeroplane wash: it takes every touch, and when solved hands back to the aeroplane.
class SecondPopupOverAeroplane : public SecondPopup {
 protected:
  // The order matters: each popup reads SelectedPuzzel when it is created, so the aeroplane is
  // built under 84 before the code changes to 15 for the second popup.
  void SetUp() override {
    SecondPopup::SetUp();
    SelectedPuzzel = 84;
    harness().director().runWithScene(PopupView::createScene());
    harness().step();
    aeroplane = static_cast<PopupView*>(harness().scene()->childAt(0));
    SelectedPuzzel = 15;
    // The callback reads the aeroplane member only when the puzzle is done, so the member must
    // still point to a live popup then.
    second = PopupView2::create([this] { aeroplane->DoneAirPlane(); });
    aeroplane->addChild(second, PopupView::kPopupZOrder, PopupView::kPopupTag);
    harness().step();
  }

  PopupView* aeroplane = nullptr;
  // The second popup leaves its parent on hand-back, so tests look it up by tag afterwards instead
  // of using this pointer.
  PopupView2* second = nullptr;
};

TEST_F(SecondPopupOverAeroplane, HandsBackAfterTheLastPiece) {
  // One play comes from each popup opened in SetUp().
  EXPECT_EQ(plays("PopupEntry.mp3"), 2) << "the entry sound plays again for the second popup";
  EXPECT_FLOAT_EQ(second->getScaleX(), 1.0f) << "the aeroplane above it carries the fit";
  solve(second);
  harness().advance(1.6);
  EXPECT_EQ(aeroplane->getChildByTag(PopupView::kPopupTag), nullptr);
  EXPECT_EQ(plays("PopupExit.mp3"), 1);
  EXPECT_EQ(SelectedPuzzel, 84);
  EXPECT_EQ(screenShown(), "PopupView") << "the aeroplane scene stays";
}

class SecondPopupWide : public SecondPopup {
 protected:
  engine::Size surface() const override { return {1920, 1080}; }
};

// On a wide screen the dimmed backdrop is widened by bgS on top of its doubling, so it covers
// the whole screen.
TEST_F(SecondPopupWide, TheBackdropCoversTheWholeScreen) {
  // With a bgS of 1 the widening would make no difference, and the scale check below would pass
  // without testing it.
  ASSERT_GT(bgS, 1.0f);
  PopupView2* second = showAlone();
  // At 1920 x 1080 bgS is 4/3, so the horizontal scale is about 2.67 while the vertical one stays
  // at 2.
  EXPECT_FLOAT_EQ(second->puzzle()->view().puzzelBg->getScaleX(), 2 * bgS);
  EXPECT_FLOAT_EQ(second->puzzle()->view().puzzelBg->getScaleY(), 2.0f);
  const engine::Rect box = second->puzzle()->view().puzzelBg->getBoundingBox();
  // The visible width reaches iDiffX design units past each side of the 1024 wide area. Here
  // iDiffX is about 170.67, so the backdrop must span at least -170.67 to 1194.67.
  EXPECT_LE(box.getMinX(), -iDiffX);
  EXPECT_GE(box.getMaxX(), 1024 + iDiffX);
  solve(second);
  EXPECT_EQ(second->puzzle()->view().piecesLeft, 0) << "the puzzle plays on the wide screen too";
}

}  // namespace
