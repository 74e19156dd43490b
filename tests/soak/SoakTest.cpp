// The soak: whole games one after another in one process, as --autoplay plays them, the settings
// store reset between games. After each game the title screen is opened again and, five seconds
// into it, nodes, actions, timers, listeners, the release pool and the picture cache are what they
// were after the first game, and resident memory has not grown past it by more than what the
// allocator keeps and the recording of the sounds holds (its last calls, a bounded number).
//
// TIDYBURG_SOAK_GAMES sets the number of games (default 3); the figures of each game go to the
// test's output.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Platform.h"
#include "game/app/Destination.h"
#include "game/app/FirstLaunch.h"
#include "game/routes/SceneRouter.h"
#include "tests/soak/EngineCounts.h"
#include "tests/soak/PlaySession.h"

namespace soak {
namespace {

// What the allocator may keep of a game's peak, and the sound recording's bounded list of calls
// (a few MB), without it being a leak.
constexpr std::size_t kResidentSlackBytes = std::size_t{16} << 20;

int envNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// A fresh install's store in the same folder: the next game starts from its first launch's
// defaults, as --autoplay does in a new data folder.
void resetSettings() {
  engine::Platform& platform = engine::Platform::instance();
  const std::filesystem::path folder = platform.writableFolder();
  platform.setWritableFolder(folder);  // closes the store; it opens again on first use
  std::filesystem::remove(folder / engine::Platform::kSettingsFile);
  writeFirstLaunchDefaults();
}

TEST(Soak, WholeGamesOneAfterAnotherComeBackToTheFirstGamesBaseline) {
  const int games = envNumber("TIDYBURG_SOAK_GAMES", 3);
  std::vector<int> everyLevel(28);
  std::iota(everyLevel.begin(), everyLevel.end(), 1);

  PlaySession session({1024, 768}, 1);
  session.launch();
  EngineCounts baseline;
  for (int game = 1; game <= games; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    const double start = engine::Director::instance().gameTime();
    ASSERT_TRUE(session.playUntil(
        everyLevel, [&session] { return session.celebrated().size() == 28; }, 28 * 1200.0))
        << session.playerFailure();
    const double seconds = engine::Director::instance().gameTime() - start;

    // Back to the title screen of a fresh install, as the next --autoplay would start (with a log
    // of its own).
    resetSettings();
    engine::EventLog::instance().clear();
    NextScene(Destination::Title);
    ASSERT_TRUE(session.waitFor([] { return PlaySession::screen() == "HomeScreen"; }, 30));
    session.waitFor([] { return false; }, 5.0);
    const EngineCounts counts = EngineCounts::now();
    std::cout << "game " << game << ": 28 levels in " << static_cast<int>(seconds)
              << " s of game time; at the title afterwards: " << counts.text() << std::endl;
    if (game == 1) {
      baseline = counts;
      continue;
    }
    EXPECT_EQ(counts.liveNodes, baseline.liveNodes);
    EXPECT_EQ(counts.treeNodes, baseline.treeNodes);
    EXPECT_EQ(counts.actions, baseline.actions);
    EXPECT_EQ(counts.timers, baseline.timers);
    EXPECT_EQ(counts.touchListeners, baseline.touchListeners);
    EXPECT_EQ(counts.keyListeners, baseline.keyListeners);
    EXPECT_EQ(counts.releasePool, baseline.releasePool);
    EXPECT_EQ(counts.pictures, baseline.pictures);
    EXPECT_EQ(counts.pictureBytes, baseline.pictureBytes);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory in quarantine and lets it go when it likes, so resident
    // memory says nothing there; its leak checker does that job at the end of the process.
    EXPECT_LE(counts.residentBytes, baseline.residentBytes + kResidentSlackBytes);
#endif
  }
}

}  // namespace
}  // namespace soak
