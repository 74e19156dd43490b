#include "engine/core/Node.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/TimeEpsilon.h"

namespace engine {

namespace {
std::uint64_t nextArrival() {
  static std::uint64_t counter = 0;
  return ++counter;
}

std::atomic<std::size_t>& liveNodes() {
  static std::atomic<std::size_t> count{0};
  return count;
}

}  // namespace

Node::Node() : arrival_(nextArrival()) {
  liveNodes().fetch_add(1, std::memory_order_relaxed);
}

std::size_t Node::liveCount() {
  return liveNodes().load(std::memory_order_relaxed);
}

Node::~Node() {
  liveNodes().fetch_sub(1, std::memory_order_relaxed);
  for (auto& child : children_) child->parent_ = nullptr;
  if (listenerCount_ > 0) Director::instance().eventDispatcher().removeListenersFor(this);
}

// --- Geometry -----------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
  const AffineTransform anchorShift = AffineTransform::translation(
      -anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height);
  AffineTransform t = AffineTransform::scaling(scaleX_, scaleY_) * anchorShift;
  if (rotation_ != 0.0f) t = AffineTransform::rotationClockwise(rotation_) * t;
  return AffineTransform::translation(position_.x, position_.y) * t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

AffineTransform Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
  return nodeToWorldTransform().apply(local);
}

const std::string& Node::pictureName() const {
  static const std::string none;
  return none;
}

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- Tree ---------------------------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
  if (z == localZ_) return;
  localZ_ = z;
  if (parent_ != nullptr) parent_->sortChildren();
}

void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
    if (l->localZ_ != r->localZ_) return l->localZ_ < r->localZ_;
    return l->arrival_ < r->arrival_;
  });
}

void Node::insertChild(std::shared_ptr<Node> child) {
  // Keep children sorted by local z; a new child goes after every child with the same z.
  auto at = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                             [](int z, const auto& c) { return z < c->localZ_; });
  children_.insert(at, std::move(child));
}

void Node::addChild(Node* child) {
  addChild(child, child != nullptr ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZ) {
  addChild(child, localZ, child != nullptr ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZ, int tag) {
  if (child == nullptr || child == this || child->parent_ != nullptr) return;
  child->localZ_ = localZ;
  child->tag_ = tag;
  child->arrival_ = nextArrival();
  child->parent_ = this;
  insertChild(child->shared_from_this());
  if (running_) child->onEnter();
}

void Node::detachChild(std::size_t index, bool cleanup) {
  std::shared_ptr<Node> child = children_[index];
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  // The child may be the node whose call-back is running right now: keep it to the frame's end.
  ReleasePool::instance().keep(child);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeChild(Node* child, bool cleanup) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i, cleanup);
      return;
    }
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

std::vector<Node*> Node::getChildren() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

// --- Lifecycle ----------------------------------------------------------------------------------

void Node::onEnter() {
  running_ = true;
  // Copy: a child's onEnter may add or remove siblings.
  for (Node* c : getChildren())
    if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
  for (Node* c : getChildren())
    if (c->parent_ == this && c->running_) c->onExit();
  running_ = false;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  if (listenerCount_ > 0) Director::instance().eventDispatcher().removeListenersFor(this);
  for (Node* c : getChildren()) c->cleanup();
}

// --- Actions ------------------------------------------------------------------------------------

std::uint64_t Node::firstFrameForNewWork() const {
  const Director& d = Director::instance();
  return d.inFrame() ? d.frameNumber() + 1 : d.frameNumber();
}

Action* Node::runAction(ActionPtr action) {
  if (!action) return nullptr;
  Action* raw = action.get();
  action->startWithTarget(this);
  actions_.push_back({std::move(action), firstFrameForNewWork()});
  return raw;
}

void Node::stopAction(Action* action) {
  for (auto it = actions_.begin(); it != actions_.end(); ++it) {
    if (it->action.get() == action) {
      ActionPtr keep = std::move(it->action);
      actions_.erase(it);
      keep->stop();
      // An action stopped from inside its own step lives on until the step has returned.
      if (keep.get() == stepping_) parked_ = std::move(keep);
      return;
    }
  }
}

void Node::stopActionByTag(int tag) {
  if (Action* a = getActionByTag(tag)) stopAction(a);
}

void Node::stopAllActions() {
  std::vector<RunningAction> stopping;
  stopping.swap(actions_);
  for (auto& r : stopping) {
    r.action->stop();
    if (r.action.get() == stepping_) parked_ = r.action;  // as in stopAction
  }
}

Action* Node::getActionByTag(int tag) const {
  for (const auto& r : actions_)
    if (r.action->getTag() == tag) return r.action.get();
  return nullptr;
}

void Node::advanceActions(float dt, std::uint64_t frame) {
  if (actions_.empty()) return;
  if (actions_.size() == 1) {
    // The usual case: one action needs no snapshot. Should its step stop it (or remove this node,
    // which stops it), the stop parks it here until the step has returned; the node itself lives
    // to the end of the frame.
    if (actions_.front().firstFrame > frame) return;
    Action* a = actions_.front().action.get();
    if (a->getTarget() != this) return;
    stepping_ = a;
    a->step(dt);
    stepping_ = nullptr;
    if (a->getTarget() == this && a->isDone()) stopAction(a);
    parked_.reset();
    return;
  }
  // Step a snapshot: steps may start, stop or remove actions, or remove this very node.
  thread_local std::vector<ActionPtr> snapshot;
  const std::size_t base = snapshot.size();
  for (const auto& r : actions_)
    if (r.firstFrame <= frame) snapshot.push_back(r.action);
  const std::size_t end = snapshot.size();
  for (std::size_t i = base; i < end; ++i) {
    Action* a = snapshot[i].get();
    if (a->getTarget() != this) continue;  // stopped by an earlier step
    a->step(dt);
    if (a->getTarget() == this && a->isDone()) stopAction(a);
  }
  snapshot.resize(base);
}

// --- Scheduling ---------------------------------------------------------------------------------

void Node::scheduleUpdate() {
  if (updateScheduled_) return;
  updateScheduled_ = true;
  updateFirstFrame_ = firstFrameForNewWork();
}

void Node::unscheduleUpdate() {
  updateScheduled_ = false;
}

void Node::schedule(TimerCallback fn, float interval, const std::string& key) {
  unschedule(key);
  timers_.push_back(
      {key, std::move(fn), std::max(0.0f, interval), 0, false, firstFrameForNewWork()});
}

void Node::scheduleOnce(TimerCallback fn, float delay, const std::string& key) {
  unschedule(key);
  timers_.push_back({key, std::move(fn), std::max(0.0f, delay), 0, true, firstFrameForNewWork()});
}

void Node::unschedule(const std::string& key) {
  std::erase_if(timers_, [&](const Timer& t) { return t.key == key; });
}

void Node::unscheduleAllCallbacks() {
  timers_.clear();
  updateScheduled_ = false;
}

bool Node::isScheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.key == key; });
}

void Node::runDueTimer(std::size_t index) {
  Timer& t = timers_[index];
  const auto elapsed = static_cast<float>(t.elapsed);
  TimerCallback fn = t.fn;  // the call-back may unschedule or replace itself
  if (t.once) {
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(index));
  } else {
    // At most once a frame: a long frame does not queue up extra calls.
    t.elapsed = std::min(t.elapsed - t.interval, static_cast<double>(t.interval));
  }
  fn(elapsed);
}

void Node::advanceTimers(float dt, std::uint64_t frame) {
  if (updateScheduled_ && updateFirstFrame_ <= frame) update(dt);
  if (timers_.empty()) return;
  // Find the timers due this frame first: a call-back may (un)schedule others or remove the node.
  std::size_t dueCount = 0;
  std::size_t firstDue = 0;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    if (t.firstFrame > frame) continue;
    t.elapsed += dt;
    if (t.elapsed + kTimeEpsilon >= t.interval && dueCount++ == 0) firstDue = i;
  }
  if (dueCount == 0) return;
  if (dueCount == 1) {
    runDueTimer(firstDue);  // nothing ran before it that could have moved or removed it
    return;
  }
  // Several: by key, as each earlier call-back may have unscheduled or replaced a later one.
  std::vector<std::string> due;
  due.reserve(dueCount);
  for (std::size_t i = firstDue; i < timers_.size(); ++i) {
    const Timer& t = timers_[i];
    if (t.firstFrame <= frame && t.elapsed + kTimeEpsilon >= t.interval) due.push_back(t.key);
  }
  for (const std::string& key : due) {
    auto it =
        std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.key == key; });
    if (it == timers_.end()) continue;  // unscheduled by an earlier call-back
    runDueTimer(static_cast<std::size_t>(it - timers_.begin()));
  }
}

}  // namespace engine
