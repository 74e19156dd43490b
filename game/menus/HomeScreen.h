#pragma once

#include "engine/core/EventListeners.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

// The title screen: music, the pulsing title, the play button (to the city map), the share button
// (a picture of this screen handed to the host) and the sound switch. Once per install, a few days
// after the first launch, it asks the host for the store's review prompt.
class HomeScreen : public engine::Layer {
 public:
  // The picture the share button saves in the writable folder and hands to the host by bare name.
  static constexpr const char* kSharePicture = "BigTidyburg.png";
  // How long the touch listener rests after the share and sound buttons.
  static constexpr float kButtonRest = 0.42f;

  static engine::Scene* createScene();

  const char* className() const override { return "HomeScreen"; }

  bool init();

  // Button handling; always claims the touch.
  bool onTouchBegan(engine::Touch* touch);
  // Disables the touch listener and enables it again after `seconds`.
  void touchStop(float seconds);
  // Registers the key listener (2.0 s after init).
  void keybackOn();
  // Every key is ignored here, the back key included: the title screen is the bottom of the game.
  void onKeyReleased(engine::KeyCode key);
  // To the city map.
  void NextLevel();

  engine::Sprite* background() const { return background_; }
  engine::Sprite* title() const { return title_; }
  engine::Sprite* playButton() const { return playButton_; }
  engine::Sprite* soundButton() const { return soundButton_; }
  engine::Sprite* shareButton() const { return shareButton_; }
  engine::Sprite* girl() const { return girl_; }
  engine::Sprite* girlEyes() const { return girlEyes_; }
  engine::TouchListener* touchListener() const { return touchListener_; }
  engine::KeyListener* keyListener() const { return keyListener_; }

 private:
  void addPictures();
  void startPlayButton();
  void applySoundSetting();
  void askForReviewWhenDue();

  void pressPlay();
  void pressShare();
  void pressSound();
  void renderShareScreenshot();

  engine::Sprite* background_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Sprite* playButton_ = nullptr;
  engine::Sprite* girl_ = nullptr;
  engine::Sprite* girlEyes_ = nullptr;
  engine::Sprite* soundButton_ = nullptr;
  engine::Sprite* shareButton_ = nullptr;
  engine::TouchListener* touchListener_ = nullptr;
  engine::KeyListener* keyListener_ = nullptr;
  engine::Vec2 touchPoint_;
};
