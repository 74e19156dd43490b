#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/cairo/CairoCanvas.h"

namespace engine {

// Frames drawn with cairo straight into the frame's own memory. A frame is first looked at whole,
// then drawn, so that what a later opaque upright picture covers entirely is not painted at all,
// and when such a picture covers the whole surface (a background) the clearing goes too. These
// shortcuts and the canvas's own (CairoCanvas) give the very pixels the plain way gives;
// setShortcuts(false) draws the plain way, for comparing. The canvas, with its picture copies and
// tinted copies, lives from frame to frame until the fit of design units to pixels changes.
//
// A frame is painted in horizontal bands side by side on the process's thread pool, each band
// through a context over its own rows of the frame. Whatever decides something (what is covered,
// which pictures come from copies and which copies are made, tinted copies, decoding) is decided
// first, on this thread, in the order of the draws, as for a frame in one piece; the bands only
// paint. A draw that would not give the same pixels painted in pieces (a picture sampled through
// a scale or a turn) is painted whole, once the bands have painted what lies under it.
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
  // 0: as many bands as the thread pool has threads (or TIDYBURG_BANDS, when set); 1: one piece.
  void setBands(int bands) override;
  int bands() const;
  // The host uploads the frame's pixels itself.
  void present(int, int, int, int, int, int) override {}

 private:
  struct Band {
    int y0 = 0, y1 = 0;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
  };
  struct Step;
  void paintInBands(const std::vector<FrameDraw>& draws, const std::vector<Step>& steps,
                    std::size_t from, std::size_t to);
  void makeBands(int count);
  void dropBands();

  Texture& frame_;
  int bandsAsked_ = 0;
  std::vector<Band> bands_;
  std::vector<CairoCanvas::Placement> placed_;  // the draws of the frame being drawn
  std::unique_ptr<CairoCanvas> canvas_;
  Size canvasScale_;
  bool shortcuts_ = true;
  FrameStats stats_;
  std::size_t painted_ = 0;
  bool cleared_ = true;
};

}  // namespace engine
