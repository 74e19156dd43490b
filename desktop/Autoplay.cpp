/*
 * Wires the built-in player to a game session and runs it without a window. Each turn of the loop
 * lets the player put its touches into the input, runs one fixed-step frame on them, and tells the
 * recorder that the frame is over. Afterwards each listed level is looked up in the settings store
 * and among the values the session saw flushed, and the two answers decide the summary, the error
 * lines and the exit status.
 */
#include "desktop/Autoplay.h"

#include <chrono>
#include <ostream>

#include "desktop/GameSession.h"
#include "desktop/HostRun.h"
#include "desktop/InputRecorder.h"
#include "desktop/ProgressLines.h"
#include "desktop/QuotedText.h"
#include "desktop/StopSignal.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"

namespace desktop {

Autoplay::Autoplay(std::vector<int> levels, bool repeat, InputRecorder* recorder,
                   std::ostream* progress)
    : player_(input_, {std::move(levels), repeat}) {
  // Both pointers are copied into the callback and may be null; whatever they point to has to
  // outlive the player, which can report a level in a later frame.
  player_.onLevelDone([recorder, progress](const player::LevelReport& r) {
    const std::string text = levelCleanLine(r);
    if (progress != nullptr) *progress << text << std::endl;
    if (recorder != nullptr) recorder->note(text);
  });
}

int playHeadless(GameSession& session, const std::vector<int>& levels, InputRecorder* recorder,
                 std::ostream& progress, std::ostream& errors) {
  const auto started = std::chrono::steady_clock::now();
  const double gameStart = engine::Director::instance().gameTime();
  engine::SettingsStore& store = engine::Platform::instance().settings();
  // Minutes of play that cannot be recorded prove nothing: a store that lives in memory (its file
  // could not be opened or written) ends the run before the player starts.
  if (!store.isOpen() || store.inMemory()) {
    errors << "tidyburg: --autoplay: progress cannot be recorded: the settings store "
           << printable(store.file().string()) << " cannot be written" << std::endl;
    return 1;
  }
  Autoplay autoplay(levels, false, recorder, &progress);
  while (stopSignal() == 0) {
    autoplay.beforeFrame();
    // Checked between the player's turn and the frame, so no further frame is run or recorded once
    // it has finished or given up.
    if (autoplay.finished() || autoplay.failed()) break;
    session.frame(kHeadlessStep);
    if (recorder != nullptr) recorder->frameDone(kHeadlessStep);
  }
  if (autoplay.failed()) errors << "tidyburg: " << autoplay.failure() << std::endl;

  // Clean means on disk: the store says so and a flush that reached its file wrote it.
  int clean = 0;
  std::string notClean, notKept;
  for (int level : levels) {
    const std::string key = "LevelClean" + std::to_string(level);
    const bool played = store.getBool(key, false);
    // A level the store calls clean but no flush wrote counts as not kept. With levels 3 and 5
    // played and only 3 flushed as true, clean is 1, notKept is " 5" and the run returns 1.
    if (played && session.flushedValue(key) == "true")
      ++clean;
    else
      (played ? notKept : notClean).append(" ").append(std::to_string(level));
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  progress << autoplaySummaryLine(clean, levels.size(),
                                  engine::Director::instance().gameTime() - gameStart, wall,
                                  autoplay.touches())
           << std::endl;
  if (!notClean.empty()) errors << "tidyburg: not recorded clean:" << notClean << std::endl;
  if (!notKept.empty())
    errors << "tidyburg: progress not recorded: the settings store "
           << printable(store.file().string())
           << " did not keep these levels clean (a flush failed):" << notKept << std::endl;
  return clean == static_cast<int>(levels.size()) && !autoplay.failed() ? 0 : 1;
}

}  // namespace desktop
