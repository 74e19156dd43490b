#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Math.h"
#include "tests/support/Harness.h"

namespace gametest {

struct GameWorldOptions {
  // The drawing surface in pixels, as the host would report it.
  engine::Size surface{1024, 768};
  // Resolve resources in the generated pack through the game's resource folders (picture sizes
  // then match the game's, so hit boxes are real). Off: no search paths at all.
  bool usePack = false;
};

// Everything a game test needs as a fresh process would have it, and put back afterwards: the
// director, the platform services (settings store in a new temp folder, random source seeded with
// kSeed, no date override), the game's globals and its once-per-process display fit, an event log
// timed by game seconds, and a RecordingAudio as the audio engine.
class GameWorld {
 public:
  static constexpr std::uint32_t kSeed = 1;

  explicit GameWorld(GameWorldOptions options = {});
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  testsupport::Harness& harness() { return *harness_; }
  engine::RecordingAudio& audio() { return *audio_; }
  // The writable folder (holds settings.sqlite).
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // A new RecordingAudio that forwards to `inner` (a mock, say) becomes the audio engine.
  engine::RecordingAudio& routeAudioTo(std::unique_ptr<engine::AudioEngine> inner);

  // The effects started so far, in order.
  std::vector<engine::RecordingAudio::Event> effectPlays() const;
  std::vector<std::string> effectFilesPlayed() const;
  // The texts logged through engine::log, in order.
  std::vector<std::string> logLines() const;

  // What a new process of the same install starts with: director, globals, display-fit latch and
  // platform services back to their start, the writable folder (and so the stored progress) kept.
  // Unflushed store writes are dropped, as a process end would drop them.
  void restartProcess();

  // Where the generated resource pack lives.
  static std::filesystem::path packRoot();

 private:
  void startServices();

  GameWorldOptions options_;
  std::filesystem::path dataFolder_;
  std::optional<testsupport::Harness> harness_;
  engine::RecordingAudio* audio_ = nullptr;
};

// A GoogleTest fixture with a GameWorld per test. Override worldOptions() for another surface or
// the resource pack.
class GameTest : public ::testing::Test {
 protected:
  virtual GameWorldOptions worldOptions() const { return {}; }
  void SetUp() override { world_.emplace(worldOptions()); }
  void TearDown() override { world_.reset(); }

  GameWorld& world() { return *world_; }
  testsupport::Harness& harness() { return world_->harness(); }
  engine::RecordingAudio& recording() { return world_->audio(); }

 private:
  std::optional<GameWorld> world_;
};

}  // namespace gametest
