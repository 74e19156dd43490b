#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Math.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SettingsKeys.h"
#include "game/room/RoomView.h"
#include "tests/game/support/GameWorld.h"

namespace roomtest {

// The two screen shapes every room must work on: 4:3 (no margins) and 16:9 (margins of about
// 171 design units on each side).
inline const engine::Size kSquareScreen{1024, 768};
inline const engine::Size kWideScreen{1920, 1080};

inline std::string shapeName(engine::Size s) {
  return std::to_string(static_cast<int>(s.width)) + "x" +
         std::to_string(static_cast<int>(s.height));
}

inline bool storedCleaned(int level) {
  return engine::Platform::instance().settings().getBool(levelCleanKey(level), false);
}

inline void markCleaned(int level) {
  engine::Platform::instance().settings().setBool(levelCleanKey(level), true);
}

// The visible part of the room's space: the design area widened by iDiffX on both sides.
inline engine::Rect visibleArea() {
  return {-iDiffX, 0.0f, kDesignWidth + 2.0f * iDiffX, kDesignHeight};
}

inline bool inside(const engine::Rect& box, const engine::Rect& area) {
  return box.getMinX() >= area.getMinX() && box.getMaxX() <= area.getMaxX() &&
         box.getMinY() >= area.getMinY() && box.getMaxY() <= area.getMaxY();
}

// A room of the generated pack on a surface of a given shape, built as the router builds it.
class RoomFixture : public gametest::GameTest {
 protected:
  gametest::GameWorldOptions worldOptions() const override {
    gametest::GameWorldOptions options;
    options.surface = surface();
    options.usePack = true;
    return options;
  }
  virtual engine::Size surface() const { return kSquareScreen; }

  void SetUp() override {
    GameTest::SetUp();
    applyDisplayFitOnce(surface());
  }

  RoomView* open(int level) {
    ViewNo = level;
    harness().director().runWithScene(RoomView::createScene());
    harness().step();
    room_ = static_cast<RoomView*>(harness().scene()->childAt(0));
    return room_;
  }
  RoomView* room() const { return room_; }

  engine::Sprite* item(int k) const { return room_->view().items[static_cast<std::size_t>(k)]; }

  // The items armed right now (opacity 254), in item-number order.
  std::vector<int> armedItems() const {
    std::vector<int> armed;
    for (int k = 0; k < RoomView::kItemCount; ++k) {
      const engine::Sprite* s = room_->view().items[static_cast<std::size_t>(k)];
      if (s != nullptr && s->getOpacity() == kArmedOpacity) armed.push_back(k);
    }
    return armed;
  }

  int playsOf(const std::string& file) {
    int n = 0;
    for (const std::string& f : world().effectFilesPlayed()) n += f == file ? 1 : 0;
    return n;
  }

  // The popup as the room sees it: a child with tag 911 for the time it is open.
  engine::Node* openStandInPopup() {
    auto* popup = engine::make<engine::Node>();
    room_->addChild(popup, RoomView::kPopupZOrder, RoomView::kPopupTag);
    return popup;
  }

  // What the popup does when its mini-game `code` is complete: the room's PopupCallBack while the
  // popup is still the room's child, then the popup removes itself.
  void finishPopup(int code) {
    SelectedPuzzel = code;
    if (room_->getChildByTag(RoomView::kPopupTag) == nullptr) openStandInPopup();
    room_->PopupCallBack();
    room_->removeChildByTag(RoomView::kPopupTag);
  }

 private:
  RoomView* room_ = nullptr;
};

// Both shapes, for tests that must hold on either.
class RoomOnBothShapes : public RoomFixture, public ::testing::WithParamInterface<engine::Size> {
 protected:
  engine::Size surface() const override { return GetParam(); }
};

}  // namespace roomtest
