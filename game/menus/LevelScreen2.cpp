/*
 * Shows the two levels of a shared place side by side and starts the one touched. ViewNo on entry
 * selects the pair; a press on a picture waits 0.4 s, then writes the chosen level back to ViewNo
 * and changes scene. The two choices take different routes: the left one sets a puzzle code and
 * goes where levels::playDestination() says, the right one goes straight to the room. Home and the
 * back key return to the city map.
 */
#include "game/menus/LevelScreen2.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/HitTest.h"
#include "game/app/LevelFacts.h"
#include "game/app/LevelProgress.h"
#include "game/app/NodeEffects.h"
#include "game/app/ScreenFactory.h"
#include "game/app/ScreenInput.h"
#include "game/app/Sequencing.h"
#include "game/app/SoundHelpers.h"
#include "game/app/SpriteHelpers.h"
#include "game/routes/SceneRouter.h"

namespace {

// One two-level place: its background and, per level, the ordinary and the cleaned picture.
struct SubLevelPair {
  const char* background;
  // The two level numbers become the tags of their pictures, which is how a press finds its level.
  int firstLevel;
  const char* firstPicture;
  const char* firstCleaned;
  int secondLevel;
  const char* secondPicture;
  const char* secondCleaned;
};

constexpr SubLevelPair kPlaceSix{"SubLevelBg.jpg",   5, "SubLevelBg10.png",
                                 "SubLevelBg11.png", 6, "SubLevelBg20.png",
                                 "SubLevelBg21.png"};
constexpr SubLevelPair kPlaceSeventeen{"SubLevelBg1.jpg",  17, "SubLevelBg30.png",
                                       "SubLevelBg31.png", 18, "SubLevelBg40.png",
                                       "SubLevelBg41.png"};

// Either level of a place finds the same pair, since pressChoice() can leave either in ViewNo: 5
// and 6 both give kPlaceSix. Other numbers give null, which the caller must check.
const SubLevelPair* pairFor(int level) {
  switch (level) {
    case 5:
    case 6:
      return &kPlaceSix;
    case 17:
    case 18:
      return &kPlaceSeventeen;
    default:
      return nullptr;
  }
}

}  // namespace

engine::Scene* LevelScreen2::createScene() {
  return sceneWithScreen<LevelScreen2>();
}

bool LevelScreen2::init() {
  homeButton_ = createSprite(this, "Setting_home.png", {0, 0}, 100);
  const engine::Size home = homeButton_->getContentSize();
  // Placed after creation because the offsets depend on the picture's size: 100 by 100 gives x =
  // 55 - iDiffX and y = 768 - 60 = 708.
  homeButton_->setPosition(static_cast<float>(0.55 * home.width - iDiffX),
                           static_cast<float>(768.0 - 0.6 * home.height));

  addPair();

  // Scales the whole layer, so the children keep design coordinates and a touch must go through
  // convertToNodeSpace() before the hit tests.
  setScale(iSx, iSy);

  touchListener_ = addScreenTouchListener(
      this, {[this](engine::Touch* t) { return onTouchBegan(t); }, nullptr, nullptr});
  scheduleOnce([this](float) { keybackOn(); }, 2.0f, "keybackOn");
  return true;
}

void LevelScreen2::addPair() {
  const SubLevelPair* pair = pairFor(ViewNo);
  if (pair == nullptr) return;  // no two-level place: the screen offers only its home button

  background_ = createSprite(this, pair->background, {512, 384}, 0);
  background_->setScaleX(bgS);

  firstChoice_ = createSprite(this, pair->firstPicture, {252, 384}, 0);
  firstChoice_->setTag(pair->firstLevel);
  secondChoice_ = createSprite(this, pair->secondPicture, {772, 384}, 0);
  secondChoice_->setTag(pair->secondLevel);

  // Only the picture changes; position and tag stay, so a cleaned level can still be chosen.
  if (levelCleaned(pair->firstLevel)) firstChoice_->setTexture(pair->firstCleaned);
  if (levelCleaned(pair->secondLevel)) secondChoice_->setTexture(pair->secondCleaned);
}

bool LevelScreen2::onTouchBegan(engine::Touch* touch) {
  touchPoint_ = convertToNodeSpace(touch->getLocation());
  if (hitsButton(homeButton_, touchPoint_) && homeButton_->getNumberOfRunningActions() == 0 &&
      homeButton_->getOpacity() == 255) {
    pressHome();
  } else if (hitsButton(firstChoice_, touchPoint_)) {
    pressChoice(firstChoice_, true);
  } else if (hitsButton(secondChoice_, touchPoint_)) {
    pressChoice(secondChoice_, false);
  }
  return true;
}

void LevelScreen2::pressHome() {
  touchListener_->setEnabled(false);
  // The listener does not exist for the first two seconds, hence the test. Switching it off keeps
  // the back key from starting a second scene change during the wait.
  if (keyListener_ != nullptr) keyListener_->setEnabled(false);
  buttonSound();
  SimpleEffect(homeButton_);
  runAction(after(0.4f, [] {
    engine::audio().stopAllEffects();
    NextScene(Destination::CityMap);
  }));
}

void LevelScreen2::pressChoice(engine::Sprite* choice, bool first) {
  completionBurstOn(choice);
  SimpleEffect(choice);
  touchListener_->setEnabled(false);

  // Copied now, so that the delayed callback holds two plain values and needs no pointer to the
  // sprite.
  const int level = choice->getTag();
  runAction(after(0.4f, [level, first] {
    engine::audio().stopAllEffects();
    if (first) {
      // Both globals are set before NextScene() so that the next screen can read them. At place
      // six the left picture gives ViewNo 5 with the aeroplane code; the right one gives 6 and
      // leaves SelectedPuzzel as it was.
      SelectedPuzzel = levels::kAeroplaneWashCode;
      ViewNo = level;
      NextScene(levels::playDestination(level));
    } else {
      ViewNo = level;
      NextScene(Destination::Room);
    }
  }));
}

void LevelScreen2::keybackOn() {
  keyListener_ = addScreenKeyListener(this, [this](engine::KeyCode key) { onKeyReleased(key); });
}

void LevelScreen2::onKeyReleased(engine::KeyCode key) {
  if (key != engine::KeyCode::Back) return;
  touchListener_->setEnabled(false);
  // Within this code only the listener stored by keybackOn() leads here, so keyListener_ needs no
  // null test, unlike in pressHome().
  keyListener_->setEnabled(false);
  NextScene(Destination::CityMap);
}
