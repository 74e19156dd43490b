// The rooms whose tasks are only tap-to-fix and puzzle tasks, played by touches from the room's
// start to "LevelClean%d": the dirt phase, then each armed task tapped, each puzzle it opens solved
// in its popup, until the overlay records the level.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/popup/PopupView.h"
#include "game/room/RoomView.h"
#include "tests/game/popup/PopupFixture.h"
#include "tests/game/room/RoomPlayer.h"

namespace {

using roomtest::kSquareScreen;
using roomtest::kWideScreen;
using roomtest::storedCleaned;

struct LevelCase {
  int level;
  std::vector<int> codes;  // the puzzles its tasks open, in order
  engine::Size surface;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "level " << c.level << " on " << roomtest::shapeName(c.surface);
}

class PuzzleRoom : public roomtest::RoomPlay, public ::testing::WithParamInterface<LevelCase> {
 protected:
  engine::Size surface() const override { return GetParam().surface; }

  PopupView* openPopup() const {
    return dynamic_cast<PopupView*>(room()->getChildByTag(RoomView::kPopupTag));
  }

  // The task armed now (opacity 254), or nullptr.
  engine::Sprite* armedTask() const {
    for (int k : room()->view().taskItems) {
      engine::Sprite* task = item(k);
      if (task != nullptr && task->getOpacity() == kArmedOpacity) return task;
    }
    return nullptr;
  }
};

TEST_P(PuzzleRoom, PlayedByTouchesToItsCleanedKey) {
  const LevelCase& c = GetParam();
  RoomView* r = open(c.level);
  clearTrash();
  // The first tool comes in once the bin has gone (level 18 starts with the broom): only then is
  // it known which tool plays first.
  DirtView* d = dirt();
  ASSERT_TRUE(stepUntil(
      [d] {
        const auto tool = static_cast<std::size_t>(d->view().phase);
        return d->view().tools[tool]->getOpacity() == 255 &&
               d->view().tools[tool]->getPosition() == d->view().toolHomes[tool];
      },
      6.0));
  cleanWithEveryTool();
  popuptest::PuzzleHands hands(harness());

  std::vector<int> played;
  int taps = 0;
  while (!storedCleaned(c.level)) {
    // Wait for what comes next: a task to tap, or the overlay (level 14 first shows its film).
    ASSERT_TRUE(stepUntil([&] { return armedTask() != nullptr || storedCleaned(c.level); }, 20.0))
        << "nothing armed after " << taps << " taps";
    engine::Sprite* task = armedTask();
    if (task == nullptr) break;
    const engine::Rect box = task->getBoundingBox();
    harness().tap(r, {box.getMidX(), box.getMidY()});
    ++taps;
    PopupView* popup = openPopup();
    if (popup == nullptr) continue;  // a tap-to-fix task
    played.push_back(popup->code());
    ASSERT_TRUE(hands.solve(popup)) << "code " << popup->code();
    ASSERT_TRUE(stepUntil([&] { return openPopup() == nullptr; }, 2.0)) << "it never closed";
  }
  EXPECT_EQ(played, c.codes);
  EXPECT_TRUE(stepUntil([&] { return storedCleaned(c.level); }, 20.0));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PuzzleRoom,
    ::testing::Values(LevelCase{1, {1}, kSquareScreen}, LevelCase{1, {1}, kWideScreen},
                      LevelCase{9, {17}, kSquareScreen}, LevelCase{10, {2}, kSquareScreen},
                      LevelCase{11, {3, 4, 5}, kSquareScreen}, LevelCase{14, {6}, kSquareScreen},
                      LevelCase{18, {9, 10}, kSquareScreen}, LevelCase{20, {11}, kSquareScreen},
                      LevelCase{21, {12, 12}, kSquareScreen},
                      LevelCase{23, {50, 13}, kSquareScreen}),
    [](const auto& tested) {
      return "Level" + std::to_string(tested.param.level) + "On" +
             roomtest::shapeName(tested.param.surface);
    });

}  // namespace
