#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

// How each scrubbing code's brush and tools behave, and what its stages leave to the code: one
// row a code, so that everything one code does besides its pictures is read in one place.

// What a held tool does on a move besides erasing.
enum class ToolExtra {
  None,
  Wiggle,          // the scraper rocks while it works on the object
  SprayAnimation,  // the spray bottle squeezes while it works on the object
  Foam,            // the sponge's foam picture thickens with every cleaned point
  TorchLimit,      // the welding torch stays right of x = 500
};

// An erasing tool: where the brush sits from the finger, the scale of each stamp, the throttled
// sound of each cleaned point (none: nullptr) and its extra.
struct ScrubTool {
  engine::Vec2 offset;
  float stampScale = 1.0f;
  const char* sound = nullptr;
  float soundInterval = 0.0f;
  ToolExtra extra = ToolExtra::None;
};

// What the first tool of a two-tool scrub (71-79) bakes away when its layer is done: its cracks
// and the gum over them, from slot 1 on.
enum class FirstBake {
  None,         // not a two-tool scrub
  OneSpot,      // crack 1 and gum 1
  ThreeSpots,   // cracks 1-3 and gum 1-3
  TwoGumsOnly,  // gum 1 and 2 (the cracks were hidden at set-up)
};

// The rules of one scrubbing code.
struct ScrubRow {
  int code = 0;
  float brushScale = 1.0f;  // the brush's hit box is its picture's size times this
  // Fewer check points left than this and the rest of the layer is wiped at once; the tool
  // `finerTool` (if not 0) leaves off at `finerThreshold` instead.
  std::size_t threshold = 5;
  int finerTool = 0;
  std::size_t finerThreshold = 0;
  // The tools a touch may pick, tried in order 1..toolsOffered; [k] is tool k's erasing, nullptr
  // for a tool that works on pictures instead (spots, germs, drops) or for none.
  int toolsOffered = 2;
  std::array<const ScrubTool*, 6> tools{};
  // Codes 51-55: the way the hand shows the finger's rubbing, once the scraper is done.
  engine::Vec2 gumHintFrom, gumHintTo;
  FirstBake firstBake = FirstBake::None;
};

// The row of `code`; nullptr for a code that is no scrubbing game.
const ScrubRow* scrubRow(int code);

// The erasing tool `tool` of `code`; nullptr for a tool that does not erase with check points.
const ScrubTool* scrubTool(int code, int tool);

// Scale of the brush (its hit box is the picture's size times this).
float brushScale(int code);

// Fewer check points than this left and the rest of the layer is wiped at once.
std::size_t clearThreshold(int code, int selectedTool);
