#pragma once

#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/cairo/TurnedStampEraser.h"

namespace engine {

class CairoCanvas;

// A render texture drawn with cairo in the texture's own memory. Turned erasing stamps (a stroke
// draws one per design unit) go through the stamp eraser's cached masks, kept for the texture's
// life; everything else through a cairo canvas over the texture, made at the first begin().
//
// Erasing draws are kept, in order, and done only when the pixels are needed: settle(), any other
// draw, or a clear (which makes them moot). A game that never looks at its dirt, as in a run that
// composes no frame, then never pays for them. Each kept stamp holds its mask as sampled when it
// was drawn, and an erasing draw the eraser does not take (an upright stamp) a snapshot of its
// picture, so doing them later gives the pixels doing them at once would have. The texture's
// revision moves when a draw is made, as if it were done then, so that caches of the picture,
// which see it only once settled, meet the revisions they would have met.
class CairoTextureCanvas final : public TextureCanvas {
 public:
  // Kept draws beyond this are done at once, which bounds their memory (at most a few megabytes)
  // however long nothing looks; a finger's stroke draws tens to hundreds.
  static constexpr std::size_t kMaxKeptStamps = std::size_t{1} << 15;

  explicit CairoTextureCanvas(Texture& texture);
  ~CairoTextureCanvas() override;

  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override;
  void clear(Color4F color) override;
  const Texture* target() const override { return &texture_; }

  void begin() override;
  void end() override;
  bool drawing() const override { return drawing_; }
  // Outside begin/end it marks the texture changed (its pixels were written in memory). Kept
  // draws stay kept.
  void flush() override;
  void settle() override;

  // Erasing draws made and not yet in the pixels.
  std::size_t keptStamps() const { return kept_.size(); }

 private:
  // An erasing draw of the plain way, from a snapshot of its picture.
  struct PlainErase {
    TextureDraw draw;  // draws `picture`
    AffineTransform world;
    std::shared_ptr<const Texture> picture;
  };

  Texture& texture_;
  // Kept from the first begin() on, so that draws kept past end() are drawn by the canvas that
  // would have drawn them, and the texture's revision moves only as a direct draw moves it.
  std::unique_ptr<CairoCanvas> canvas_;
  bool drawing_ = false;
  std::unique_ptr<TurnedStampEraser> stamps_;  // masks of the erasing stamps drawn so far
  std::vector<std::variant<TurnedStampEraser::Stamp, PlainErase>> kept_;
  std::shared_ptr<const Texture> lastSnapshot_;  // of the last picture drawn the plain way
};

}  // namespace engine
