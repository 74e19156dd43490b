#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// The nodes of a subtree, parents before children, that have timers (or the per-frame update)
// and that have actions. Work started during the frame first runs in the next one, so a node
// without any when the frame's walk begins has nothing to advance in it.
void collectBusy(Node* node, std::vector<Node*>& timed, std::vector<Node*>& acting) {
  if (node->hasScheduledWork()) timed.push_back(node);
  if (node->getNumberOfRunningActions() > 0) acting.push_back(node);
  for (std::size_t i = 0; i < node->getChildrenCount(); ++i)
    collectBusy(node->childAt(i), timed, acting);
}

}  // namespace

Director& Director::instance() {
  static Director director;
  return director;
}

void Director::reset() {
  if (running_) {
    running_->onExit();
    running_->cleanup();
  }
  if (pending_) pending_->cleanup();
  running_.reset();
  pending_.reset();
  dispatcher_.removeAll();
  input_.clear();
  inputObserver_ = {};
  touchDown_ = false;
  lastHandedPoint_ = {};
  paused_ = false;
  inFrame_ = false;
  displayStats_ = false;
  interval_ = 1.0 / 60.0;
  frame_ = 0;
  gameTime_ = 0;
  renderer_ = nullptr;
  frameSize_ = {1024, 768};
  design_ = {1024, 768};
  hasDesign_ = false;
  ReleasePool::instance().drain();
}

void Director::runWithScene(Scene* scene) {
  if (scene == nullptr) return;
  if (running_) {
    replaceScene(scene);
    return;
  }
  running_ = std::static_pointer_cast<Scene>(scene->shared_from_this());
  running_->onEnter();
}

void Director::replaceScene(Scene* scene) {
  if (scene == nullptr) return;
  if (pending_ && pending_.get() != scene) {
    pending_->cleanup();
    ReleasePool::instance().keep(pending_);
  }
  pending_ = std::static_pointer_cast<Scene>(scene->shared_from_this());
}

void Director::applyPendingScene() {
  if (!pending_) return;
  std::shared_ptr<Scene> old = std::move(running_);
  running_ = std::move(pending_);
  if (old) {
    old->onExit();
    old->cleanup();
    ReleasePool::instance().keep(old);  // its call-back may be the one that asked for the switch
  }
  touchDown_ = false;  // a touch that began on the old scene has nobody left to end on
  running_->onEnter();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
  design_ = {width, height};
  hasDesign_ = true;
}

Size Director::getWinSize() const {
  return hasDesign_ ? design_ : frameSize_;
}

Vec2 Director::surfaceToDesign(Vec2 pixel) const {
  const Size win = getWinSize();
  if (frameSize_.width <= 0 || frameSize_.height <= 0) return pixel;
  return {pixel.x * win.width / frameSize_.width,
          (frameSize_.height - pixel.y) * win.height / frameSize_.height};
}

Vec2 Director::designToSurface(Vec2 design) const {
  const Size win = getWinSize();
  if (win.width <= 0 || win.height <= 0) return design;
  return {design.x * frameSize_.width / win.width,
          frameSize_.height - design.y * frameSize_.height / win.height};
}

std::optional<Vec2> Director::pointOnSurface(TouchPhase phase, Vec2 world) {
  if (phase == TouchPhase::Cancelled) return world;  // its point is never read
  if (phase == TouchPhase::Began && (std::isnan(world.x) || std::isnan(world.y)))
    return std::nullopt;
  const Size area = getWinSize();
  const auto hold = [](float value, float last, float extent) {
    return std::isnan(value) ? last : std::clamp(value, 0.0f, std::max(extent, 0.0f));
  };
  lastHandedPoint_ = {hold(world.x, lastHandedPoint_.x, area.width),
                      hold(world.y, lastHandedPoint_.y, area.height)};
  return lastHandedPoint_;
}

void Director::queueTouch(TouchPhase phase, Vec2 world) {
  const std::optional<Vec2> point = pointOnSurface(phase, world);
  if (!point) return;
  input_.push_back({false, phase, *point, KeyCode::Other, false});
  if (inputObserver_) inputObserver_(input_.back());
}

void Director::queueKey(KeyCode key, bool pressed) {
  input_.push_back({true, TouchPhase::Began, {}, key, pressed});
  if (inputObserver_) inputObserver_(input_.back());
}

void Director::dispatchTouchNow(TouchPhase phase, Vec2 world) {
  if (const std::optional<Vec2> point = pointOnSurface(phase, world))
    deliver({false, phase, *point, KeyCode::Other, false});
}

void Director::dispatchKeyNow(KeyCode key, bool pressed) {
  deliver({true, TouchPhase::Began, {}, key, pressed});
}

void Director::deliver(const QueuedInput& in) {
  Scene* scene = running_.get();
  if (in.isKey) {
    dispatcher_.dispatchKey(scene, in.key, in.pressed);
    return;
  }
  // One finger: a second press without a release ends nothing; moves without a press are ignored.
  switch (in.phase) {
    case TouchPhase::Began:
      if (touchDown_) return;
      touchDown_ = true;
      touch_.startLocation = touch_.previousLocation = touch_.location = in.point;
      break;
    case TouchPhase::Moved:
      if (!touchDown_) return;
      touch_.previousLocation = touch_.location;
      touch_.location = in.point;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (!touchDown_) return;
      touchDown_ = false;
      touch_.previousLocation = touch_.location;
      // A host cancels without a point of its own (focus lost): the touch ends where it was last.
      if (in.phase == TouchPhase::Ended) touch_.location = in.point;
      break;
  }
  dispatcher_.dispatchTouch(scene, in.phase, touch_);
}

void Director::advance(float dt) {
  // The lists of the last frame lend their room (taken, not shared, should a call-back ever run a
  // frame of its own).
  std::vector<Node*> timed = std::move(timedNodes_);
  std::vector<Node*> acting = std::move(actingNodes_);
  timed.clear();
  acting.clear();
  collectBusy(running_.get(), timed, acting);
  // Nodes removed during the walk stay alive in the release pool until the frame ends; they are
  // skipped once they have left the scene.
  for (Node* n : timed)
    if (n->isRunning()) n->advanceTimers(dt, frame_);
  for (Node* n : acting)
    if (n->isRunning()) n->advanceActions(dt, frame_);
  timedNodes_ = std::move(timed);
  actingNodes_ = std::move(acting);
}

void Director::mainLoop(float dt) {
  inFrame_ = true;
  gameTime_ += dt;
  applyPendingScene();
  std::vector<QueuedInput> input;
  input.swap(input_);
  for (const QueuedInput& in : input) deliver(in);
  if (running_ && !paused_) advance(dt);
  if (renderer_ != nullptr && running_) renderer_->renderFrame(*running_);
  ReleasePool::instance().drain();
  ++frame_;
  inFrame_ = false;
}

}  // namespace engine
