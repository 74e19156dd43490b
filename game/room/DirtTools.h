#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}

// The six tools of the dirt layer's panel: how each looks and rests, where its working end is, and
// how it tells that it touches a piece of dirt. The tick rules (what one tick of contact does to a
// piece) are DirtView's, in DirtTools.cpp next to these tables.
namespace dirttools {

inline constexpr int kFirstTool = 1;
inline constexpr int kLastTool = 6;
// The tool slots are numbered 1..6; slot 0 stays empty so that a slot is its tool's number.
inline constexpr int kToolSlots = kLastTool + 1;
// `phase` once the last tool has retired.
inline constexpr int kToolsDone = kLastTool + 1;
// Tools wait this far to the left of their home until they come in.
inline constexpr float kOffScreenShift = 600.0f;

// The tool numbers, in the order the panel brings them in.
enum Tool : int {
  kWebBrush = 1,  // cobwebs
  kMop = 2,       // mop marks
  kSpray = 3,     // wets the wall dust (its water marks show)
  kWiper = 4,     // wipes the wet wall dust away
  kBroom = 5,     // floor dirt
  kSponge = 6,    // sponge dirt
};

struct ToolLook {
  const char* picture;
  // Where the tool rests in the panel, in design units; the panel sits at the left edge, so on a
  // wide screen the x moves left by iDiffX (toolHome).
  engine::Vec2 home;
  engine::Vec2 anchor;
  float rotation;
  // Mirrored while it rests (the mop lies the other way round in the panel).
  bool flippedAtRest;
  // The dirty look laid over the tool while it cleans; nullptr for the tools that have none.
  const char* dirtyLook;
  // Pulses in the panel from the start (the mop starts only after its bucket sequence).
  bool pulsesFromStart;
};

// The look of tool 1..6.
const ToolLook& toolLook(int tool);

// Where tool 1..6 rests, with the screen's left-edge rule applied.
engine::Vec2 toolHome(int tool);

// The tool's working end (where its hit marker goes) for a tool standing at `position` (its anchor
// point, which is where the finger holds it) with a picture of `pictureSize`, in the same space.
engine::Vec2 toolTipPoint(int tool, engine::Vec2 position, engine::Size pictureSize);

// The same working end in the picture's own space (from its lower-left corner, y up), which is
// where the dust of the web brush and the broom and the spray's mist come out of the tool: from
// its drawn head, whatever size the pack draws the tool at.
engine::Vec2 toolTipInPicture(int tool, engine::Size pictureSize);

// Whether the hit marker `tip` touches `piece` (both children of the same layer): the web brush
// works with its point, so the piece's box must contain the marker's position; the other tools
// work with their whole face, so the two boxes only have to meet.
bool tipHitsPiece(int tool, const engine::Node& tip, const engine::Node& piece);

}  // namespace dirttools
