#pragma once

#include <vector>

// What each finished mini-game of a room changes there and how its level goes on, as one row per
// task: {level, code, what changes, what follows}. A level cleaned before opens with every change
// of its rows applied at once, so its cleaned look is read from the same rows as its play.
namespace roomtasks {

// Matches a row whatever task is running.
inline constexpr int kAnyTask = -1;

// The curtains of level 14 close at the end of its film: the right one moves this far left, the
// left one this far right. Where they stand in the cleaned room follows from the same amounts.
inline constexpr float kRightCurtainCloses = -60.0f;
inline constexpr float kLeftCurtainCloses = 650.0f;

// One change to the room's pictures.
struct Change {
  enum class Kind {
    Hide,      // the item goes to opacity 0
    Show,      // the item goes to opacity 255
    Look,      // the item shows `picture`
    Backdrop,  // the room's background shows `picture`
    ToTarget,  // the item moves to where task `task` ends
    ShiftX,    // the item moves `dx` to the side
  };
  // When a change holds: a change made while the level is played that the cleaned room does not
  // keep (an item that leaves the room again), or the place a sequence that follows leaves an item
  // in, which the cleaned room shows without playing the sequence.
  enum class When { Always, WhilePlayed, OnceCleaned };

  Kind kind;
  int item = 0;
  const char* picture = nullptr;
  int task = 0;
  float dx = 0.0f;
  When when = When::Always;

  constexpr Change whilePlayed() const {
    Change c = *this;
    c.when = When::WhilePlayed;
    return c;
  }
  constexpr Change onceCleaned() const {
    Change c = *this;
    c.when = When::OnceCleaned;
    return c;
  }
};

// How the level goes on after the changes.
enum class Then {
  NextTask,  // a burst on the task's item, then the next task is armed with the hand at its target
  LevelEnd,  // a burst on the task's item, then the level completes 2 s later
  // The levels' own sequences; those that arm a task arm the row's `thenTask`.
  BurstsOnBothWindows,  // level 6: bursts on both mended windows, the next task 0.5 s later
  ItemComesIn,          // level 7: the item to clean slides in from the left after 1 s
  ItemGoesOut,          // level 7: the cleaned item slides back out after 0.5 s
  DirtPhase,            // level 8: the dirt phase runs between its second and third task
  TaskAfterPause,       // level 9: the next task 1 s after the burst
  Film,                 // level 14: the film runs, then the curtains close and the level ends
};

struct TaskRow {
  int level;
  int code;
  // The task the row belongs to, for a level that plays the same mini-game twice; else kAnyTask.
  int task;
  std::vector<Change> changes;
  Then then;
  int thenTask = 0;  // the task a level's own sequence arms next
};

// The row of level `level` for mini-game `code` finished while task `task` runs; nullptr when the
// level does not list it.
const TaskRow* taskRow(int level, int code, int task);

// The rows of level `level`, in the order its tasks are played.
std::vector<const TaskRow*> taskRowsOf(int level);

// Whether level `level` starts with tasks of its own and runs its dirt phase after one of them
// (a row of it is followed by the dirt phase) instead of first.
bool dirtPhaseBetweenTasks(int level);

}  // namespace roomtasks
