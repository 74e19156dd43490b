#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Picture nodes made and placed in one call. The parent (never null) owns the picture; the caller
// may keep the returned pointer while the parent does. A missing picture still gives a placed node
// (of size 0; the engine logs the miss).

// Added at z-order 0, placed at `position` and scaled to (scaleX, scaleY).
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position,
                             float scaleX, float scaleY);
// Added at z-order 0 and placed at `position`; the scale is left alone.
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position);
// Added at z-order `z` and placed at `position`.
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 position,
                             int z);
