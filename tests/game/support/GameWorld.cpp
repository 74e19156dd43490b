/*
 * Builds the surroundings of one game test and takes them down again. The constructor makes a
 * fresh scratch folder and then startServices sets up the harness, globals, platform services,
 * event log and recording audio. A restart runs startServices again on the same folder, which is
 * how stored progress outlives it. Much of this state is global to the process, so the destructor
 * has to put it back for the next test.
 */
#include "tests/game/support/GameWorld.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/ResourceFolders.h"
#include "game/routes/SceneRouter.h"

namespace gametest {
namespace {

// mkdtemp keeps test processes that run side by side out of each other's folders.
std::filesystem::path makeScratchFolder() {
  // An empty value counts as unset, and the system's temp folder is used.
  const char* base = std::getenv("TIDYBURG_TEST_TMP");
  const std::filesystem::path parent = base != nullptr && *base != '\0'
                                           ? std::filesystem::path(base)
                                           : std::filesystem::temp_directory_path();
  // mkdtemp creates only the last folder of the path, so the parents must exist first.
  std::filesystem::create_directories(parent);
  // mkdtemp overwrites the six X in place, so the string must be writable and holds the real name
  // afterwards.
  std::string pattern = (parent / "game-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a scratch folder under " << parent;
  }
  return pattern;
}

}  // namespace

std::filesystem::path GameWorld::packRoot() {
  return TIDYBURG_PACK_DIR;
}

GameWorld::GameWorld(GameWorldOptions options)
    : options_(options), dataFolder_(makeScratchFolder()) {
  engine::setLogToStderr(false);
  startServices();
}

GameWorld::~GameWorld() {
  harness_.reset();  // the director's reset ends the scene while the globals are still in place
  // An empty observer removes one a test may have set, which could refer to objects that are gone
  // by then.
  setSceneRouteObserverForTesting({});
  engine::setAudio(nullptr);
  engine::Platform::instance().reset();
  engine::TextureCache::instance().removeAll();
  engine::EventLog::instance().setClock({});
  engine::EventLog::instance().clear();
  resetGlobalsForTesting();
  resetDisplayFitLatchForTesting();
  engine::setLogToStderr(true);
  // The overload with an error code reports a failed removal without throwing; an exception
  // leaving a destructor would end the process.
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

void GameWorld::startServices() {
  harness_.reset();
  harness_.emplace(options_.surface);
  resetGlobalsForTesting();
  resetDisplayFitLatchForTesting();
  setSceneRouteObserverForTesting({});

  engine::Platform& platform = engine::Platform::instance();
  // The reset comes first, since the folder, seed and search paths set below belong to the new
  // start.
  platform.reset();
  platform.setWritableFolder(dataFolder_);
  // The same seed at every start makes random choices repeat from run to run and after
  // restartProcess.
  platform.random().seed(kSeed);
  if (options_.usePack) {
    platform.searchPaths().setRoot(packRoot());
    registerResourceFolders();
  }
  engine::TextureCache::instance().removeAll();

  engine::EventLog::instance().clear();
  engine::EventLog::instance().setClock([] { return engine::Director::instance().gameTime(); });

  auto recording = std::make_unique<engine::RecordingAudio>();
  // The pointer is taken before the move, which leaves the unique_ptr empty. The audio engine slot
  // owns the recorder; audio_ only looks at it.
  audio_ = recording.get();
  engine::setAudio(std::move(recording));
}

void GameWorld::restartProcess() {
  startServices();
}

// effectPlays reads through audio_, so after this call it reports what the new recorder has heard
// and not the earlier plays.
engine::RecordingAudio& GameWorld::routeAudioTo(std::unique_ptr<engine::AudioEngine> inner) {
  auto recording = std::make_unique<engine::RecordingAudio>(std::move(inner));
  audio_ = recording.get();
  engine::setAudio(std::move(recording));
  return *audio_;
}

std::vector<engine::RecordingAudio::Event> GameWorld::effectPlays() const {
  std::vector<engine::RecordingAudio::Event> plays;
  for (const auto& e : audio_->events())
    if (e.kind == "effect" && e.what == "play") plays.push_back(e);
  return plays;
}

// A file played twice is listed twice, so callers can count plays by name.
std::vector<std::string> GameWorld::effectFilesPlayed() const {
  std::vector<std::string> files;
  for (const auto& e : effectPlays()) files.push_back(e.file);
  return files;
}

std::vector<std::string> GameWorld::logLines() const {
  std::vector<std::string> lines;
  for (const auto& e : engine::EventLog::instance().entriesOfKind("log")) lines.push_back(e.words);
  return lines;
}

}  // namespace gametest
