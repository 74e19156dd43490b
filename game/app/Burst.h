#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}

// A particle burst with its sound: `sound` plays once and the particle system `particles` is added
// to `parent` at z-order 100000 (above everything in it), at `at` in the parent's space, removing
// itself when it has finished.
void particleBurst(engine::Node* parent, engine::Vec2 at, const char* sound, const char* particles);

// The completion burst every screen shows on a choice or a finished piece: "Particle1.mp3" plays
// and a "Tool_Completion.plist" particle system is added to `parent` at z-order 100000, at `at`
// (in the parent's space), removing itself when it has finished.
void completionBurst(engine::Node* parent, engine::Vec2 at);
// The same burst centred on `node`'s own picture, added to the node itself.
void completionBurstOn(engine::Node* node);
