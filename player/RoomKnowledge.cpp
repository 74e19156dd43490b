/*
 * Recognises nodes by picture name alone, so a hidden, parked or faded node matches too and
 * callers test those states themselves. Some tests want the exact name and others a fragment, so
 * one picture can pass several: PanelTool4.png is a panel tool and also looks like a tool. The
 * node must not be null.
 */
#include "player/RoomKnowledge.h"

#include <array>

#include "player/ScreenReading.h"

namespace player {

bool isTrash(const engine::Node* n) {
  return pictureContains(n, "DustbinDirt");
}

bool isDustbin(const engine::Node* n) {
  return pictureIs(n, "dustbeen.png");
}

bool isTrashRing(const engine::Node* n) {
  return pictureIs(n, "hint_Round.png");
}

bool isHintHand(const engine::Node* n) {
  return pictureIs(n, "HandIcon.png");
}

bool isArrow(const engine::Node* n) {
  return pictureIs(n, "hint_Arrow.png");
}

bool isPanelTool(const engine::Node* n) {
  static constexpr std::array<std::string_view, 8> kTools = {
      "WebBrush.png",    "WebBrush1.png",  "FloorMop.png", "PanelTool3.png",
      "PanelTool31.png", "PanelTool4.png", "Broom.png",    "SpongeTool.png"};
  for (std::string_view tool : kTools)
    if (pictureIs(n, tool)) return true;
  return false;
}

bool isSpray(const engine::Node* n) {
  // Both names are in the isPanelTool() list as well, so a caller that treats the spray apart has
  // to ask this too.
  return pictureIs(n, "PanelTool3.png") || pictureIs(n, "PanelTool31.png");
}

bool isWaterMark(const engine::Node* n) {
  return pictureIs(n, "WaterImage.png");
}

bool isToolTip(const engine::Node* n) {
  return pictureIs(n, "BurnSprite.png");
}

bool looksLikeTool(const engine::Node* n) {
  // The search is case-sensitive, hence both spellings; SpongeTool.png passes, Broom.png does not.
  return pictureContains(n, "Tool") || pictureContains(n, "tool") || pictureContains(n, "Shower");
}

bool looksLikeDirt(const engine::Node* n) {
  static constexpr std::array<std::string_view, 7> kLooks = {"crack", "gum",  "dirt", "Dirt",
                                                             "dust",  "germ", "water"};
  // Drops go first: "spa_waterdrops.png" contains "water" and would otherwise count as dirt.
  if (isWaterDrop(n)) return false;
  for (std::string_view look : kLooks)
    if (pictureContains(n, look)) return true;
  return false;
}

bool isGum(const engine::Node* n) {
  return pictureContains(n, "gum");
}

bool isWaterDrop(const engine::Node* n) {
  return pictureIs(n, "spa_waterdrops.png");
}

bool isBackdrop(const engine::Node* n) {
  return pictureIs(n, "BlackBg.png") || pictureStartsWith(n, "PopUpPopup") ||
         pictureStartsWith(n, "PopUpPanel") || pictureContains(n, ".jpg");
}

}  // namespace player
