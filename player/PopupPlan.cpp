// A close-up popup over a room, the second popup inside the aeroplane wash, the aeroplane wash
// as a level of its own, and any popup started alone as a scene (the second popup too): what is
// inside tells the game (a puzzle layer with a tray or with wires, else tools to scrub with).

#include "player/Gestures.h"
#include "player/PlayerPace.h"
#include "player/RoomKnowledge.h"
#include "player/ScreenReading.h"
#include "player/Strategies.h"

namespace player {

namespace {

engine::Node* innerPopup(const engine::Node* popup) {
  engine::Node* inner = childWithTag(popup, kPopupTag);
  return inner != nullptr && (classIs(inner, "PopupView") || classIs(inner, "PopupView2"))
             ? inner
             : nullptr;
}

// The board of a puzzle: a plain node among the popup's children that holds a tray panel or
// wires.
engine::Node* puzzleLayer(const engine::Node* popup) {
  return firstChildWhere(popup, [](const engine::Node* n) {
    return (classIs(n, "Node") || classIs(n, "Layer")) &&
           firstChildWhere(n, [](const engine::Node* p) {
             return pictureStartsWith(p, "PopUpPanel") || pictureStartsWith(p, "50Wire");
           }) != nullptr;
  });
}

bool holdsWires(const engine::Node* layer) {
  return firstChildWhere(layer, [](const engine::Node* n) {
           return pictureStartsWith(n, "50Wire");
         }) != nullptr;
}

// A part that blinks for a tap: opacity 254 where the hint hand points.
engine::Node* armedPart(const engine::Node* popup) {
  const engine::Node* hand = firstChildWhere(
      popup, [](const engine::Node* n) { return isHintHand(n) && isShown(n) && !isParked(n); });
  if (hand == nullptr) return nullptr;
  return firstChildWhere(popup, [hand](const engine::Node* n) {
    return n->getOpacity() == kArmedOpacity && hasSize(n) &&
           n->getPosition().distance(hand->getPosition()) <= 1.0f;
  });
}

engine::Node* overlayOf(const engine::Node* popup) {
  return firstChildWhere(popup, [](const engine::Node* n) { return classIs(n, "CommonClass"); });
}

// One step in a popup; `acted` is false when there was nothing to do in it this frame.
Plan popupStep(PlayContext& c, NodeRef popup, bool& acted) {
  acted = true;
  if (engine::Node* inner = innerPopup(popup.get())) {
    co_await playPopup(c, NodeRef(inner));
    c.progress();
    co_return;
  }
  if (engine::Node* layer = puzzleLayer(popup.get())) {
    if (holdsWires(layer))
      co_await playWirePuzzle(c, NodeRef(layer), popup);
    else
      co_await playPicturePuzzle(c, NodeRef(layer));
    co_return;
  }
  if (engine::Node* part = armedPart(popup.get())) {
    c.lookFor("the blinking " + part->pictureName() + " to react to a tap");
    const NodeRef armed(part);
    co_await tap(c, touchPoint(part));
    const double end = c.now() + kReactSeconds;
    while (c.now() < end && armed.opacity() == kArmedOpacity) co_await c.frame();
    if (armed.opacity() != kArmedOpacity) c.progress();
    co_return;
  }
  co_await scrubOnce(c, popup, acted);
}

}  // namespace

Plan playPopup(PlayContext& c, NodeRef popup) {
  while (popup) {
    if (const engine::Node* overlay = overlayOf(popup.get()); overlay && overlayCelebrates(overlay))
      co_return;
    bool acted = false;
    co_await popupStep(c, popup, acted);
    if (!acted) {
      c.lookFor("something to do in the popup");
      co_await c.frame();
    }
  }
}

Plan playPopupScene(PlayContext& c, NodeRef popup) {
  bool cleanedBefore = false;
  if (const engine::Node* overlay = overlayOf(popup.get()))
    cleanedBefore = overlayOffersNext(overlay) && !overlayCelebrates(overlay);
  while (true) {
    if (engine::Node* overlay = overlayOf(popup.get())) {
      if (overlayCelebrates(overlay)) {
        co_await finishLevel(c, NodeRef(overlay));
        co_return;
      }
      if (cleanedBefore) {
        co_await replayLevel(c, NodeRef(overlay));
        continue;
      }
    }
    bool acted = false;
    co_await popupStep(c, popup, acted);
    if (!acted) {
      c.lookFor("something to do in the mini-game");
      co_await c.frame();
    }
  }
}

}  // namespace player
