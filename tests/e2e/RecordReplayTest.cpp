// A session recorded with --record replays exactly: the player's run and a window's run, replayed
// headless from the same start, end with the same settings and the same scene, and make every
// sound, scene change and host call at the same game time. The replay command in a recording's
// header starts the replay as the session started (start screen, seed, date). Composing every
// frame (--draw) or only for shots changes nothing a dump shows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/StateDump.h"
#include "engine/platform/SettingsStore.h"
#include "tests/e2e/CliFixture.h"
#include "tests/e2e/RealClick.h"

using e2e::CliTest;
using e2e::readFile;
using e2e::writeFile;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

// The recorded script with more lines after it.
void writeWithTail(const std::filesystem::path& from, const std::filesystem::path& to,
                   const std::string& tail, std::size_t maxLines = SIZE_MAX) {
  std::istringstream in(readFile(from));
  std::string out;
  std::size_t n = 0;
  for (std::string line; n < maxLines && std::getline(in, line); ++n) out += line + "\n";
  writeFile(to, out + tail);
}

TEST_F(CliTest, AnAutoplayRecordedReplaysToTheSameStoreSceneAndEvents) {
  // A wide screen: script points are then not world points, and must still map back exactly.
  const std::vector<std::string> start = {"--headless", "--size", "1920x1080", "--seed", "3"};
  auto args = start;
  args.insert(args.end(), {"--autoplay", "17,1", "--record", "rec.txt", "--log", "played.log"});
  const auto played = tidyburg(args);
  ASSERT_EQ(played.status, 0) << played.err;
  const std::string recording = readFile(dir / "rec.txt");
  EXPECT_THAT(recording, HasSubstr("# level 17 clean:"));
  EXPECT_THAT(recording, HasSubstr("--seed 3"));

  // The same start in a fresh install of its own.
  std::filesystem::rename(dir / "data", dir / "played-data");
  writeWithTail(dir / "rec.txt", dir / "replay.txt", "dump replayed.json\n");
  args = start;
  args.insert(args.end(), {"--script", "replay.txt", "--log", "replayed.log"});
  const auto replayed = tidyburg(args);
  ASSERT_EQ(replayed.status, 0) << replayed.err;

  EXPECT_EQ(readFile(dir / "replayed.log"), readFile(dir / "played.log"));
  const json dump = json::parse(readFile(dir / "replayed.json"));
  engine::SettingsStore store;
  ASSERT_TRUE(store.open(dir / "played-data" / "settings.sqlite"));
  const auto keys = store.all();
  EXPECT_EQ(dump["store"].size(), keys.size());
  for (const auto& [key, value] : keys)
    EXPECT_EQ(dump["store"][key], desktop::storeValue(value)) << key;
  EXPECT_EQ(dump["store"]["LevelClean1"], true);
  EXPECT_EQ(dump["store"]["LevelClean17"], true);
  EXPECT_EQ(dump["scene"]["children"][0]["class"], "RoomView") << "level 1, celebrated";
}

// The replay command a recording's header gives, as arguments after the program's name, with the
// script it names replaced by `script`.
std::vector<std::string> replayCommand(const std::string& recording, const std::string& script) {
  const std::string lead =
      "# replay from the same start (a fresh --data-dir for a fresh install): "
      "tidyburg ";
  const std::size_t start = recording.find(lead);
  if (start == std::string::npos) return {};
  std::istringstream words(
      recording.substr(start + lead.size(), recording.find('\n', start) - start - lead.size()));
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--script") args[i + 1] = script;
  return args;
}

struct RecordedStart {
  const char* name;
  std::vector<std::string> args;  // the session's start, besides --headless
  const char* script;             // what it does
  const char* scene;              // the class of the scene's first child at the end
};

void PrintTo(const RecordedStart& c, std::ostream* os) {
  *os << c.name;
}

class RecordingHeader : public CliTest, public ::testing::WithParamInterface<RecordedStart> {};

TEST_P(RecordingHeader, ReplaysTheSessionFromTheSameStart) {
  writeFile(dir / "s.txt", std::string(GetParam().script) + "dump played.json\n");
  std::vector<std::string> args = {"--headless", "--script", "s.txt",     "--record",
                                   "rec.txt",    "--log",    "played.log"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const auto played = tidyburg(args);
  ASSERT_EQ(played.status, 0) << played.err;
  const std::string recording = readFile(dir / "rec.txt");
  EXPECT_THAT(recording, ::testing::ContainsRegex("--seed [0-9]+ --date [0-9-]+ "))
      << "the seed and the date the run used";

  // Only what the header says, in a fresh install of its own.
  std::filesystem::rename(dir / "data", dir / "played-data");
  writeWithTail(dir / "rec.txt", dir / "replay.txt", "dump replayed.json\n");
  std::vector<std::string> replay = replayCommand(recording, "replay.txt");
  ASSERT_FALSE(replay.empty()) << recording.substr(0, 400);
  replay.insert(replay.end(), {"--log", "replayed.log"});
  const auto replayed = tidyburg(replay);
  ASSERT_EQ(replayed.status, 0) << replayed.err;

  EXPECT_EQ(readFile(dir / "replayed.log"), readFile(dir / "played.log"));
  const json p = json::parse(readFile(dir / "played.json"));
  const json r = json::parse(readFile(dir / "replayed.json"));
  EXPECT_EQ(p["scene"]["children"][0]["class"], GetParam().scene);
  EXPECT_EQ(r["scene"], p["scene"]);
  EXPECT_EQ(r["store"], p["store"]);
  EXPECT_EQ(r["globals"], p["globals"]);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, RecordingHeader,
    ::testing::Values(
        // The clouds over the city map take their sizes from the random source.
        RecordedStart{"CityMapWithTheSeedTheRunChose",
                      {},
                      "wait 1.5\ntap 183 391\nwait 5\ndrag 700 600 300 650 0.3\nwait 1\n",
                      "LevelScreenScroll2"},
        RecordedStart{"LevelWithAGivenSeedAndDate",
                      {"--level", "3", "--seed", "9", "--date", "2026-03-01"},
                      "wait 6\ndrag 300 300 700 500 0.5\nwait 1\n",
                      "RoomView"},
        RecordedStart{"MiniGame",
                      {"--popup", "51"},
                      "wait 6\ndrag 200 300 800 400 0.5\nwait 1\n",
                      "PopupView"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Into the second level (the dustbin, tools and the scrubbing close-up with its erased texture),
// with a shot and a dump every 60 lines on the way, some of them halfway through scrubbing: the
// frames a run composes only for shots (and the scrubbed texture's pixels they bring up to date)
// change nothing that follows, so every dump and the event log are those of a run that composes
// every frame. (The shots' pixels are not compared: a frame composed alone need not be byte for
// byte the one composed after every frame before it.)
TEST_F(CliTest, DumpsAndTheEventLogAreTheSameWhetherEveryFrameIsComposedOrNot) {
  const auto played = tidyburg({"--headless", "--autoplay", "2", "--record", "rec.txt"});
  ASSERT_EQ(played.status, 0) << played.err;
  constexpr std::size_t kEvery = 60, kLines = 2500;
  std::istringstream in(readFile(dir / "rec.txt"));
  std::string script;
  std::size_t n = 0, shots = 0;
  for (std::string line; n < kLines && std::getline(in, line);) {
    script += line + "\n";
    if (++n % kEvery == 0 && !line.starts_with("#")) {
      const std::string name = std::to_string(shots++);
      script += "shot " + name + ".png\ndump " + name + ".json\n";
    }
  }
  writeFile(dir / "part.txt", script + "dump part.json\n");
  ASSERT_GT(shots, 5u);

  const auto runOnce = [&](const std::string& into, bool draw) {
    std::filesystem::remove_all(dir / "data");
    // One seed for both: the game's random choices (praise, particles) are then the same.
    std::vector<std::string> args = {"--headless", "--seed",  "5",        "--date",  "2027-01-02",
                                     "--log",      "run.log", "--script", "part.txt"};
    if (draw) args.insert(args.begin() + 1, "--draw");
    const auto run = tidyburg(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::filesystem::create_directories(dir / into);
    for (std::size_t k = 0; k < shots; ++k) {
      const std::string name = std::to_string(k) + ".json";
      std::filesystem::rename(dir / name, dir / into / name);
      EXPECT_TRUE(std::filesystem::exists(dir / (std::to_string(k) + ".png")));
    }
    std::filesystem::rename(dir / "part.json", dir / into / "part.json");
    std::filesystem::rename(dir / "run.log", dir / into / "run.log");
  };
  runOnce("without", false);
  runOnce("composed", true);

  const std::string composed = readFile(dir / "composed" / "part.json");
  EXPECT_EQ(readFile(dir / "without" / "part.json"), composed);
  EXPECT_THAT(composed, HasSubstr("\"RoomView\""));
  EXPECT_EQ(readFile(dir / "without" / "run.log"), readFile(dir / "composed" / "run.log"));
  std::size_t scrubbing = 0;
  for (std::size_t k = 0; k < shots; ++k) {
    SCOPED_TRACE("dump " + std::to_string(k));
    const std::string name = std::to_string(k) + ".json";
    const std::string dump = readFile(dir / "composed" / name);
    EXPECT_EQ(readFile(dir / "without" / name), dump);
    if (dump.find("\"RenderTexture\"") != std::string::npos) ++scrubbing;
  }
  EXPECT_GT(scrubbing, 0u) << "no shot shows a scrubbing close-up";
}

TEST_F(CliTest, AWindowSessionRecordedReplaysHeadlessToTheSameState) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  // The title screen's sound switch and play button, then a drag across the map as it glides.
  writeFile(dir / "win.txt",
            "wait 1.5\ntap 91 218\nwait 0.5\ntap 183 391\nwait 5\n"
            "drag 700 600 300 650 0.3\nwait 0.5\ndump window.json\n");
  const auto window = tidyburgInXvfb(
      {"--size", "1280x720", "--seed", "4", "--script", "win.txt", "--record", "rec.txt"});
  ASSERT_EQ(window.status, 0) << window.err;
  std::filesystem::rename(dir / "data", dir / "window-data");
  writeWithTail(dir / "rec.txt", dir / "replay.txt", "dump replayed.json\n");
  const auto replayed =
      tidyburg({"--headless", "--size", "1280x720", "--seed", "4", "--script", "replay.txt"});
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  const json w = json::parse(readFile(dir / "window.json"));
  const json r = json::parse(readFile(dir / "replayed.json"));
  EXPECT_EQ(r["store"], w["store"]);
  EXPECT_EQ(r["globals"], w["globals"]);
  EXPECT_EQ(r["scene"], w["scene"]);
  EXPECT_EQ(r["time"], w["time"]);
  EXPECT_EQ(w["scene"]["children"][0]["class"], "LevelScreenScroll2");
  EXPECT_EQ(w["globals"]["isSound"], false);
}

TEST_F(CliTest, APersonsClickInARecordedWindowReplaysHeadlessToTheSameState) {
  if (!haveXvfb() || !e2e::canClickOnX()) GTEST_SKIP() << "no Xvfb, python3 or libXtst";
  // A click of a real mouse (XTest) where the title screen's sound switch is in a 1280x720
  // window: design (91, 218) of the 16:9 layout lies at pixel (245, 516).
  writeFile(dir / "win.txt", "wait 7\ndump window.json\n");
  const std::string program =
      e2e::kProgram.string() + " --assets " + e2e::testAssets(dir).string() + " --data-dir " +
      (dir / "data").string() + " --size 1280x720 --seed 6 --script win.txt --record rec.txt";
  const auto window =
      e2e::runProgram("/usr/bin/xvfb-run",
                      {"-a", "-s", "-screen 0 1280x720x24", "sh", "-c",
                       program + " & p=$!; sleep 3; " + e2e::clickOnX(245, 516) + "; wait $p"},
                      dir, {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_EQ(window.status, 0) << window.err;
  // A press and a release, a frame or more apart (two frames straight after each other: a tap).
  EXPECT_THAT(readFile(dir / "rec.txt"),
              ::testing::AnyOf(HasSubstr("\ntap "), HasSubstr("\ndown ")))
      << "the click was recorded";
  std::filesystem::rename(dir / "data", dir / "window-data");
  writeWithTail(dir / "rec.txt", dir / "replay.txt", "dump replayed.json\n");
  const auto replayed =
      tidyburg({"--headless", "--size", "1280x720", "--seed", "6", "--script", "replay.txt"});
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  const json w = json::parse(readFile(dir / "window.json"));
  const json r = json::parse(readFile(dir / "replayed.json"));
  EXPECT_EQ(r["store"], w["store"]);
  EXPECT_EQ(r["globals"], w["globals"]);
  EXPECT_EQ(r["scene"], w["scene"]);
}

}  // namespace
