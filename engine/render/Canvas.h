#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

class PictureCopyCache;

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

// One thing the nodes asked a frame to draw, in the order they asked: a picture, or a clearing of
// the whole surface.
struct FrameDraw {
  TextureDraw draw;
  AffineTransform world;
  std::optional<Color4F> clear;
};

// What drawing the last frame cost the backend.
struct FrameStats {
  // Pictures painted, or on a device the draw calls issued (one per run of draws with the same
  // texture and blend, and one per clear).
  std::size_t drawCalls = 0;
  // Pictures copied to the device in the frame (first uploads and changed pictures): 0 for a
  // backend that draws from the pictures' own memory.
  std::size_t uploads = 0;
  std::size_t uploadedBytes = 0;
};

// Draws whole frames of a scene into one frame texture, frame after frame, keeping between frames
// whatever its backend keeps (caches, device copies). The frame renderer records a frame's draws
// and hands them over at once, so that a backend may look at the whole frame before drawing any
// of it; the game never sees which backend it is.
class FrameCanvas {
 public:
  virtual ~FrameCanvas() = default;

  // Clears the frame to opaque black, then draws `draws` in order; world design units map to the
  // frame's pixels by x·scaleX across and y·scaleY up from the bottom row. The pictures stay alive
  // until it returns.
  virtual void drawFrame(const std::vector<FrameDraw>& draws, float scaleX, float scaleY) = 0;
  virtual const FrameStats& lastFrameStats() const = 0;
  // Draws of the last frame that reached the surface and were painted, and whether the frame was
  // cleared (a backend may leave out what cannot show: covered draws, a clearing under a
  // background).
  virtual std::size_t drawsPainted() const = 0;
  virtual bool clearedLastFrame() const = 0;
  // Such shortcuts change no pixel; off, every draw is painted the plain way (for comparing). A
  // backend without shortcuts ignores it.
  virtual void setShortcuts(bool on) = 0;
  // How many horizontal bands a software backend paints a frame in side by side: 0 as many as it
  // has threads for, 1 in one piece. The pixels are the same either way; a backend that does not
  // split frames ignores it.
  virtual void setBands(int) {}
  // The copies of scaled and turned pictures a software backend keeps between frames (nullptr
  // when it keeps none, or before its first frame).
  virtual const PictureCopyCache* pictureCopies() const = 0;
  // Bytes kept from frame to frame in the process's memory besides the frame itself.
  virtual std::size_t keptBytes() const = 0;
  // Draws `draw` alone into the frame, at one pixel per design unit and outside any frame's
  // shortcuts, and returns once its pixels are done (on a device: the device has finished, nothing
  // read back). Drawing benchmarks time their yardstick with it.
  virtual void drawAloneAndFinish(const TextureDraw& draw) = 0;
  // Shows the last frame in the box (x, y, width, height), y down, of the window's frame buffer of
  // windowWidth × windowHeight pixels, the rest black, for a backend that draws into the window
  // itself; one whose frames the host uploads does nothing.
  virtual void present(int windowWidth, int windowHeight, int x, int y, int width, int height) = 0;
};

// What a render texture draws into: one texture, at one pixel per design unit, y up from its
// bottom row. Between begin() and end() nodes draw through drawTexture; clear() works at any time.
// Readers of the texture's pixels see what was drawn once it is flushed (end() flushes too) and
// settled: a backend may keep erasing draws for later, until settle() asks for the pixels.
class TextureCanvas : public Canvas {
 public:
  // Starts drawing; a second begin() before end() is the same as one.
  virtual void begin() = 0;
  virtual void end() = 0;
  virtual bool drawing() const = 0;
  // Makes what was drawn so far visible to readers of the texture's pixels, except draws kept for
  // later.
  virtual void flush() = 0;
  // Draws whatever was kept for later, in the order it was drawn, so that the pixels hold
  // everything drawn so far; called before anything reads them. Cheap when nothing is kept.
  virtual void settle() = 0;
};

// Makes a backend's canvases (see canvasFactory() in RenderBackend.h).
class CanvasFactory {
 public:
  virtual ~CanvasFactory() = default;
  virtual std::unique_ptr<FrameCanvas> frameCanvas(Texture& frame) const = 0;
  virtual std::unique_ptr<TextureCanvas> textureCanvas(Texture& texture) const = 0;
};

// A backend's factory, from its frame canvas and its render-texture canvas (each made from the
// texture it draws into).
template <class BackendFrameCanvas, class BackendTextureCanvas>
class CanvasFactoryOf final : public CanvasFactory {
 public:
  std::unique_ptr<FrameCanvas> frameCanvas(Texture& frame) const override {
    return std::make_unique<BackendFrameCanvas>(frame);
  }
  std::unique_ptr<TextureCanvas> textureCanvas(Texture& texture) const override {
    return std::make_unique<BackendTextureCanvas>(texture);
  }
};

}  // namespace engine
