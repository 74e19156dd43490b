#include "desktop/InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "desktop/QuotedText.h"
#include "desktop/ReplaceFile.h"
#include "desktop/Script.h"
#include "desktop/ScriptRunner.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace desktop {

namespace {

// Float steps tried on each side of the inverse transform's answer.
constexpr int kNeighbourSteps = 16;
// A wait longer than a script allows is written as several.
constexpr double kLongestWait = 3000.0;

// The shortest text that reads back as the same float (scripts read floats).
std::string number(float value) {
  char text[32];
  // With no precision given, to_chars picks the fewest digits that still round-trip: 0.1f becomes
  // "0.1", not "0.100000001".
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc{} ? std::string(text, end) : std::to_string(value);
}

// A word a shell reads back as `text`: quoted when it holds anything but plain path characters.
std::string shellWord(const std::string& text) {
  if (!text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                              "0123456789/._-+=:,@%") == std::string::npos)
    return text;
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string point(engine::Vec2 p) {
  return number(p.x) + " " + number(p.y);
}

// The script's root layer, as scriptPointToWorld() finds it.
const engine::Node* inputRoot() {
  const engine::Director& director = engine::Director::instance();
  const engine::Scene* scene = director.getPendingScene() != nullptr ? director.getPendingScene()
                                                                     : director.getRunningScene();
  // Without a scene there is no transform to invert, and scriptPointFromWorld() then returns the
  // world point unchanged.
  if (scene == nullptr) return nullptr;
  for (std::size_t i = 0; i < scene->getChildrenCount(); ++i)
    if (dynamic_cast<const engine::Layer*>(scene->childAt(i)) != nullptr) return scene->childAt(i);
  return scene;
}

// One axis of p moved over neighbouring floats until the mapped world point matches `world`
// on that axis.
void refineAxis(engine::Vec2& p, engine::Vec2 world, bool xAxis) {
  float& v = xAxis ? p.x : p.y;
  auto mapped = [&](float candidate) {
    // Candidates are tried on a copy, so p changes only when one matches and otherwise keeps the
    // inverse transform's answer.
    engine::Vec2 q = p;
    (xAxis ? q.x : q.y) = candidate;
    const engine::Vec2 w = scriptPointToWorld(q);
    return xAxis ? w.x : w.y;
  };
  const float want = xAxis ? world.x : world.y;
  if (mapped(v) == want) return;
  float down = v, up = v;
  // Searches outwards on both sides at once, so the match nearest the starting value wins, the
  // lower one on a tie. The comparison is exact because a replay should deliver the same float,
  // not a close one.
  for (int i = 0; i < kNeighbourSteps; ++i) {
    down = std::nextafter(down, -INFINITY);
    up = std::nextafter(up, INFINITY);
    if (mapped(down) == want) {
      v = down;
      return;
    }
    if (mapped(up) == want) {
      v = up;
      return;
    }
  }
}

}  // namespace

engine::Vec2 scriptPointFromWorld(engine::Vec2 world) {
  const engine::Node* root = inputRoot();
  if (root == nullptr) return world;
  // The inverse rounds, so mapping its answer forward again can miss the world point by a last
  // bit. The axes are corrected one after the other, y with x already settled.
  engine::Vec2 p = root->convertToNodeSpace(world);
  refineAxis(p, world, true);
  refineAxis(p, world, false);
  return p;
}

std::unique_ptr<InputRecorder> recorderFor(const Options& options, std::string& error) {
  if (!options.record) return nullptr;
  if (!canReplace(*options.record, "", error)) {
    error = "--record: " + error;
    return nullptr;
  }
  std::string replay = "tidyburg --headless --size " + std::to_string(options.width) + "x" +
                       std::to_string(options.height);
  if (options.assets) replay += " --assets " + shellWord(options.assets->string());
  // The seed and the date this run used, given or not: without them a replay would draw other
  // numbers and see another day.
  engine::Platform& platform = engine::Platform::instance();
  if (options.seed) replay += " --seed " + std::to_string(*options.seed);
  const std::tm day = options.date.value_or(platform.clock().now());
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &day);
  replay += std::string(" --date ") + date;
  if (options.startScreen)
    replay += std::string(" ") + startScreenOption(options.startScreen->kind) + " " +
              std::to_string(options.startScreen->number);
  replay += " --script " + shellWord(options.record->filename().string());
  auto recorder = std::make_unique<InputRecorder>(
      *options.record,
      std::vector<std::string>{
          "tidyburg: the touches and back keys of a session, one frame a command",
          "replay from the same start (a fresh --data-dir for a fresh install): " + replay});
  if (!recorder->isOpen()) {
    error = "--record: cannot write " + options.record->string();
    return nullptr;
  }
  return recorder;
}

InputRecorder::InputRecorder(const std::filesystem::path& file,
                             const std::vector<std::string>& header)
    : file_(file), target_(WriteTarget::of(file)), out_(target_.written) {
  // A control character in a header (a path with a line break) must not end the comment.
  for (const std::string& h : header) line("# " + printable(h, h.size()));
  engine::Director::instance().setInputObserver(
      [this](const engine::Director::InputEvent& e) { observe(e); });
}

InputRecorder::~InputRecorder() {
  engine::Director::instance().setInputObserver({});
  // A run that failed before finishing leaves no recording, as a failed write leaves none.
  if (!placed_ && !target_.inPlace) {
    out_.close();
    std::error_code error;
    std::filesystem::remove(target_.written, error);
  }
}

void InputRecorder::observe(const engine::Director::InputEvent& e) {
  if (e.isKey) {
    // A back key counts when it is released; its press and other keys leave no trace in the
    // script.
    if (e.key == engine::KeyCode::Back && !e.pressed) backReleased_ = true;
    return;
  }
  // A cancelled touch is recorded at the last point seen, whatever point the event itself carries.
  touches_.push_back({e.phase, e.phase == engine::TouchPhase::Cancelled
                                   ? lastPoint_
                                   : scriptPointFromWorld(e.point)});
  lastPoint_ = touches_.back().point;
}

void InputRecorder::frameDone(float dt) {
  lastDt_ = dt;
  // Idle frames are only counted here; they become a wait line when something later needs writing.
  if (touches_.empty() && !backReleased_) {
    ++idleFrames_;
    idleSeconds_ += dt;
    return;
  }
  writeFrame();
  touches_.clear();
  backReleased_ = false;
}

void InputRecorder::writeFrame() {
  // A release at the very point of the press one frame before: the two frames of a tap.
  if (heldPress_ && idleFrames_ == 0 && !backReleased_ && touches_.size() == 1 &&
      touches_[0].phase == engine::TouchPhase::Ended && touches_[0].point == *heldPress_) {
    // A press at 100 50 and a release there in the next frame become "tap 100 50". With an idle
    // frame between them they are written as down, wait and up instead.
    line("tap " + point(*heldPress_));
    heldPress_.reset();
    return;
  }
  // A held press came before the idle frames counted since, so it must be written ahead of the
  // wait.
  flushHeldPress();
  flushWait();
  const std::size_t events = touches_.size() + (backReleased_ ? 1 : 0);
  if (events > 1) line("# the next " + std::to_string(events) + " commands came in one frame");
  for (const Touch& t : touches_) {
    switch (t.phase) {
      case engine::TouchPhase::Began:
        // Only a press alone in its frame can begin a tap; one that shares its frame is written at
        // once to keep its place among the other events.
        if (events == 1) {
          heldPress_ = t.point;
        } else {
          line("down " + point(t.point));
        }
        break;
      case engine::TouchPhase::Moved:
        line("move " + point(t.point));
        break;
      case engine::TouchPhase::Ended:
        line("up " + point(t.point));
        break;
      case engine::TouchPhase::Cancelled:
        line("up " + point(t.point) + "  # cancelled by the host");
        break;
    }
  }
  if (backReleased_) line("back");
}

void InputRecorder::flushHeldPress() {
  if (!heldPress_) return;
  line("down " + point(*heldPress_));
  heldPress_.reset();
}

void InputRecorder::flushWait() {
  if (idleFrames_ == 0) return;
  // A wait ends on the first frame that reaches its time. Written half a frame short of the
  // frames' end, it takes exactly these frames however the decimal and the float it is read
  // into round.
  const double frame = idleSeconds_ / idleFrames_;
  int frames = idleFrames_;
  while (frames > 0) {
    // At 1/60 s a frame, about 180,000 frames fit in one wait; a longer pause takes several lines.
    const int chunk = std::min(frames, static_cast<int>(kLongestWait / frame));
    // Thirty idle frames of 1/60 s give 29.5 / 60, written "wait 0.4917": past the end of frame 29
    // and short of frame 30, so the wait ends on frame 30.
    const double seconds = (chunk - 0.5) * frame;
    char text[32];
    std::snprintf(text, sizeof text, "wait %.4f", seconds);
    line(text);
    frames -= chunk;
  }
  idleFrames_ = 0;
  idleSeconds_ = 0;
}

void InputRecorder::note(const std::string& text) {
  // Flushed first so that the note stands after the input that preceded it. A press held at this
  // point is written as a down and can no longer become a tap.
  flushHeldPress();
  flushWait();
  line("# " + text);
}

bool InputRecorder::finish(std::string& error) {
  if (!finished_) {
    finished_ = true;
    flushHeldPress();
    flushWait();
    errno = 0;
    out_.close();
    const int why = writeError_ != 0 ? writeError_ : errno;
    placed_ = putInPlace(target_, file_, "the recording", !out_.fail(), why, finishError_);
  }
  if (!placed_) error = finishError_;
  return placed_;
}

void InputRecorder::line(const std::string& text) {
  errno = 0;
  out_ << text << '\n';
  if (out_.fail() && writeError_ == 0) writeError_ = errno;
}

}  // namespace desktop
