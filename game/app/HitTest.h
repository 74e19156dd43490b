#pragma once

#include "engine/core/Node.h"

// Whether a touch at `point` (in the button's parent's space) hits the button. A button hidden by
// scaling it to 0 has a bounding box of a single point, which would still contain that point: a
// hidden button is never hit, so the scale is checked too.
inline bool hitsButton(const engine::Node* button, engine::Vec2 point) {
  return button != nullptr && button->getScaleX() != 0.0f && button->getScaleY() != 0.0f &&
         button->getBoundingBox().containsPoint(point);
}
