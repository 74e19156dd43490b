// The player on a mini-game started alone, as the command line's --popup starts it: it plays the
// game to its end by touches only, and the popup, with no room or aeroplane to hand back to,
// opens the city map. The second popup's puzzle (code 15) runs alone as a popup of its own kind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/EventLog.h"
#include "game/app/Destination.h"
#include "game/app/Globals.h"
#include "game/routes/SceneRouter.h"
#include "tests/player/PlayerWorld.h"

namespace {

using playertest::PlayerWorld;

struct AloneCase {
  int code;
  const char* popupClass;
  const char* kind;
  engine::Size surface{1024, 768};
};

std::ostream& operator<<(std::ostream& out, const AloneCase& c) {
  return out << "code " << c.code << " (" << c.kind << ") at " << c.surface.width << "x"
             << c.surface.height;
}

std::vector<std::string> logLines() {
  std::vector<std::string> out;
  for (const auto& e : engine::EventLog::instance().entriesOfKind("log")) out.push_back(e.words);
  return out;
}

class PlayPopupAlone : public ::testing::TestWithParam<AloneCase> {};

TEST_P(PlayPopupAlone, ToItsEndAndThenTheCityMap) {
  const AloneCase& c = GetParam();
  PlayerWorld w(playertest::onPack(c.surface));
  w.launch({{1}}, [code = c.code] {
    SelectedPuzzel = code;
    NextScene(Destination::PopupScene);
  });
  ASSERT_TRUE(w.playUntil([&c] { return PlayerWorld::screen() == c.popupClass; }, 30))
      << "screen " << PlayerWorld::screen();
  ASSERT_TRUE(w.playUntil([] { return PlayerWorld::screen() == "LevelScreenScroll2"; }, 600))
      << w.player().failure() << "\n"
      << PlayerWorld::tree();
  EXPECT_THAT(logLines(), ::testing::Contains("popup done " + std::to_string(c.code)))
      << "the popup was left, not finished";
  EXPECT_FALSE(w.player().failed()) << w.player().failure();
}

constexpr engine::Size kWideScreen{1920, 1080};
INSTANTIATE_TEST_SUITE_P(
    Codes, PlayPopupAlone,
    ::testing::Values(AloneCase{6, "PopupView", "a puzzle with ghosts"},
                      AloneCase{1, "PopupView", "a silhouette puzzle without ghosts"},
                      AloneCase{50, "PopupView", "the wire puzzle"},
                      AloneCase{53, "PopupView", "crack and gum"},
                      AloneCase{15, "PopupView2", "the second popup's puzzle"},
                      AloneCase{15, "PopupView2", "the same on a wide screen", kWideScreen}),
    [](const auto& test) {
      return "Code" + std::to_string(test.param.code) +
             (test.param.surface.width > 1024 ? "OnAWideScreen" : "");
    });

}  // namespace
