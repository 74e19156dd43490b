#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/render/Canvas.h"

namespace engine {

// How a drawn picture's pixels map onto its node, shared by everything that puts pictures on a
// surface (the canvas, and the stamp eraser, which must land every pixel where the canvas would).

// Picture pixels (y down from the top of the source region) to the node rectangle (y up), with
// the flips applied.
AffineTransform sourceToNode(const TextureDraw& d);

// Whether a transform can be drawn through: finite, and not collapsing the picture to a line.
bool isUsable(const AffineTransform& t);

}  // namespace engine
