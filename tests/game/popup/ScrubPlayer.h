#pragma once

// A player of the scrubbing codes for tests: picks tools by touching their icons and rubs over
// the dirt it sees, one move a frame, through the harness's dispatcher.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/app/Parking.h"
#include "game/popup/PopupView.h"
#include "game/popup/ScrubState.h"
#include "game/popup/ScrubTools.h"
#include "tests/support/Harness.h"

namespace scrubtest {

using engine::Sprite;
using engine::Vec2;

class ScrubPlayer {
 public:
  explicit ScrubPlayer(testsupport::Harness& h) : h_(h) {}

  static Vec2 centre(const engine::Node* n) {
    const engine::Rect b = n->getBoundingBox();
    return {b.getMidX(), b.getMidY()};
  }

  // Picks tool k by touching its icon (the touch stays down).
  void pick(PopupView* p, int k) {
    h_.touchDown(p, centre(p->scrubbing()->toolIcons[static_cast<std::size_t>(k)]));
  }

  // Moves the finger so that the held tool's brush lies on `at`.
  void brushTo(PopupView* p, Vec2 at) {
    const ScrubTool* tool = scrubTool(p->code(), p->scrubbing()->selectedTool);
    ASSERT_NE(tool, nullptr);
    h_.touchMove(p, at - tool->offset);
  }

  // Rubs the held tool over the boxes of `pictures` row by row, as a child rubs over the dirt it
  // sees, until the layer is done or `passes` sweeps are over. Returns the moves made.
  int rubOver(PopupView* p, const std::vector<Sprite*>& pictures, int passes = 4,
              std::size_t stopAt = 0) {
    const float side = p->scrubbing()->scrub.brushSprite->getBoundingBox().size.width;
    int moves = 0;
    for (int pass = 0; pass < passes && p->scrubbing()->scrub.dirtPoints.size() > stopAt; ++pass) {
      for (Sprite* picture : pictures) {
        const engine::Rect box = picture->getBoundingBox();
        bool leftToRight = true;
        for (float y = box.getMinY() + side / 4; y <= box.getMaxY(); y += side / 2) {
          for (float i = 0; i <= box.size.width; i += side / 4) {
            const float x = leftToRight ? box.getMinX() + i : box.getMaxX() - i;
            brushTo(p, {x, y});
            ++moves;
            if (p->scrubbing()->scrub.dirtPoints.size() <= stopAt ||
                p->scrubbing()->selectedTool == 0)
              return moves;
          }
          leftToRight = !leftToRight;
        }
      }
    }
    return moves;
  }

  static std::vector<Sprite*> slots(const std::array<Sprite*, ScrubState::kDirtSlots>& a) {
    std::vector<Sprite*> v;
    for (std::size_t k = 1; k < a.size(); ++k)
      if (a[k] != nullptr) v.push_back(a[k]);
    return v;
  }

  // The pictures the stage with `tool` erases: the cracks, then (two-tool codes) the gum.
  static std::vector<Sprite*> layerOf(PopupView* p, int tool) {
    return tool == 1 ? slots(p->scrubbing()->dirtSprites) : slots(p->scrubbing()->gumSprites);
  }

  // One tool stage played through: pick, rub the layer off, lift.
  void playToolStage(PopupView* p, int tool) {
    pick(p, tool);
    ASSERT_EQ(p->scrubbing()->selectedTool, tool) << "tool " << tool << " could not be picked";
    rubOver(p, layerOf(p, tool));
    h_.touchUp(p, p->scrubbing()->touchPos);
    // The stage's end takes the tool away (and may load the next layer's points).
    ASSERT_TRUE(isParked(p->scrubbing()->toolSprites[static_cast<std::size_t>(tool)]));
    ASSERT_EQ(p->scrubbing()->toolIcons[static_cast<std::size_t>(tool)]->getOpacity(), 0)
        << "rubbing over the dirt did not finish the stage of tool " << tool;
  }

  // Rubs gum k off with the finger, to and fro inside its box.
  int rubGumOff(PopupView* p, std::size_t k) {
    Sprite* gum = p->scrubbing()->gumSprites[k];
    const Vec2 c = centre(gum);
    h_.touchDown(p, c);
    int moves = 0;
    while (gum->getOpacity() != 0 && moves < 200) {
      h_.touchMove(p, c + Vec2{moves % 2 == 0 ? 10.0f : -10.0f, 0});
      ++moves;
    }
    h_.touchUp(p, c);
    return moves;
  }

  void playThrough(PopupView* p) {
    const int code = p->code();
    if (code <= 55) {
      playToolStage(p, 1);
      h_.advance(1.1);  // the gum may be rubbed after 1 s
      for (std::size_t k = 1; k <= static_cast<std::size_t>(p->scrubbing()->dirtLayers); ++k)
        rubGumOff(p, k);
    } else {
      playToolStage(p, 1);
      if (code != 80) {
        h_.advance(1.4);  // tool 2 slides in
        playToolStage(p, 2);
      }
    }
  }

 private:
  testsupport::Harness& h_;
};

}  // namespace scrubtest
