#pragma once

#include <memory>

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Touch.h"

namespace engine {
class Node;
}

// The level-complete overlay that sits on top of every level (z-order 100, tag 4040 in its
// parent). While a level is played it offers home (or replay and next for a level cleaned
// before); ViewComplete() records the level as cleaned, celebrates and offers replay and next.
// It also owns the back key while a level is on screen. It is not scaled by the display fit
// itself: it inherits the scale of the layer it is added to.
class CommonClass : public engine::Layer {
 public:
  // Where rooms and the aeroplane popup put the overlay.
  static constexpr int kZOrder = 100;
  static constexpr int kTag = 4040;

  // A built overlay, not yet added to anything.
  static CommonClass* create();

  const char* className() const override { return "CommonClass"; }

  bool init();

  // The level has just been finished: records it durably, then celebrates.
  void ViewComplete();

  bool onTouchBegan(engine::Touch* touch);
  void keybackOn();
  void onKeyReleased(engine::KeyCode key);

  // --- read access for dumps and tests --------------------------------------------------------
  engine::Node* homeButton() const { return home_; }
  engine::Node* replayButton() const { return replay_; }
  engine::Node* nextButton() const { return next_; }
  engine::TouchListener* touchListener() const { return touchListener_; }
  engine::KeyListener* keyListener() const { return keyListener_; }

 private:
  engine::Node* addCornerButton(const char* picture, bool rightCorner);
  void leaveLevel();

  engine::Node* home_ = nullptr;
  engine::Node* replay_ = nullptr;
  engine::Node* next_ = nullptr;
  engine::TouchListener* touchListener_ = nullptr;
  engine::KeyListener* keyListener_ = nullptr;
};
