#pragma once

#include <cstdint>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

// How a picture combines with what is already drawn.
//   Normal:   source over destination.
//   Erase:    source factor zero, destination factor one minus source alpha (destination-out):
//             where the source is opaque the destination becomes transparent, its colour is not
//             used at all. This is how scrubbing removes dirt from a render texture.
//   Additive: source added to destination (particles that glow).
enum class BlendMode { Normal, Erase, Additive };

// Sampling of scaled or rotated pictures. Smooth is bilinear; Nearest picks one source pixel and is
// several times cheaper, which matters for the erasing stamps drawn once per unit of a stroke.
enum class SamplingFilter { Smooth, Nearest };

// One picture (or a region of it) to draw. The source region, in the picture's pixels with y
// measured from the TOP row as image files store them, is stretched over the node-space rectangle
// [0, size.width] × [0, size.height] (y up); `world` then carries that rectangle to world space.
struct TextureDraw {
  const Texture* texture = nullptr;
  Rect source;
  Size size;
  std::uint8_t opacity = 255;
  // Multiplies every channel of the picture: white leaves it as it is, black makes a silhouette.
  Color3B tint = Color3B::white();
  bool flippedX = false;
  bool flippedY = false;
  BlendMode blend = BlendMode::Normal;
  SamplingFilter filter = SamplingFilter::Smooth;

  // The whole of `texture` over `node`'s content rectangle with the node's opacity, tint and flips.
  static TextureDraw ofNode(const Node& node, const Texture& texture) {
    TextureDraw d;
    d.texture = &texture;
    d.source = {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    d.size = node.getContentSize();
    d.opacity = node.getOpacity();
    d.tint = node.getColor();
    d.flippedX = node.isFlippedX();
    d.flippedY = node.isFlippedY();
    return d;
  }
};

// What nodes draw through. Nodes speak world design units (y up); the canvas maps them to its
// target's pixels, so a GPU backend can take the place of the software one without nodes noticing.
// Prepared text images (labels) are ordinary textures drawn with drawTexture.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void drawTexture(const TextureDraw& draw, const AffineTransform& world) = 0;
  // Replaces every pixel of the target (no blending) with the colour.
  virtual void clear(Color4F color) = 0;
  // The texture the canvas draws into, when it draws into one: a node never draws a texture into
  // itself (reading and writing the same pixels at once).
  virtual const Texture* target() const = 0;
};

}  // namespace engine
