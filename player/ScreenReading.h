#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {
class Scene;
}

namespace player {

// What the player can see of the screen: the running scene's node tree, read and never changed.
// Boxes and points are in world design units, the space touches are given in, so nodes of
// differently scaled layers compare directly.

// The running scene (nullptr before the first); a replacement that waits for the next frame
// makes the screen "changing": what is shown now is about to go.
engine::Scene* runningScene();
bool screenIsChanging();
// The screen's root layer: the first child of the running scene that is a layer (class "Layer"
// or one derived from it), else the first child; nullptr for an empty scene.
engine::Node* rootLayer();

// The part of the world that the surface shows.
engine::Rect visibleArea();

// The box a hit test sees (the bounding box in the parent's space), in world units.
engine::Rect worldBox(const engine::Node* node);
engine::Vec2 worldCentre(const engine::Node* node);
engine::Vec2 worldPosition(const engine::Node* node);
// A world point in a node's own space and back.
engine::Vec2 toWorld(const engine::Node* space, engine::Vec2 local);

// The game parks pictures it does not use far outside the screen.
bool isParked(const engine::Node* node);
// Visible itself and every ancestor visible: visibility cascades, opacity does not.
bool isShown(const engine::Node* node);
// Not scaled away to nothing in either direction.
bool hasSize(const engine::Node* node);
// The centre of the node's box lies on the visible part of the world.
bool isOnScreen(const engine::Node* node);
// Some of the node's box, at least `side` units each way, lies on the visible part of the world.
bool isPartlyOnScreen(const engine::Node* node, float side);
// Where a finger touches a node: the middle of the part of its box that is on the screen.
engine::Vec2 touchPoint(const engine::Node* node);

bool pictureIs(const engine::Node* node, std::string_view picture);
bool pictureStartsWith(const engine::Node* node, std::string_view prefix);
bool pictureContains(const engine::Node* node, std::string_view part);
bool classIs(const engine::Node* node, std::string_view name);

using NodeTest = std::function<bool(const engine::Node*)>;
// The node's descendants (not the node itself), parents before children, siblings in draw order.
std::vector<engine::Node*> descendants(const engine::Node* root);
std::vector<engine::Node*> descendantsWhere(const engine::Node* root, const NodeTest& test);
// Every descendant as descendants() lists them, with its worldPosition(); each parent's world
// transform is worked out once for all its children (the same values, far fewer products).
struct PlacedNode {
  engine::Node* node;
  engine::Vec2 world;
};
std::vector<PlacedNode> descendantsWithWorldPositions(const engine::Node* root);
engine::Node* firstDescendantWhere(const engine::Node* root, const NodeTest& test);
std::vector<engine::Node*> childrenWhere(const engine::Node* parent, const NodeTest& test);
engine::Node* firstChildWhere(const engine::Node* parent, const NodeTest& test);
engine::Node* childWithTag(const engine::Node* parent, int tag);

// The node of `candidates` whose box centre lies nearest to a world point (nullptr if none).
engine::Node* nearestTo(const std::vector<engine::Node*>& candidates, engine::Vec2 world);

// The smallest box holding all the boxes.
engine::Rect unionOf(const std::vector<engine::Rect>& boxes);

}  // namespace player
