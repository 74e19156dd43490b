#pragma once

#include <memory>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

class CairoCanvas;

// Frames drawn with cairo straight into the frame's own memory. A frame is first looked at whole,
// then drawn, so that what a later opaque upright picture covers entirely is not painted at all,
// and when such a picture covers the whole surface (a background) the clearing goes too. These
// shortcuts and the canvas's own (CairoCanvas) give the very pixels the plain way gives;
// setShortcuts(false) draws the plain way, for comparing. The canvas, with its picture copies and
// tinted copies, lives from frame to frame until the fit of design units to pixels changes.
class CairoFrameCanvas final : public FrameCanvas {
 public:
  explicit CairoFrameCanvas(Texture& frame);
  ~CairoFrameCanvas() override;

  void drawFrame(const std::vector<FrameDraw>& draws, float scaleX, float scaleY) override;
  const FrameStats& lastFrameStats() const override { return stats_; }
  std::size_t drawsPainted() const override { return painted_; }
  bool clearedLastFrame() const override { return cleared_; }
  void setShortcuts(bool on) override;
  const PictureCopyCache* pictureCopies() const override;
  std::size_t keptBytes() const override;
  void drawAloneAndFinish(const TextureDraw& draw) override;
  // The host uploads the frame's pixels itself.
  void present(int, int, int, int, int, int) override {}

 private:
  Texture& frame_;
  std::unique_ptr<CairoCanvas> canvas_;
  Size canvasScale_;
  bool shortcuts_ = true;
  FrameStats stats_;
  std::size_t painted_ = 0;
  bool cleared_ = true;
};

}  // namespace engine
