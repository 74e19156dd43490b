// A room: what to do next, by what the room shows. The popup comes first (the room takes no
// touches while it is open), then the celebration; then the dirt layer's dustbin and panel, and
// the room's own armed task.

#include "player/Gestures.h"
#include "player/RoomKnowledge.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

engine::Node* openPopup(const engine::Node* parent) {
  engine::Node* popup = childWithTag(parent, kPopupTag);
  return popup != nullptr && (classIs(popup, "PopupView") || classIs(popup, "PopupView2"))
             ? popup
             : nullptr;
}

engine::Node* overlayIn(const engine::Node* screen) {
  return firstDescendantWhere(screen,
                              [](const engine::Node* n) { return classIs(n, "CommonClass"); });
}

// A panel tool that has come in and stands still, ready to be picked up.
engine::Node* toolOnPanel(const engine::Node* dirt) {
  return firstChildWhere(dirt, [](const engine::Node* n) {
    return isPanelTool(n) && n->getOpacity() == 255 && isShown(n) && hasSize(n) && isOnScreen(n);
  });
}

engine::Node* armedItem(const engine::Node* room) {
  return firstChildWhere(room, [](const engine::Node* n) {
    return n->getOpacity() == kArmedOpacity && hasSize(n) && !isHintHand(n) &&
           n->getTag() != kDirtLayerTag && !classIs(n, "DirtView");
  });
}

}  // namespace

Plan playRoom(PlayContext& c, NodeRef room) {
  // A level cleaned before opens showing its next button already: not a celebration.
  bool cleanedBefore = false;
  if (const engine::Node* overlay = overlayIn(room.get()))
    cleanedBefore = overlayOffersNext(overlay) && !overlayCelebrates(overlay);

  while (true) {
    engine::Node* r = room.get();
    if (engine::Node* popup = openPopup(r)) {
      co_await playPopup(c, NodeRef(popup));
      c.progress();
      continue;
    }
    if (engine::Node* overlay = overlayIn(r)) {
      if (overlayCelebrates(overlay)) {
        co_await finishLevel(c, NodeRef(overlay));
        co_return;
      }
      if (cleanedBefore) {
        co_await replayLevel(c, NodeRef(overlay));
        continue;
      }
    }
    const NodeRef dirt(childWithTag(r, kDirtLayerTag));
    bool carried = false;
    co_await carryTrashToDustbin(c, dirt, carried);
    if (carried) continue;
    if (engine::Node* tool = toolOnPanel(dirt.get())) {
      // It must have arrived: tools slide in and the mop rocks in its bucket first.
      const engine::Vec2 at = worldPosition(tool);
      const NodeRef candidate(tool);
      co_await c.frame();
      if (candidate && worldPosition(candidate.get()) == at)
        co_await cleanWithPanelTool(c, dirt, candidate);
      continue;
    }
    if (engine::Node* item = armedItem(room.get())) {
      co_await doArmedTask(c, room, NodeRef(item));
      continue;
    }
    c.lookFor("trash, a tool on the panel or an armed task");
    co_await c.frame();
  }
}

}  // namespace player
