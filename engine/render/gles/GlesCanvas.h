#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

// The OpenGL ES canvas: draws into a Texture's device copy (a frame buffer), through the shared
// GlesDevice's batches. World design units map to the target's pixels by x·scaleX across and
// y·scaleY up from the bottom row, as with the software canvas.
//
// Pixels land where the software canvas puts them: an upright picture fills its rectangle snapped
// to whole pixels, repeating its edge pixels (so tiles that abut leave no seam); a turned one
// fades out over a pixel beyond its edges, or with Nearest stops at them. Draws that are
// degenerate, fully transparent or entirely off the target are skipped.
//
// With `snapTurnedErasers` (render textures) a turned, nearest-sampled erasing draw has the centre
// of its picture put on the nearest whole pixel, as the software render texture stamps it, so
// that both clean the same pixels.
class GlesCanvas : public Canvas {
 public:
  GlesCanvas(Texture& target, float scaleX, float scaleY, bool snapTurnedErasers = false);
  ~GlesCanvas() override;
  GlesCanvas(const GlesCanvas&) = delete;
  GlesCanvas& operator=(const GlesCanvas&) = delete;

  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override;
  void clear(Color4F color) override;
  const Texture* target() const override { return &target_; }

  // Issues what was drawn so far to the device.
  void flush();
  // And has the driver run it (the end of a frame or of a render texture's drawing).
  void submit();
  // Whether the last drawTexture() reached the target.
  bool lastDrawReached() const { return reached_; }

 private:
  Texture& target_;
  float scaleX_, scaleY_;
  bool snapTurnedErasers_;
  bool reached_ = false;
};

}  // namespace engine
