// The room's touches: a tap on the armed task fixes it or opens its mini-game; in the drag levels
// 26-28 a touch picks up trash (into the dustbin) or a tray item (onto its silhouette).
#include <cstddef>

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "game/app/Burst.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/app/SoundHelpers.h"
#include "game/popup/PopupView.h"
#include "game/room/DragLevels.h"
#include "game/room/RoomView.h"

namespace {

constexpr int kDraggedZOrder = 50;
constexpr float kFingerOffsetY = 60.0f;  // the dragged item shows above the finger
constexpr int kTrashInBinZOrder = 9;     // below the dustbin's front (z-order 10)
constexpr float kTrashFlightSeconds = 0.55f;

using draglevels::dragLevel;
using draglevels::isDragLevel;

}  // namespace

// The room layer is scaled to the window in init, so a touch must be converted into the layer's
// own coordinates before it can be compared with item boxes.
void RoomView::updateTouchPos(engine::Touch* touch) {
  touchPos = convertToNodeSpace(touch->getLocation());
}

bool RoomView::popupOpen() const {
  return getChildByTag(kPopupTag) != nullptr;
}

bool RoomView::onTouchBegan(engine::Touch* touch) {
  updateTouchPos(touch);
  if (popupOpen()) return true;

  for (std::size_t i = 0; i < taskItems.size(); ++i) {
    engine::Sprite* item = itemOfTask(static_cast<int>(i));
    // Opacity doubles as the task's state: an item answers only at kArmedOpacity, so a task not
    // yet armed or already set to 255 is passed over.
    if (item == nullptr || item->getOpacity() != kArmedOpacity ||
        !item->getBoundingBox().containsPoint(touchPos)) {
      continue;
    }
    handIcon->setVisible(false);
    tapSound();
    // The tag tells the kind of task; a tag other than these two is itself the code of the
    // mini-game to open.
    switch (item->getTag()) {
      case kDraggableTag:
        pickUp(i);
        break;
      case kTapToFixTag:
        fixInPlace(i);
        break;
      default:
        openMiniGame(i);
        break;
    }
    // One touch serves one task: where boxes overlap, the first match in taskItems order wins.
    break;
  }
  return true;
}

void RoomView::fixInPlace(std::size_t task) {
  engine::Sprite* item = itemOfTask(static_cast<int>(task));
  item->setRotation(0.0f);
  item->setOpacity(255);
  item->setPosition(taskTargets[task]);
  completionBurst(this, item->getPosition());

  // Count first: armTask arms the task at doneCount. With three tasks, the first fix makes it 1
  // and arms task 1; the third makes it 3, equal to tasks, and the level ends after two seconds.
  ++doneCount;
  const int tasks = static_cast<int>(taskItems.size());
  if (doneCount < tasks) {
    armTask(false);
  } else if (doneCount == tasks) {
    completeAfter(this, 2.0f);
  }
}

void RoomView::openMiniGame(std::size_t task) {
  engine::Sprite* item = itemOfTask(static_cast<int>(task));
  item->setOpacity(255);
  // Set before the popup is created, because create is given this code and PopupCallBack reads it
  // again when the game is complete.
  SelectedPuzzel = item->getTag();
  // The popup runs the mini-game of SelectedPuzzel and hands back through PopupCallBack.
  PopupView* popup = PopupView::create(SelectedPuzzel, [this] { PopupCallBack(); });
  if (popup == nullptr) {
    item->setOpacity(kArmedOpacity);  // no mini-game to play: the task stays where it was
    return;
  }
  // popupOpen finds the popup by this tag, and the room's touch handlers do nothing to the items
  // while it is there.
  addChild(popup, kPopupZOrder, kPopupTag);
}

void RoomView::pickUp(std::size_t task) {
  engine::Sprite* item = itemOfTask(static_cast<int>(task));
  // dropFailed puts the item back here if it is let go away from its goal.
  dragStart = item->getPosition();
  // An index into items, where 0 means that nothing is held.
  dragItem = taskItems[task];
  if (dragItem >= kFirstTrayItem) {
    // Shows the item's goal as a ghost; dragTrayItem accepts a drop only on a silhouette at this
    // opacity.
    items[static_cast<std::size_t>(dragItem - kTrayOffset)]->setOpacity(kSilhouetteOpacity);
  } else {
    showRoundHint(0);
  }
  item->setLocalZOrder(kDraggedZOrder);
}

void RoomView::onTouchMoved(engine::Touch* touch) {
  updateTouchPos(touch);
  if (popupOpen() || dragItem == 0 || !isDragLevel(ViewNo)) return;

  // The goal tests use the item's box, not the finger: a finger at (300, 200) holds the item at
  // (300, 260).
  items[static_cast<std::size_t>(dragItem)]->setPosition(touchPos.x, touchPos.y + kFingerOffsetY);
  if (dragItem < kFirstTrayItem) {
    dragTrash();
  } else {
    dragTrayItem();
  }
}

void RoomView::dragTrash() {
  engine::Sprite* trash = items[static_cast<std::size_t>(dragItem)];
  engine::Sprite* body = items[kDustbinBody];
  engine::Sprite* lid = items[kDustbinLid];
  // Touching the dustbin's box is enough: the rectangles need only meet.
  if (!trash->getBoundingBox().intersectsRect(body->getBoundingBox()) ||
      trash->getOpacity() != kArmedOpacity) {
    return;
  }
  const int k = dragItem;
  // Let go at once, so later moves cannot pull the piece out of its flight and the touch's end
  // does not send it back through dropFailed. The copy k still finds its ring.
  dragItem = 0;
  // showRoundHint changes only opacity, so a scale of zero keeps this ring unseen when the others
  // come back.
  roundHints[static_cast<std::size_t>(k)]->setScale(0.0f);
  trash->setOpacity(255);
  trash->setPosition(body->getPositionX(), body->getPositionY() + body->getContentSize().height);
  trash->setLocalZOrder(kTrashInBinZOrder);
  playSound("dustbinDrop.mp3");
  trash->runAction(engine::Sequence::create({
      engine::Spawn::create({
          engine::JumpTo::create(kTrashFlightSeconds, lid->getPosition(), 100.0f, 1),
          engine::ScaleTo::create(kTrashFlightSeconds, 0.6f),
          engine::RotateBy::create(kTrashFlightSeconds, 360.0f),
      }),
      engine::CallFunc::create([this, trash] {
        trash->setScale(0.0f);
        // Counted on landing, not on release, so the next step waits for the last piece's flight
        // to end.
        ++doneCount;
        if (doneCount == draglevels::trashCount(dragLevel(ViewNo))) {
          addedTask();
        } else {
          showRoundHint(1);
        }
      }),
  }));
}

void RoomView::dragTrayItem() {
  engine::Sprite* item = items[static_cast<std::size_t>(dragItem)];
  engine::Sprite* silhouette = items[static_cast<std::size_t>(dragItem - kTrayOffset)];
  // The item must cover the silhouette's own point, not merely touch its picture.
  if (!item->getBoundingBox().containsPoint(silhouette->getPosition()) ||
      silhouette->getOpacity() != kSilhouetteOpacity) {
    return;
  }
  dragItem = 0;
  // The silhouette, now opaque, stands in for the dragged item, which is parked. It also no longer
  // passes the opacity test above.
  silhouette->setOpacity(255);
  park(item);
  playSound("put sound.mp3");
  completionBurst(this, silhouette->getPosition());
  ++doneCount;
  if (doneCount == draglevels::dragCount(dragLevel(ViewNo))) addedTask();
}

void RoomView::onTouchEnded(engine::Touch* touch) {
  updateTouchPos(touch);
  if (popupOpen()) return;
  if (soundON) stopRepeatSound();
  // Goals are tested while the finger moves, and a hit clears dragItem. An item still held here
  // has therefore missed.
  if (dragItem == 0 || !isDragLevel(ViewNo)) return;
  dropFailed();
}

void RoomView::dropFailed() {
  showRoundHint(1);
  items[static_cast<std::size_t>(dragItem)]->setPosition(dragStart);
  if (dragItem >= kFirstTrayItem) {
    items[static_cast<std::size_t>(dragItem - kTrayOffset)]->setOpacity(0);
  }
  // Back to the drawing order the pieces had before any was lifted.
  const int first = dragLevel(ViewNo).firstReordered;
  const int last = dragLevel(ViewNo).lastTrayItem;
  // Undoes the raised z-order of the lifted piece: the piece at first gets 1, the next one 2, and
  // so on up to last.
  for (int k = first; k <= last; ++k) {
    engine::Sprite* item = items[static_cast<std::size_t>(k)];
    if (item != nullptr) item->setLocalZOrder(k - first + 1);
  }
  // Cleared last, since the steps above still use it as an index.
  dragItem = 0;
}
