#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/app/Parking.h"
#include "game/room/DirtTools.h"
#include "game/room/DirtView.h"
#include "tests/game/room/RoomTestSupport.h"

namespace roomtest {

// Plays a room by touches only, as a child would: the dirt phase (trash into the dustbin, then
// each tool over each piece of its kind) and the drags of levels 26-28. It reads where things are
// from the room and its dirt layer, and acts only through the dispatcher.
class RoomPlay : public RoomFixture {
 protected:
  // Steps frames until `done` holds, for at most `seconds`; false if it never did.
  bool stepUntil(const std::function<bool()>& done, double seconds) {
    const double end = harness().director().gameTime() + seconds;
    while (!done()) {
      if (harness().director().gameTime() > end) return false;
      harness().step();
    }
    return true;
  }

  DirtView* dirt() const { return room()->view().dirtLayer; }

  // --- the dirt phase -------------------------------------------------------------------------

  // Every piece of trash into the dirt layer's bin, one as soon as the layer takes touches again.
  void clearTrash() {
    DirtView* d = dirt();
    ASSERT_TRUE(stepUntil([d] { return d->view().trashActive; }, 5.0)) << "the bin never came in";
    for (;;) {
      ASSERT_TRUE(stepUntil(
          [d] {
            return d->view().trash.empty() || (d->view().touchListener->isEnabled() &&
                                               d->view().trash.front()->getOpacity() == 255);
          },
          2.0));
      if (d->view().trash.empty()) break;
      engine::Sprite* piece = d->view().trash.front();
      const engine::Vec2 overBin{d->view().binBody->getPositionX(),
                                 d->view().binBody->getPositionY() - 80.0f};
      harness().touchDown(d, piece->getPosition());
      ASSERT_EQ(d->view().heldTrash, piece);
      harness().touchMove(d, overBin);
      harness().touchUp(d, overBin);
    }
  }

  static const std::vector<engine::Sprite*>& piecesOf(const DirtView* d, int tool) {
    switch (tool) {
      case dirttools::kWebBrush:
        return d->view().cobwebs;
      case dirttools::kMop:
        return d->view().mopMarks;
      case dirttools::kSpray:
      case dirttools::kWiper:
        return d->view().wallDust;
      case dirttools::kBroom:
        return d->view().floorDirt;
      default:
        return d->view().spongeDirt;
    }
  }
  static bool stillToClean(const DirtView* d, int tool, std::size_t i) {
    if (tool == dirttools::kSpray) return d->view().waterMarks[i]->getOpacity() != 255;
    return piecesOf(d, tool)[i]->getOpacity() != 0;
  }

  // Where the finger holds `tool` for its working end to be on `at`.
  engine::Vec2 gripFor(int tool, engine::Vec2 at) const {
    const engine::Sprite* sprite = dirt()->view().tools[static_cast<std::size_t>(tool)];
    return at - dirttools::toolTipPoint(tool, {0, 0}, sprite->getContentSize());
  }

  // Each tool as it comes in: picked up, held on every piece of its kind until it is clean, let
  // go. Ends when the last tool has retired (the room's addedTask has run).
  void cleanWithEveryTool() {
    DirtView* d = dirt();
    while (d->view().phase <= dirttools::kLastTool) {
      const int tool = d->view().phase;
      engine::Sprite* sprite = d->view().tools[static_cast<std::size_t>(tool)];
      const engine::Vec2 home = d->view().toolHomes[static_cast<std::size_t>(tool)];
      ASSERT_TRUE(stepUntil(
          [&] {
            return d->view().phase == tool && sprite->getOpacity() == 255 &&
                   sprite->getPosition() == home;
          },
          6.0))
          << "tool " << tool << " never came in";
      harness().touchDown(d, home);
      ASSERT_EQ(d->view().heldTool, tool);
      const std::size_t count = piecesOf(d, tool).size();
      engine::Vec2 last = home;
      for (std::size_t i = 0; i < count && d->view().phase == tool; ++i) {
        if (!stillToClean(d, tool, i)) continue;
        last = gripFor(tool, piecesOf(d, tool)[i]->getPosition());
        harness().touchMove(d, last);
        ASSERT_TRUE(
            stepUntil([&] { return d->view().phase != tool || !stillToClean(d, tool, i); }, 3.0))
            << "tool " << tool << " did not clean piece " << i;
      }
      harness().touchUp(d, last);
    }
  }

  void playDirtPhase() {
    clearTrash();
    cleanWithEveryTool();
  }

  // --- the drags of levels 26-28 --------------------------------------------------------------

  // Drags whatever armed item the finger finds at `from` so that it sits on `onto`; returns the
  // item that was lifted (0: none).
  int dragOnto(engine::Vec2 from, const std::function<engine::Vec2(int)>& onto) {
    harness().touchDown(room(), from);
    const int lifted = room()->view().dragItem;
    if (lifted == 0) return 0;
    // The lifted item shows 60 above the finger.
    const engine::Vec2 to = onto(lifted) - engine::Vec2(0, 60);
    harness().touchMove(room(), to);
    harness().touchUp(room(), to);
    return lifted;
  }

  // The first item in first..last that is armed and still in the room; 0 when there is none.
  int nextArmed(int first, int last) const {
    for (int k = first; k <= last; ++k)
      if (item(k)->getOpacity() == kArmedOpacity && !isParked(item(k))) return k;
    return 0;
  }

  // Every trash piece of the drag level into the room's own dustbin, then every tray item onto
  // its silhouette.
  void playDrags() {
    RoomView* r = room();
    const int lastTrash = ViewNo == 26 ? 36 : 39;
    ASSERT_TRUE(stepUntil([&] { return item(lastTrash)->getOpacity() == 254; }, 2.0))
        << "the trash was never armed";
    for (int k = nextArmed(31, lastTrash); k != 0; k = nextArmed(31, lastTrash)) {
      const int lifted = dragOnto(item(k)->getPosition(), [r](int) {
        return r->view().items[RoomView::kDustbinBody]->getPosition();
      });
      ASSERT_NE(lifted, 0) << "trash " << k << " could not be picked up";
      ASSERT_EQ(r->view().dragItem, 0) << "trash " << lifted << " was not dropped";
    }
    const int lastTray = ViewNo == 26 ? 46 : 49;
    ASSERT_TRUE(stepUntil([&] { return item(lastTray)->getOpacity() == 254; }, 4.0))
        << "the tray never came in";
    for (int k = nextArmed(41, lastTray); k != 0; k = nextArmed(41, lastTray)) {
      const int lifted = dragOnto(item(k)->getPosition(), [r](int picked) {
        return r->view()
            .items[static_cast<std::size_t>(picked - RoomView::kTrayOffset)]
            ->getPosition();
      });
      ASSERT_NE(lifted, 0) << "tray item " << k << " could not be picked up";
      ASSERT_EQ(item(lifted - RoomView::kTrayOffset)->getOpacity(), 255)
          << "tray item " << lifted << " was not placed";
    }
  }
};

}  // namespace roomtest
