// The room's task flow: arming the tasks after the dirt phase, what a finished mini-game changes
// in the room, the cleaned look of a level cleaned before, and the step sequence of the drag
// levels 26-28.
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
#include "game/menus/CommonClass.h"
#include "game/room/DirtView.h"
#include "game/room/RoomView.h"

namespace {

// Must agree with the window width the layout was built with, because pictures parked off screen
// are moved by this value and would otherwise miss their places.
float windowWidth() {
  return engine::Director::instance().getWinSize().width;
}

// These levels start with an empty task list and fill it while they run.
bool isDragLevel(int level) {
  return level >= 26 && level <= 28;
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
  // Without a dirt layer or its overlay there is nothing to show the completion on, and the call
  // does nothing.
  if (dirtLayer != nullptr && dirtLayer->overlay != nullptr) dirtLayer->overlay->ViewComplete();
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

// Each call plays one stage: dustbin in, dustbin out, tray in, tray out. Stage 1 schedules the
// following one itself; after the others the sequence waits until it is called again.
void RoomView::runDragStep() {
  const float w = windowWidth();
  // Level 26 brings its dustbin and tray in from the right, levels 27 and 28 up from below.
  const engine::Vec2 in = ViewNo == 26 ? engine::Vec2{-w - iDiffX, 0.0f} : engine::Vec2{0.0f, w};
  // The exact opposite of the way in, so pictures return to the off-screen points they were laid
  // out at.
  const engine::Vec2 out = {-in.x, -in.y};
  engine::Sprite* body = items[kDustbinBody];
  engine::Sprite* lid = items[kDustbinLid];
  // The tray's pictures; the first of them carries the level's last call-back.
  engine::Sprite* tray = items[ViewNo == 26 ? 40 : ViewNo == 27 ? 50 : 29];
  // The tray of level 26 is a single picture, so this stays null and the moves below have to test
  // for it.
  engine::Sprite* trayFront = ViewNo == 26 ? nullptr : items[ViewNo == 27 ? 51 : 30];

  switch (stage) {
    case 0:
      // The trash is armed only after the dustbin has arrived, so the callback follows the move in
      // the same sequence.
      body->runAction(engine::Sequence::create({
          engine::MoveBy::create(1.0f, in),
          engine::CallFunc::create([this] { armAllTrash(); }),
      }));
      lid->runAction(engine::MoveBy::create(1.0f, in));
      break;
    case 1:
      body->runAction(engine::MoveBy::create(1.0f, out));
      // The lid's sequence leads on to the tray: one second of moving and one of waiting, then
      // addedTask comes back here and finds stage 2.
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
      // The tray leaves for one second and the room rests for two more before the completion
      // shows.
      tray->runAction(engine::Sequence::create({
          engine::MoveBy::create(1.0f, out),
          engine::DelayTime::create(2.0f),
          engine::CallFunc::create([this] { showCompletion(); }),
      }));
      if (trayFront != nullptr) trayFront->runAction(engine::MoveBy::create(1.0f, out));
      break;
    default:
      // Returns without counting, so stage stays at 4 and further calls have no effect.
      return;  // the sequence is over
  }
  // Advances at once, while the actions are still running. The callback of stage 1 depends on
  // that, and a call made during an animation would already start the next stage.
  ++stage;
}

void RoomView::armAllTrash() {
  // Level 26 has six pieces of trash, 31 to 36; the other two have nine, 31 to 39.
  const int last = ViewNo == 26 ? 36 : 39;
  for (int k = 31; k <= last; ++k) {
    engine::Sprite* trash = items[static_cast<std::size_t>(k)];
    taskItems.push_back(k);
    // Remembers where the trash lay before it is dragged off. The silhouette later returns to this
    // point.
    taskTargets.push_back(trash->getPosition());
    trash->setTag(kDraggableTag);
    trash->setOpacity(kArmedOpacity);
  }
  showRoundHint(1);
}

void RoomView::turnTrashIntoSilhouettes() {
  for (std::size_t i = 0; i < taskItems.size(); ++i) {
    const int k = taskItems[i];
    // Only trash numbers are turned into silhouettes; anything else in the list is left alone.
    if (k < 31 || k > 39) continue;
    engine::Sprite* trash = items[static_cast<std::size_t>(k)];
    // The silhouette shows the picture of the tray item that belongs there.
    const int picture = ViewNo == 26 ? k - 11 : ViewNo == 27 ? k - 7 : k + 20;
    // Made transparent before the picture changes. In level 27 trash 31 gets "27BgItem24.png", the
    // picture of tray item 41; in level 26 it gets number 20 and in level 28 number 51, again the
    // same as item 41.
    trash->setOpacity(0);
    trash->setTexture(std::to_string(ViewNo) + "BgItem" + std::to_string(picture) + ".png");
    // The index i pairs the piece with the point armAllTrash stored for it, which matters because
    // dragging has moved the sprite since.
    trash->setPosition(taskTargets[i]);
    // Silhouettes have natural size, while the matching tray items are laid out at 1.5 in level 27
    // and 1.7 in level 28.
    trash->setScale(1.0f);
  }
}

// Adds the tray items behind the trash in the same lists. In level 26 the trash holds indices 0 to
// 5, so the tray items start at 6; with nine pieces of trash they start at 9.
void RoomView::bringTrayItems(engine::Vec2 by) {
  const int last = ViewNo == 26 ? 46 : 49;
  for (int k = kFirstTrayItem; k <= last; ++k) {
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
  // The drag levels do have entries in the task list, so without this test a popup could count as
  // one of their tasks.
  if (isDragLevel(ViewNo)) return;
  if (itemOfTask(doneCount) == nullptr) return;  // no task is running

  // The level's case changes the pictures and reports how to go on; the burst and the step to the
  // next task are left to this switch unless the case handles them itself.
  switch (applyPopupChange(SelectedPuzzel)) {
    case PopupThen::NotListed:
    case PopupThen::OwnWay:
      return;
    case PopupThen::Next:
      // The burst has to come first: it looks up its place through doneCount, which the next call
      // raises.
      burstAtTask();
      nextTaskAfterPopup();
      return;
    case PopupThen::Last:
      burstAtTask();
      completeAfter(this, 2.0f);
      return;
  }
}

// One case a level: what the finished mini-game `code` changes in the room and how the level
// goes on. Levels with their own sequence play the completion burst themselves.
RoomView::PopupThen RoomView::applyPopupChange(int code) {
  // Neither helper checks its index. The numbers used below have to exist in the level's layout
  // and task list.
  const auto item = [this](int k) { return items[static_cast<std::size_t>(k)]; };
  const auto target = [this](int task) { return taskTargets[static_cast<std::size_t>(task)]; };
  const float w = windowWidth();

  // The level is tested before the code because codes repeat: 50 occurs in levels 7, 15, 23, 24
  // and 25, and 81 in levels 4 and 13. A code that does not belong to the level breaks out and
  // changes nothing.
  switch (ViewNo) {
    case 1:
      if (code != 1) break;
      item(8)->setTexture("1BgItem8.png");
      // Task 5 is the mini-game after the five taps of this level; its target is (136, 265).
      item(8)->setPosition(target(5));
      return PopupThen::Last;
    case 2:
      if (code != 51) break;
      item(2)->setTexture("2BgItem2.png");
      item(2)->setPosition(target(0));
      return PopupThen::Last;
    case 3:
      if (code != 83) break;
      item(2)->setOpacity(0);
      return PopupThen::Last;
    case 4:
      if (code != 81) break;
      item(5)->setOpacity(0);
      return PopupThen::Last;
    case 6:
      if (code == 78) {
        item(13)->setOpacity(0);
        item(14)->setOpacity(0);
        // One mini-game clears two places, so both get a burst here instead of the single one at
        // the task's item.
        completionBurst(this, item(9)->getPosition());
        completionBurst(this, item(12)->getPosition());
        runAfter(this, 0.5f, [this] {
          doneCount = 1;
          armTask(true);
        });
        return PopupThen::OwnWay;
      }
      if (code != 52) break;
      background->setTexture("6Bg1.jpg");
      return PopupThen::Last;
    case 7:
      if (code == 50) {
        item(2)->setOpacity(0);
        burstAtTask();
        // Item 3 is parked one window width to the left. doneCount changes only once it has
        // arrived, so the hand appears when the picture is already in place.
        item(3)->runAction(engine::Sequence::create({
            engine::DelayTime::create(1.0f),
            engine::MoveBy::create(0.5f, {w, 0.0f}),
            engine::CallFunc::create([this] {
              doneCount = 1;
              armTask(true);
            }),
        }));
        return PopupThen::OwnWay;
      }
      if (code == 53) {
        item(3)->setTexture("7BgItem3.png");
        burstAtTask();
        // After half a second in its new look the item slides back out, and only then is task 2
        // armed.
        item(3)->runAction(engine::Sequence::create({
            engine::DelayTime::create(0.5f),
            engine::MoveBy::create(0.5f, {-w, 0.0f}),
            engine::CallFunc::create([this] {
              doneCount = 2;
              armTask(true);
            }),
        }));
        return PopupThen::OwnWay;
      }
      if (code != 80) break;
      item(4)->setTexture("7BgItem4.png");
      return PopupThen::Last;
    case 8:
      if (code == 16) {
        item(5)->setOpacity(0);
        return PopupThen::Next;
      }
      if (code == 77) {
        item(6)->setOpacity(0);
        // Must run before doneCount is set to 2 below, or the burst would appear at item 3.
        burstAtTask();
        // The dirt phase comes between the second and the third task; its end arms task 2.
        dirtLayer->DustBinIn();
        doneCount = 2;
        return PopupThen::OwnWay;
      }
      if (code != 79) break;
      item(3)->setTexture("8BgItem2.png");
      return PopupThen::Last;
    case 9:
      if (code != 17) break;
      item(2)->setTexture("9BgItem2.png");
      item(6)->setOpacity(255);
      burstAtTask();
      // Works like Next, but leaves a second between the burst and the hand for the first tap
      // task.
      runAfter(this, 1.0f, [this] {
        doneCount = 1;
        armTask(true);
      });
      return PopupThen::OwnWay;
    case 10:
      if (code != 2) break;
      item(2)->setTexture("10BgItem2.png");
      item(2)->setPosition(target(0));
      return PopupThen::Last;
    case 11:
      if (code == 3) {
        item(1)->setOpacity(0);
        item(11)->setOpacity(255);
        return PopupThen::Next;
      }
      if (code == 4) {
        item(2)->setOpacity(0);
        item(12)->setOpacity(255);
        return PopupThen::Next;
      }
      if (code != 5) break;
      item(3)->setOpacity(0);
      item(13)->setOpacity(255);
      return PopupThen::Last;
    case 12:
      if (code != 73) break;
      item(2)->setTexture("12BgItem2.png");
      item(2)->setPosition(target(0));
      return PopupThen::Last;
    case 13:
      // Neither mini-game of this level changes a picture; they only move the tasks on.
      if (code == 81) return PopupThen::Next;
      if (code == 82) return PopupThen::Last;
      break;
    case 14:
      if (code != 6) break;
      item(5)->setOpacity(255);
      burstAtTask();
      filmSequence();
      return PopupThen::OwnWay;
    case 15:
      if (code == 7) return PopupThen::Next;
      if (code == 50) {
        item(3)->setOpacity(0);
        return PopupThen::Next;
      }
      if (code != 54) break;
      background->setTexture("15BgItem4.png");
      return PopupThen::Last;
    case 16:
      if (code == 74) {
        item(8)->setTexture("16BgItem81.png");
        return PopupThen::Next;
      }
      if (code == 75) {
        item(2)->setTexture("16BgItem2.png");
        return PopupThen::Next;
      }
      if (code != 8) break;
      item(7)->setTexture("16BgItem71.png");
      // The last mini-game but not the last task: two taps follow, so the level must not be
      // completed here. Levels 20 and 22 end their mini-games with Next for the same reason.
      return PopupThen::Next;
    case 18:
      if (code == 9) {
        item(6)->setTexture("18BgItem6.png");
        return PopupThen::Next;
      }
      if (code != 10) break;
      item(7)->setTexture("18BgItem4.png");
      return PopupThen::Last;
    case 20:
      if (code != 11) break;
      return PopupThen::Next;
    case 21:
      // The same mini-game twice: which task it was tells the two apart.
      if (code != 12) break;
      if (doneCount == 0) {
        item(6)->setTexture("21BgItem6.png");
        return PopupThen::Next;
      }
      if (doneCount != 1) break;
      item(7)->setTexture("21BgItem6.png");
      return PopupThen::Last;
    case 22:
      if (code == 72) {
        item(3)->setTexture("22BgItem1.png");
        return PopupThen::Next;
      }
      if (code != 71) break;
      item(9)->setTexture("22BgItem2.png");
      return PopupThen::Next;
    case 23:
      if (code == 50) {
        item(7)->setOpacity(0);
        return PopupThen::Next;
      }
      if (code != 13) break;
      return PopupThen::Last;
    case 24:
      if (code == 50) {
        item(8)->setOpacity(0);
        return PopupThen::Next;
      }
      if (code != 76) break;
      item(5)->setTexture("24BgItem5.png");
      return PopupThen::Last;
    case 25:
      if (code == 50) {
        item(10)->setOpacity(0);
        return PopupThen::Next;
      }
      if (code != 55) break;
      item(9)->setOpacity(0);
      return PopupThen::Last;
    default:
      break;
  }
  return PopupThen::NotListed;
}

// The film of level 14: the projector rolls in, the picture fades in on the screen, then the
// projector rolls out and the curtains close.
void RoomView::filmSequence() {
  const float w = windowWidth();
  engine::Sprite* projector = items[4];
  // The projector's sequence sets the pace for the others. Its wait of 5.2 seconds covers the
  // 5-second fade started just before, so it rolls out only after the picture is complete. With
  // the curtains the whole film takes 13.7 seconds up to the completion.
  projector->runAction(engine::Sequence::create({
      engine::DelayTime::create(2.0f),
      engine::MoveBy::create(1.5f, {w, 0.0f}),
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create([this] {
        // Item 8 is visible only during the fade and is hidden again as soon as item 3 is fully
        // opaque.
        items[8]->setOpacity(255);
        items[3]->runAction(engine::Sequence::create({
            engine::FadeIn::create(5.0f),
            engine::CallFunc::create([this] { items[8]->setOpacity(0); }),
        }));
      }),
      engine::DelayTime::create(5.2f),
      engine::MoveBy::create(1.5f, {-w, 0.0f}),
      engine::CallFunc::create([this] {
        // The moves end at 1038 - 60 = 978 and -314 + 650 = 336, the same positions
        // applyCleanedLook sets directly.
        items[6]->runAction(engine::MoveBy::create(0.5f, {-60.0f, 0.0f}));
        items[7]->runAction(engine::Sequence::create({
            engine::MoveBy::create(2.0f, {650.0f, 0.0f}),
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

// One case a level: how the room looks once it has been cleaned.
void RoomView::applyCleanedLook() {
  const auto item = [this](int k) { return items[static_cast<std::size_t>(k)]; };
  const auto target = [this](int task) { return taskTargets[static_cast<std::size_t>(task)]; };
  // The drag levels show every tray item on its place.
  const auto placeTrayItems = [&](int last, int pictureOffset) {
    // Puts the clean picture on the trash sprites themselves, which still lie at their layout
    // positions. The offsets passed in are those of turnTrashIntoSilhouettes: with -11, sprite 31
    // shows picture 20.
    for (int k = 31; k <= last; ++k) {
      item(k)->setTexture(std::to_string(ViewNo) + "BgItem" + std::to_string(k + pictureOffset) +
                          ".png");
    }
  };

  switch (ViewNo) {
    case 1:
      item(8)->setTexture("1BgItem8.png");
      item(8)->setPosition(target(5));
      break;
    case 2:
      // No move is needed, because the item already stands at its task's target.
      item(2)->setTexture("2BgItem2.png");
      break;
    case 3:
      item(2)->setOpacity(0);
      break;
    case 4:
      item(5)->setOpacity(0);
      break;
    case 6:
      item(13)->setOpacity(0);
      item(14)->setOpacity(0);
      background->setTexture("6Bg1.jpg");
      break;
    case 7:
      // Item 3 is left alone: the played level also ends with it outside the screen.
      item(2)->setOpacity(0);
      item(4)->setTexture("7BgItem4.png");
      break;
    case 8:
      item(5)->setOpacity(0);
      item(6)->setOpacity(0);
      item(3)->setTexture("8BgItem2.png");
      break;
    case 9:
      item(2)->setTexture("9BgItem2.png");
      item(6)->setOpacity(255);
      break;
    case 10:
      item(2)->setTexture("10BgItem2.png");
      break;
    case 11:
      item(1)->setOpacity(0);
      item(2)->setOpacity(0);
      item(3)->setOpacity(0);
      item(11)->setOpacity(255);
      item(12)->setOpacity(255);
      item(13)->setOpacity(255);
      break;
    case 12:
      item(2)->setTexture("12BgItem2.png");
      item(2)->setPosition(target(0));
      break;
    case 14:
      // Jumps to the end of the film: the picture shown and the curtains closed. The projector is
      // already off screen in the layout and item 8 transparent.
      item(3)->setOpacity(255);
      item(5)->setOpacity(255);
      item(6)->setPositionX(978.0f);
      item(7)->setPositionX(336.0f);
      break;
    case 15:
      item(3)->setOpacity(0);
      background->setTexture("15BgItem4.png");
      break;
    case 16:
      item(8)->setTexture("16BgItem81.png");
      item(2)->setTexture("16BgItem2.png");
      item(7)->setTexture("16BgItem71.png");
      break;
    case 18:
      item(6)->setTexture("18BgItem6.png");
      item(7)->setTexture("18BgItem4.png");
      break;
    case 21:
      item(6)->setTexture("21BgItem6.png");
      item(7)->setTexture("21BgItem6.png");
      break;
    case 22:
      item(3)->setTexture("22BgItem1.png");
      item(9)->setTexture("22BgItem2.png");
      break;
    case 23:
      item(7)->setOpacity(0);
      break;
    case 24:
      item(8)->setOpacity(0);
      item(5)->setTexture("24BgItem5.png");
      break;
    case 25:
      item(9)->setOpacity(0);
      item(10)->setOpacity(0);
      break;
    case 26:
      placeTrayItems(36, -11);
      break;
    case 27:
      placeTrayItems(39, -7);
      break;
    case 28:
      placeTrayItems(39, 20);
      break;
    default:  // 13, 17, 19, 20: the fixed tasks are all there is
      break;
  }
}
