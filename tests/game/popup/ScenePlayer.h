#pragma once

// A player of the scene mini-games (81-84) for tests: picks tools by touching their icons and
// rubs over what a child sees (the dirt, the germs, the spots, the drops), one move a frame
// through the harness's dispatcher, with the finger kept on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/popup/AeroplaneWash.h"
#include "game/popup/PopupView.h"
#include "game/popup/PopupView2.h"
#include "game/popup/Puzzles.h"
#include "game/popup/ScrubState.h"
#include "game/popup/ScrubTools.h"
#include "tests/support/Harness.h"

namespace scenetest {

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

inline Vec2 centre(const engine::Node* n) {
  const Rect b = n->getBoundingBox();
  return {b.getMidX(), b.getMidY()};
}

inline Rect boxAround(const std::vector<Vec2>& points) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2 q : points) {
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The box round the check points the stage is erasing: the dirt lies there.
inline Rect dirtArea(const PopupView* p) {
  return boxAround(p->scrubbing()->scrub.dirtPoints);
}

inline Rect unionOf(const std::vector<Sprite*>& pictures) {
  std::vector<Vec2> corners;
  for (const Sprite* s : pictures) {
    const Rect b = s->getBoundingBox();
    corners.push_back({b.getMinX(), b.getMinY()});
    corners.push_back({b.getMaxX(), b.getMaxY()});
  }
  return boxAround(corners);
}

// Dirt slots `from` to `to`.
inline std::vector<Sprite*> dirt(const PopupView* p, std::size_t from, std::size_t to) {
  std::vector<Sprite*> v;
  for (std::size_t k = from; k <= to; ++k) v.push_back(p->scrubbing()->dirtSprites[k]);
  return v;
}

inline Rect dropArea(const PopupView* p) {
  return unionOf(p->gameAs<AeroplaneWash>()->waterDrops().dropPoints);
}

inline PopupView2* secondPopup(PopupView* p) {
  return dynamic_cast<PopupView2*>(p->getChildByTag(PopupView::kPopupTag));
}

// Where the brush of the held tool sits from the finger, the tools that do not erase included.
inline Vec2 brushOffset(const PopupView* p) {
  if (const ScrubTool* tool = scrubTool(p->code(), p->scrubbing()->selectedTool))
    return tool->offset;
  switch (p->code()) {
    case 81:
      return {120, 180};  // the paint
    case 82:
      return {-50, 185};  // the germ spray
    default:
      return {0, 110};  // the aeroplane's towel
  }
}

// A finger stays on the screen: the design area and, on a wide screen, its margins.
inline Vec2 onScreen(Vec2 finger) {
  return {std::clamp(finger.x, -iDiffX, 1024 + iDiffX), std::clamp(finger.y, 0.0f, 768.0f)};
}

class ScenePlayer {
 public:
  // A tool's icon waits 0.5 s and slides in over 0.8 s.
  static constexpr double kSlideIn = 1.4;

  explicit ScenePlayer(testsupport::Harness& h) : h_(h) {}

  // Picks tool k by touching its icon; the finger stays down.
  void pick(PopupView* p, int k) {
    h_.touchDown(p, centre(p->scrubbing()->toolIcons[static_cast<std::size_t>(k)]));
  }

  void brushTo(PopupView* p, Vec2 at) { h_.touchMove(p, onScreen(at - brushOffset(p))); }

  // Rubs the held tool to and fro over `area` as a child rubs over the dirt it sees, until the
  // stage takes the tool away, `stopWhen` holds, or `passes` sweeps are over. Returns the moves.
  template <typename Stop>
  int sweep(PopupView* p, Rect area, int passes, Stop stopWhen) {
    const float side = p->scrubbing()->scrub.brushSprite->getBoundingBox().size.width;
    int moves = 0;
    for (int pass = 0; pass < passes; ++pass) {
      bool leftToRight = true;
      for (float y = area.getMinY(); y <= area.getMaxY() + side / 4; y += side / 2) {
        for (float i = 0; i <= area.size.width + side / 4; i += side / 4) {
          brushTo(p, {leftToRight ? area.getMinX() + i : area.getMaxX() - i, y});
          ++moves;
          if (p->scrubbing()->selectedTool == 0 || stopWhen()) return moves;
        }
        leftToRight = !leftToRight;
      }
    }
    return moves;
  }
  int sweep(PopupView* p, Rect area, int passes = 4) {
    return sweep(p, area, passes, [] { return false; });
  }

  // An erasing stage: pick, rub the layer off, lift.
  void eraseStage(PopupView* p, int tool) {
    pick(p, tool);
    ASSERT_EQ(p->scrubbing()->selectedTool, tool)
        << "code " << p->code() << ": tool " << tool << " not picked";
    sweep(p, dirtArea(p), 6);
    h_.touchUp(p, p->scrubbing()->touchPos);
    ASSERT_EQ(p->scrubbing()->selectedTool, 0);
    ASSERT_EQ(p->scrubbing()->toolIcons[static_cast<std::size_t>(tool)]->getOpacity(), 0)
        << "code " << p->code() << ": rubbing did not finish the stage of tool " << tool;
  }

  // A stage whose tool works on pictures (spots, germs, drops): rubbed over `area`.
  void pictureStage(PopupView* p, int tool, Rect area) {
    pick(p, tool);
    ASSERT_EQ(p->scrubbing()->selectedTool, tool)
        << "code " << p->code() << ": tool " << tool << " not picked";
    sweep(p, area, 6);
    h_.touchUp(p, p->scrubbing()->touchPos);
    ASSERT_EQ(p->scrubbing()->selectedTool, 0)
        << "code " << p->code() << ": tool " << tool << " not finished";
  }

  void playToilet(PopupView* p) {
    eraseStage(p, 1);
    h_.advance(kSlideIn);
    eraseStage(p, 2);
    h_.advance(kSlideIn);
    pictureStage(p, 3, unionOf(dirt(p, 5, 10)));
    h_.advance(kSlideIn);
    eraseStage(p, 4);
  }

  void playBath(PopupView* p) {
    pictureStage(p, 3, unionOf(dirt(p, 5, 9)));
    h_.advance(kSlideIn);
    eraseStage(p, 1);
    h_.advance(kSlideIn);
    eraseStage(p, 2);
    h_.advance(kSlideIn);
    eraseStage(p, 4);
  }

  void washPlate(PopupView* p) {
    eraseStage(p, 1);
    h_.advance(1.5);  // the plate goes to the basket, the next comes into the sink
  }

  void playKitchen(PopupView* p) {
    for (int plate = 1; plate <= 4; ++plate) washPlate(p);
  }

  // The five tool stages of the aeroplane, up to the armed wheel.
  void washPlane(PopupView* p) {
    eraseStage(p, 1);
    h_.advance(kSlideIn);
    eraseStage(p, 2);
    h_.advance(kSlideIn);
    pictureStage(p, 3, dropArea(p));
    h_.advance(kSlideIn);
    eraseStage(p, 4);
    h_.advance(kSlideIn);
    eraseStage(p, 5);
  }

  // The wheel's puzzle, piece by piece, by drags on the second popup.
  void solveRepair(PopupView2* second) {
    const PuzzleState& b = second->puzzle()->view();
    for (int k = 1; k <= b.pieceCount; ++k) {
      const auto idx = static_cast<std::size_t>(k);
      const Vec2 target = b.pieceTargets[idx];
      h_.drag(second, b.pieceSprites[idx]->getPosition(), {target.x, target.y - 100}, 6);
    }
    ASSERT_EQ(b.piecesLeft, 0) << "the repaired part's puzzle was not solved by its drags";
  }

  void playAeroplane(PopupView* p) {
    washPlane(p);
    h_.tap(p, {900, 700});  // anywhere
    PopupView2* second = secondPopup(p);
    ASSERT_NE(second, nullptr) << "the armed wheel did not open its puzzle";
    solveRepair(second);
    h_.advance(1.6 + 2.1);  // hand-back, then the overlay
  }

  void playThrough(PopupView* p) {
    switch (p->code()) {
      case 81:
        return playToilet(p);
      case 82:
        return playBath(p);
      case 83:
        return playKitchen(p);
      default:
        return playAeroplane(p);
    }
  }

 private:
  testsupport::Harness& h_;
};

}  // namespace scenetest
