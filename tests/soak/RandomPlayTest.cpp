// Random play under the sanitizers, on every kind of screen: the title, the city map, the sub-level
// screen, a room in each of its phases (trash, tools, tasks), every mini-game code run as a scene
// of its own, and the level-complete overlay. The built-in player walks a fresh game to the screen;
// then a seeded random child (RandomChild.h) plays on it for a while. Nothing may be reported (a
// sanitizer stops the test), nodes, actions, timers and listeners must not keep growing while a
// screen stays, and afterwards the game must not be stuck: the built-in player, starting from
// wherever the child left the game, still plays a level to its celebration.
//
// TIDYBURG_RANDOM_PLAY_SECONDS is the game time of random play per screen kind (default 60),
// TIDYBURG_RANDOM_PLAY_SEED the first seed (default 1); each episode of up to five minutes takes
// the next seed, a level of its own and, in turn, a 4:3 or a wide surface.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Platform.h"
#include "game/app/Destination.h"
#include "game/app/Globals.h"
#include "game/popup/Catalogue.h"
#include "game/routes/SceneRouter.h"
#include "player/RoomKnowledge.h"
#include "player/ScreenReading.h"
#include "tests/soak/EngineCounts.h"
#include "tests/soak/PlaySession.h"
#include "tests/soak/RandomChild.h"

namespace soak {
namespace {

constexpr double kEpisodeSeconds = 300;
constexpr double kSetUpSeconds = 1500;
constexpr double kFinishSeconds = 1500;
constexpr int kSampleFrames = 300;  // counts every five seconds of game time

double envSeconds(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atof(text) : fallback;
}

// The room levels (level 5 is the aeroplane wash, a mini-game scene of its own), those whose
// tasks are tapped after the dirt phase, and those whose tasks are drags.
constexpr int kRoomLevels[] = {1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                               16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
constexpr int kTappedTaskLevels[] = {1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12,
                                     13, 14, 15, 16, 18, 20, 21, 22, 23, 24, 25};
constexpr int kDragTaskLevels[] = {17, 19, 26, 27, 28};

template <std::size_t N>
int levelFor(const int (&levels)[N], std::uint32_t seed) {
  return levels[seed % N];
}

engine::Node* room() {
  engine::Node* root = player::rootLayer();
  return root != nullptr && player::classIs(root, "RoomView") ? root : nullptr;
}

bool anyShown(const player::NodeTest& test) {
  const engine::Node* root = room();
  return root != nullptr && player::firstDescendantWhere(root, [&](const engine::Node* n) {
                              return test(n) && player::isShown(n) && player::isOnScreen(n);
                            }) != nullptr;
}

bool trashLeft() {
  return anyShown(player::isTrash);
}
bool toolsOnOffer() {
  return anyShown(player::isPanelTool);
}
bool taskArmed() {
  return anyShown([](const engine::Node* n) { return n->getOpacity() == player::kArmedOpacity; });
}

// A kind of screen: how the built-in player brings a fresh game there, how to tell the game is
// still on it, and which level the player plays afterwards to show the game is not stuck.
struct ScreenKind {
  std::string name;
  std::string screen;  // what isOn() looks for, for the figures
  int level = 0;       // 0: a level of the episode's own, levelOf(seed)
  int code = 0;        // a mini-game code run as a scene
  std::function<bool(PlaySession&, int level)> reach;
  std::function<bool()> isOn;
  std::function<int(std::uint32_t seed)> levelOf = [](std::uint32_t seed) {
    return levelFor(kRoomLevels, seed);
  };
};

bool onScreen(const char* name) {
  return PlaySession::screen() == name;
}

std::function<bool()> screenIs(const char* name) {
  return [name] { return onScreen(name); };
}

bool secondPopupOpen() {
  const engine::Node* root = player::rootLayer();
  return onScreen("PopupView") && root != nullptr &&
         player::firstDescendantWhere(root, [](const engine::Node* n) {
           return player::classIs(n, "PopupView2") && player::isShown(n);
         }) != nullptr;
}

std::vector<ScreenKind> screenKinds() {
  std::vector<ScreenKind> kinds;
  kinds.push_back({"Title", "HomeScreen", 1, 0,
                   [](PlaySession& s, int) { return s.waitFor(screenIs("HomeScreen"), 10); },
                   screenIs("HomeScreen")});
  kinds.push_back({"CityMap", "LevelScreenScroll2", 1, 0,
                   [](PlaySession& s, int) {
                     return s.playUntil({1}, screenIs("LevelScreenScroll2"), kSetUpSeconds);
                   },
                   screenIs("LevelScreenScroll2")});
  kinds.push_back({"SubLevelScreen", "LevelScreen2", 17, 0,
                   [](PlaySession& s, int level) {
                     return s.playUntil({level}, screenIs("LevelScreen2"), kSetUpSeconds);
                   },
                   screenIs("LevelScreen2")});
  kinds.push_back({"RoomWithTrash", "RoomView", 0, 0,
                   [](PlaySession& s, int level) {
                     return s.playUntil(
                         {level}, [] { return room() != nullptr && trashLeft(); }, kSetUpSeconds);
                   },
                   screenIs("RoomView")});
  kinds.push_back({"RoomWithTools", "RoomView", 0, 0,
                   [](PlaySession& s, int level) {
                     return s.playUntil(
                         {level},
                         [] { return room() != nullptr && !trashLeft() && toolsOnOffer(); },
                         kSetUpSeconds);
                   },
                   screenIs("RoomView")});
  kinds.push_back(
      {"RoomWithTasks", "RoomView", 0, 0,
       [](PlaySession& s, int level) {
         return s.playUntil(
             {level},
             [] { return room() != nullptr && !trashLeft() && !toolsOnOffer() && taskArmed(); },
             kSetUpSeconds);
       },
       screenIs("RoomView"), [](std::uint32_t seed) { return levelFor(kTappedTaskLevels, seed); }});
  kinds.push_back(
      {"RoomWithDragTasks", "RoomView", 0, 0,
       [](PlaySession& s, int level) {
         return s.playUntil(
             {level}, [] { return room() != nullptr && !toolsOnOffer() && taskArmed(); },
             kSetUpSeconds);
       },
       screenIs("RoomView"), [](std::uint32_t seed) { return levelFor(kDragTaskLevels, seed); }});
  kinds.push_back({"Overlay", "RoomView", 0, 0,
                   [](PlaySession& s, int level) {
                     return s.playUntil(
                         {level}, [&s] { return !s.celebrated().empty(); }, kSetUpSeconds);
                   },
                   screenIs("RoomView")});
  for (int code = 1; code <= 99; ++code) {
    if (!popupPlays(code) || code == 15) continue;
    kinds.push_back({"MiniGame" + std::to_string(code), "PopupView", 3, code,
                     [](PlaySession& s, int) { return s.waitFor(screenIs("PopupView"), 10); },
                     screenIs("PopupView")});
  }
  // The second popup's puzzle (code 15) runs alone as a popup of its own kind, and inside the
  // aeroplane wash, where the player walks the wash up to it.
  kinds.push_back({"MiniGame15Alone", "PopupView2", 3, 15,
                   [](PlaySession& s, int) { return s.waitFor(screenIs("PopupView2"), 10); },
                   screenIs("PopupView2")});
  kinds.push_back(
      {"MiniGame15", "PopupView2 in the aeroplane wash", 5, 84,
       [](PlaySession& s, int) { return s.playUntil({5}, secondPopupOpen, kSetUpSeconds); },
       secondPopupOpen});
  return kinds;
}

// Counts taken while one screen stays; growth is judged within a stay, since screens differ.
struct Stay {
  std::string screen;
  const engine::Node* root = nullptr;
  std::vector<EngineCounts> samples;
};

// A stay long enough to tell: its last quarter must hold no more than the rest did, give or take
// what a screen makes and lets go as it plays.
std::string growthIn(const Stay& stay) {
  if (stay.samples.size() < 12) return {};
  const std::size_t split = stay.samples.size() * 3 / 4;
  const auto peak = [&](std::size_t from, std::size_t to, std::size_t EngineCounts::*field) {
    std::size_t most = 0;
    for (std::size_t i = from; i < to; ++i) most = std::max(most, stay.samples[i].*field);
    return most;
  };
  const struct {
    const char* what;
    std::size_t EngineCounts::*field;
  } fields[] = {{"nodes", &EngineCounts::liveNodes},
                {"actions", &EngineCounts::actions},
                {"timers", &EngineCounts::timers},
                {"touch listeners", &EngineCounts::touchListeners},
                {"key listeners", &EngineCounts::keyListeners}};
  for (const auto& f : fields) {
    const std::size_t before = peak(0, split, f.field);
    const std::size_t after = peak(split, stay.samples.size(), f.field);
    if (after > before + before / 5 + 20)
      return stay.screen + ": " + f.what + " grew from at most " + std::to_string(before) + " to " +
             std::to_string(after) + " over " +
             std::to_string(stay.samples.size() * kSampleFrames / 60) + " s";
  }
  return {};
}

void PrintTo(const ScreenKind& kind, std::ostream* out) {
  *out << kind.name;
}

class RandomPlay : public ::testing::TestWithParam<ScreenKind> {};

TEST_P(RandomPlay, LeavesNothingStuckAndNothingGrowing) {
  const ScreenKind& kind = GetParam();
  const double total = envSeconds("TIDYBURG_RANDOM_PLAY_SECONDS", 60);
  const auto firstSeed = static_cast<std::uint32_t>(envSeconds("TIDYBURG_RANDOM_PLAY_SEED", 1));
  // The child's seed also depends on the kind, so that screens do not all see the same gestures.
  const std::uint32_t kindSeed = static_cast<std::uint32_t>(std::hash<std::string>{}(kind.name));

  double played = 0, onKind = 0;
  int episodes = 0, left = 0, leftByBack = 0;
  EngineCounts most;
  RandomChild::Tally tally;
  // Each episode ends after kEpisodeSeconds, or soon after the child has left the screen; the
  // next one starts a fresh game on it, until the child has had the screen for `total` seconds.
  while (onKind < total && played < 40 * total) {
    const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(episodes);
    const int level = kind.level != 0 ? kind.level : kind.levelOf(seed);
    const engine::Size surface =
        episodes % 2 == 0 ? engine::Size{1024, 768} : engine::Size{1920, 1080};
    SCOPED_TRACE(kind.name + ", episode " + std::to_string(episodes) + ", seed " +
                 std::to_string(seed) + ", level " + std::to_string(level) + ", " +
                 std::to_string(static_cast<int>(surface.width)) + "x" +
                 std::to_string(static_cast<int>(surface.height)));
    PlaySession session(surface, seed);
    const int code = kind.code;
    session.launch(code == 0 ? std::function<void()>() : [code] {
      SelectedPuzzel = code;
      NextScene(Destination::PopupScene);
    });
    ASSERT_TRUE(kind.reach(session, level))
        << "the built-in player did not bring the game to the screen: " << session.playerFailure();

    RandomChild child(seed ^ kindSeed, session.app());
    const double budget = std::min(kEpisodeSeconds, total - onKind);
    engine::Director& director = engine::Director::instance();
    const double start = director.gameTime();
    double awaySince = -1;
    std::vector<Stay> stays;
    for (int frame = 0; director.gameTime() - start < budget; ++frame) {
      child.beforeFrame();
      session.frame();
      const std::string screen = PlaySession::screen();
      if (kind.isOn()) {
        onKind += 1.0 / 60.0;
        awaySince = -1;
      } else if (awaySince < 0) {
        awaySince = director.gameTime();
      } else if (director.gameTime() - awaySince > 5.0) {
        break;  // the child has left the screen: a fresh game brings it back
      }
      if (frame % kSampleFrames != 0) continue;
      const EngineCounts counts = EngineCounts::now();
      for (auto field : {&EngineCounts::liveNodes, &EngineCounts::actions, &EngineCounts::timers,
                         &EngineCounts::touchListeners, &EngineCounts::keyListeners,
                         &EngineCounts::residentBytes})
        most.*field = std::max(most.*field, counts.*field);
      const engine::Node* root = player::rootLayer();
      if (stays.empty() || stays.back().root != root) stays.push_back({screen, root, {}});
      stays.back().samples.push_back(counts);
    }
    child.letGo();
    played += director.gameTime() - start;
    const auto& t = child.tally();
    tally.taps += t.taps;
    tally.bursts += t.bursts;
    tally.drags += t.drags;
    tally.holds += t.holds;
    tally.cancels += t.cancels;
    tally.backs += t.backs;
    tally.focusLosses += t.focusLosses;
    for (const Stay& stay : stays) EXPECT_EQ(growthIn(stay), "");

    // Not stuck. Where the child left the game on the screen, the built-in player plays the
    // level through to its celebration; where the child moved on, the player moves the game on
    // from there (to the next screen).
    const std::string leftOn = PlaySession::screen();
    const engine::Node* leftRoot = player::rootLayer();
    const bool stayed = awaySince < 0;
    int goal = kind.level != 0 ? kind.level : level;
    if (engine::Platform::instance().settings().getBool("LevelClean" + std::to_string(goal), false))
      goal = goal % 28 + 1;
    const auto movedOn = [&session, goal, stayed, leftRoot] {
      if (std::find(session.celebrated().begin(), session.celebrated().end(), goal) !=
          session.celebrated().end())
        return true;
      return !stayed && PlaySession::screen() != "changing" && player::rootLayer() != leftRoot;
    };
    bool finished = session.playUntil({goal}, movedOn, kFinishSeconds);
    if (!finished) {
      // Where the built-in player knows no way on, the back key must still leave the screen.
      const engine::Node* stuckOn = player::rootLayer();
      for (int press = 0; press < 3 && !finished; ++press) {
        engine::Director::instance().queueKey(engine::KeyCode::Back, true);
        engine::Director::instance().queueKey(engine::KeyCode::Back, false);
        finished = session.waitFor(
            [stuckOn] {
              return PlaySession::screen() != "changing" && player::rootLayer() != stuckOn;
            },
            3.0);
      }
      if (finished) ++leftByBack;
    }
    EXPECT_TRUE(finished) << "left on " << leftOn << " after " << child.tallyText()
                          << ", the built-in player could not "
                          << (stayed ? "play level " : "move on towards level ") << goal << " ("
                          << session.playerFailure() << ") and the back key does not leave it";
    if (!stayed) ++left;
    ++episodes;
    if (HasFailure()) break;
  }
  std::cout << kind.name << ": " << static_cast<int>(onKind) << " s of random play on "
            << kind.screen << " (" << static_cast<int>(played) << " s in all) in " << episodes
            << " episodes, seeds " << firstSeed << "-" << firstSeed + episodes - 1 << ", " << left
            << " left the screen, " << leftByBack << " left by the back key after it; "
            << tally.taps << " taps, " << tally.bursts << " bursts, " << tally.drags << " drags, "
            << tally.holds << " holds, " << tally.cancels << " cancels, " << tally.backs
            << " backs, " << tally.focusLosses << " focus losses; at most " << most.liveNodes
            << " nodes, " << most.actions << " actions, " << most.timers << " timers, "
            << most.touchListeners << "+" << most.keyListeners << " listeners, resident "
            << most.residentBytes / 1048576 << " MB" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomPlay, ::testing::ValuesIn(screenKinds()),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace soak
