#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Director.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

class CairoCanvas;
class PictureCopyCache;

// Draws each frame of the running scene into a software surface: cleared to black, then the
// scene's draw list with the exact-fit policy (the design width spans the surface width, the design
// height the surface height, as the director's getWinSize() says). The pixels are ARGB32
// premultiplied, rows from the top, which SDL uploads as SDL_PIXELFORMAT_ARGB8888.
//
// A frame is first written down whole, then drawn, so that what a later opaque upright picture
// covers entirely is not painted at all, and when such a picture covers the whole surface (a
// background) the clearing goes too. These shortcuts and the canvas's own (CairoCanvas) give the
// very pixels the plain way gives; setShortcuts(false) draws the plain way, for comparing.
class CanvasRenderer : public FrameRenderer {
 public:
  CanvasRenderer(int surfaceWidth, int surfaceHeight);
  ~CanvasRenderer() override;

  void renderFrame(Scene& scene) override;
  // A new surface size (the window was resized); the next frame fills it.
  void resize(int width, int height);
  void setShortcuts(bool on);
  // Draws the last frame painted (the others were covered), and whether it cleared the surface.
  std::size_t drawsPainted() const { return painted_; }
  bool clearedLastFrame() const { return cleared_; }

  int width() const { return frame_->width(); }
  int height() const { return frame_->height(); }
  const std::uint8_t* data() const { return frame_->data(); }
  int stride() const { return frame_->stride(); }
  // Unpremultiplied; pixel rows from the top, as on screen.
  Color4B pixel(int x, int y) const { return frame_->pixel(x, y); }
  const Texture& frame() const { return *frame_; }
  bool savePng(const std::filesystem::path& file) const;
  // The copies of scaled and turned pictures kept between frames (nullptr before the first frame).
  const PictureCopyCache* pictureCopies() const;
  // Bytes the canvas keeps from frame to frame besides the surface: picture and tinted copies.
  std::size_t keptBytes() const;

 private:
  // What the nodes asked to draw in this frame, in order: a picture, or a clearing of the surface.
  struct Draw {
    TextureDraw draw;
    AffineTransform world;
    std::optional<Color4F> clear;
  };
  class Recorder;

  std::unique_ptr<Texture> frame_;
  std::unique_ptr<CairoCanvas> canvas_;
  Size canvasScale_;
  bool shortcuts_ = true;
  std::vector<Draw> draws_;
  std::size_t painted_ = 0;
  bool cleared_ = true;
};

}  // namespace engine
