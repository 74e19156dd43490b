// The headless host: no window and no audio device. Frames are fixed steps of 1/60 s of game
// time, run as fast as the machine allows, so a scripted run is the same on every machine.

#include "desktop/GameSession.h"
#include "desktop/HostRun.h"
#include "desktop/ScriptRunner.h"
#include "engine/core/Director.h"

namespace desktop {

int runHeadless(const HostRun& run) {
  GameSession session(run.options, nullptr);
  session.createApplication();
  session.launch();

  if (run.script) {
    ScriptRunner runner(
        *run.script, run.scriptName,
        [&](const std::filesystem::path& f, std::string& e) { return session.saveShot(f, e); },
        &GameSession::writeDump);
    while (runner.prepareFrame(kHeadlessStep)) session.frame(kHeadlessStep);
    return 0;
  }

  const double end = engine::Director::instance().gameTime() + kHeadlessSecondsWithoutScript;
  while (engine::Director::instance().gameTime() + 1e-6 < end) session.frame(kHeadlessStep);
  return 0;
}

}  // namespace desktop
