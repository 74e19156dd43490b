#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

// Frames drawn with OpenGL ES into the frame's device copy (a frame buffer): pictures are uploaded
// once and every draw is drawn, in order, batched by the device (see GlesCanvas). The frame's
// pixels are read back only when they are asked for, once per frame drawn.
class GlesFrameCanvas final : public FrameCanvas {
 public:
  explicit GlesFrameCanvas(Texture& frame) : frame_(frame) {}

  void drawFrame(const std::vector<FrameDraw>& draws, float scaleX, float scaleY) override;
  const FrameStats& lastFrameStats() const override { return stats_; }
  std::size_t drawsPainted() const override { return painted_; }
  // Every frame is cleared.
  bool clearedLastFrame() const override { return true; }
  // A GPU fills covered pixels for little, and what the software path skips costs it more to find
  // than to draw: there are no shortcuts to turn off.
  void setShortcuts(bool) override {}
  // The pictures are kept on the device.
  const PictureCopyCache* pictureCopies() const override { return nullptr; }
  std::size_t keptBytes() const override { return 0; }
  void drawAloneAndFinish(const TextureDraw& draw) override;
  void present(int windowWidth, int windowHeight, int x, int y, int width, int height) override;

 private:
  Texture& frame_;
  FrameStats stats_;
  std::size_t painted_ = 0;
};

}  // namespace engine
