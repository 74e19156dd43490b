/*
 * Plays parsed commands as input queued on the director, a frame at a time. prepareFrame calls
 * runCurrent until a command claims the coming frame or the script runs out. next_ points at the
 * current command and stage_ tells how far it has got, so one that spans frames resumes on the
 * next call; finishCurrent moves on and resets the stage. Waits and drags measure the director's
 * game time, so the host has to run the frame after each true result.
 */
#include "desktop/ScriptRunner.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace desktop {

namespace {

using engine::Director;
using engine::TouchPhase;
using Kind = ScriptCommand::Kind;

// Game time is a sum of float steps; a wait of exactly N frames must not need an extra frame
// because the sum fell short by rounding.
constexpr double kTimeSlack = 1e-6;

// Converted when the touch is queued, not when the script is parsed, because the scene and its
// root layer can change between commands.
void queueTouch(TouchPhase phase, engine::Vec2 point) {
  Director::instance().queueTouch(phase, scriptPointToWorld(point));
}

}  // namespace

engine::Vec2 scriptPointToWorld(engine::Vec2 point) {
  const Director& director = Director::instance();
  const engine::Scene* scene = director.getPendingScene() != nullptr ? director.getPendingScene()
                                                                     : director.getRunningScene();
  if (scene == nullptr) return point;
  for (std::size_t i = 0; i < scene->getChildrenCount(); ++i)
    if (const auto* layer = dynamic_cast<const engine::Layer*>(scene->childAt(i)))
      return layer->convertToWorldSpace(point);
  return scene->convertToWorldSpace(point);
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName,
                           FileWriter shot, FileWriter dump)
    : commands_(std::move(commands)),
      scriptName_(std::move(scriptName)),
      shot_(std::move(shot)),
      dump_(std::move(dump)) {}

bool ScriptRunner::prepareFrame(float dt) {
  // Commands that take no frame are worked off in the same call: two shots followed by a down
  // write both files, queue the press and return true once.
  while (!finished()) {
    if (runCurrent(dt)) return true;
  }
  return false;
}

void ScriptRunner::finishCurrent() {
  ++next_;
  stage_ = Stage::Start;
}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& why) const {
  throw ScriptRunError(scriptName_ + ":" + std::to_string(command.line) + ": " + why);
}

bool ScriptRunner::runCurrent(float dt) {
  const ScriptCommand& command = commands_[next_];
  const double now = Director::instance().gameTime();  // the time the coming frame starts at
  switch (command.kind) {
    case Kind::Wait:
      if (stage_ == Stage::Start) {
        // The end is fixed once, on the first call; later calls only compare with it.
        target_ = now + command.seconds;
        stage_ = Stage::Holding;
      }
      // With frames of 0.25 s, "wait 0.5" begun at 0 takes the frames starting at 0 and 0.25. At
      // 0.5 it ends without taking one, and the next command runs in the same call.
      if (now + kTimeSlack >= target_) {
        finishCurrent();
        return false;
      }
      return true;
    case Kind::Down:
      queueTouch(TouchPhase::Began, command.point);
      finishCurrent();
      return true;
    case Kind::Move:
      queueTouch(TouchPhase::Moved, command.point);
      finishCurrent();
      return true;
    case Kind::Up:
      queueTouch(TouchPhase::Ended, command.point);
      finishCurrent();
      return true;
    case Kind::Tap:
      if (stage_ == Stage::Start) {
        queueTouch(TouchPhase::Began, command.point);
        stage_ = Stage::Releasing;
      } else {
        queueTouch(TouchPhase::Ended, command.point);
        finishCurrent();
      }
      return true;
    case Kind::Drag:
      switch (stage_) {
        case Stage::Start:
          queueTouch(TouchPhase::Began, command.point);
          // Counting from the end of the press frame makes the first move cover one step. For 1 s
          // at 0.25 s a frame, the moves lie at 0.25, 0.5, 0.75 and 1 of the way, and the release
          // follows in the sixth frame.
          pressTime_ = now + dt;
          stage_ = Stage::Moving;
          return true;
        case Stage::Moving:
        case Stage::Holding: {
          const double elapsed = now + dt - pressTime_;
          // A drag of 0 s avoids the division and makes a single move straight to the end point.
          const double f =
              command.seconds > 0 ? std::clamp(elapsed / command.seconds, 0.0, 1.0) : 1.0;
          const auto t = static_cast<float>(f);
          queueTouch(TouchPhase::Moved, command.point + (command.to - command.point) * t);
          if (f + kTimeSlack >= 1.0) stage_ = Stage::Releasing;
          return true;
        }
        case Stage::Releasing:
          queueTouch(TouchPhase::Ended, command.to);
          finishCurrent();
          return true;
      }
      return true;
    case Kind::Back:
      Director::instance().queueKey(engine::KeyCode::Back, true);
      Director::instance().queueKey(engine::KeyCode::Back, false);
      finishCurrent();
      return true;
    case Kind::Shot:
    case Kind::Dump: {
      std::string error;
      const FileWriter& writer = command.kind == Kind::Shot ? shot_ : dump_;
      // An unset writer counts as a failure too; as it leaves no error text, the message then
      // names the file.
      if (!writer || !writer(command.file, error))
        fail(command, error.empty() ? "cannot write " + command.file.string() : error);
      finishCurrent();
      // False means no frame was taken, so prepareFrame goes straight on to the next command.
      return false;
    }
  }
  return false;
}

}  // namespace desktop
