/*
 * Tells the kind of screen by reading the live node tree from the root layer downward. The root's
 * class settles the menus at once; a popup or a room is examined further, and a room that holds a
 * popup is judged by that popup. Several conditions can hold at the same time, so the order of the
 * checks decides the answer. Nothing is kept between calls.
 */
#include "tests/frames/ScreenKind.h"

#include <cstddef>

#include "engine/render/Sprite.h"
#include "game/menus/CommonClass.h"
#include "game/popup/AeroplaneWash.h"
#include "game/popup/Catalogue.h"
#include "game/popup/PopupView.h"
#include "game/room/DirtTools.h"
#include "game/room/DirtView.h"
#include "game/room/RoomView.h"
#include "player/ScreenReading.h"

namespace frametest {

namespace {

// A missing node counts as not shown, so callers can pass pointers unchecked.
bool shows(const engine::Node* node) {
  return node != nullptr && player::isShown(node) && player::isPartlyOnScreen(node, 1);
}

// The overlay celebrates once its level is done: its replay button grows from nothing then.
bool celebrates(const CommonClass* overlay) {
  return overlay != nullptr && overlay->replayButton() != nullptr &&
         player::hasSize(overlay->replayButton()) && player::isShown(overlay->replayButton());
}

// The second popup is tested first, since the popup beneath it still has its own game code and
// would otherwise be reported instead.
Screen popupScreen(const PopupView* popup) {
  if (popup->getChildByTag(PopupView::kPopupTag) != nullptr) return Screen::SecondPopup;
  if (const auto* wash = popup->gameAs<AeroplaneWash>();
      wash != nullptr && celebrates(wash->overlay()))
    return Screen::Overlay;
  switch (miniGameOf(popup->code())) {
    case MiniGame::PicturePuzzle:
      return Screen::PicturePuzzle;
    case MiniGame::WirePuzzle:
      return Screen::WirePuzzle;
    case MiniGame::Toilet:
      return Screen::Toilet;
    case MiniGame::Bath:
      return Screen::Bath;
    case MiniGame::KitchenSink:
      return Screen::Sink;
    case MiniGame::AeroplaneWash:
      return Screen::Aeroplane;
    // Every game without a case above counts as scrubbing, including a kind added to MiniGame
    // later.
    default:
      return Screen::Scrub;
  }
}

Screen roomScreen(const RoomView* room) {
  // The cast gives null both for no child and for a child of another class; the room itself is
  // judged then.
  if (const auto* popup = dynamic_cast<const PopupView*>(room->getChildByTag(RoomView::kPopupTag)))
    return popupScreen(popup);
  const DirtView* layer = room->view().dirtLayer;
  if (layer == nullptr) return Screen::Room;
  const DirtState& dirt = layer->view();
  // Tested before the dustbin and the tools, so a celebrating room reports the overlay even while
  // either still shows.
  if (celebrates(dirt.overlay)) return Screen::Overlay;
  if (shows(dirt.binBody)) return Screen::Dustbin;
  // The range check must come before the lookup, because phase is the index into tools. A phase in
  // range whose tool is hidden falls through to Room.
  if (dirt.phase >= dirttools::kFirstTool && dirt.phase <= dirttools::kLastTool &&
      shows(dirt.tools[static_cast<std::size_t>(dirt.phase)]))
    return Screen::Tools;
  return Screen::Room;
}

}  // namespace

Screen screenShown() {
  const engine::Node* root = player::rootLayer();
  if (root == nullptr) return Screen::Other;
  if (player::classIs(root, "Loading")) return Screen::Loading;
  if (player::classIs(root, "HomeScreen")) return Screen::Title;
  if (player::classIs(root, "LevelScreenScroll2")) return Screen::Map;
  if (player::classIs(root, "LevelScreen2")) return Screen::SubLevels;
  // static_cast checks nothing at run time, so the class name tested and the type cast to must
  // stay in step.
  if (player::classIs(root, "PopupView")) return popupScreen(static_cast<const PopupView*>(root));
  if (player::classIs(root, "RoomView")) return roomScreen(static_cast<const RoomView*>(root));
  return Screen::Other;
}

const char* screenName(Screen screen) {
  // Without a default, compilers can warn when a new enumerator lacks a name; the return after the
  // switch serves values outside the enumeration.
  switch (screen) {
    case Screen::Other:
      return "other";
    case Screen::Loading:
      return "loading";
    case Screen::Title:
      return "title";
    case Screen::Map:
      return "map";
    case Screen::SubLevels:
      return "sub-levels";
    case Screen::Room:
      return "room";
    case Screen::Dustbin:
      return "dustbin";
    case Screen::Tools:
      return "tools";
    case Screen::Overlay:
      return "overlay";
    case Screen::PicturePuzzle:
      return "picture puzzle";
    case Screen::WirePuzzle:
      return "wire puzzle";
    case Screen::Scrub:
      return "scrub";
    case Screen::Toilet:
      return "toilet";
    case Screen::Bath:
      return "bath";
    case Screen::Sink:
      return "sink";
    case Screen::Aeroplane:
      return "aeroplane";
    case Screen::SecondPopup:
      return "second popup";
  }
  return "other";
}

}  // namespace frametest
