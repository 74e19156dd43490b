#pragma once

#include <memory>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

class CairoCanvas;
class TurnedStampEraser;

// A render texture drawn with cairo in the texture's own memory. Turned erasing stamps (a stroke
// draws one per design unit) go through the stamp eraser's cached masks, kept for the texture's
// life; everything else through a cairo canvas made for each begin/end.
class CairoTextureCanvas final : public TextureCanvas {
 public:
  explicit CairoTextureCanvas(Texture& texture);
  ~CairoTextureCanvas() override;

  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override;
  void clear(Color4F color) override;
  const Texture* target() const override { return &texture_; }

  void begin() override;
  void end() override;
  bool drawing() const override { return canvas_ != nullptr; }
  // Outside begin/end it marks the texture changed (its pixels were written in memory).
  void flush() override;

 private:
  Texture& texture_;
  std::unique_ptr<CairoCanvas> canvas_;        // while drawing
  std::unique_ptr<TurnedStampEraser> stamps_;  // masks of the erasing stamps drawn so far
};

}  // namespace engine
