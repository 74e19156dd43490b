// The rooms whose tasks are the scrubbing codes, played by the built-in player by touches from the
// splash to their celebration: every scrubbing code opens over its room, is played to its end and
// hands back (the room then goes on to its next task), and the room is recorded clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/popup/PopupView.h"
#include "tests/player/PlayerWorld.h"

namespace {

using playertest::PlayerWorld;

struct RoomCase {
  int level;
  std::set<int> scrubCodes;
  engine::Size surface{1024, 768};
};

std::ostream& operator<<(std::ostream& out, const RoomCase& c) {
  out << "level " << c.level << " (codes";
  for (int code : c.scrubCodes) out << " " << code;
  return out << ") at " << c.surface.width << "x" << c.surface.height;
}

// The scrubbing popup open over the running room, if any.
const PopupView* openScrubPopup() {
  const engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (scene == nullptr || scene->getChildrenCount() == 0) return nullptr;
  const auto* popup =
      dynamic_cast<const PopupView*>(scene->childAt(0)->getChildByTag(PopupView::kPopupTag));
  return popup != nullptr && popup->code() > 50 && popup->code() <= 80 ? popup : nullptr;
}

class ScrubRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(ScrubRoom, EveryScrubbingTaskIsPlayedAndHandsBack) {
  const RoomCase& c = GetParam();
  PlayerWorld w(playertest::onPack(c.surface));
  w.launch({{c.level}});
  std::set<int> opened;
  w.playUntil(
      [&] {
        if (const PopupView* popup = openScrubPopup()) opened.insert(popup->code());
        return false;
      },
      900);
  ASSERT_TRUE(w.player().finished()) << w.player().failure() << "\n" << PlayerWorld::tree();
  EXPECT_EQ(opened, c.scrubCodes);
  int entries = 0, exits = 0;
  for (const std::string& f : w.world().effectFilesPlayed()) {
    entries += f == "PopupEntry.mp3";
    exits += f == "PopupExit.mp3";
  }
  EXPECT_EQ(exits, entries) << "every popup closed over its room";
  EXPECT_TRUE(w.levelClean(c.level));
}

constexpr engine::Size kWide{1920, 1080};
INSTANTIATE_TEST_SUITE_P(Levels, ScrubRoom,
                         ::testing::Values(RoomCase{2, {51}}, RoomCase{6, {52, 78}},
                                           RoomCase{7, {53, 80}}, RoomCase{8, {77, 79}},
                                           RoomCase{12, {73}}, RoomCase{12, {73}, kWide},
                                           RoomCase{15, {54}}, RoomCase{16, {74, 75}},
                                           RoomCase{22, {71, 72}}, RoomCase{24, {76}},
                                           RoomCase{25, {55}}, RoomCase{25, {55}, kWide}));

}  // namespace
