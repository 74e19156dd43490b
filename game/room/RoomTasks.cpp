// The room's task flow: arming the tasks after the dirt phase, what a finished mini-game changes
// in the room (its row in RoomTaskChanges) and how the level goes on, the cleaned look of a level
// cleaned before, and the step sequence of the drag levels 26-28.
#include <cstddef>
#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/Sequencing.h"
#include "game/room/DirtView.h"
#include "game/room/DragLevels.h"
#include "game/room/RoomTaskChanges.h"
#include "game/room/RoomView.h"

namespace {

// Must agree with the window width the layout was built with, because pictures parked off screen
// are moved by this value and would otherwise miss their places.
float windowWidth() {
  return engine::Director::instance().getWinSize().width;
}

using draglevels::dragLevel;
using draglevels::isDragLevel;
using roomtasks::Change;
using roomtasks::TaskRow;
using roomtasks::Then;

// The picture a drag level shows on silhouette k, and at the end the item placed there.
std::string placedPicture(int level, int k) {
  return std::to_string(level) + "BgItem" + std::to_string(k + dragLevel(level).pictureOffset) +
         ".png";
}

}  // namespace

// Returns null for an index outside the task list or an item number outside the item array.
// Callers take null to mean that no task is left, so doneCount may run past the end.
engine::Sprite* RoomView::itemOfTask(int task) const {
  if (task < 0 || task >= static_cast<int>(taskItems.size())) return nullptr;
  const int item = taskItems[static_cast<std::size_t>(task)];
  if (item < 0 || item >= kItemCount) return nullptr;
  return items[static_cast<std::size_t>(item)];
}

// Arms the task that doneCount points to, and does nothing once the list is used up.
void RoomView::armTask(bool handAtTarget) {
  engine::Sprite* item = itemOfTask(doneCount);
  if (item == nullptr) return;
  item->setOpacity(kArmedOpacity);
  // Reading the target is within bounds here because itemOfTask has already checked the index and
  // both task lists have the same length. After a popup the hand goes to the target; for the first
  // task it goes to the item.
  ShowHandHint(
      handAtTarget ? taskTargets[static_cast<std::size_t>(doneCount)] : item->getPosition(),
      {0.0f, 0.0f}, 0);
}

// Counts first, so that armTask already sees the next task.
void RoomView::nextTaskAfterPopup() {
  ++doneCount;
  armTask(true);
}

void RoomView::showCompletion() {
  if (dirtLayer != nullptr) dirtLayer->showLevelComplete();
}

void RoomView::completeAfter(engine::Node* on, float seconds) {
  // The callback captures the room itself, so the room has to exist until the time is up.
  runAfter(on, seconds, [this] { showCompletion(); });
}

void RoomView::burstAtTask() {
  if (engine::Sprite* item = itemOfTask(doneCount)) completionBurst(this, item->getPosition());
}

// --- addedTask ----------------------------------------------------------------------------------

void RoomView::addedTask() {
  // Has to come before the test for an empty list: the drag levels have no tasks at this point
  // either and would otherwise be completed straight away.
  if (isDragLevel(ViewNo)) {
    runDragStep();
    return;
  }
  if (taskItems.empty()) {
    // No room task of its own (levels 17 and 19): the dirt phase was the whole level.
    completeAfter(this, 2.0f);
    return;
  }
  armTask(false);
}

void RoomView::runDragStep() {
  const float w = windowWidth();
  const draglevels::DragLevel& level = dragLevel(ViewNo);
  const engine::Vec2 in =
      level.trayFromTheRight ? engine::Vec2{-w - iDiffX, 0.0f} : engine::Vec2{0.0f, w};
  const engine::Vec2 out = {-in.x, -in.y};
  engine::Sprite* body = items[kDustbinBody];
  engine::Sprite* lid = items[kDustbinLid];
  // The tray's pictures; the first of them carries the level's last call-back.
  engine::Sprite* tray = items[static_cast<std::size_t>(level.tray)];
  engine::Sprite* trayFront =
      level.trayFront == 0 ? nullptr : items[static_cast<std::size_t>(level.trayFront)];

  switch (stage) {
    case 0:
      body->runAction(engine::Sequence::create({
          engine::MoveBy::create(1.0f, in),
          engine::CallFunc::create([this] { armAllTrash(); }),
      }));
      lid->runAction(engine::MoveBy::create(1.0f, in));
      break;
    case 1:
      body->runAction(engine::MoveBy::create(1.0f, out));
      lid->runAction(engine::Sequence::create({
          engine::MoveBy::create(1.0f, out),
          engine::DelayTime::create(1.0f),
          engine::CallFunc::create([this] { addedTask(); }),
      }));
      turnTrashIntoSilhouettes();
      break;
    case 2:
      tray->runAction(engine::MoveBy::create(1.0f, in));
      if (trayFront != nullptr) trayFront->runAction(engine::MoveBy::create(1.0f, in));
      bringTrayItems(in);
      break;
    case 3:
      tray->runAction(engine::Sequence::create({
          engine::MoveBy::create(1.0f, out),
          engine::DelayTime::create(2.0f),
          engine::CallFunc::create([this] { showCompletion(); }),
      }));
      if (trayFront != nullptr) trayFront->runAction(engine::MoveBy::create(1.0f, out));
      break;
    default:
      return;  // the sequence is over
  }
  ++stage;
}

void RoomView::armAllTrash() {
  for (int k = draglevels::kFirstTrash; k <= dragLevel(ViewNo).lastTrash; ++k) {
    engine::Sprite* trash = items[static_cast<std::size_t>(k)];
    taskItems.push_back(k);
    taskTargets.push_back(trash->getPosition());
    trash->setTag(kDraggableTag);
    trash->setOpacity(kArmedOpacity);
  }
  showRoundHint(1);
}

void RoomView::turnTrashIntoSilhouettes() {
  for (std::size_t i = 0; i < taskItems.size(); ++i) {
    const int k = taskItems[i];
    if (k < draglevels::kFirstTrash || k > dragLevel(ViewNo).lastTrash) continue;
    engine::Sprite* trash = items[static_cast<std::size_t>(k)];
    // The silhouette shows the picture of the tray item that belongs there.
    trash->setOpacity(0);
    trash->setTexture(placedPicture(ViewNo, k));
    trash->setPosition(taskTargets[i]);
    trash->setScale(1.0f);
  }
}

void RoomView::bringTrayItems(engine::Vec2 by) {
  for (int k = kFirstTrayItem; k <= dragLevel(ViewNo).lastTrayItem; ++k) {
    engine::Sprite* item = items[static_cast<std::size_t>(k)];
    taskItems.push_back(k);
    taskTargets.push_back(item->getPosition());
    item->setTag(kDraggableTag);
    // Armed only once it has arrived in the tray.
    item->runAction(engine::Sequence::create({
        engine::MoveBy::create(1.0f, by),
        engine::FadeTo::create(0.01f, kArmedOpacity),
    }));
  }
}

// --- PopupCallBack ------------------------------------------------------------------------------

void RoomView::PopupCallBack() {
  if (isDragLevel(ViewNo)) return;
  if (itemOfTask(doneCount) == nullptr) return;  // no task is running
  const TaskRow* row = roomtasks::taskRow(ViewNo, SelectedPuzzel, doneCount);
  if (row == nullptr) return;  // the level does not list the code: nothing changes
  applyPlayedChanges(*row);
  goOnAfter(*row);
}

void RoomView::applyChange(const Change& change) {
  engine::Sprite* item = items[static_cast<std::size_t>(change.item)];
  switch (change.kind) {
    case Change::Kind::Hide:
      item->setOpacity(0);
      return;
    case Change::Kind::Show:
      item->setOpacity(255);
      return;
    case Change::Kind::Look:
      item->setTexture(change.picture);
      return;
    case Change::Kind::Backdrop:
      background->setTexture(change.picture);
      return;
    case Change::Kind::ToTarget:
      item->setPosition(taskTargets[static_cast<std::size_t>(change.task)]);
      return;
    case Change::Kind::ShiftX:
      item->setPositionX(item->getPositionX() + change.dx);
      return;
  }
}

void RoomView::applyPlayedChanges(const TaskRow& row) {
  for (const Change& change : row.changes)
    if (change.when != Change::When::OnceCleaned) applyChange(change);
}

// The levels' own sequences burst where they need to; the others burst on the task's item.
void RoomView::goOnAfter(const TaskRow& row) {
  const int next = row.thenTask;
  const auto armNext = [this, next] {
    doneCount = next;
    armTask(true);
  };
  // Level 7's third item slides by `dx` after `delay`, then the next task is armed.
  const auto slideItem3 = [this, &armNext](float delay, float dx) {
    items[3]->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::MoveBy::create(0.5f, {dx, 0.0f}),
        engine::CallFunc::create(armNext),
    }));
  };
  const float w = windowWidth();

  switch (row.then) {
    case Then::NextTask:
      burstAtTask();
      nextTaskAfterPopup();
      return;
    case Then::LevelEnd:
      burstAtTask();
      completeAfter(this, 2.0f);
      return;
    case Then::BurstsOnBothWindows:
      completionBurst(this, items[9]->getPosition());
      completionBurst(this, items[12]->getPosition());
      runAfter(this, 0.5f, armNext);
      return;
    case Then::ItemComesIn:
      burstAtTask();
      slideItem3(1.0f, w);
      return;
    case Then::ItemGoesOut:
      burstAtTask();
      slideItem3(0.5f, -w);
      return;
    case Then::DirtPhase:
      burstAtTask();
      // The dirt phase comes between the second and the third task; its end arms the next one.
      dirtLayer->DustBinIn();
      doneCount = next;
      return;
    case Then::TaskAfterPause:
      burstAtTask();
      runAfter(this, 1.0f, armNext);
      return;
    case Then::Film:
      burstAtTask();
      filmSequence();
      return;
  }
}

// The film of level 14: the projector rolls in, the picture fades in on the screen, then the
// projector rolls out and the curtains close.
void RoomView::filmSequence() {
  const float w = windowWidth();
  engine::Sprite* projector = items[4];
  projector->runAction(engine::Sequence::create({
      engine::DelayTime::create(2.0f),
      engine::MoveBy::create(1.5f, {w, 0.0f}),
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create([this] {
        items[8]->setOpacity(255);
        items[3]->runAction(engine::Sequence::create({
            engine::FadeIn::create(5.0f),
            engine::CallFunc::create([this] { items[8]->setOpacity(0); }),
        }));
      }),
      engine::DelayTime::create(5.2f),
      engine::MoveBy::create(1.5f, {-w, 0.0f}),
      engine::CallFunc::create([this] {
        items[6]->runAction(engine::MoveBy::create(0.5f, {roomtasks::kRightCurtainCloses, 0.0f}));
        items[7]->runAction(engine::Sequence::create({
            engine::MoveBy::create(2.0f, {roomtasks::kLeftCurtainCloses, 0.0f}),
            engine::DelayTime::create(1.0f),
            engine::CallFunc::create([this] { showCompletion(); }),
        }));
      }),
  }));
}

// --- DirectCallBack -----------------------------------------------------------------------------

void RoomView::DirectCallBack() {
  // Every tap-to-fix task looks fixed.
  for (std::size_t i = 0; i < taskItems.size(); ++i) {
    engine::Sprite* item = itemOfTask(static_cast<int>(i));
    // The rotation tells the kinds of task apart: tap items are laid out turned, mini-game items
    // upright. The latter are skipped and keep their position, since their target may only be a
    // place for the hand.
    if (item == nullptr || item->getRotation() == 0.0f) continue;
    item->setRotation(0.0f);
    item->setPosition(taskTargets[i]);
  }
  applyCleanedLook();
}

void RoomView::applyCleanedLook() {
  if (isDragLevel(ViewNo)) {
    placeTrayItemsOnTheirPlaces();
    return;
  }
  for (const TaskRow* row : roomtasks::taskRowsOf(ViewNo))
    for (const Change& change : row->changes)
      if (change.when != Change::When::WhilePlayed) applyChange(change);
}

// A cleaned drag level shows every tray item on its place.
void RoomView::placeTrayItemsOnTheirPlaces() {
  for (int k = draglevels::kFirstTrash; k <= dragLevel(ViewNo).lastTrash; ++k)
    items[static_cast<std::size_t>(k)]->setTexture(placedPicture(ViewNo, k));
}
