/*
 * Sets up the engine's process-wide objects from the options, runs the application on them and
 * takes them down again. The director, platform, event log and audio are shared by the whole
 * process, so two sessions must not overlap. A host constructs the session, creates the
 * application, launches it and then calls frame() repeatedly; after the launch and after each
 * frame the scene log is brought up to date. Settings that reach the disk are also kept in
 * flushed_, where flushedValue() finds them.
 */
#include "desktop/GameSession.h"

#include <system_error>

#include "desktop/QuotedText.h"
#include "desktop/ReplaceFile.h"
#include "desktop/StateDump.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasRenderer.h"
#include "game/host/HostHelper.h"

namespace desktop {

std::filesystem::path defaultAssetsFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // The error_code overloads keep a failed lookup from throwing; the folder is then sought under
  // the working directory.
  if (error) return std::filesystem::current_path(error) / "assets";
  return exe.parent_path() / "assets";
}

GameSession::GameSession(const Options& options, std::unique_ptr<engine::AudioEngine> audioOutput)
    : startScreen_(options.startScreen) {
  engine::Platform& platform = engine::Platform::instance();
  engine::EventLog& log = engine::EventLog::instance();
  // The clock is set before the file is opened, so its lines can carry game time from the start.
  log.setClock([] { return engine::Director::instance().gameTime(); });
  if (options.log) {
    logFile_ = *options.log;
    if (!log.openFile(logFile_)) throw RunError(logFileError());
  }

  const std::filesystem::path assets = options.assets.value_or(defaultAssetsFolder());
  std::error_code error;
  if (!std::filesystem::is_directory(assets, error))
    engine::log("no resource pack at " + assets.string() + ": pictures and sounds will be missing");
  platform.searchPaths().setRoot(assets);
  platform.setWritableFolder(options.dataDir.value_or(engine::Platform::defaultWritableFolder()));
  // Each flush that reached the disk, once it has: what a run killed at any moment is sure to
  // have kept.
  platform.setSettingsFlushListener([this](const engine::SettingsStore::Written& written) {
    std::string words = "flushed";
    // Entries from earlier flushes stay, and a key written again takes its new value. The listener
    // holds this session's address, which is why the destructor has to remove it.
    for (const auto& [key, value] : written) {
      words.append(" ").append(key).append("=").append(value);
      flushed_[key] = value;
    }
    engine::EventLog::instance().write("store", words);
  });
  if (options.seed) platform.random().seed(*options.seed);
  if (options.date) platform.clock().setOverride(*options.date);

  engine::setAudio(std::make_unique<engine::RecordingAudio>(std::move(audioOutput)));
  HostHelper::setFallbackServices(&hostServices_);

  renderer_ = std::make_unique<engine::CanvasRenderer>(options.width, options.height);
  engine::Director& director = engine::Director::instance();
  director.setFrameSize({static_cast<float>(options.width), static_cast<float>(options.height)});
  director.setRenderer(renderer_.get());
}

GameSession::~GameSession() {
  engine::Director::instance().reset();  // frees the scene while the renderer and audio exist
  app_.reset();
  HostHelper::setFallbackServices(nullptr);
  engine::Platform::instance().setSettingsFlushListener({});
  engine::setAudio(nullptr);
  engine::EventLog::instance().closeFile();
  engine::EventLog::instance().setClock({});
}

engine::SurfaceAttributes GameSession::createApplication() {
  app_ = engine::createApplication();
  if (!app_) throw RunError("no application to run");
  const engine::SurfaceAttributes attributes = app_->surfaceAttributes();
  // The software canvas is 8 bits a channel with alpha and needs no depth, stencil or
  // multisampling; say so when an application asks for more than it gets.
  if (attributes.red > 8 || attributes.green > 8 || attributes.blue > 8 || attributes.alpha > 8 ||
      attributes.multisamples > 0)
    engine::log("surface: the canvas has 8 bits a channel and no multisampling");
  return attributes;
}

void GameSession::launch() {
  // A host with a window calls createApplication() first, to learn the surface attributes; one
  // without may come straight here.
  if (!app_) createApplication();
  if (startScreen_) openAfterSplash(*startScreen_);
  if (!app_->applicationDidFinishLaunching()) throw RunError("the application failed to launch");
  sceneLog_.check();
}

void GameSession::frame(float dt) {
  engine::Director::instance().mainLoop(dt);
  // The scene is checked after the main loop, so a change is logged in the frame that made it, and
  // the log file is tested last so that a failure on that very line ends the run.
  sceneLog_.check();
  checkLogFile();
}

std::string GameSession::logFileError() const {
  return "cannot write the log file " + printable(logFile_.string()) + ": " +
         engine::EventLog::instance().fileError();
}

void GameSession::checkLogFile() const {
  // A log that stops half-way (a full disk) would pass for a short run: the run fails instead.
  if (!logFile_.empty() && !engine::EventLog::instance().fileError().empty())
    throw RunError(logFileError());
}

void GameSession::enterBackground() {
  // The flag keeps the two calls paired: a return to the foreground reaches the application only
  // after it was sent to the background.
  if (background_ || !app_) return;
  background_ = true;
  app_->applicationDidEnterBackground();
}

void GameSession::enterForeground() {
  if (!background_ || !app_) return;
  background_ = false;
  app_->applicationWillEnterForeground();
}

void GameSession::composeEveryFrame(bool every) {
  composeEveryFrame_ = every;
  // Taking the renderer away from the director is what stops the drawing; the session still owns
  // it, so saveShot() can compose a frame on request.
  engine::Director::instance().setRenderer(every ? renderer_.get() : nullptr);
}

bool GameSession::saveShot(const std::filesystem::path& file, std::string& error) {
  // The scene as the last frame left it is what that frame would have shown.
  if (!composeEveryFrame_)
    if (engine::Scene* scene = engine::Director::instance().getRunningScene())
      renderer_->renderFrame(*scene);
  // The picture is saved under the path that replaceFile passes in, not directly under the
  // requested name.
  return replaceFile(
      file, "the shot",
      [&](const std::filesystem::path& partial) { return renderer_->savePng(partial); }, error);
}

std::optional<std::string> GameSession::flushedValue(std::string_view key) const {
  const auto found = flushed_.find(key);
  if (found == flushed_.end()) return std::nullopt;
  return found->second;
}

bool GameSession::writeDump(const std::filesystem::path& file, std::string& error) {
  return writeJsonFile(file, currentStateDump(), error);
}

}  // namespace desktop
