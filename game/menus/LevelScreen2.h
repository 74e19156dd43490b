#pragma once

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

// The sub-level screen of the two city places that hold two levels each: place 6 (levels 5 and 6)
// and place 17 (levels 17 and 18). It shows the place's two rooms side by side, each in its cleaned
// look once its level is cleaned, and routes the chosen one; level 5 is the aeroplane wash, which
// runs as a mini-game scene of its own.
class LevelScreen2 : public engine::Layer {
 public:
  static engine::Scene* createScene();

  const char* className() const override { return "LevelScreen2"; }

  bool init();

  // Home and the two choices; always claims the touch.
  bool onTouchBegan(engine::Touch* touch);
  // Registers the key listener (2.0 s after init).
  void keybackOn();
  // The back key returns to the city map; other keys are ignored.
  void onKeyReleased(engine::KeyCode key);

  engine::Sprite* homeButton() const { return homeButton_; }
  engine::Sprite* background() const { return background_; }
  // Null when `ViewNo` named no two-level place as the screen was built.
  engine::Sprite* firstChoice() const { return firstChoice_; }
  engine::Sprite* secondChoice() const { return secondChoice_; }
  engine::TouchListener* touchListener() const { return touchListener_; }
  engine::KeyListener* keyListener() const { return keyListener_; }

 private:
  void addPair();
  void pressHome();
  // The first choice also selects the aeroplane wash's mini-game code; the second never does.
  void pressChoice(engine::Sprite* choice, bool first);

  engine::Sprite* homeButton_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* firstChoice_ = nullptr;
  engine::Sprite* secondChoice_ = nullptr;
  engine::TouchListener* touchListener_ = nullptr;
  engine::KeyListener* keyListener_ = nullptr;
  engine::Vec2 touchPoint_;
};
