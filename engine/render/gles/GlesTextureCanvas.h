#pragma once

#include <memory>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

class GlesCanvas;

// A render texture drawn with OpenGL ES into the texture's device copy (a frame buffer); its
// pixels are read back when next read after a change. Turned, nearest-sampled erasing stamps have
// their centre put on the nearest whole pixel, as the software render texture stamps them, so that
// both clean the same pixels.
class GlesTextureCanvas final : public TextureCanvas {
 public:
  explicit GlesTextureCanvas(Texture& texture);
  ~GlesTextureCanvas() override;

  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override;
  void clear(Color4F color) override;
  const Texture* target() const override { return &texture_; }

  void begin() override;
  // Issues the drawing and has the driver run it.
  void end() override;
  bool drawing() const override { return canvas_ != nullptr; }
  // Issues what was drawn to the device; the texture's revision moved with each draw.
  void flush() override;
  // Nothing is kept back here: the device has every draw, and the texture reads its pixels back
  // from the device when they are next used.
  void settle() override {}

 private:
  Texture& texture_;
  std::unique_ptr<GlesCanvas> canvas_;  // while drawing
};

}  // namespace engine
