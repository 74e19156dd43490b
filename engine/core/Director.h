#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Math.h"
#include "engine/core/Touch.h"

namespace engine {

class Scene;

enum class ResolutionPolicy { ExactFit };

// Draws a frame of the running scene. The render module implements it.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void renderFrame(Scene& scene) = 0;
};

// Runs the main loop: one call of mainLoop(dt) is one frame.
//   1. a pending scene replacement takes effect (the old scene's nodes, actions, timers and
//      listeners go with it);
//   2. queued input is dispatched;
//   3. unless paused, timers and then actions advance by dt;
//   4. the frame is drawn;
//   5. nodes that nobody holds any more are freed.
class Director {
 public:
  static Director& instance();

  // Forgets scenes, listeners, queued input and clocks (tests, and the host at shutdown).
  void reset();

  // --- Scenes ---------------------------------------------------------------------------------
  void runWithScene(Scene* scene);
  // The switch behind a fade of length zero: the new scene takes over at the start of the next
  // frame.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_.get(); }
  Scene* getPendingScene() const { return pending_.get(); }

  // --- Loop -----------------------------------------------------------------------------------
  void mainLoop(float dt);
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  std::uint64_t frameNumber() const { return frame_; }
  bool inFrame() const { return inFrame_; }
  // Seconds of game time: the sum of the frames' dt.
  double gameTime() const { return gameTime_; }

  // --- Surface and design resolution ------------------------------------------------------
  // The drawing surface in pixels, as the host reports it.
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  bool hasDesignResolution() const { return hasDesign_; }
  // The design area (the whole surface under the exact fit); before a design resolution is set,
  // the surface size.
  Size getWinSize() const;
  Size getVisibleSize() const { return getWinSize(); }
  Vec2 getVisibleOrigin() const { return {}; }
  // Surface pixels (origin top-left, y down) to world design units (origin bottom-left, y up).
  Vec2 surfaceToDesign(Vec2 pixel) const;
  Vec2 designToSurface(Vec2 design) const;

  // --- Input ----------------------------------------------------------------------------------
  // One touch or key event as it is queued.
  struct InputEvent {
    bool isKey;
    TouchPhase phase;
    Vec2 point;
    KeyCode key;
    bool pressed;
  };
  // Queued input is dispatched at the start of the next frame. Points are world design units; a
  // Cancelled touch ignores its point and ends where the touch was last.
  //
  // A touch is a point on the surface, so every point handed in is held to the design area
  // (infinities to its edges). A coordinate that is not a number keeps the last point's: a move
  // stays put, a release ends where the finger was; a press there has no point and is dropped.
  void queueTouch(TouchPhase phase, Vec2 world);
  void queueKey(KeyCode key, bool pressed);
  // Sees every event as it is queued, whoever queues it (a host recording the session); an empty
  // function removes it. Events dispatched at once (dispatchTouchNow) are not queued.
  void setInputObserver(std::function<void(const InputEvent&)> observer) {
    inputObserver_ = std::move(observer);
  }
  // Dispatches at once (between frames), for tests.
  void dispatchTouchNow(TouchPhase phase, Vec2 world);
  void dispatchKeyNow(KeyCode key, bool pressed);
  EventDispatcher& eventDispatcher() { return dispatcher_; }

  void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }

 private:
  using QueuedInput = InputEvent;

  void applyPendingScene();
  // `world` held to the design area, or nullopt for a press that has no point at all.
  std::optional<Vec2> pointOnSurface(TouchPhase phase, Vec2 world);
  void advance(float dt);
  void deliver(const QueuedInput& in);

  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> pending_;
  EventDispatcher dispatcher_;
  FrameRenderer* renderer_ = nullptr;
  std::vector<QueuedInput> input_;
  // Room for the lists of nodes a frame advances, kept from frame to frame; emptied before each
  // use, so what they hold in between is never read.
  std::vector<Node*> timedNodes_;
  std::vector<Node*> actingNodes_;
  std::function<void(const InputEvent&)> inputObserver_;
  Touch touch_;
  bool touchDown_ = false;
  // The last point handed in, after holding it to the surface.
  Vec2 lastHandedPoint_;

  bool paused_ = false;
  bool inFrame_ = false;
  bool displayStats_ = false;
  double interval_ = 1.0 / 60.0;
  std::uint64_t frame_ = 0;
  double gameTime_ = 0;

  Size frameSize_{1024, 768};
  Size design_{1024, 768};
  bool hasDesign_ = false;
};

}  // namespace engine
