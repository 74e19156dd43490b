#pragma once

#include <cstddef>

#include "engine/core/Math.h"

// How each scrubbing code's brush and tools behave: one table per question, one case a code.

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

// The erasing tool `tool` of `code`; nullptr for a tool that does not erase with check points.
const ScrubTool* scrubTool(int code, int tool);

// Scale of the brush (its hit box is the picture's size times this).
float brushScale(int code);

// Fewer check points than this left and the rest of the layer is wiped at once.
std::size_t clearThreshold(int code, int selectedTool);
