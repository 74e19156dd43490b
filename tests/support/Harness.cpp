/*
 * Wraps the process-wide director for tests: construction resets it and sets the surface and
 * design size, and destruction resets it again so that no scene or queued input reaches the next
 * test. Input helpers turn a node's local point into world units, queue one event and run a frame,
 * so the event has been handled when the call returns. Tap and drag are built from these
 * single-phase helpers.
 */
#include "tests/support/Harness.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"

namespace testsupport {

using engine::Director;
using engine::TouchPhase;
using engine::Vec2;

Harness::Harness(engine::Size surface) {
  Director::instance().reset();
  Director::instance().setFrameSize(surface);
  Director::instance().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
}

Harness::~Harness() {
  Director::instance().reset();
}

engine::Scene* Harness::runEmptyScene() {
  engine::Scene* s = engine::Scene::create();
  if (director().getRunningScene() == nullptr) {
    director().runWithScene(s);
  } else {
    // The switch needs a frame to take effect, hence the step; the first scene is run directly and
    // costs no frame.
    director().replaceScene(s);
    step();
  }
  return s;
}

engine::Scene* Harness::scene() const {
  return director().getRunningScene();
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) director().mainLoop(kDt);
}

void Harness::advance(double seconds) {
  // The tiny slack keeps rounding in the summed frame times from costing an extra frame.
  const double target = director().gameTime() + seconds - 1e-9;
  while (director().gameTime() < target) step();
}

Vec2 Harness::toWorld(const engine::Node* node, Vec2 local) {
  return node != nullptr ? node->convertToWorldSpace(local) : local;
}

void Harness::touchDown(const engine::Node* node, Vec2 local) {
  director().queueTouch(TouchPhase::Began, toWorld(node, local));
  step();
}

void Harness::touchMove(const engine::Node* node, Vec2 local) {
  director().queueTouch(TouchPhase::Moved, toWorld(node, local));
  step();
}

void Harness::touchUp(const engine::Node* node, Vec2 local) {
  director().queueTouch(TouchPhase::Ended, toWorld(node, local));
  step();
}

void Harness::touchCancel() {
  // A far-off point: the director must end the touch where it was last, not here.
  director().queueTouch(TouchPhase::Cancelled, {-9999, -9999});
  step();
}

void Harness::tap(const engine::Node* node, Vec2 local) {
  touchDown(node, local);
  touchUp(node, local);
}

void Harness::drag(const engine::Node* node, Vec2 from, Vec2 to, int frames) {
  touchDown(node, from);
  for (int i = 1; i <= frames; ++i) {
    // With frames = 4 from x 0 to 100 the moves land on 25, 50, 75 and 100; with 0 there is no
    // move, only down and up.
    const float f = static_cast<float>(i) / static_cast<float>(frames);
    touchMove(node, from + (to - from) * f);
  }
  touchUp(node, to);
}

void Harness::backKey() {
  // Press and release are both queued before the step, so they arrive in the same frame.
  director().queueKey(engine::KeyCode::Back, true);
  director().queueKey(engine::KeyCode::Back, false);
  step();
}

}  // namespace testsupport
