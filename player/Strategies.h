#pragma once

#include "player/NodeRef.h"
#include "player/Plan.h"
#include "player/PlayContext.h"

namespace player {

// One plan per kind of screen, each playing it the way a child learns to: from what is shown
// (pictures, where they are, what blinks or shows as a ghost) and by touches only. A screen's
// plan runs until the game leaves the screen (PlayContext::frame() throws ScreenLeft then) or,
// for the last level of the goal list, until its celebration has been seen.

// Any screen that takes no touches (the loading screen, the splash): wait for the next one.
Plan waitForNextScreen(PlayContext& c);
// The title screen: the play button, once it has popped in.
Plan playTitleScreen(PlayContext& c, NodeRef screen);
// The city map: scroll until the goal level's place is in view and tap it; a level without a
// place of its own is found on the double place next to it.
Plan playCityMap(PlayContext& c, NodeRef screen);
// The sub-level screen of a double place: the goal level's choice, or home when it is not here.
Plan playSubLevels(PlayContext& c, NodeRef screen);
// A room: the popup when one is open, the celebration, trash into the dustbin, the tool on the
// panel over its own dirt, and the armed task (blinking, the hand beside it).
Plan playRoom(PlayContext& c, NodeRef room);
// A popup that is a scene of its own: the aeroplane wash, a mini-game that is a whole level (its
// own overlay), or any mini-game started alone (the second popup's puzzle among them), played
// until it leaves for the next screen.
Plan playPopupScene(PlayContext& c, NodeRef popup);

// --- Parts of a level ---------------------------------------------------------------------------
// The dirt layer's dustbin stage: one piece of trash into the dustbin. False when no piece
// could be picked up now.
Plan carryTrashToDustbin(PlayContext& c, NodeRef dirtLayer, bool& carried);
// The dirt layer's tools stage: the tool that waits on the panel, over every piece of its dirt.
Plan cleanWithPanelTool(PlayContext& c, NodeRef dirtLayer, NodeRef tool);
// The room's armed task: tapped, or in the drag levels carried to the dustbin or its ghost.
Plan doArmedTask(PlayContext& c, NodeRef room, NodeRef item);
// A popup over the room or the popup scene: until it closes (or, as a scene, is finished).
Plan playPopup(PlayContext& c, NodeRef popup);
// Picture puzzles: every tray piece onto its place. Wire puzzle: every loose end to its partner.
Plan playPicturePuzzle(PlayContext& c, NodeRef puzzleLayer);
Plan playWirePuzzle(PlayContext& c, NodeRef puzzleLayer, NodeRef popup);
// Scrubbing games: the tool on offer over the dirt until the next tool slides in, the gum rubbed
// off with the finger, the drops wiped. One step; `acted` is false when there was nothing to do.
Plan scrubOnce(PlayContext& c, NodeRef popup, bool& acted);

// --- The level-complete overlay -----------------------------------------------------------------
// The overlay celebrates: reports the goal reached and leaves through its next button (or, with
// the goal list done, stops there).
Plan finishLevel(PlayContext& c, NodeRef overlay);
// The overlay celebrates the level just played: its next button pulses.
bool overlayCelebrates(const engine::Node* overlay);
// The overlay shows its next button (celebrating, or a level cleaned before).
bool overlayOffersNext(const engine::Node* overlay);
// A level cleaned before: its replay button plays it again.
Plan replayLevel(PlayContext& c, NodeRef overlay);

}  // namespace player
