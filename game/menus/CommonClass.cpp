/*
 * Puts three corner buttons over a level and turns a touch or the back key into a scene change.
 * init() chooses the visible buttons from the saved cleaned flag of ViewNo; ViewComplete() sets
 * that flag and switches to the finished set. Buttons are shown and hidden by scale 1 and 0, not
 * added and removed. A press disables the touch listener, plays its feedback and changes scene
 * after a short delay. ViewNo is read again at each step, so it must name the current level from
 * create() until the scene change.
 */
#include "game/menus/CommonClass.h"

#include <functional>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/HitTest.h"
#include "game/app/LevelFacts.h"
#include "game/app/LevelProgress.h"
#include "game/app/NodeEffects.h"
#include "game/app/ScreenInput.h"
#include "game/app/Sequencing.h"
#include "game/app/SettingsKeys.h"
#include "game/app/SoundHelpers.h"
#include "game/routes/SceneRouter.h"

namespace {

constexpr float kButtonGlobalZ = 100.0f;

}  // namespace

CommonClass* CommonClass::create() {
  auto* overlay = engine::make<CommonClass>();
  // Runs before the overlay has a parent, so nothing in init() may rely on one.
  overlay->init();
  return overlay;
}

// iDiffX moves a button outward, to smaller x on the left and larger x on the right. With iDiffX
// 0, a picture 100 wide sits at x = 55 on the left, or 55 in from the design's right edge.
engine::Node* CommonClass::addCornerButton(const char* picture, bool rightCorner) {
  auto* button = engine::Sprite::create(picture);
  const engine::Size size = button->getContentSize();
  // Double precision, rounded once to the node's single precision.
  const double x =
      rightCorner ? double{kDesignWidth} + iDiffX - 0.55 * size.width : 0.55 * size.width - iDiffX;
  const double y = double{kDesignHeight} - 0.6 * size.height;
  button->setPosition(static_cast<float>(x), static_cast<float>(y));
  addChild(button, kZOrder);
  // Above every node with a lower global z-order, wherever the overlay sits in the tree.
  button->setGlobalZOrder(kButtonGlobalZ);
  return button;
}

bool CommonClass::init() {
  replay_ = addCornerButton("Setting_replay.png", false);
  home_ = addCornerButton("Setting_home.png", false);
  next_ = addCornerButton("Setting_next.png", true);
  next_->setScale(0.0f);

  // Replay keeps its scale in the first branch, so a cleaned level shows replay and next, an
  // uncleaned one home alone.
  if (levelCleaned(ViewNo)) {
    home_->setScale(0.0f);
    next_->setScale(1.0f);
  } else {
    replay_->setScale(0.0f);
  }

  touchListener_ = addScreenTouchListener(
      this, {[this](engine::Touch* t) { return onTouchBegan(t); }, nullptr, nullptr});
  // Until this fires, keyListener_ is null and the overlay does not react to the back key.
  scheduleOnce([this](float) { keybackOn(); }, 2.0f, "keybackOn");
  return true;
}

void CommonClass::ViewComplete() {
  // Progress first: whatever happens to the process from here on, the level stays cleaned.
  auto& settings = engine::Platform::instance().settings();
  settings.setBool(levelCleanKey(ViewNo), true);
  settings.flush();

  particleBurst(this, {512.0f, 384.0f}, "starComplete.mp3", "View_Completion.plist");

  home_->setScale(0.0f);
  next_->setScale(1.0f);
  replay_->setScale(1.0f);

  // Read after the scale was set to 1, so the button swings between 0.9 and 1.0 in a one-second
  // cycle.
  const float sx = next_->getScaleX();
  const float sy = next_->getScaleY();
  next_->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(0.5f, sx - 0.1f, sy - 0.1f),
      engine::ScaleTo::create(0.5f, sx, sy),
  })));
}

bool CommonClass::onTouchBegan(engine::Touch* touch) {
  const engine::Vec2 point = convertToNodeSpace(touch->getLocation());

  // Home counts only while fully opaque and with no action running; a touch that fails this still
  // goes on to the other two tests.
  if (hitsButton(home_, point) && home_->getNumberOfRunningActions() == 0 &&
      home_->getOpacity() == 255) {
    buttonSound();
    SimpleEffect(home_);
    // Turned off before the delay so that a second touch cannot queue another scene change;
    // nothing in this class turns it on again.
    touchListener_->setEnabled(false);
    runAfter(this, 0.4f, [this] {
      engine::audio().stopAllEffects();
      leaveLevel();
    });
  } else if (hitsButton(next_, point)) {
    touchListener_->setEnabled(false);
    buttonSound();
    SimpleEffect(next_);
    runAfter(this, 0.4f, [this] {
      engine::audio().stopAllEffects();
      leaveLevel();
    });
  } else if (hitsButton(replay_, point)) {
    touchListener_->setEnabled(false);
    buttonSound();
    SimpleEffect(replay_);
    auto& settings = engine::Platform::instance().settings();
    // Cleared before the scene change, so that an overlay built for the replay finds the level not
    // cleaned and offers home again.
    settings.setBool(levelCleanKey(ViewNo), false);
    settings.flush();
    runAfter(this, 1.0f, [] { NextScene(levels::playDestination(ViewNo)); });
  }
  return true;
}

void CommonClass::keybackOn() {
  keyListener_ = addScreenKeyListener(this, [this](engine::KeyCode key) { onKeyReleased(key); });
}

void CommonClass::onKeyReleased(engine::KeyCode key) {
  if (key != engine::KeyCode::Back) return;
  // The back key has no button effect to wait for, so it leaves at once.
  engine::audio().stopAllEffects();
  touchListener_->setEnabled(false);
  leaveLevel();
}

void CommonClass::leaveLevel() {
  NextScene(levels::leaveDestination(ViewNo));
}
