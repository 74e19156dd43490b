/*
 * Builds the room of level ViewNo and sets it going. init resets the progress state, then adds the
 * background, the items of the level's layout, the dirt layer and the hint hand, and only then
 * listens for touches. placeLevel fills items, roundHints, taskItems and taskTargets, which the
 * touch handlers and task flow share. start comes last and chooses between the cleaned look, the
 * room's own tasks and the dirt phase; the dirt layer returns control through addedTask.
 */
#include "game/room/RoomView.h"

#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/HintHand.h"
#include "game/app/LevelProgress.h"
#include "game/app/Parking.h"
#include "game/app/ScreenFactory.h"
#include "game/app/ScreenInput.h"
#include "game/app/SpriteHelpers.h"
#include "game/room/DirtView.h"
#include "game/room/RoomLayouts.h"
#include "game/room/RoomTaskChanges.h"

namespace {

constexpr float kRingTurnSeconds = 3.0f;

float windowWidth() {
  return engine::Director::instance().getWinSize().width;
}

}  // namespace

engine::Scene* RoomView::createScene() {
  return sceneWithScreen<RoomView>();
}

bool RoomView::init() {
  dragItem = 0;
  doneCount = 0;
  stage = 0;

  const engine::Size win = engine::Director::instance().getWinSize();
  background = createSprite(this, std::to_string(ViewNo) + "Bg.jpg",
                            {win.width / 2.0f, win.height / 2.0f}, 0);
  background->setScaleX(bgS);

  placeLevel();

  dirtLayer = DirtView::create([this] { addedTask(); });
  addChild(dirtLayer, 0, kDirtLayerTag);

  handIcon = createHintHand(this);

  setScale(iSx, iSy);

  touchListener =
      addScreenTouchListener(this, {
                                       [this](engine::Touch* t) { return onTouchBegan(t); },
                                       [this](engine::Touch* t) { onTouchMoved(t); },
                                       [this](engine::Touch* t) { onTouchEnded(t); },
                                   });

  // Must stay last: it uses the dirt layer and may begin the tasks at once, which need the placed
  // items and the hand.
  start();
  return true;
}

void RoomView::placeLevel() {
  const RoomLayout layout = roomLayout(ViewNo, iDiffX, windowWidth());
  bool ringTurnsBack = true;  // the first ring turns anticlockwise, then they alternate
  for (const ItemPlacement& p : layout.placements) {
    engine::Sprite* sprite = createSprite(this, p.picture, p.at, p.z);
    sprite->setAnchorPoint(p.anchor);
    sprite->setRotation(p.rotation);
    if (p.scale != 1.0f) sprite->setScale(p.scale);
    sprite->setOpacity(p.opacity);
    sprite->setVisible(p.visible);
    sprite->setTag(p.tag);
    if (p.widened) {
      // The picture reaches over both margins of a wide screen, so no bare edge shows there.
      const engine::Size size = sprite->getContentSize();
      // With iDiffX at 100, a picture 1000 wide gets a rectangle from -100 that is 1200 wide, 100
      // more on each side.
      sprite->setTextureRect({-iDiffX, 0.0f, size.width + 2.0f * iDiffX, size.height});
    }
    // A placement whose item number is out of range is still drawn, but cannot be reached through
    // items.
    if (p.item >= 0 && p.item < kItemCount) items[static_cast<std::size_t>(p.item)] = sprite;

    if (p.ring && p.item >= 0 && p.item < kRingCount) {
      engine::Sprite* ring = createSprite(this, "hint_Round.png", p.at, 0);
      // Turns unseen from the start; showRoundHint only changes its opacity.
      ring->setOpacity(0);
      ring->runAction(engine::RepeatForever::create(
          engine::RotateBy::create(kRingTurnSeconds, ringTurnsBack ? -360.0f : 360.0f)));
      ringTurnsBack = !ringTurnsBack;
      roundHints[static_cast<std::size_t>(p.item)] = ring;
    }
  }
  // The two lists run in parallel: fixInPlace moves the item of task i to taskTargets[i].
  taskItems = layout.taskItems;
  taskTargets = layout.taskTargets;
}

void RoomView::start() {
  if (levelCleaned(ViewNo)) {
    DirectCallBack();
    dirtLayer->DustBinIn();
  } else if (roomtasks::dirtPhaseBetweenTasks(ViewNo)) {
    // A level whose dirt phase comes between its tasks (level 8, after its second) starts with
    // its own tasks.
    addedTask();
  } else {
    // The dirt phase comes first here, and the callback given to DirtView in init leads on to the
    // room's tasks.
    dirtLayer->DustBinIn();
  }
}

void RoomView::showRoundHint(int show) {
  for (int k = draglevels::kFirstTrash; k < kRingCount; ++k) {
    engine::Sprite* ring = roundHints[static_cast<std::size_t>(k)];
    // Slots without a ring stay null and are skipped. Rings of binned trash are shown too, but
    // their zero scale keeps them out of sight.
    if (ring != nullptr) ring->setOpacity(show == 1 ? kSilhouetteOpacity : 0);
  }
}

void RoomView::ShowHandHint(engine::Vec2 at, engine::Vec2 /*to*/, int /*mode*/) {
  blinkHintHand(handIcon, at, HintBlink::Room);
}
