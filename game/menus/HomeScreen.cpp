#include "game/menus/HomeScreen.h"

#include <ctime>
#include <functional>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseElasticOut.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/HitTest.h"
#include "game/app/NodeEffects.h"
#include "game/app/ScreenFactory.h"
#include "game/app/ScreenInput.h"
#include "game/app/Sequencing.h"
#include "game/app/SettingsKeys.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/host/HostHelper.h"
#include "game/menus/HomeScreenReviewRule.h"
#include "game/routes/SceneRouter.h"

namespace {

constexpr const char* kMusic = "bgmusicTidyburg.mp3";
constexpr const char* kSoundOnPicture = "Setting_Sound_on.png";
constexpr const char* kSoundOffPicture = "Setting_Sound_Off.png";
constexpr int kButtonZ = 100;
constexpr int kSceneryZ = 10;

// Where the closed eyes sit inside the girl picture (its own coordinates, y up).
constexpr engine::Vec2 kEyesInGirl{170.0f, 430.0f};

// Breathes between `low` and `high`, then wobbles left, right and back; the play button loops it.
std::shared_ptr<engine::RepeatForever> breatheAndWobble(float low, float high) {
  return engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(0.7f, low),
      engine::ScaleTo::create(0.7f, high),
      engine::RotateBy::create(0.4f, -15.0f),
      engine::RotateBy::create(0.4f, 15.0f),
      engine::RotateBy::create(0.4f, 15.0f),
      engine::RotateBy::create(0.4f, -15.0f),
  }));
}

}  // namespace

engine::Scene* HomeScreen::createScene() {
  return sceneWithScreen<HomeScreen>();
}

bool HomeScreen::init() {
  ViewNo = 100;  // no level is chosen while the title screen is up

  engine::audio().stopMusic();
  engine::audio().playMusic(kMusic, true);

  addPictures();

  title_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(1.0f, 0.95f), engine::ScaleTo::create(1.0f, 1.0f)})));

  startPlayButton();

  soundButton_ =
      createSprite(this, isSound ? kSoundOnPicture : kSoundOffPicture, {91, 218}, kButtonZ);
  shareButton_ = createSprite(this, "Setting_share.png", {187, 75}, kButtonZ);
  applySoundSetting();

  setScale(iSx, iSy);

  touchListener_ = addScreenTouchListener(
      this, {[this](engine::Touch* t) { return onTouchBegan(t); }, nullptr, nullptr});
  scheduleOnce([this](float) { keybackOn(); }, 2.0f, "keybackOn");

  askForReviewWhenDue();
  return true;
}

void HomeScreen::addPictures() {
  background_ = createSprite(this, "MainBg.jpg", {512, 384}, 0);
  background_->setScaleX(bgS);

  auto* stars = engine::ParticleSystem::create("BgStar.plist");
  stars->setPosition(512, 584);
  addChild(stars, 0);

  title_ = createSprite(this, "MainTitle.png", {228, 642}, kSceneryZ);
  playButton_ = createSprite(this, "HomePlay.png", {183, 391}, kSceneryZ);
  girl_ = createSprite(this, "HomrGirl.png", {830, 305}, kSceneryZ);

  // The girl blinks now and then: the closed-eyes picture shows for the second half of a 0.2 s
  // blink every 2.7 s and is hidden otherwise.
  girlEyes_ = createSprite(girl_, "HomrGirlEb.png", kEyesInGirl, 10);
  girlEyes_->setVisible(false);
  girlEyes_->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::DelayTime::create(2.5f), engine::Blink::create(0.2f, 1)})));
}

void HomeScreen::startPlayButton() {
  // A wide screen has room for a bigger button; it settles at 1.1 and breathes down to 1.0, a 4:3
  // screen settles at 1.0 and breathes down to 0.94.
  const bool wide = iDiffX != 0.0f;
  const float settled = wide ? 1.1f : 1.0f;
  const float breath = wide ? 1.0f : 0.94f;
  playButton_->setScale(0.0f);
  playButton_->runAction(engine::Sequence::create({
      engine::EaseElasticOut::create(engine::ScaleTo::create(0.5f, settled), 1.0f),
      engine::CallFunc::create(
          [this, breath, settled] { playButton_->runAction(breatheAndWobble(breath, settled)); }),
  }));
}

void HomeScreen::applySoundSetting() {
  const float volume = isSound ? 1.0f : 0.0f;
  soundButton_->setTexture(isSound ? kSoundOnPicture : kSoundOffPicture);
  engine::audio().setEffectsVolume(volume);
  engine::audio().setMusicVolume(volume);
}

void HomeScreen::askForReviewWhenDue() {
  auto& store = engine::Platform::instance().settings();
  const std::tm now = engine::Platform::instance().clock().now();
  const ReviewPromptDates stored{store.getInt(kFirstMailKey, 0), store.getInt(kFirstHourKey, 0),
                                 store.getInt(kFirstDateKey, 0)};
  if (!isReviewPromptDue(stored, now.tm_year, now.tm_yday)) return;
  store.setInt(kFirstMailKey, 1);
  store.flush();
  HostHelper::requestReview();
}

bool HomeScreen::onTouchBegan(engine::Touch* touch) {
  touchPoint_ = convertToNodeSpace(touch->getLocation());
  if (hitsButton(playButton_, touchPoint_)) {
    pressPlay();
  } else if (hitsButton(shareButton_, touchPoint_)) {
    pressShare();
  } else if (hitsButton(soundButton_, touchPoint_)) {
    pressSound();
  }
  return true;
}

void HomeScreen::pressPlay() {
  touchListener_->setEnabled(false);  // for good: the screen is being left

  playButton_->stopAllActions();
  playButton_->setScale(1.0f);
  playButton_->setRotation(0.0f);
  playButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.5f, 0.9f, 0.9f), engine::ScaleTo::create(0.5f, 1.0f, 1.0f)})));

  completionBurst(this, playButton_->getPosition());

  runAction(after(1.0f, [this] { NextLevel(); }));
}

void HomeScreen::pressShare() {
  HostHelper::logEvent("share_event");
  touchStop(kButtonRest);
  buttonSound();
  SimpleEffect(shareButton_);

  renderShareScreenshot();

  runAction(after(0.3f, [] { HostHelper::OpenShare(kSharePicture); }));
}

void HomeScreen::renderShareScreenshot() {
  // Pictures loaded by earlier screens are not needed for the snapshot; let them go first so the
  // extra 1024 × 768 target does not come on top of them.
  auto& cache = engine::TextureCache::instance();
  cache.removeAll();
  cache.removeUnused();

  auto* target = engine::RenderTexture::create(1024, 768);
  if (target == nullptr) return;  // refused and logged by the engine
  target->setPosition(512, 384);

  // The picture shows the screen as designed: no buttons, and at scale 1 in both directions so the
  // design area fills the 1024 × 768 picture whatever the device's shape.
  playButton_->setVisible(false);
  soundButton_->setVisible(false);
  shareButton_->setVisible(false);
  const float layerScaleX = getScaleX();
  const float layerScaleY = getScaleY();
  setScale(1.0f, 1.0f);
  background_->setScaleX(1.0f);

  target->beginWithClear({0, 0, 0, 0});
  target->drawNode(this);
  target->end();

  playButton_->setVisible(true);
  soundButton_->setVisible(true);
  shareButton_->setVisible(true);
  background_->setScaleX(bgS);
  setScale(layerScaleX, layerScaleY);

  target->saveToFile(kSharePicture);
}

void HomeScreen::pressSound() {
  HostHelper::logEvent("sound_event");
  touchStop(kButtonRest);
  // The click plays at the old volume: switching off is heard, switching on is not.
  buttonSound();
  SimpleEffect(soundButton_);
  isSound = !isSound;
  applySoundSetting();
}

void HomeScreen::touchStop(float seconds) {
  touchListener_->setEnabled(false);
  scheduleOnce([this](float) { touchListener_->setEnabled(true); }, seconds, "touchStop");
}

void HomeScreen::keybackOn() {
  keyListener_ = addScreenKeyListener(this, [this](engine::KeyCode key) { onKeyReleased(key); });
}

void HomeScreen::onKeyReleased(engine::KeyCode /*key*/) {}

void HomeScreen::NextLevel() {
  NextScene(Destination::CityMap);
}
