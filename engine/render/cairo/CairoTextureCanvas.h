#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/cairo/TurnedStampEraser.h"

namespace engine {

class CairoCanvas;

// A render texture drawn with cairo in the texture's own memory. Turned erasing stamps (a stroke
// draws one per design unit) go through the stamp eraser's cached masks, kept for the texture's
// life; everything else through a cairo canvas made for each begin/end.
//
// Erasing stamps are kept, in order, and erased only when the pixels are needed: settle(), any
// other draw, or a clear (which makes them moot). A game that never looks at its dirt, as in a run
// that composes no frame, then never pays for them. Each kept stamp holds its mask as sampled when
// it was drawn, so erasing it later gives the pixels erasing it at once would have.
class CairoTextureCanvas final : public TextureCanvas {
 public:
  // Kept stamps beyond this are erased at once, which bounds their memory (a few dozen bytes each)
  // however long nothing looks; a finger's stroke draws tens to hundreds.
  static constexpr std::size_t kMaxKeptStamps = std::size_t{1} << 16;

  explicit CairoTextureCanvas(Texture& texture);
  ~CairoTextureCanvas() override;

  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override;
  void clear(Color4F color) override;
  const Texture* target() const override { return &texture_; }

  void begin() override;
  void end() override;
  bool drawing() const override { return canvas_ != nullptr; }
  // Outside begin/end it marks the texture changed (its pixels were written in memory). Kept
  // stamps stay kept.
  void flush() override;
  void settle() override;

  // Stamps drawn and not yet erased from the pixels.
  std::size_t keptStamps() const { return kept_.size(); }

 private:
  Texture& texture_;
  std::unique_ptr<CairoCanvas> canvas_;        // while drawing
  std::unique_ptr<TurnedStampEraser> stamps_;  // masks of the erasing stamps drawn so far
  std::vector<TurnedStampEraser::Stamp> kept_;
};

}  // namespace engine
