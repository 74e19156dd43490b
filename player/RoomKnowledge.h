#pragma once

#include <string_view>

#include "engine/core/Node.h"

namespace player {

// What a child learns to recognise in a room and its mini-games, by look: the trash, the six
// panel tools and the spray among them, the dirt, the tools on offer in a close-up, the drops.

// Shared tags of the game's screens: an open popup, the dirt layer, a draggable room item.
inline constexpr int kPopupTag = 911;
inline constexpr int kDirtLayerTag = 5050;
inline constexpr int kDraggableTag = 123;
// An armed item (a task waiting for its touch, a placed piece) looks opaque but is 254; a ghost
// (a silhouette, a hint ring) is 150.
inline constexpr int kArmedOpacity = 254;
inline constexpr int kGhostOpacity = 150;

bool isTrash(const engine::Node* n);
bool isDustbin(const engine::Node* n);
bool isTrashRing(const engine::Node* n);
bool isHintHand(const engine::Node* n);
bool isArrow(const engine::Node* n);
// The six tools of the room's panel, in any of their looks.
bool isPanelTool(const engine::Node* n);
// The spray wets wall dust (its water mark shows) instead of fading it.
bool isSpray(const engine::Node* n);
bool isWaterMark(const engine::Node* n);
// The invisible marker of where a held tool works (the room's tool tip, a popup's brush).
bool isToolTip(const engine::Node* n);

// In a close-up: a tool the player can pick up (its icon on the side of the popup).
bool looksLikeTool(const engine::Node* n);
// Dirt, cracks, gum, stains and germs of a close-up.
bool looksLikeDirt(const engine::Node* n);
bool isGum(const engine::Node* n);
bool isWaterDrop(const engine::Node* n);
// Pictures that fill the view behind a close-up, or its frame: not where dirt is.
bool isBackdrop(const engine::Node* n);

}  // namespace player
