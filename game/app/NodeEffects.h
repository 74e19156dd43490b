#pragma once

namespace engine {
class Node;
}

// Scale effects for buttons and hints. Both return the node to the scale it had when the effect
// started, so a press started in the middle of another ends at the reduced scale of that moment.

// One press: 0.1 smaller on each axis over 0.2 s, and back over 0.2 s.
void SimpleEffect(engine::Node* node);
// An endless pulse: 0.1 smaller over 0.4 s and back over 0.4 s, until the node's actions are
// stopped or the node is removed.
void RepeatEffect(engine::Node* node);
