// The headless host: no window and no audio device. Frames are fixed steps of 1/60 s of game
// time, run as fast as the machine allows, so a scripted run is the same on every machine.
// SIGINT and SIGTERM end the run before the next frame (StopSignal.h).
//
// A frame is composed only when a shot needs it, unless --draw asks for every frame: what the
// game does in a frame (actions, timers, touches, drawing into render textures) does not depend
// on it, so a run gives the same results either way, only faster.

#include <iostream>
#include <memory>
#include <string>

#include "desktop/Autoplay.h"
#include "desktop/GameSession.h"
#include "desktop/HostRun.h"
#include "desktop/InputRecorder.h"
#include "desktop/ScriptRunner.h"
#include "desktop/StopSignal.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Director.h"
#include "engine/render/RenderBackend.h"

namespace desktop {

namespace {

std::unique_ptr<InputRecorder> startRecording(const Options& options) {
  std::string error;
  std::unique_ptr<InputRecorder> recorder = recorderFor(options, error);
  if (!error.empty()) throw RunError(error);
  return recorder;
}

void finishRecording(InputRecorder* recorder) {
  std::string error;
  if (recorder != nullptr && !recorder->finish(error)) throw RunError(error);
}

}  // namespace

int runHeadless(const HostRun& run) {
  // Chosen before the session makes its renderer; OpenGL ES through EGL without a window.
  std::string error;
  if (!engine::useRenderBackend(run.options.renderer, error))
    throw RendererUnavailable(std::string("--renderer ") +
                              engine::renderBackendName(run.options.renderer) + ": " + error);
  // No device, but the sounds are still found and decoded, so a missing or broken one is
  // reported as a window would report it.
  GameSession session(run.options, engine::SdlMixerAudio::openSilent());
  session.composeEveryFrame(run.options.draw);
  session.createApplication();
  session.launch();
  const std::unique_ptr<InputRecorder> recorder = startRecording(run.options);
  auto frame = [&] {
    session.frame(kHeadlessStep);
    if (recorder) recorder->frameDone(kHeadlessStep);
  };

  if (run.options.autoplay) {
    const int status =
        playHeadless(session, *run.options.autoplay, recorder.get(), std::cout, std::cerr);
    finishRecording(recorder.get());
    session.checkLogFile();
    return status;
  }

  if (run.script) {
    ScriptRunner runner(
        *run.script, run.scriptName,
        [&](const std::filesystem::path& f, std::string& e) { return session.saveShot(f, e); },
        &GameSession::writeDump);
    while (stopSignal() == 0 && runner.prepareFrame(kHeadlessStep)) frame();
    finishRecording(recorder.get());
    session.checkLogFile();
    return 0;
  }

  const double end = engine::Director::instance().gameTime() + kHeadlessSecondsWithoutScript;
  while (stopSignal() == 0 && engine::Director::instance().gameTime() + 1e-6 < end) frame();
  finishRecording(recorder.get());
  session.checkLogFile();
  return 0;
}

}  // namespace desktop
