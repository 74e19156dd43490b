#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Action;
class Canvas;
using ActionPtr = std::shared_ptr<Action>;

// The scene-graph element. A parent owns its children (shared ownership, so that a node removed
// during a frame can stay alive until the frame ends); everyone else keeps plain pointers.
// Create nodes with engine::make<T>() (ReleasePool.h): a node that nobody adopts is freed at the
// end of the frame.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Nodes alive in the process, in a tree or not: what a leak check counts.
  static std::size_t liveCount();

  // Name of the class, for dumps and logs. Subclasses override it.
  virtual const char* className() const { return "Node"; }

  // --- Geometry -------------------------------------------------------------------------------
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float sx) { scaleX_ = sx; }
  void setScaleY(float sy) { scaleY_ = sy; }
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees; positive turns clockwise on screen.
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }

  // In [0,1]² of the content size.
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPoint() const { return anchor_; }

  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size getContentSize() const { return contentSize_; }

  // translate(position) · rotate · scale · translate(−anchor × size)
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // The axis-aligned box of the content rectangle in the parent's space.
  Rect getBoundingBox() const;

  // --- Order and identity ---------------------------------------------------------------------
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZ_; }
  void setGlobalZOrder(float z) { globalZ_ = z; }
  float getGlobalZOrder() const { return globalZ_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  static constexpr int kInvalidTag = -1;

  // --- Look -----------------------------------------------------------------------------------
  // Visibility cascades to the children; opacity and tint belong to this node alone.
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  void setOpacity(std::uint8_t o) { opacity_ = o; }
  std::uint8_t getOpacity() const { return opacity_; }
  void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }
  void setFlippedX(bool f) { flippedX_ = f; }
  void setFlippedY(bool f) { flippedY_ = f; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // --- Tree -----------------------------------------------------------------------------------
  void addChild(Node* child);
  void addChild(Node* child, int localZ);
  void addChild(Node* child, int localZ, int tag);
  // Removing stops the child's actions, timers and listeners (with cleanup) and detaches it; the
  // child itself lives on until the end of the frame.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  Node* getChildByTag(int tag) const;
  Node* getParent() const { return parent_; }
  std::vector<Node*> getChildren() const;  // in draw order (local z, then order of adding)
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* childAt(std::size_t i) const { return children_[i].get(); }

  // --- Actions --------------------------------------------------------------------------------
  // An action started during a frame first advances in the next frame.
  Action* runAction(ActionPtr action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const { return actions_.size(); }

  // --- Scheduling -----------------------------------------------------------------------------
  using TimerCallback = std::function<void(float)>;
  // Per-frame call of update(dt).
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}
  // A call every `interval` seconds (0 = every frame), at most once a frame. Scheduling an existing
  // key again replaces it.
  void schedule(TimerCallback fn, float interval, const std::string& key);
  // One call after `delay` seconds.
  void scheduleOnce(TimerCallback fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  // Timers scheduled on this node (schedule, scheduleOnce), not counting the per-frame update.
  std::size_t getNumberOfScheduledTimers() const { return timers_.size(); }
  // Timers or the per-frame update scheduled.
  bool hasScheduledWork() const { return updateScheduled_ || !timers_.empty(); }

  // --- Lifecycle ------------------------------------------------------------------------------
  // Called when the node joins / leaves the running scene.
  virtual void onEnter();
  virtual void onExit();
  // Stops actions, timers and listeners of this node and its whole subtree.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // --- Drawing and dumps ----------------------------------------------------------------------
  // Draws this node alone (not its children) with the given node-to-world transform.
  virtual void draw(Canvas& /*canvas*/, const AffineTransform& /*world*/) {}
  // Picture file shown by the node, for dumps ("" for none). A reference: players and dumps read
  // it for many nodes every frame.
  virtual const std::string& pictureName() const;
  // Text of a label, for dumps (nullptr for nodes without text).
  virtual const std::string* labelText() const { return nullptr; }

  // --- Engine internals -----------------------------------------------------------------------
  void advanceTimers(float dt, std::uint64_t frame);
  void advanceActions(float dt, std::uint64_t frame);
  std::uint64_t arrivalOrder() const { return arrival_; }
  void noteListenerAdded() { ++listenerCount_; }
  void noteListenerRemoved() {
    if (listenerCount_ > 0) --listenerCount_;
  }
  // Position of the node in the last numbering of its scene in tree order (children by local z,
  // the negative ones before their parent; higher = visited later). Draw order is this order
  // stably sorted by global z.
  void setSceneGraphIndex(int i) { sceneGraphIndex_ = i; }
  int sceneGraphIndex() const { return sceneGraphIndex_; }

 private:
  struct Timer {
    std::string key;
    TimerCallback fn;
    float interval = 0;
    double elapsed = 0;
    bool once = false;
    std::uint64_t firstFrame = 0;
  };
  struct RunningAction {
    ActionPtr action;
    std::uint64_t firstFrame = 0;
  };

  void insertChild(std::shared_ptr<Node> child);
  void sortChildren();
  void detachChild(std::size_t index, bool cleanup);
  // Calls the due timer at `index` (dropping it first if it runs once).
  void runDueTimer(std::size_t index);
  std::uint64_t firstFrameForNewWork() const;

  Vec2 position_;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  Vec2 anchor_;
  Size contentSize_;
  int localZ_ = 0;
  float globalZ_ = 0.0f;
  int tag_ = kInvalidTag;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  bool flippedX_ = false, flippedY_ = false;
  bool running_ = false;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::uint64_t arrival_ = 0;

  std::vector<RunningAction> actions_;
  // The lone action being stepped, and where a stop during that step keeps it until it returns.
  Action* stepping_ = nullptr;
  ActionPtr parked_;
  std::vector<Timer> timers_;
  bool updateScheduled_ = false;
  std::uint64_t updateFirstFrame_ = 0;
  int listenerCount_ = 0;
  int sceneGraphIndex_ = 0;
};

}  // namespace engine
