#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// What a mini-game is handed by the popup frame it runs in: the layer its pictures go into, the
// frame's hint hand, and the frame's closing, which the game calls once it is finished.
struct PopupHost {
  engine::Node* layer = nullptr;   // the popup: every picture of the game is its child
  engine::Sprite* hand = nullptr;  // the hint hand, made and hidden by the frame
  std::function<void()> close;     // the frame's DoneEvent
};

// One mini-game of a popup: its set-up and the touches the frame hands on to it, at points in the
// popup's own coordinates. The frame builds the game once, hands it the touches until it is
// finished, and lets it go with the popup.
class PopupGame {
 public:
  virtual ~PopupGame() = default;

  // Builds the game's pictures into the host's layer, before the popup has a parent.
  virtual void setUp() = 0;

  // One touch at a time, as the frame receives it.
  virtual void touchBegan(engine::Vec2 at) = 0;
  virtual void touchMoved(engine::Vec2 at) = 0;
  virtual void touchEnded(engine::Vec2 at) = 0;
};
