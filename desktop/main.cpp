// tidyburg: the desktop host program. See usageText() for the command line.
//   exit 0  done
//   exit 2  bad arguments or a bad script line (the message names the option or the line), or
//           a renderer asked for that cannot draw here (--renderer gles without a context)
//   exit 1  failure at run time (no window, a shot or dump that cannot be written, ...)
//   exit 130, 143  SIGINT or SIGTERM ended the run at the next frame

#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameSession.h"
#include "desktop/HostRun.h"
#include "desktop/ProtectedFiles.h"
#include "desktop/QuotedText.h"
#include "desktop/Script.h"
#include "desktop/ScriptRunner.h"
#include "desktop/StartScreen.h"
#include "desktop/StopSignal.h"
#include "engine/platform/Platform.h"

namespace {

constexpr int kDone = 0;
constexpr int kRunFailure = 1;
constexpr int kBadInput = 2;

int fail(int status, const std::string& why) {
  std::cerr << "tidyburg: " << why << '\n';
  return status;
}

// Everything that can be judged before the run starts; throws CommandLineError or ScriptError.
desktop::HostRun prepare(const std::vector<std::string>& args) {
  desktop::HostRun run;
  run.options = desktop::parseCommandLine(args);
  if (run.options.help || run.options.version) return run;
  std::error_code error;
  if (run.options.assets && !std::filesystem::is_directory(*run.options.assets, error))
    throw desktop::CommandLineError("--assets: no such folder " +
                                    desktop::printable(run.options.assets->string()));
  if (run.options.startScreen) desktop::checkStartScreen(*run.options.startScreen);
  const std::filesystem::path store =
      run.options.dataDir.value_or(engine::Platform::defaultWritableFolder()) /
      engine::Platform::kSettingsFile;
  // Headless, the player proves levels from a fresh install: progress already there would make
  // its result say nothing (and is never deleted for it).
  if (run.options.autoplay && run.options.headless && std::filesystem::exists(store, error))
    throw desktop::CommandLineError("--autoplay: " + store.string() +
                                    " holds progress already; give a fresh --data-dir");
  if (run.options.script) {
    run.scriptName = run.options.script->string();
    run.script = desktop::parseScriptFile(*run.options.script);
  }
  static const std::vector<desktop::ScriptCommand> kNoScript;
  desktop::checkProtectedFiles(run.options, store, run.script ? *run.script : kNoScript,
                               run.scriptName);
  // The run's seed is always known, so that a recording can name it for its replay.
  if (!run.options.seed) run.options.seed = std::random_device{}();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  desktop::installStopSignalHandlers();
  desktop::HostRun run;
  try {
    run = prepare(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const desktop::CommandLineError& e) {
    std::cerr << "tidyburg: " << e.what() << "\n(tidyburg --help lists the options)\n";
    return kBadInput;
  } catch (const desktop::ScriptError& e) {
    return fail(kBadInput, e.what());
  }

  if (run.options.help) {
    std::cout << desktop::usageText();
    return kDone;
  }
  if (run.options.version) {
    std::cout << desktop::versionText() << '\n';
    return kDone;
  }

  try {
    const int status = run.options.headless ? desktop::runHeadless(run) : desktop::runWindow(run);
    if (const int signal = desktop::stopSignal(); signal != 0)
      return desktop::exitStatusForStopSignal(signal);
    return status;
  } catch (const desktop::RendererUnavailable& e) {
    return fail(kBadInput, e.what());
  } catch (const desktop::ScriptRunError& e) {
    return fail(kRunFailure, e.what());
  } catch (const desktop::RunError& e) {
    return fail(kRunFailure, e.what());
  } catch (const std::bad_alloc&) {
    // Inputs are held to sizes that fit (surface, pictures, scripts): this is the machine's limit.
    return fail(kRunFailure, "out of memory");
  } catch (const std::exception& e) {
    return fail(kRunFailure, e.what());
  }
}
