#include "engine/render/cairo/CairoFrameCanvas.h"

#include <algorithm>

#include "engine/render/cairo/CairoCanvas.h"

namespace engine {
namespace {

// Opaque pictures kept while looking for what they cover: the largest few are what covers much.
constexpr std::size_t kCoversKept = 8;

// The picture copies a frame keeps: a screen's still pictures come to a few surfaces' worth (its
// background one of them); more is what past screens and stopping places leave behind. Four
// surfaces keep a whole game's memory low on a large surface, at the price of the busiest screen
// (the aeroplane wash) drawing a few of its layers directly.
std::size_t copyBudget(const Texture& frame) {
  constexpr std::size_t kSurfaces = 4, kAtLeast = 24u << 20;
  return std::max(kAtLeast, kSurfaces * static_cast<std::size_t>(frame.stride()) *
                                static_cast<std::size_t>(frame.height()));
}

// New copies in one frame: about one surface's worth, so that a screen coming to rest makes its
// copies over a few frames rather than all in one.
std::size_t copyAllowance(const Texture& frame) {
  return static_cast<std::size_t>(frame.stride()) * static_cast<std::size_t>(frame.height());
}

}  // namespace

CairoFrameCanvas::CairoFrameCanvas(Texture& frame) : frame_(frame) {}

CairoFrameCanvas::~CairoFrameCanvas() = default;

void CairoFrameCanvas::setShortcuts(bool on) {
  shortcuts_ = on;
  if (canvas_) canvas_->setShortcuts(on);
}

void CairoFrameCanvas::drawFrame(const std::vector<FrameDraw>& draws, float sx, float sy) {
  // The canvas outlives frames (its caches with it) until the fit changes.
  if (canvas_ && canvasScale_ != Size{sx, sy}) canvas_.reset();
  if (!canvas_) {
    canvas_ = std::make_unique<CairoCanvas>(frame_, sx, sy);
    canvas_->enablePictureCopies(copyBudget(frame_), copyAllowance(frame_));
    canvas_->setShortcuts(shortcuts_);
    canvasScale_ = {sx, sy};
  }
  canvas_->nextFrame();

  // Pictures are decoded when first drawn; a screen's first frame draws dozens at once, so those
  // that land on the surface are decoded side by side on the machine's cores first (placing a
  // draw looks at its picture's pixels).
  std::vector<const Texture*> undecoded;
  for (const FrameDraw& d : draws) {
    const Texture* t = d.draw.texture;
    if (!d.clear && t != nullptr && !t->isDecoded() &&
        canvas_->place(d.draw, d.world, false).reaches)
      undecoded.push_back(t);
  }
  Texture::decodeTogether(undecoded);
  canvas_->learnPictures(undecoded);

  std::vector<CairoCanvas::Placement> placed(draws.size());
  for (std::size_t i = 0; i < draws.size(); ++i)
    if (!draws[i].clear) placed[i] = canvas_->place(draws[i].draw, draws[i].world);

  // From the last draw back: a draw that lies wholly inside the box of a later opaque one can
  // change no pixel that shows. What comes before a clear, or before an opaque picture over the
  // whole surface, cannot show at all.
  std::vector<bool> paint(draws.size(), true);
  bool hidden = false;  // everything before this point is covered
  const PixelBox surface{0, 0, frame_.width(), frame_.height()};
  if (shortcuts_) {
    std::vector<PixelBox> covers;
    for (std::size_t i = draws.size(); i-- > 0;) {
      if (hidden) {
        paint[i] = false;
        continue;
      }
      if (draws[i].clear) {
        hidden = true;
        continue;
      }
      const CairoCanvas::Placement& p = placed[i];
      if (p.box.empty()) continue;
      paint[i] = std::none_of(covers.begin(), covers.end(),
                              [&](const PixelBox& c) { return c.contains(p.box); });
      if (!p.covers) continue;
      if (p.box.contains(surface)) {
        hidden = true;
        continue;
      }
      if (covers.size() < kCoversKept) {
        covers.push_back(p.box);
      } else {
        auto smallest = std::min_element(
            covers.begin(), covers.end(),
            [](const PixelBox& a, const PixelBox& b) { return a.area() < b.area(); });
        if (smallest->area() < p.box.area()) *smallest = p.box;
      }
    }
  }

  cleared_ = !hidden;
  if (cleared_) canvas_->clear({0, 0, 0, 1});
  painted_ = 0;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (draws[i].clear) {
      canvas_->clear(*draws[i].clear);
      continue;
    }
    canvas_->drawPlaced(draws[i].draw, placed[i], paint[i]);
    if (paint[i] && !placed[i].box.empty()) ++painted_;
  }
  canvas_->flush();
  stats_ = {painted_, 0, 0};
}

void CairoFrameCanvas::drawAloneAndFinish(const TextureDraw& draw) {
  CairoCanvas canvas(frame_, 1.0f, 1.0f);
  canvas.drawTexture(draw, AffineTransform::identity());
}

const PictureCopyCache* CairoFrameCanvas::pictureCopies() const {
  return canvas_ ? canvas_->pictureCopies() : nullptr;
}

std::size_t CairoFrameCanvas::keptBytes() const {
  if (!canvas_) return 0;
  return canvas_->tints().bytes() +
         (canvas_->pictureCopies() ? canvas_->pictureCopies()->bytes() : 0);
}

}  // namespace engine
