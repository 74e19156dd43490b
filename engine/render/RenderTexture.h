#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture that nodes are drawn into. It covers the design rectangle [0,w]×[0,h] of world space
// at one pixel per unit: drawNode() draws a node where its world transform puts it, so a node at
// world (10, 20) lands on pixel column 10, 20 rows above the bottom. Shown as a node it has content
// size w×h, anchor (0.5, 0.5), and draws its pixels.
//
//   rt->begin();  rt->drawNode(stamp);  …  rt->end();
//
// It draws with the backend current when it was made (currentRenderBackend()), through that
// backend's TextureCanvas, never knowing which one it is. Readers of its pixels (pixel(),
// saveToFile(), texture()'s pixels, a frame or another render texture that draws it) see
// everything drawn so far, whichever backend drew it: with OpenGL ES the pixels live in a frame
// buffer and are read back when next read after a change; the software backend keeps erasing
// stamps back until one of those readers asks, so strokes nobody looks at cost next to nothing.
// Turned erasing sprites (strokes of stamps) have their centre put on the nearest whole pixel,
// nearest-sampled, both backends cleaning the same pixels. flush() makes the drawing visible at
// once to readers of the pixels (it flushes the software surface, or issues the device's batch,
// and marks the picture changed); end() flushes too.
class RenderTexture : public Node {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;

  // Sizes below 1 or above Texture::kMaxSide are refused (logged; nullptr).
  static RenderTexture* create(int width, int height);

  const char* className() const override { return "RenderTexture"; }

  void begin();
  void beginWithClear(Color4F color);
  void end();
  // Sets every pixel to the colour (transparent black for (0,0,0,0)); works inside or outside
  // begin/end.
  void clear(Color4F color);
  // Between begin and end: draws `node` and its visible subtree with their world transforms, each
  // sprite with its own blend mode (erasing stamps make pixels transparent). An invisible node
  // draws nothing. Outside begin/end the call is refused with a log line.
  void drawNode(Node* node);
  void flush();

  // Writes the pixels as a PNG with alpha into the platform's writable folder. `name` must be a
  // bare file name: anything containing '/', '\\', ".." or a NUL is refused (log line, false).
  bool saveToFile(const std::string& name);

  // Unpremultiplied pixel; x from the left, y from the BOTTOM row (world orientation).
  Color4B pixel(int x, int y) const;
  // The picture with everything drawn so far. Ask again after drawing more: stamps drawn after
  // this call may not be in the pixels until the next reader asks.
  const Texture& texture() const;

  void draw(Canvas& canvas, const AffineTransform& world) override;

 private:
  void drawInto(Canvas& canvas, Node* node);

  std::shared_ptr<Texture> texture_;
  std::unique_ptr<TextureCanvas> canvas_;  // draws into texture_
};

}  // namespace engine
