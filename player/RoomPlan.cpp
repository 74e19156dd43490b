// A room: what to do next, by what the room shows. The popup comes first (the room takes no
// touches while it is open), then the celebration; then the dirt layer's dustbin and panel, and
// the room's own armed task.

#include <algorithm>
#include <vector>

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

// What a child takes in when the room opens, and what stays there for the room's life: its dirt
// layer with the panel tools and the rings round the trash, and the overlay.
struct RoomSight {
  NodeRef dirt;
  NodeRef overlay;
  std::vector<NodeRef> tools;
  std::vector<NodeRef> rings;
};

RoomSight lookAround(const engine::Node* room) {
  RoomSight sight;
  engine::Node* dirt = childWithTag(room, kDirtLayerTag);
  sight.dirt = NodeRef(dirt);
  sight.overlay = NodeRef(overlayIn(room));
  for (engine::Node* n : childrenWhere(dirt, isPanelTool)) sight.tools.emplace_back(n);
  for (engine::Node* n : childrenWhere(dirt, isTrashRing)) sight.rings.emplace_back(n);
  return sight;
}

// A panel tool that has come in, ready to be picked up.
engine::Node* toolOnPanel(const RoomSight& sight) {
  for (const NodeRef& tool : sight.tools)
    if (engine::Node* n = tool.get();
        n != nullptr && n->getOpacity() == 255 && hasSize(n) && isShown(n) && isOnScreen(n))
      return n;
  return nullptr;
}

// The rings round the trash show when it may be picked up.
bool trashMayBePicked(const RoomSight& sight) {
  return std::any_of(sight.rings.begin(), sight.rings.end(),
                     [](const NodeRef& ring) { return ring.opacity() == kGhostOpacity; });
}

engine::Node* armedItem(const engine::Node* room) {
  return firstChildWhere(room, [](const engine::Node* n) {
    return n->getOpacity() == kArmedOpacity && hasSize(n) && !isHintHand(n) &&
           n->getTag() != kDirtLayerTag && !classIs(n, "DirtView");
  });
}

}  // namespace

Plan playRoom(PlayContext& c, NodeRef room) {
  const RoomSight sight = lookAround(room.get());
  // A level cleaned before opens showing its next button already: not a celebration.
  bool cleanedBefore = false;
  if (const engine::Node* overlay = sight.overlay.get())
    cleanedBefore = overlayOffersNext(overlay) && !overlayCelebrates(overlay);

  while (true) {
    if (engine::Node* popup = openPopup(room.get())) {
      co_await playPopup(c, NodeRef(popup));
      c.progress();
      continue;
    }
    if (const engine::Node* overlay = sight.overlay.get()) {
      if (overlayCelebrates(overlay)) {
        co_await finishLevel(c, sight.overlay);
        co_return;
      }
      if (cleanedBefore) {
        co_await replayLevel(c, sight.overlay);
        continue;
      }
    }
    if (trashMayBePicked(sight)) {
      bool carried = false;
      co_await carryTrashToDustbin(c, sight.dirt, carried);
      if (carried) continue;
    }
    if (engine::Node* tool = toolOnPanel(sight)) {
      // It must have arrived: tools slide in and the mop rocks in its bucket first.
      const engine::Vec2 at = worldPosition(tool);
      const NodeRef candidate(tool);
      co_await c.frame();
      if (candidate && worldPosition(candidate.get()) == at)
        co_await cleanWithPanelTool(c, sight.dirt, candidate);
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
