#pragma once

#include "engine/core/Director.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace testsupport {

// Drives the engine headless: a fresh director per test, frames of exactly 1/60 s, touches and keys
// injected at points of a given node, dispatched through the same queue the host uses.
class Harness {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  explicit Harness(engine::Size surface = {1024, 768});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // A new empty scene, running.
  engine::Scene* runEmptyScene();
  engine::Scene* scene() const;

  void step(int frames = 1);
  // Steps whole frames until at least `seconds` of game time have passed since the call.
  void advance(double seconds);

  // Touch phases at a point in `node`'s own coordinates (nullptr: world design units). Each call
  // queues the event and runs one frame.
  void touchDown(const engine::Node* node, engine::Vec2 local);
  void touchMove(const engine::Node* node, engine::Vec2 local);
  void touchUp(const engine::Node* node, engine::Vec2 local);
  // The host cancels the touch (focus lost, pointer gone): it carries no point of its own.
  void touchCancel();
  void tap(const engine::Node* node, engine::Vec2 local);
  // Down at `from`, one move a frame for `frames` frames towards `to`, up at `to`.
  void drag(const engine::Node* node, engine::Vec2 from, engine::Vec2 to, int frames);
  void backKey();

  engine::Director& director() const { return engine::Director::instance(); }

 private:
  static engine::Vec2 toWorld(const engine::Node* node, engine::Vec2 local);
};

}  // namespace testsupport
