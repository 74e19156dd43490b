/*
 * Builds the scrolling city map and turns a tap on a place into a change of scene. init() makes
 * the scroll view first, because tiles, places, planes and clouds all become children of its inner
 * container, content_; cleaned pictures and tap callbacks follow addCity(), which fills places_.
 * The globals LevelX and ViewNo carry the scroll offset and the chosen place beyond the life of
 * this screen. A tap on a place or on home switches off the touch listener and the scroll view
 * before a delayed NextScene(), so no further touch is taken during the delay; the back key leaves
 * at once.
 */
#include "game/menus/LevelScreenScroll2.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/Burst.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/LevelFacts.h"
#include "game/app/LevelProgress.h"
#include "game/app/NodeEffects.h"
#include "game/app/ScreenFactory.h"
#include "game/app/ScreenInput.h"
#include "game/app/Sequencing.h"
#include "game/app/SettingsKeys.h"
#include "game/app/SoundHelpers.h"
#include "game/host/HostHelper.h"
#include "game/routes/SceneRouter.h"

namespace {

// The first two values order the layer's own children, so home stays above the map. The other two
// apply inside the scrolling content, where places and decorations have z 0: clouds and planes
// pass behind the buildings but in front of the background tiles.
constexpr int kHomeZ = 100;
constexpr int kScrollZ = 50;
constexpr int kBackgroundZ = -3;
constexpr int kSkyZ = -2;

// 2^-32: turns a 32-bit random number into a fraction in [0, 1).
constexpr double kUnitFraction = 1.0 / 4294967296.0;

double randomFraction() {
  return static_cast<double>(engine::Platform::instance().random().next()) * kUnitFraction;
}

// A cloud's scale, 0.75 ... 1.0 inclusive (the divisor is the largest 32-bit number).
float randomCloudScale() {
  const double r = engine::Platform::instance().random().next();
  return static_cast<float>(0.75 + 0.25 * r / 4294967295.0);
}

// Seconds a cloud takes to cross the city: 75 ... 80.
float randomCloudDuration() {
  // A fraction of 0.5 gives 77.5 s. The cast to float can round the largest fractions up to
  // exactly 80.
  return static_cast<float>(75.0 + 5.0 * randomFraction());
}

// Seconds a plane takes for one pass: 60 ... 65.
float randomPlaneDuration() {
  return static_cast<float>(60.0 + 5.0 * randomFraction());
}

}  // namespace

engine::Scene* LevelScreenScroll2::createScene() {
  return sceneWithScreen<LevelScreenScroll2>();
}

bool LevelScreenScroll2::init() {
  addHomeButton();
  addScrollView();
  addBackground();
  addCity();
  showCleanedPlaces();
  restoreScrollPosition();
  armPlaceButtons();
  addPlanes();

  // The direct call fills the sky at once instead of leaving it empty for the first kCloudInterval
  // seconds.
  createClouds();
  schedule([this](float) { createClouds(); }, kCloudInterval, "createClouds");

  touchListener_ =
      addScreenTouchListener(this, {
                                       [this](engine::Touch* t) { return onTouchBegan(t); },
                                       [this](engine::Touch* t) { onTouchMoved(t); },
                                       [this](engine::Touch* t) { onTouchEnded(t); },
                                   });
  // Until this has run keyListener_ is null and the back key has no effect on this screen.
  scheduleOnce([this](float) { keybackOn(); }, 2.0f, "keybackOn");

  // Scales the whole layer, so the positions in this file are unscaled layer units;
  // convertToNodeSpace() in recordTouch() takes the scale out of a touch again.
  setScale(iSx, iSy);
  return true;
}

// Level n lives in slot n - 1, so level 28 is slot 27. A slot whose level got no button from
// addCity() also gives null, which callers have to test for.
engine::Button* LevelScreenScroll2::placeButton(int level) const {
  if (level < 1 || level > static_cast<int>(places_.size())) return nullptr;
  return places_[static_cast<std::size_t>(level - 1)];
}

engine::Node* LevelScreenScroll2::backgroundTile(int index) const {
  if (index < 0 || index >= kTileCount) return nullptr;
  return tiles_[static_cast<std::size_t>(index)];
}

// Bounded by the number added so far, not by the array's size, so an unfilled slot is treated as
// out of range.
engine::Node* LevelScreenScroll2::decoration(int index) const {
  if (index < 0 || index >= decorationsAdded_) return nullptr;
  return decorations_[static_cast<std::size_t>(index)];
}

void LevelScreenScroll2::addHomeButton() {
  auto* home = engine::Sprite::create("Setting_home.png");
  const engine::Size size = home->getContentSize();
  home->setPosition(static_cast<float>(0.55 * size.width - iDiffX),
                    static_cast<float>(kDesignHeight - 0.6 * size.height));
  addChild(home, kHomeZ);
  home_ = home;
}

void LevelScreenScroll2::addScrollView() {
  // The view reaches iDiffX beyond the design width on both sides: with iDiffX at 50 it spans x
  // from -50 to kDesignWidth + 50, which is why it is also moved left by iDiffX below.
  const float width = kDesignWidth + 2.0f * iDiffX;
  auto* scroll = engine::ScrollView::create({width, kDesignHeight});
  scroll->setContentSize({kContentWidth, kDesignHeight});
  scroll->setPosition(-iDiffX, 0.0f);
  scroll->setTouchEnabled(true);
  addChild(scroll, kScrollZ);
  scroll_ = scroll;
  content_ = scroll->getInnerContainer();
}

void LevelScreenScroll2::addBackground() {
  for (int i = 0; i < kTileCount; ++i) {
    auto* tile = engine::Sprite::create("LevelBg.jpg");
    tile->setFlippedX(true);
    // Anchored at the left edge, tile i begins at exactly kTileStep * i: tile 0 at x 0, tile 11 at
    // 12386.
    tile->setAnchorPoint({0.0f, 0.5f});
    tile->setPosition(kTileStep * static_cast<float>(i), 384.0f);
    content_->addChild(tile, kBackgroundZ);
    tiles_[static_cast<std::size_t>(i)] = tile;
  }
}

void LevelScreenScroll2::addDecoration(const char* picture, engine::Vec2 position) {
  // A decoration beyond the array's capacity is dropped instead of being written past its end.
  if (decorationsAdded_ >= kDecorationCount) return;
  auto* sprite = engine::Sprite::create(picture);
  sprite->setPosition(position);
  content_->addChild(sprite, 0);
  decorations_[static_cast<std::size_t>(decorationsAdded_++)] = sprite;
}

// A level outside the array gets no button. A level should be added once: a second button would
// take over the slot and leave the first on the map without a callback.
void LevelScreenScroll2::addPlace(int level, engine::Vec2 position) {
  if (level < 1 || level > static_cast<int>(places_.size())) return;
  auto* button = engine::Button::create("Level" + std::to_string(level) + ".png");
  button->setPosition(position);
  button->setTag(level);
  content_->addChild(button, 0);
  places_[static_cast<std::size_t>(level - 1)] = button;
}

void LevelScreenScroll2::showCleanedPlaces() {
  auto showCleaned = [this](int level) {
    if (engine::Button* button = placeButton(level))
      button->loadTexture("Level_" + std::to_string(level) + ".png");
  };
  for (int level = 1; level <= kLevelCount; ++level) {
    if (!levels::isOnDoublePlace(level)) {
      if (levelCleaned(level)) showCleaned(level);
    } else if (level == levels::firstOfDoublePlace(level)) {
      // A double place counts as cleaned only once both of its levels are.
      if (levelCleaned(level) && levelCleaned(levels::secondOfDoublePlace(level)))
        showCleaned(levels::mapPlaceOfDoublePlace(level));
    }
  }
}

void LevelScreenScroll2::restoreScrollPosition() {
  // The global flag is cleared before the glide starts, so the next map takes the other path. The
  // view jumps to the right end in 0.01 s, rests there for 0.3 s and then travels left for 5 s.
  if (isFirst) {
    isFirst = false;
    engine::ScrollView* scroll = scroll_;
    runAction(engine::Sequence::create({
        engine::DelayTime::create(0.01f),
        engine::CallFunc::create([scroll] { scroll->scrollToRight(0.01f); }),
        engine::DelayTime::create(0.3f),
        engine::CallFunc::create([scroll] { scroll->scrollToLeft(5.0f); }),
    }));
    return;
  }
  // Offsets are zero at the left end and negative further right: 35 becomes 0 and -13000 becomes
  // -12409. Just the horizontal position is restored; y keeps its current value.
  LevelX = std::clamp(LevelX, kLowestLevelX, 0);
  scroll_->setInnerContainerPosition({static_cast<float>(LevelX), content_->getPositionY()});
}

void LevelScreenScroll2::armPlaceButtons() {
  for (int level = 1; level <= kLevelCount; ++level) {
    engine::Button* button = placeButton(level);
    // Levels that share another level's place have no button to arm.
    if (button == nullptr) continue;
    button->setTag(level);
    button->addTouchEventListener(
        [this](engine::Button* sender, engine::Button::TouchEventType type) {
          SelectItem(sender, type);
        });
    button->setPressedActionEnabled(false);
    button->setZoomScale(0.0f);
    button->setTouchEnabled(true);
  }
}

void LevelScreenScroll2::addPlanes() {
  // Each plane keeps the duration it drew when it was made for every pass.
  auto* westbound = engine::Sprite::create("LevelPlane.png");
  // The jump of zero duration puts the plane back at x 14000 before each pass. MoveBy is relative
  // and ends at -500, so without the jump every pass would start further west. The jump also
  // replaces the starting height of 720 with 700.
  westbound->setPosition(14000.0f, 720.0f);
  content_->addChild(westbound, kSkyZ);
  westbound->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::JumpTo::create(0.0f, {14000.0f, 700.0f}, 0.0f, 1),
      engine::MoveBy::create(randomPlaneDuration(), {-14500.0f, 0.0f}),
  })));

  // The same loop the other way, with the picture mirrored: from x -200 to 13800, just past the
  // right end of the city at 13448.
  auto* eastbound = engine::Sprite::create("LevelPlane.png");
  eastbound->setPosition(-200.0f, 670.0f);
  eastbound->setFlippedX(true);
  content_->addChild(eastbound, kSkyZ);
  eastbound->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::JumpTo::create(0.0f, {-200.0f, 700.0f}, 0.0f, 1),
      engine::MoveBy::create(randomPlaneDuration(), {14000.0f, 0.0f}),
  })));
}

void LevelScreenScroll2::addCloud(engine::Vec2 position, float distance) {
  auto* cloud = engine::Sprite::create("LevelCloud.png");
  cloud->setPosition(position);
  cloud->setScale(randomCloudScale());
  content_->addChild(cloud, kSkyZ);
  // The cloud removes itself after crossing. One is added every 10 s and lives at most 80 s, so
  // their number stays bounded.
  cloud->runAction(engine::Sequence::create({
      engine::MoveBy::create(randomCloudDuration(), {distance, 0.0f}),
      engine::RemoveSelf::create(),
  }));
}

void LevelScreenScroll2::createClouds() {
  if (cloudsStarted_) {
    addCloud({-100.0f, 700.0f}, 14000.0f);
    return;
  }
  cloudsStarted_ = true;
  // Seven sky emitters and seven clouds, at x 2000, 4000 and so on to 14000, so the city begins
  // with clouds along its length. Later clouds enter at x -100 and end at 13900, beyond the right
  // edge.
  for (int x = 2000; x <= 14000; x += 2000) {
    auto* sky = engine::ParticleSystem::create("SkyParticle.plist");
    sky->setPosition(static_cast<float>(x), 680.0f);
    content_->addChild(sky, kSkyZ);
    addCloud({static_cast<float>(x), 700.0f}, 17000.0f);
  }
}

void LevelScreenScroll2::SelectItem(engine::Button* sender, engine::Button::TouchEventType type) {
  // A drag that scrolls the map ends as a cancelled touch on the button, never as a tap.
  if (type != engine::Button::TouchEventType::Ended || sender == nullptr) return;
  if (sender->getNumberOfRunningActions() > 0) return;

  scroll_->setTouchEnabled(false);
  // The offset is saved for restoreScrollPosition() on the next map. The cast drops the fraction,
  // so -1234.7 is kept as -1234.
  LevelX = static_cast<int>(content_->getPositionX());
  ViewNo = sender->getTag();
  HostHelper::logEvent(("Level_" + std::to_string(ViewNo)).c_str());
  touchListener_->setEnabled(false);

  completionBurstOn(sender);

  // The callback captures nothing and reads ViewNo when it runs, one second later, so ViewNo has
  // to keep its value until then.
  runAfter(this, 1.0f, [] { NextScene(levels::mapPlaceDestination(ViewNo)); });
}

// Keeps one touch in two coordinate spaces. Content coordinates move with the map: with iDiffX at
// 0 and the map scrolled to -3000, layer x 400 is content x 3400. The home button is a child of
// the layer, so its test needs the layer point.
void LevelScreenScroll2::recordTouch(const engine::Touch* touch) {
  touchInContent_ = content_->convertToNodeSpace(touch->getLocation());
  touchInLayer_ = convertToNodeSpace(touch->getLocation());
}

bool LevelScreenScroll2::onTouchBegan(engine::Touch* touch) {
  recordTouch(touch);
  if (home_->getBoundingBox().containsPoint(touchInLayer_) &&
      home_->getNumberOfRunningActions() == 0 && home_->getOpacity() == 255) {
    touchListener_->setEnabled(false);
    // The map is being left: a place tapped during the press delay must not be chosen as well
    // (a switched-off scroll view lets none of its buttons be pressed).
    scroll_->setTouchEnabled(false);
    buttonSound();
    SimpleEffect(home_);
    runAfter(this, 0.4f, [] {
      engine::audio().stopAllEffects();
      NextScene(Destination::Title);
    });
  }
  return true;
}

void LevelScreenScroll2::onTouchMoved(engine::Touch* touch) {
  recordTouch(touch);
}

void LevelScreenScroll2::onTouchEnded(engine::Touch* touch) {
  recordTouch(touch);
}

void LevelScreenScroll2::keybackOn() {
  keyListener_ = addScreenKeyListener(this, [this](engine::KeyCode key) { onKeyReleased(key); });
}

// Needs keybackOn() to have run, since it uses keyListener_. Both listeners are switched off
// before the scene change so that neither can ask for another.
void LevelScreenScroll2::onKeyReleased(engine::KeyCode key) {
  if (key != engine::KeyCode::Back) return;
  touchListener_->setEnabled(false);
  keyListener_->setEnabled(false);
  NextScene(Destination::Title);
}
