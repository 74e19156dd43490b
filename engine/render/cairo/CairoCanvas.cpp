#include "engine/render/cairo/CairoCanvas.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/render/cairo/PictureMapping.h"

namespace engine {
namespace {

// Cairo keeps coordinates in 24.8 fixed point; anything that lands beyond this after the mapping
// to pixels is dropped instead of overflowing (a picture parked at 999999 is simply not drawn).
constexpr double kCoordinateLimit = 4194304.0;

cairo_matrix_t toCairo(const AffineTransform& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  return m;
}

cairo_operator_t operatorFor(BlendMode mode) {
  switch (mode) {
    case BlendMode::Erase:
      return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Additive:
      return CAIRO_OPERATOR_ADD;
    case BlendMode::Normal:
      break;
  }
  return CAIRO_OPERATOR_OVER;
}

cairo_surface_t* surfaceOver(const CairoCanvas::HeldPixels& pixels) {
  // Cairo never writes to a source surface; the cast only satisfies its C signature.
  return cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(pixels.data),
                                             CAIRO_FORMAT_ARGB32, pixels.width, pixels.height,
                                             pixels.stride);
}

// Another surface over the pixels of an image surface.
cairo_surface_t* surfaceOverPixels(cairo_surface_t* image) {
  return cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(image), cairo_image_surface_get_format(image),
      cairo_image_surface_get_width(image), cairo_image_surface_get_height(image),
      cairo_image_surface_get_stride(image));
}

// A surface over the whole-pixel region `r` of `pixels`, sharing them.
cairo_surface_t* surfaceOverRegion(const CairoCanvas::HeldPixels& pixels, const Rect& r) {
  const auto x = static_cast<int>(r.origin.x), y = static_cast<int>(r.origin.y);
  return cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(pixels.data) +
                                                 static_cast<std::ptrdiff_t>(y) * pixels.stride +
                                                 static_cast<std::ptrdiff_t>(x) * 4,
                                             CAIRO_FORMAT_ARGB32, static_cast<int>(r.size.width),
                                             static_cast<int>(r.size.height), pixels.stride);
}

// Every pixel whose centre lies in a box of device coordinates, and one more all round, so that no
// rounding in pixman's sampling reaches past it.
PixelBox pixelsAround(const Rect& box) {
  return {static_cast<int>(std::floor(box.getMinX())) - 1,
          static_cast<int>(std::floor(box.getMinY())) - 1,
          static_cast<int>(std::ceil(box.getMaxX())) + 1,
          static_cast<int>(std::ceil(box.getMaxY())) + 1};
}

// The part of picture region `r` (picture pixels, rows from the top) whose sampling can give
// anything but transparent: the picture's content box (mirrored with the picture) grown by a
// pixel, as bilinear sampling reaches half a pixel past it. A padded picture (an upright one)
// repeats its edge pixels beyond its edges, so content that touches an edge reaches as far as the
// region does on that side. Without facts: the whole region, grown by a pixel.
Rect contentOf(const Rect& r, const PictureFacts* facts, int w, int h, bool mirrored, bool padded) {
  float x0 = r.getMinX() - 1, y0 = r.getMinY() - 1, x1 = r.getMaxX() + 1, y1 = r.getMaxY() + 1;
  if (facts != nullptr) {
    const int left = mirrored ? w - facts->x1 : facts->x0;
    const int right = mirrored ? w - facts->x0 : facts->x1;
    if (!(padded && left == 0)) x0 = std::max(x0, static_cast<float>(left - 1));
    if (!(padded && right == w)) x1 = std::min(x1, static_cast<float>(right + 1));
    if (!(padded && facts->y0 == 0)) y0 = std::max(y0, static_cast<float>(facts->y0 - 1));
    if (!(padded && facts->y1 == h)) y1 = std::min(y1, static_cast<float>(facts->y1 + 1));
  }
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A transparent surface for a picture copy. Large ones get pages of their own from the system
// (zero until written, and given back when the copy goes), so a copy of a sparse layer holds only
// the rows that were painted, and memory freed by copies that go does not stay with the process.
cairo_surface_t* newCopySurface(int w, int h) {
  constexpr std::size_t kOwnPagesFrom = 256u << 10;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
  const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(h);
  cairo_surface_t* surface = nullptr;
  if (size >= kOwnPagesFrom) {
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages != MAP_FAILED) {
      surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pages),
                                                    CAIRO_FORMAT_ARGB32, w, h, stride);
      static const cairo_user_data_key_t kPages{};
      struct Mapping {
        void* pages;
        std::size_t size;
      };
      auto* mapping = new Mapping{pages, size};
      if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
          cairo_surface_set_user_data(surface, &kPages, mapping, [](void* m) {
            const auto* gone = static_cast<Mapping*>(m);
            munmap(gone->pages, gone->size);
            delete gone;
          }) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        munmap(pages, size);
        delete mapping;
        return nullptr;
      }
      return surface;
    }
  }
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

void clipTo(cairo_t* cr, const PixelBox& box) {
  cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  cairo_clip(cr);
}

}  // namespace

PixelBox PixelBox::intersection(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox PixelBox::centredAround(const PixelBox& inner) const {
  if (inner.empty()) return {};
  // With twice the centre, x0 + x1, the edges of a box with the same centre are L and x0 + x1 - L.
  const int left = std::min(inner.x0, x0 + x1 - inner.x1);
  const int top = std::min(inner.y0, y0 + y1 - inner.y1);
  return {left, top, x0 + x1 - left, y0 + y1 - top};
}

CairoCanvas::CairoCanvas(Texture& target, float scaleX, float scaleY)
    : target_(target), scaleX_(scaleX), scaleY_(scaleY) {
  surface_ = cairo_image_surface_create_for_data(target.data(), CAIRO_FORMAT_ARGB32, target.width(),
                                                 target.height(), target.stride());
  cr_ = cairo_create(surface_);
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    throw std::runtime_error("cannot draw into a " + std::to_string(target.width()) + "x" +
                             std::to_string(target.height()) + " picture");
  }
}

CairoCanvas::~CairoCanvas() {
  flush();
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void CairoCanvas::drawTexture(const TextureDraw& d, const AffineTransform& world) {
  drawPlaced(d, place(d, world), true);
}

CairoCanvas::Placement CairoCanvas::place(const TextureDraw& d, const AffineTransform& world,
                                          bool lookAtPixels) {
  Placement p;
  if (d.texture == nullptr || d.opacity == 0) return p;
  if (d.texture->width() <= 0 || d.texture->height() <= 0) return p;
  if (!(d.size.width > 0 && d.size.height > 0 && d.source.size.width > 0 &&
        d.source.size.height > 0)) {
    return p;
  }
  if (d.texture == &target_) return p;  // reading and writing the same pixels

  const AffineTransform worldToDevice{scaleX_,  0, 0,
                                      -scaleY_, 0, static_cast<float>(target_.height())};
  const AffineTransform nodeToDevice = worldToDevice * world;
  if (!isUsable(nodeToDevice)) return p;
  const Rect box = nodeToDevice.applyToRect({0, 0, d.size.width, d.size.height});
  if (!(std::abs(box.getMinX()) < kCoordinateLimit && std::abs(box.getMaxX()) < kCoordinateLimit &&
        std::abs(box.getMinY()) < kCoordinateLimit && std::abs(box.getMaxY()) < kCoordinateLimit)) {
    return p;
  }
  const auto targetW = static_cast<float>(target_.width());
  const auto targetH = static_cast<float>(target_.height());
  if (box.getMaxX() <= 0 || box.getMaxY() <= 0 || box.getMinX() >= targetW ||
      box.getMinY() >= targetH) {
    return p;
  }
  p.pictureToDevice = nodeToDevice * sourceToNode(d);
  if (!isUsable(p.pictureToDevice)) return p;

  // An upright picture that runs right to left on the device is drawn from a mirrored copy (see
  // TintCache): the same pixels land in the same places, through pixman's fast scaling path.
  const bool upright = p.pictureToDevice.b == 0 && p.pictureToDevice.c == 0;
  p.mirrored = upright && p.pictureToDevice.a < 0;
  const int w = d.texture->width(), h = d.texture->height();
  Rect r = d.source;
  if (p.mirrored) {
    p.pictureToDevice = p.pictureToDevice * AffineTransform{-1, 0, 0, 1, static_cast<float>(w), 0};
    r.origin.x = static_cast<float>(w) - r.getMaxX();
  }
  p.region = r;
  p.turned = !upright;
  p.wholePixels = r.origin.x == std::floor(r.origin.x) && r.origin.y == std::floor(r.origin.y) &&
                  r.size.width == std::floor(r.size.width) &&
                  r.size.height == std::floor(r.size.height);
  p.inside = r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMaxX() <= static_cast<float>(w) &&
             r.getMaxY() <= static_cast<float>(h);
  // Copies for draws that sample through a scale or a turn; a move by whole pixels alone is
  // already a plain copy of pixels.
  const AffineTransform& m = p.pictureToDevice;
  p.sampled =
      p.turned || m.a != 1 || m.d != 1 || m.tx != std::floor(m.tx) || m.ty != std::floor(m.ty);
  if (pictureFacts_ && lookAtPixels) p.facts = pictureFacts_->find(*d.texture);

  const PixelBox onTarget{0, 0, target_.width(), target_.height()};
  // `reaches` and the picture copies go by the whole picture, the same with the shortcuts and
  // without; only what is painted is cut down to where the picture's content lands.
  const bool trim = shortcuts_ && p.facts != nullptr;
  const auto contentBox = [&](const PixelBox& around) {
    if (p.facts->empty()) return PixelBox{};  // every pixel transparent: it changes nothing
    return around.intersection(
        pixelsAround(m.applyToRect(contentOf(r, p.facts, w, h, p.mirrored, upright))));
  };
  if (upright) {
    // The rectangle the picture is clipped to (see drawPlaced).
    const Rect device = m.applyToRect(r);
    const PixelBox clip{static_cast<int>(std::round(device.getMinX())),
                        static_cast<int>(std::round(device.getMinY())),
                        static_cast<int>(std::round(device.getMaxX())),
                        static_cast<int>(std::round(device.getMaxY()))};
    const PixelBox painted = clip.intersection(onTarget);
    p.reaches = !painted.empty();
    p.box = trim ? contentBox(painted) : painted;
    p.paintClip = trim ? painted.centredAround(p.box) : painted;
    // Padded edge pixels fill the whole clip, so an opaque picture leaves no pixel of it unpainted.
    p.covers =
        p.facts != nullptr && p.facts->opaque && d.opacity == 255 && d.blend == BlendMode::Normal;
  } else {
    const PixelBox around = pixelsAround(m.applyToRect(contentOf(r, nullptr, w, h, false, false)))
                                .intersection(onTarget);
    p.reaches = !around.empty();
    p.box = trim ? contentBox(around) : around;
  }
  return p;
}

CairoCanvas::HeldPixels CairoCanvas::sourceFor(const TextureDraw& d, bool mirrored) {
  std::shared_ptr<const Texture> t =
      d.tint == Color3B::white() && !mirrored
          ? std::shared_ptr<const Texture>(std::shared_ptr<const Texture>(), d.texture)
          : tints_.tintedShared(*d.texture, d.tint, mirrored);
  // Decoded here, on the thread that decides, whichever thread paints from it.
  HeldPixels held{t->data(), t->width(), t->height(), t->stride(), t};
  if (deferred_ && tints_.rewrittenByNextAsk(*t)) {
    // A tinted copy made for an ask that kept nothing takes the next ask's pixels in place, which
    // it could not while held here (a new copy would be made instead): its pixels are taken.
    const std::size_t bytes =
        static_cast<std::size_t>(t->stride()) * static_cast<std::size_t>(t->height());
    auto taken = std::make_shared<std::vector<std::uint8_t>>(t->data(), t->data() + bytes);
    held.data = taken->data();
    held.owner = std::move(taken);
  }
  return held;
}

void CairoCanvas::drawPlaced(const TextureDraw& d, const Placement& p, bool paint) {
  const Prepared prepared = prepare(d, p, paint);
  if (prepared.paints) paintPrepared(d, p, prepared);
}

CairoCanvas::Prepared CairoCanvas::prepare(const TextureDraw& d, const Placement& p, bool paint) {
  Prepared prepared;
  if (!p.reaches) return prepared;
  const bool copyable = pictureCopies_ && d.blend == BlendMode::Normal && p.sampled &&
                        (!p.turned || (p.wholePixels && p.inside));
  const PictureCopyCache::Copy* copy = copyable ? pictureCopy(d, p) : nullptr;
  // A map gliding over a mirrored background draws it from copies; it needs its mirrored picture
  // again to be drawn at rest, which would be made anew (a few ms) had it gone unused meanwhile.
  if (copy != nullptr && (p.mirrored || !(d.tint == Color3B::white())))
    tints_.keepUsing(*d.texture, d.tint, p.mirrored);
  if (!paint || p.box.empty()) return prepared;

  prepared.paints = true;
  prepared.rowFrom = p.box.y0;
  prepared.rowTo = p.box.y1;
  if (!p.paintClip.empty()) {
    prepared.rowFrom = std::min(prepared.rowFrom, p.paintClip.y0);
    prepared.rowTo = std::max(prepared.rowTo, p.paintClip.y1);
  }
  if (copy != nullptr) {
    const auto cy = static_cast<int>(copyOrigin_.y);
    prepared.rowFrom = std::min(prepared.rowFrom, cy);
    prepared.rowTo = std::max(prepared.rowTo, cy + cairo_image_surface_get_height(copy->surface));
    // A copy used early in a frame may be dropped to make room for one made later in it.
    prepared.copy = std::shared_ptr<cairo_surface_t>(cairo_surface_reference(copy->surface),
                                                     cairo_surface_destroy);
    prepared.copyOrigin = copyOrigin_;
    prepared.copyMoving = copyMoving_;
  } else {
    prepared.source = sourceFor(d, p.mirrored);
    prepared.splits = !p.sampled;
  }
  target_.markModified();
  return prepared;
}

void CairoCanvas::paintPrepared(const TextureDraw& d, const Placement& p,
                                const Prepared& prepared) {
  if (!paintOn(cr_, d, p, prepared)) recover(d);
}

void CairoCanvas::recover(const TextureDraw& d) {
  // A context in error ignores every later call; start a fresh one so one bad draw costs one
  // picture, not the rest of the frame.
  log(std::string("canvas: drawing ") + d.texture->name() +
      " failed: " + cairo_status_to_string(cairo_status(cr_)));
  cairo_destroy(cr_);
  cr_ = cairo_create(surface_);
}

bool CairoCanvas::paintOn(cairo_t* cr, const TextureDraw& d, const Placement& p,
                          const Prepared& prepared) const {
  cairo_surface_t* const copy = prepared.copy.get();
  const Rect& r = p.region;
  // The shortcuts need what is known of the pixels; without it the draw goes as it always did.
  const bool trim = shortcuts_ && p.facts != nullptr;
  bool replace = trim && p.covers;
  cairo_save(cr);
  // Nothing outside the box can change: painting only inside it changes the same pixels. A copy
  // goes on by whole pixels and is clipped to just the box; an upright picture to a box with the
  // middle of its rectangle; a turned one, whose sampling cairo fits to its whole extent, not.
  if (trim && copy != nullptr) clipTo(cr, p.box);
  // A copy put down for a moving upright picture may lie a pixel off its rectangle: clipped to
  // the rectangle where the picture is, without the shortcuts too (see the padding below).
  const bool movingUpright = copy != nullptr && prepared.copyMoving && !p.turned;
  if (!trim && movingUpright) clipTo(cr, p.paintClip);
  if (trim && copy == nullptr && !p.turned) clipTo(cr, p.paintClip);
  cairo_surface_t* picture = nullptr;
  if (copy != nullptr) {
    // Drawn before and unchanged but for whole pixels: composite the copy without sampling.
    const auto cx = static_cast<int>(prepared.copyOrigin.x);
    const auto cy = static_cast<int>(prepared.copyOrigin.y);
    const PixelBox copyBox{cx, cy, cx + cairo_image_surface_get_width(copy),
                           cy + cairo_image_surface_get_height(copy)};
    // An opaque copy replaces what is under it where it lies (outside it SOURCE would clear).
    replace = replace && copyBox.contains(p.box);
    // Through a surface of this paint's own over the copy's pixels: cairo hands out the copy's
    // own pixman image, whose count of users is not safe to change from two threads at once.
    picture = surfaceOverPixels(copy);
    cairo_set_source_surface(cr, picture, prepared.copyOrigin.x, prepared.copyOrigin.y);
  } else if (p.turned && p.wholePixels && p.inside) {
    // A turned picture: a surface over just its region, painted unclipped with EXTEND_NONE, takes
    // pixman's direct transformed-composite path, several times faster than filling a clipped
    // shape (this is what every erasing stamp takes). Its edges fade over a pixel, as
    // antialiasing would make them anyway.
    picture = surfaceOverRegion(prepared.source, r);
    const cairo_matrix_t m =
        toCairo(p.pictureToDevice * AffineTransform::translation(r.origin.x, r.origin.y));
    cairo_set_matrix(cr, &m);
    cairo_set_source_surface(cr, picture, 0, 0);
  } else {
    // Upright pictures, and regions reaching past the picture or between pixels: clip to the
    // region and let the edge pixels pad up to it. For an upright picture the clip is a box, as
    // cheap as no clip, and its edges stay sharp: a background stretched over the whole screen
    // has no darkened rim.
    picture = surfaceOver(prepared.source);
    if (!p.turned) {
      // Snap an upright picture's edges to whole device pixels: two pictures that abut at a
      // fractional position (tiles of a scaled strip) then share the boundary exactly, instead of
      // both covering it partly and letting the clear colour show through as a seam.
      const Rect device = p.pictureToDevice.applyToRect(r);
      const double x0 = std::round(device.getMinX()), x1 = std::round(device.getMaxX());
      const double y0 = std::round(device.getMinY()), y1 = std::round(device.getMaxY());
      cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
      cairo_clip(cr);
    }
    const cairo_matrix_t m = toCairo(p.pictureToDevice);
    cairo_set_matrix(cr, &m);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    if (p.turned) {
      cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
      cairo_clip(cr);
    }
  }
  // An opaque source at full opacity gives every pixel it reaches its own colour under OVER too;
  // SOURCE gets there without reading the pixels under it.
  cairo_set_operator(cr, replace ? CAIRO_OPERATOR_SOURCE : operatorFor(d.blend));
  cairo_pattern_set_filter(cairo_get_source(cr), d.filter == SamplingFilter::Nearest || copy
                                                     ? CAIRO_FILTER_NEAREST
                                                     : CAIRO_FILTER_BILINEAR);
  const auto paintSource = [&] {
    if (d.opacity == 255) {
      cairo_paint(cr);
    } else {
      cairo_paint_with_alpha(cr, d.opacity / 255.0);
    }
  };
  paintSource();
  if (movingUpright) {
    // Where the copy, put down up to half a pixel off, leaves a strip of the picture's rectangle
    // (at most a pixel wide), its edge pixels are repeated over it: the rectangle is filled as a
    // direct draw fills it, so tiles that abut leave no seam and an opaque picture hides what lies
    // under it, as the frame renderer expects. Only the strips are painted padded (pixman pads
    // off its fast paths).
    const auto cx = static_cast<int>(prepared.copyOrigin.x),
               cy = static_cast<int>(prepared.copyOrigin.y);
    const PixelBox placed{cx, cy, cx + cairo_image_surface_get_width(copy),
                          cy + cairo_image_surface_get_height(copy)};
    const PixelBox& rect = p.paintClip;
    // Left and right of the copy, then above and below it between those (no pixel twice).
    const int left = std::max(rect.x0, placed.x0), right = std::min(rect.x1, placed.x1);
    const PixelBox strips[] = {{rect.x0, rect.y0, placed.x0, rect.y1},
                               {placed.x1, rect.y0, rect.x1, rect.y1},
                               {left, rect.y0, right, placed.y0},
                               {left, placed.y1, right, rect.y1}};
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    for (const PixelBox& strip : strips) {
      if (strip.empty()) continue;
      cairo_save(cr);
      clipTo(cr, strip);
      paintSource();
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
  if (picture != nullptr) cairo_surface_destroy(picture);
  return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

void CairoCanvas::clear(Color4F color) {
  clearOn(cr_, color);
  target_.markModified();
}

void CairoCanvas::clearOn(cairo_t* cr, Color4F color) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
  cairo_paint(cr);
  cairo_restore(cr);
}

void CairoCanvas::flush() {
  cairo_surface_flush(surface_);
  target_.markModified();
}

void CairoCanvas::enablePictureCopies(std::size_t byteBudget, std::size_t frameAllowance) {
  if (!pictureCopies_) pictureCopies_ = std::make_unique<PictureCopyCache>(byteBudget);
  pictureCopies_->setFrameAllowance(frameAllowance);
  if (!pictureFacts_) pictureFacts_ = std::make_unique<PictureFactsCache>();
}

void CairoCanvas::nextFrame() {
  tints_.nextFrame();
  if (pictureCopies_) pictureCopies_->nextFrame();
  if (pictureFacts_) pictureFacts_->nextFrame();
}

const PictureCopyCache::Copy* CairoCanvas::pictureCopy(const TextureDraw& d, const Placement& p) {
  const Rect& r = p.region;
  // The draw splits into a move by whole pixels and the rest, which the copy is made with: a still
  // picture comes with the very same transform every frame, so its copy matches its direct draw.
  const float wholeX = std::floor(p.pictureToDevice.tx), wholeY = std::floor(p.pictureToDevice.ty);
  AffineTransform local = p.pictureToDevice;
  local.tx -= wholeX;
  local.ty -= wholeY;
  const bool upright = local.b == 0 && local.c == 0;

  PictureCopyCache::Key key;
  key.texture = d.texture->id();
  key.revision = d.texture->revision();
  key.a = local.a;
  key.b = local.b;
  key.c = local.c;
  key.d = local.d;
  key.subX = local.tx;
  key.subY = local.ty;
  key.source = r;
  key.tint = d.tint;
  key.mirrored = p.mirrored;
  key.nearest = d.filter == SamplingFilter::Nearest;

  // Where the copy's pixels lie: an upright picture covers its rectangle snapped to whole pixels
  // (as its direct draw is clipped), a turned one its bounding box with a pixel of fading edge.
  const AffineTransform regionToDevice =
      local * AffineTransform::translation(r.origin.x, r.origin.y);
  const Rect box = regionToDevice.applyToRect({0, 0, r.size.width, r.size.height});
  const auto copyBox = [&] {
    if (upright) {
      return PixelBox{
          static_cast<int>(std::round(box.getMinX())), static_cast<int>(std::round(box.getMinY())),
          static_cast<int>(std::round(box.getMaxX())), static_cast<int>(std::round(box.getMaxY()))};
    }
    return PixelBox{static_cast<int>(std::floor(box.getMinX())) - 1,
                    static_cast<int>(std::floor(box.getMinY())) - 1,
                    static_cast<int>(std::ceil(box.getMaxX())) + 1,
                    static_cast<int>(std::ceil(box.getMaxY())) + 1};
  };

  // A new copy is transparent: painting only around where the picture's content can land makes
  // the same copy for less (a window-sized layer with a few spots of dirt costs the spots), and
  // the rows never painted take no memory (see newCopySurface). The box keeps the copy's middle,
  // to which cairo fits the sampling. The memory is reckoned by those rows with the shortcuts and
  // without, so that both keep the same copies.
  struct Making {
    PixelBox at;       // the copy's box, relative to the whole-pixel part of the translation
    PixelBox painted;  // the part of the copy painted
    std::size_t bytes = 0;
  };
  const auto plan = [&](const PixelBox& at) {
    Making m{at, {}, 0};
    const PixelBox whole{0, 0, at.x1 - at.x0, at.y1 - at.y0};
    m.painted = whole;
    if (upright && p.facts != nullptr) {
      const AffineTransform toCopy =
          AffineTransform::translation(static_cast<float>(-at.x0), static_cast<float>(-at.y0));
      const PixelBox reach = whole.intersection(
          pixelsAround((toCopy * local)
                           .applyToRect(contentOf(r, p.facts, d.texture->width(),
                                                  d.texture->height(), p.mirrored, true))));
      m.painted = whole.centredAround(reach);
    }
    m.bytes = static_cast<std::size_t>(whole.x1) * 4 *
              static_cast<std::size_t>(std::max(0, m.painted.y1 - m.painted.y0));
    return m;
  };
  const auto make = [&](const Making& m) -> PictureCopyCache::Copy {
    const int w = m.at.x1 - m.at.x0, h = m.at.y1 - m.at.y0;
    cairo_surface_t* surface = newCopySurface(w, h);
    if (surface == nullptr) return {};
    const PictureCopyCache::Copy made{surface, m.at.x0, m.at.y0, m.bytes};
    const bool trimmed = shortcuts_ && !(m.painted == PixelBox{0, 0, w, h});
    if (trimmed && m.painted.empty()) return made;  // nothing of the picture shows in it
    const HeldPixels source = sourceFor(d, p.mirrored);
    const AffineTransform toCopy =
        AffineTransform::translation(static_cast<float>(-m.at.x0), static_cast<float>(-m.at.y0));
    const cairo_matrix_t matrix = toCairo(upright ? toCopy * local : toCopy * regionToDevice);
    // The copy holds a reference of its own: it may be dropped before it is painted.
    const std::shared_ptr<cairo_surface_t> into(cairo_surface_reference(surface),
                                                cairo_surface_destroy);
    auto paintCopy = [into, trimmed, painted = m.painted, matrix, upright, r, source,
                      nearest = key.nearest] {
      cairo_t* c = cairo_create(into.get());
      if (trimmed) clipTo(c, painted);
      // An upright picture whole, its edge pixels padded out to the snapped rectangle.
      cairo_surface_t* picture = upright ? surfaceOver(source) : surfaceOverRegion(source, r);
      cairo_set_matrix(c, &matrix);
      cairo_set_source_surface(c, picture, 0, 0);
      if (upright) cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
      cairo_pattern_set_filter(cairo_get_source(c),
                               nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
      cairo_paint(c);
      cairo_destroy(c);
      cairo_surface_destroy(picture);
      cairo_surface_flush(into.get());
    };
    if (deferred_) {
      pendingCopies_.emplace_back(std::move(paintCopy));
    } else {
      paintCopy();
    }
    return made;
  };

  const PixelBox at = copyBox();
  if (at.empty()) return nullptr;
  // Asked before find(), which counts this draw as seen.
  const bool moving = pictureCopies_->moving(key);
  const Making planned = plan(at);
  const PictureCopyCache::Copy* copy =
      pictureCopies_->find(key, planned.bytes, [&] { return make(planned); });
  copyMoving_ = false;
  if (copy == nullptr && moving) {
    copy = pictureCopies_->findMoving(key, planned.bytes, [&] { return make(planned); });
    if (copy == nullptr) return nullptr;
    // Put down at the nearest whole pixel: the picture's sub-pixel offset now less the one the
    // copy was made at lies within (-1, 1), and rounds to the nearest of -1, 0 and 1.
    copyOrigin_ = {
        wholeX + static_cast<float>(copy->offsetX) + std::round(local.tx - copy->madeAtX),
        wholeY + static_cast<float>(copy->offsetY) + std::round(local.ty - copy->madeAtY)};
    copyMoving_ = true;
    return copy;
  }
  if (copy == nullptr) return nullptr;
  copyOrigin_ = {wholeX + static_cast<float>(copy->offsetX),
                 wholeY + static_cast<float>(copy->offsetY)};
  return copy;
}

}  // namespace engine
