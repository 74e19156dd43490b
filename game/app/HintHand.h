#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {
class ActionInterval;
class Node;
class Sprite;
}  // namespace engine

// The hint hand that shows a child where to touch next, on a room and in every popup: the same
// picture, drawn above everything on the screen (global z-order 100), held by its fingertip.

// How the hand blinks where it points: the room's slower pulse, or the popups' quick flash with a
// dark pause.
enum class HintBlink { Room, Popup };

// A new hint hand, parked, as a child of `parent` at z-order 0; it stays shown until hidden.
engine::Sprite* createHintHand(engine::Node* parent);

// The hand blinks at `at` until told otherwise.
void blinkHintHand(engine::Sprite* hand, engine::Vec2 at, HintBlink rhythm);

// The hand shows and repeats `round` (a way it moves along) until told otherwise.
void loopHintHand(engine::Sprite* hand, std::shared_ptr<engine::ActionInterval> round);
