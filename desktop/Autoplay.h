#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "player/Player.h"
#include "player/PlayerInput.h"

namespace desktop {

class GameSession;
class InputRecorder;

// The built-in player at a session's controls (--autoplay): it sends its touches through the
// director's input queue like any other input, so a recorder writes them down too. Each level
// it sees celebrated is reported on `progress` and noted in the recording.
class Autoplay {
 public:
  Autoplay(std::vector<int> levels, bool repeat, InputRecorder* recorder, std::ostream* progress);

  // Lets the player look at the last frame and touch for the next one.
  void beforeFrame() { player_.prepareFrame(); }
  bool finished() const { return player_.finished(); }
  bool failed() const { return player_.failed(); }
  const std::string& failure() const { return player_.failure(); }
  // A person took over: the player lets go and sends nothing more.
  void stop() { player_.stop(); }
  bool stopped() const { return player_.stopped(); }
  int touches() const { return player_.presses(); }

 private:
  player::DirectorInput input_;
  player::Player player_;
};

// Headless --autoplay: frames until the player has celebrated every level, has given up or a stop
// signal came, then a summary line. Exit status 0 only when every listed level is recorded clean
// in the settings store's file (a flush that reached it wrote the level clean); 1 without playing
// when the store cannot be written. The player's message goes to `errors` when it gave up.
int playHeadless(GameSession& session, const std::vector<int>& levels, InputRecorder* recorder,
                 std::ostream& progress, std::ostream& errors);

}  // namespace desktop
