#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

// The hand-placed check points of every scrubbing layer. A layer is done when fewer of its points
// than the code's threshold are left, so the number of points and their spread decide how much
// rubbing a layer takes; the order decides which of two covered points goes first.

// The list of (code, stage), in list order; empty for a key without a list. The stage matters
// only for the scene codes 81, 82 and 84; every other code has one list for all stages.
std::span<const engine::Vec2> checkPointsOf(int code, int stage);

// Appends the list of (code, dirtLayers) to `dirtPoints`, after whatever it still holds.
void DirtpushBack(std::vector<engine::Vec2>& dirtPoints, int code, int dirtLayers);
