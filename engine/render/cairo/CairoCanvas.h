#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/TintCache.h"
#include "engine/render/cairo/PictureCopyCache.h"
#include "engine/render/cairo/PictureFacts.h"

namespace engine {

// A box of whole device pixels, [x0, x1) × [y0, y1), rows from the top.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelBox&) const = default;
  bool contains(const PixelBox& o) const {
    return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1;
  }
  PixelBox intersection(const PixelBox& o) const;
  // The smallest box with the same centre as this one that holds `inner` (a part of this box).
  PixelBox centredAround(const PixelBox& inner) const;
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
};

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
//
// With its shortcuts on (the default) the canvas changes no pixel differently, it only does less
// to get there: a picture is painted only over the box that holds its visible pixels (a layer the
// size of the window with a few spots on it costs the spots), and an opaque upright picture at full
// opacity replaces the pixels under it instead of blending over them (cairo's SOURCE operator,
// which pixman runs as a plain copy when the picture is not scaled).
class CairoCanvas : public Canvas {
 public:
  CairoCanvas(Texture& target, float scaleX, float scaleY);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override;
  void clear(Color4F color) override;
  const Texture* target() const override { return &target_; }

  // Where a draw lands, worked out before it is drawn (a frame renderer leaves out the draws that
  // later opaque ones cover).
  struct Placement {
    bool reaches = false;  // some of the picture's rectangle lands on the target
    PixelBox box;          // the target pixels it may change (empty: it changes none)
    bool covers = false;   // every pixel of `box` gets an opaque colour from it
    // What an upright picture drawn directly is clipped to: its rectangle, or with the shortcuts a
    // smaller box with the same centre that still holds `box` (cairo fits the picture's sampling
    // to the middle of what is painted, so only a box with the same middle gives the same pixels).
    PixelBox paintClip;
    // How it is drawn.
    AffineTransform pictureToDevice;
    Rect region;
    bool mirrored = false, turned = false, sampled = false, wholePixels = false, inside = false;
    const PictureFacts* facts = nullptr;  // nullptr while the picture's pixels are not known
  };
  // Without `lookAtPixels` the placement goes by the picture's rectangle alone, without its facts
  // (and so without decoding a picture that waits for it).
  Placement place(const TextureDraw& draw, const AffineTransform& world, bool lookAtPixels = true);
  // Draws a placed draw. With `paint` false nothing is painted, but the picture copies are kept as
  // painting would keep them, so that the frame after shows the same pixels as if it had been.
  void drawPlaced(const TextureDraw& draw, const Placement& placement, bool paint = true);

  // Pixels a paint reads, held for as long as it may be painted.
  struct HeldPixels {
    const std::uint8_t* data = nullptr;
    int width = 0, height = 0, stride = 0;
    std::shared_ptr<const void> owner;
  };

  // A placed draw made ready to paint: everything that decides how it is drawn is done (whether
  // it comes from a picture copy, the copies made, the tinted copy, the decoding), so that it can
  // be painted later, through any context over the target, on any thread. It holds what it paints
  // from, so nothing made or dropped meanwhile takes it away.
  struct Prepared {
    bool paints = false;
    // Painted in horizontal pieces, each clipped to its rows, it gives the very pixels it gives
    // painted whole: true when nothing of it is sampled through a scale or a turn (a copy put
    // down by whole pixels, a picture moved by whole pixels). Cairo fits a sampled picture's
    // fixed-point mapping to the middle of what is painted, so a piece of it may round otherwise.
    bool splits = true;
    std::shared_ptr<cairo_surface_t> copy;  // drawn from this picture copy, when set
    Vec2 copyOrigin;                        // where the copy goes on the target
    bool copyMoving = false;                // made at another sub-pixel offset
    HeldPixels source;                      // else the picture as drawn (tinted, mirrored)
    // The rows [rowFrom, rowTo) that painting it may write (a copy put down for a moving picture
    // may lie a row past the box of its picture): rows outside them it leaves as they are.
    int rowFrom = 0, rowTo = 0;
  };
  // Does the deciding part of drawPlaced(); calls in the order of the draws decide as drawPlaced()
  // in that order would.
  Prepared prepare(const TextureDraw& draw, const Placement& placement, bool paint = true);
  // Paints a prepared draw through `cr`, a context over the target's pixels (or over some of its
  // rows, moved by its device offset), touching nothing but those pixels: several threads may
  // paint at once through contexts over rows of their own. Returns false when `cr` went into an
  // error state.
  bool paintOn(cairo_t* cr, const TextureDraw& draw, const Placement& placement,
               const Prepared& prepared) const;
  // Paints a prepared draw through the canvas's own context.
  void paintPrepared(const TextureDraw& draw, const Placement& placement, const Prepared& prepared);
  // Replaces every pixel under `cr` with the colour.
  static void clearOn(cairo_t* cr, Color4F color);

  void setShortcuts(bool on) { shortcuts_ = on; }
  bool shortcuts() const { return shortcuts_; }

  // Makes everything drawn so far visible in the target's pixels and marks the target changed.
  void flush();

  // For a canvas that draws a scene frame after frame: scaled or turned pictures that stay as they
  // were are drawn from copies (see PictureCopyCache), and what is known of each picture's pixels
  // (PictureFacts) is kept. Call nextFrame() at the start of each frame.
  // The budget holds all copies; the allowance bounds the new copies of one frame.
  void enablePictureCopies(std::size_t byteBudget = 64u << 20,
                           std::size_t frameAllowance = SIZE_MAX);
  void nextFrame();
  const PictureCopyCache* pictureCopies() const { return pictureCopies_.get(); }
  const PictureFactsCache* pictureFacts() const { return pictureFacts_.get(); }
  const TintCache& tints() const { return tints_; }
  // With `on`, draws are prepared to be painted later (see Prepared): what they paint from is
  // held until then, and new picture copies are made (their memory, and every decision about
  // them) when they are due but painted only through takeCopiesToPaint(), so that a frame's copies
  // can be painted side by side before the frame is; nothing may paint from them until then.
  void deferPainting(bool on) { deferred_ = on; }
  // The painting of the copies made since the last call, each touching only its own copy.
  std::vector<std::function<void()>> takeCopiesToPaint() {
    std::vector<std::function<void()>> taken;
    taken.swap(pendingCopies_);
    return taken;
  }
  // Learns the facts of these pictures side by side (PictureFactsCache::learn).
  void learnPictures(const std::vector<const Texture*>& textures) {
    if (pictureFacts_) pictureFacts_->learn(textures);
  }

 private:
  Texture& target_;
  float scaleX_, scaleY_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  const PictureCopyCache::Copy* pictureCopy(const TextureDraw& d, const Placement& p);
  // The pixels of the picture as drawn, decoded: tinted and mirrored copies come from the tint
  // cache.
  HeldPixels sourceFor(const TextureDraw& d, bool mirrored);
  // Starts a fresh context after one went into an error state while drawing `d`.
  void recover(const TextureDraw& d);

  TintCache tints_;
  std::unique_ptr<PictureCopyCache> pictureCopies_;
  std::unique_ptr<PictureFactsCache> pictureFacts_;
  Vec2 copyOrigin_;          // where the copy pictureCopy() returned goes on the target
  bool copyMoving_ = false;  // and whether it was made at another sub-pixel offset
  bool shortcuts_ = true;
  bool deferred_ = false;
  std::vector<std::function<void()>> pendingCopies_;
};

}  // namespace engine
