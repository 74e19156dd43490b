#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Director.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

class PictureCopyCache;

// Draws each frame of the running scene into a surface: cleared to black, then the scene's draw
// list with the exact-fit policy (the design width spans the surface width, the design height the
// surface height, as the director's getWinSize() says). It draws with the backend that was current
// (currentRenderBackend()) when it was made, and keeps it: it records each frame's draws and hands
// them to that backend's FrameCanvas, never knowing which backend it is. The pixels read back are
// ARGB32 premultiplied, rows from the top, which SDL uploads as SDL_PIXELFORMAT_ARGB8888, whichever
// backend drew them.
//
// With cairo the surface is the frame's own memory, and the frame canvas leaves out what later
// opaque pictures cover (and the clearing under a background) without changing a pixel;
// setShortcuts(false) draws the plain way, for comparing. With OpenGL ES the surface is a frame
// buffer on the device, pictures are uploaded once and drawn in batches, and the frame's pixels are
// read back only when asked for (data(), pixel(), frame(), savePng()), once per frame drawn.
class CanvasRenderer : public FrameRenderer {
 public:
  // What the last frame cost the backend.
  using FrameStats = engine::FrameStats;

  CanvasRenderer(int surfaceWidth, int surfaceHeight);
  ~CanvasRenderer() override;

  RenderBackend backend() const { return backend_; }

  void renderFrame(Scene& scene) override;
  // A new surface size (the window was resized); the next frame fills it.
  void resize(int width, int height);
  // Cairo's shortcuts (see above); OpenGL ES draws every draw and ignores this.
  void setShortcuts(bool on);
  // Cairo's bands (FrameCanvas::setBands): 0 as many as the thread pool has threads, 1 one piece.
  void setBands(int bands);
  // Draws the last frame painted (the others were covered), and whether it cleared the surface.
  // With OpenGL ES every draw that reaches the surface is painted and every frame is cleared.
  std::size_t drawsPainted() const { return canvas_->drawsPainted(); }
  bool clearedLastFrame() const { return canvas_->clearedLastFrame(); }
  const FrameStats& lastFrameStats() const { return canvas_->lastFrameStats(); }

  int width() const { return frame_->width(); }
  int height() const { return frame_->height(); }
  // The frame's pixels (read back from the device first with OpenGL ES).
  const std::uint8_t* data() const { return frame_->data(); }
  int stride() const { return frame_->stride(); }
  // Unpremultiplied; pixel rows from the top, as on screen.
  Color4B pixel(int x, int y) const { return frame_->pixel(x, y); }
  const Texture& frame() const { return *frame_; }
  bool savePng(const std::filesystem::path& file) const;
  // The copies of scaled and turned pictures kept between frames (nullptr before the first frame,
  // and always with OpenGL ES).
  const PictureCopyCache* pictureCopies() const;
  // Bytes the canvas keeps from frame to frame in the process's memory besides the surface:
  // cairo's picture and tinted copies (OpenGL ES keeps its pictures on the device).
  std::size_t keptBytes() const;

  // The yardstick drawing benchmarks measure against: `picture` stretched bilinearly over the
  // whole surface, replacing what was there, and returns once the pixels are done (on a device:
  // the device has finished, nothing read back). Cairo composites it on the CPU; OpenGL ES draws
  // one textured quad. The next renderFrame() draws the scene as usual.
  void compositeFullSurface(const Texture& picture);

  // With OpenGL ES in a window: draws the last frame into the box (x, y, width, height), y down,
  // of the window's frame buffer of windowWidth × windowHeight pixels, the rest black (the host
  // then swaps it). With cairo it does nothing: the host uploads data().
  void present(int windowWidth, int windowHeight, int x, int y, int width, int height);

 private:
  class Recorder;

  RenderBackend backend_;
  std::unique_ptr<Texture> frame_;
  std::unique_ptr<FrameCanvas> canvas_;  // draws into frame_
  bool shortcuts_ = true;
  int bands_ = 0;
  std::vector<FrameDraw> draws_;
};

}  // namespace engine
