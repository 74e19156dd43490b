#include "engine/render/cairo/CairoFrameCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/ThreadPool.h"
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

// The bands asked for by TIDYBURG_BANDS (a whole number from 1), or 0 when it is not set.
int bandsFromEnvironment() {
  static const int bands = [] {
    const char* text = std::getenv("TIDYBURG_BANDS");
    if (text == nullptr || *text == '\0') return 0;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (*end != '\0' || n < 1 || n > 4096) {
      log(std::string("TIDYBURG_BANDS: not a number of bands: ") + text);
      return 0;
    }
    return static_cast<int>(n);
  }();
  return bands;
}

}  // namespace

// One thing the bands paint: a clearing or a prepared draw.
struct CairoFrameCanvas::Step {
  std::size_t draw = 0;  // index in the frame's draws, unless it clears
  std::optional<Color4F> clear;
  CairoCanvas::Prepared prepared;
  int y0 = 0, y1 = 0;  // the rows it may change
};

CairoFrameCanvas::CairoFrameCanvas(Texture& frame) : frame_(frame) {}

CairoFrameCanvas::~CairoFrameCanvas() {
  dropBands();
}

void CairoFrameCanvas::setBands(int bands) {
  bandsAsked_ = std::max(0, bands);
}

int CairoFrameCanvas::bands() const {
  int n = bandsAsked_;
  if (n == 0) n = bandsFromEnvironment();
  if (n == 0) n = static_cast<int>(ThreadPool::shared().threads());
  // A band has at least one row.
  return std::clamp(n, 1, frame_.height());
}

void CairoFrameCanvas::dropBands() {
  for (Band& b : bands_) {
    cairo_destroy(b.cr);
    cairo_surface_destroy(b.surface);
  }
  bands_.clear();
}

void CairoFrameCanvas::makeBands(int count) {
  if (static_cast<int>(bands_.size()) == count) return;
  dropBands();
  const int h = frame_.height();
  for (int k = 0; k < count; ++k) {
    Band b;
    b.y0 = static_cast<int>(static_cast<long long>(h) * k / count);
    b.y1 = static_cast<int>(static_cast<long long>(h) * (k + 1) / count);
    // The band's rows of the frame's own memory, moved up so that frame coordinates land on them.
    b.surface = cairo_image_surface_create_for_data(
        frame_.data() + static_cast<std::ptrdiff_t>(b.y0) * frame_.stride(), CAIRO_FORMAT_ARGB32,
        frame_.width(), b.y1 - b.y0, frame_.stride());
    cairo_surface_set_device_offset(b.surface, 0, -b.y0);
    b.cr = cairo_create(b.surface);
    bands_.push_back(b);
  }
}

void CairoFrameCanvas::paintInBands(const std::vector<FrameDraw>& draws,
                                    const std::vector<Step>& steps, std::size_t from,
                                    std::size_t to) {
  std::vector<std::vector<std::size_t>> failed(bands_.size());
  ThreadPool::shared().run(bands_.size(), [&](std::size_t k) {
    Band& band = bands_[k];
    for (std::size_t i = from; i < to; ++i) {
      const Step& s = steps[i];
      if (s.y1 <= band.y0 || s.y0 >= band.y1) continue;
      if (s.clear) {
        CairoCanvas::clearOn(band.cr, *s.clear);
        continue;
      }
      if (!canvas_->paintOn(band.cr, draws[s.draw].draw, placed_[s.draw], s.prepared)) {
        failed[k].push_back(s.draw);
        cairo_destroy(band.cr);
        band.cr = cairo_create(band.surface);
      }
    }
    cairo_surface_flush(band.surface);
  });
  for (const auto& band : failed)
    for (std::size_t i : band) log("canvas: drawing " + draws[i].draw.texture->name() + " failed");
}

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

  placed_.assign(draws.size(), {});
  for (std::size_t i = 0; i < draws.size(); ++i)
    if (!draws[i].clear) placed_[i] = canvas_->place(draws[i].draw, draws[i].world);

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
      const CairoCanvas::Placement& p = placed_[i];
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
  painted_ = 0;
  const int count = bands();
  if (count == 1) {
    // In one piece: each draw painted as soon as it is decided.
    canvas_->deferPainting(false);
    if (cleared_) canvas_->clear({0, 0, 0, 1});
    for (std::size_t i = 0; i < draws.size(); ++i) {
      if (draws[i].clear) {
        canvas_->clear(*draws[i].clear);
        continue;
      }
      canvas_->drawPlaced(draws[i].draw, placed_[i], paint[i]);
      if (paint[i] && !placed_[i].box.empty()) ++painted_;
    }
    canvas_->flush();
    stats_ = {painted_, 0, 0};
    placed_.clear();
    return;
  }

  // In bands: every decision is taken first, in the order of the draws, as in one piece.
  canvas_->deferPainting(true);
  std::vector<Step> steps;
  const auto clearing = [&](Color4F colour) {
    Step s;
    s.clear = colour;
    s.y1 = frame_.height();
    steps.push_back(s);
    frame_.markModified();
  };
  if (cleared_) clearing({0, 0, 0, 1});
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (draws[i].clear) {
      clearing(*draws[i].clear);
      continue;
    }
    Step s;
    s.draw = i;
    s.prepared = canvas_->prepare(draws[i].draw, placed_[i], paint[i]);
    if (paint[i] && !placed_[i].box.empty()) ++painted_;
    if (!s.prepared.paints) continue;
    s.y0 = s.prepared.rowFrom;
    s.y1 = s.prepared.rowTo;
    steps.push_back(std::move(s));
  }

  // Then the painting. The copies made for this frame first, side by side, each into its own
  // surface; then runs of draws that split into bands go side by side, and each draw that does
  // not goes whole between them.
  const std::vector<std::function<void()>> copies = canvas_->takeCopiesToPaint();
  if (!copies.empty()) ThreadPool::shared().run(copies.size(), [&](std::size_t i) { copies[i](); });
  makeBands(count);
  for (std::size_t from = 0; from < steps.size();) {
    std::size_t to = from;
    while (to < steps.size() && (steps[to].clear || steps[to].prepared.splits)) ++to;
    if (to > from) paintInBands(draws, steps, from, to);
    if (to == steps.size()) break;
    const Step& s = steps[to];
    canvas_->paintPrepared(draws[s.draw].draw, placed_[s.draw], s.prepared);
    from = to + 1;
  }
  canvas_->flush();
  stats_ = {painted_, 0, 0};
  placed_.clear();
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
