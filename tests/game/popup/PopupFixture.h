#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/popup/PopupView.h"
#include "game/popup/Puzzles.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/Harness.h"

namespace popuptest {

// Plays a puzzle popup by touches, as a child does, reading where things are from the popup.
class PuzzleHands {
 public:
  explicit PuzzleHands(testsupport::Harness& harness) : harness_(harness) {}

  // Down on the piece, moves that bring the dragged picture (drawn 100 units above the finger)
  // over `pictureAt`, up there.
  void dragPiece(PopupView* popup, engine::Vec2 from, engine::Vec2 pictureAt) {
    const engine::Vec2 finger{pictureAt.x, pictureAt.y - 100};
    harness_.touchDown(popup, from);
    constexpr int kMoves = 6;
    for (int i = 1; i <= kMoves; ++i) {
      const float t = static_cast<float>(i) / kMoves;
      harness_.touchMove(popup, from + (finger - from) * t);
    }
    harness_.touchUp(popup, finger);
  }

  // Down on the piece, then the dragged picture straight to each of `picturePath` in turn, up at
  // the last: for drags that must steer clear of a target.
  void dragPieceVia(PopupView* popup, engine::Vec2 from, std::vector<engine::Vec2> picturePath) {
    harness_.touchDown(popup, from);
    engine::Vec2 finger = from;
    for (engine::Vec2 p : picturePath) {
      const engine::Vec2 next{p.x, p.y - 100};
      constexpr int kMoves = 4;
      for (int i = 1; i <= kMoves; ++i)
        harness_.touchMove(popup, finger + (next - finger) * (static_cast<float>(i) / kMoves));
      finger = next;
    }
    harness_.touchUp(popup, finger);
  }

  // The tray pieces a child can take now: shown and not parked.
  static std::vector<int> piecesOnOffer(const PopupView* popup) {
    std::vector<int> offer;
    const PuzzleState& b = popup->puzzle()->view();
    for (int k = 1; k <= b.pieceCount; ++k) {
      const engine::Sprite* piece = b.pieceSprites[static_cast<std::size_t>(k)];
      if (piece != nullptr && piece->getOpacity() == 255 && !isParked(piece)) offer.push_back(k);
    }
    return offer;
  }

  // Places every piece by touches, always the lowest one on offer; returns the pieces placed.
  int solveByTouches(PopupView* popup) {
    int placed = 0;
    const PuzzleState& b = popup->puzzle()->view();
    for (int guard = 0; b.piecesLeft > 0 && guard < 40; ++guard) {
      const std::vector<int> offer = piecesOnOffer(popup);
      if (offer.empty()) break;
      const int k = offer.front();
      const int before = b.piecesLeft;
      dragPiece(popup, b.pieceSprites[static_cast<std::size_t>(k)]->getPosition(),
                b.pieceTargets[static_cast<std::size_t>(k)]);
      if (b.piecesLeft != before - 1) {
        ADD_FAILURE() << "piece " << k << " of code " << b.code << " did not fit its target";
        break;
      }
      ++placed;
    }
    return placed;
  }

  // Joins the four pairs of the wire puzzle, each from the given end; returns the wires shown.
  int joinWiresByTouches(PopupView* popup) {
    const PuzzleState& b = popup->puzzle()->view();
    const int joins[4][2] = {{1, 7}, {5, 2}, {3, 8}, {6, 4}};  // either end of a pair may lead
    for (const auto& join : joins) {
      const engine::Rect from = b.wireRects[static_cast<std::size_t>(join[0] - 1)];
      const engine::Rect to = b.wireRects[static_cast<std::size_t>(join[1] - 1)];
      harness_.drag(popup, {from.getMidX(), from.getMidY()}, {to.getMidX(), to.getMidY()}, 8);
    }
    int shown = 0;
    for (int w = 1; w <= 4; ++w)
      shown += b.pieceSprites[static_cast<std::size_t>(w)]->getOpacity() == 255 ? 1 : 0;
    return shown;
  }

  // Plays whichever puzzle the popup runs; true when it is solved.
  bool solve(PopupView* popup) {
    if (popup->code() == 50) return joinWiresByTouches(popup) == 4;
    solveByTouches(popup);
    return popup->puzzle()->view().piecesLeft == 0;
  }

 private:
  testsupport::Harness& harness_;
};

// A popup run as a scene of its own, with the generated pack (real picture sizes, so real hit
// boxes), on a surface of the given shape.
class PopupTest : public gametest::GameTest {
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

  PopupView* openScene(int code) {
    SelectedPuzzel = code;
    harness().director().runWithScene(PopupView::createScene());
    harness().step();
    return static_cast<PopupView*>(harness().scene()->childAt(0));
  }

  // The running scene's popup, or nullptr when it shows something else.
  PopupView* popupOfScene() const {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) return nullptr;
    return scene->getChildrenCount() == 0 ? nullptr : dynamic_cast<PopupView*>(scene->childAt(0));
  }

  // The class of the scene's first layer: what the player sees now (or next frame).
  std::string screenShown() const {
    engine::Director& d = engine::Director::instance();
    engine::Scene* s = d.getPendingScene() != nullptr ? d.getPendingScene() : d.getRunningScene();
    return s != nullptr && s->getChildrenCount() > 0 ? s->childAt(0)->className() : "";
  }

  int count(const std::string& file) const {
    int n = 0;
    for (const std::string& f : const_cast<PopupTest*>(this)->world().effectFilesPlayed())
      if (f == file) ++n;
    return n;
  }

  bool logged(const std::string& line) const {
    for (const std::string& l : const_cast<PopupTest*>(this)->world().logLines())
      if (l == line) return true;
    return false;
  }

  PuzzleHands hands() { return PuzzleHands(harness()); }
  void dragPiece(PopupView* popup, engine::Vec2 from, engine::Vec2 pictureAt) {
    hands().dragPiece(popup, from, pictureAt);
  }
  void dragPieceVia(PopupView* popup, engine::Vec2 from, std::vector<engine::Vec2> path) {
    hands().dragPieceVia(popup, from, std::move(path));
  }
  static std::vector<int> piecesOnOffer(const PopupView* popup) {
    return PuzzleHands::piecesOnOffer(popup);
  }
  int solveByTouches(PopupView* popup) { return hands().solveByTouches(popup); }
};

}  // namespace popuptest
