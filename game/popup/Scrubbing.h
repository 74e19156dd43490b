#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

// The erasable dirt of a scrubbing popup: the dirt baked into a window-sized render texture above
// the pictures, the brush whose box cleans check points, and the check points of the layer being
// erased. The popup owns one and hands it its touch; the scene graph owns the nodes.
//
// Pixels show the player where the dirt went; check points, never pixels, decide when a layer is
// done: when fewer than the threshold are left, the rest of the layer goes at once.
class Scrubbing {
 public:
  static constexpr int kTextureWidth = 1024;
  static constexpr int kTextureHeight = 768;
  static constexpr int kBrushZOrder = 100;
  static constexpr const char* kBrushPicture = "BurnSprite.png";

  // One erasing pass of a held tool.
  struct Pass {
    engine::Vec2 offset;           // brush from the finger
    float stampScale = 1.0f;       // scale of every stamp
    const char* sound = nullptr;   // throttled sound of a cleaned point (nullptr: silent)
    float soundInterval = 0.0f;    //
    engine::Node* foam = nullptr;  // a sponge's foam, thickened by each cleaned point
    std::size_t threshold = 0;     // fewer points left than this and the layer is wiped
  };

  // What one erasing pass did.
  struct Stroke {
    bool cleaned = false;    // a check point under the brush went
    bool layerDone = false;  // no check point of the layer is left: its stage is over
  };

  // The brush (parked, invisible, scaled for `code`, z-order 100) and the texture (1024 x 768 at
  // the window centre, drawn above every picture added so far) as children of `popup`, and the
  // check points of (code, dirtLayers).
  void DirtSetup(engine::Node* popup, int code, int dirtLayers);

  // Stamps the stroke from `touchStartPos` to `touchPos` (plus the offset) into the texture, one
  // stamp per design unit, each turned at random; moves the stroke start to `touchPos`; cleans
  // the first check point under the brush. `handIcon` (may be null) is hidden by every stamp;
  // `popup` times the throttled sound.
  Stroke masking(engine::Node* popup, engine::Node* handIcon, engine::Vec2& touchStartPos,
                 engine::Vec2 touchPos, const Pass& pass);

  // Draws `pictures` as they stand (an invisible one draws nothing) into the texture on top of what
  // it holds, with `carrier` (the node that holds the popup's display scale) at scale 1 meanwhile,
  // so the pictures land at one pixel per design unit.
  void bake(engine::Node* carrier, std::initializer_list<engine::Node*> pictures);

  // The layer's remaining dirt goes at once.
  void wipe();

  engine::Sprite* brushSprite = nullptr;
  engine::RenderTexture* dirtTexture = nullptr;
  std::vector<engine::Vec2> dirtPoints;

 private:
  // The one stamp picture, reused for every stamp. It never has a parent: the texture draws a
  // node with its world transform, and stroke positions are the popup's own units, so a stamp
  // inside the (scaled) popup would be placed twice over.
  engine::Sprite* stamp();
  std::shared_ptr<engine::Sprite> stamp_;
};
