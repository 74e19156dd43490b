#pragma once

#include <cairo.h>

#include <memory>
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

#include "engine/render/TintCache.h"
#include "engine/render/cairo/PictureCopyCache.h"

namespace engine {

// The software canvas: draws with cairo straight into a Texture's pixels. World design units map
// to the target's pixels by x·scaleX across and y·scaleY up from the bottom row (cairo's rows run
// down, so y is flipped here and nowhere else).
//
// Upright pictures are clipped to their rectangle with the edge pixels padded, so their edges stay
// sharp at any scale and a texture rectangle reaching past the picture repeats its edge pixels;
// turned pictures are painted directly, their edges fading over a pixel. Draws that are
// degenerate (scale 0), fully transparent or entirely off the target are skipped before cairo sees
// them: a singular matrix would put the cairo context into a permanent error state, and coordinates
// like the parking spot 999999 lie beyond cairo's fixed-point range once scaled.
class CairoCanvas : public Canvas {
 public:
  CairoCanvas(Texture& target, float scaleX, float scaleY);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override;
  void clear(Color4F color) override;
  const Texture* target() const override { return &target_; }

  // Makes everything drawn so far visible in the target's pixels and marks the target changed.
  void flush();
  // Draws that reached cairo (for tests of the culling above).
  std::size_t drawsIssued() const { return drawsIssued_; }

  // For a canvas that draws a scene frame after frame: scaled or turned pictures that stay as they
  // were are drawn from copies (see PictureCopyCache). Call nextFrame() at the start of each frame.
  void enablePictureCopies();
  void nextFrame();
  const PictureCopyCache* pictureCopies() const { return pictureCopies_.get(); }

 private:
  Texture& target_;
  float scaleX_, scaleY_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  const PictureCopyCache::Copy* pictureCopy(const TextureDraw& d, const Texture& source,
                                            const Rect& region, bool mirrored,
                                            const AffineTransform& pictureToDevice);

  TintCache tints_;
  std::unique_ptr<PictureCopyCache> pictureCopies_;
  Vec2 copyOrigin_;  // where the copy pictureCopy() returned goes on the target
  std::size_t drawsIssued_ = 0;
};

}  // namespace engine
