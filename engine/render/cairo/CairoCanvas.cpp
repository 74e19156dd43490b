#include "engine/render/cairo/CairoCanvas.h"

#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.h"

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

bool isUsable(const AffineTransform& t) {
  const double det = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
  return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
         std::isfinite(t.tx) && std::isfinite(t.ty) && std::abs(det) > 1e-12;
}

// Picture pixels (y down from the top of the source region) to the node rectangle (y up), with
// the flips applied.
AffineTransform sourceToNode(const TextureDraw& d) {
  const float kx = d.size.width / d.source.size.width;
  const float ky = d.size.height / d.source.size.height;
  AffineTransform s;
  if (d.flippedX) {
    s.a = -kx;
    s.tx = d.size.width + kx * d.source.origin.x;
  } else {
    s.a = kx;
    s.tx = -kx * d.source.origin.x;
  }
  if (d.flippedY) {
    s.d = ky;
    s.ty = -ky * d.source.origin.y;
  } else {
    s.d = -ky;
    s.ty = d.size.height + ky * d.source.origin.y;
  }
  return s;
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

cairo_surface_t* surfaceOver(const Texture& texture) {
  // Cairo never writes to a source surface; the cast only satisfies its C signature.
  return cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(texture.data()),
                                             CAIRO_FORMAT_ARGB32, texture.width(), texture.height(),
                                             texture.stride());
}

// A surface over the whole-pixel region `r` of `texture`, sharing its pixels.
cairo_surface_t* surfaceOverRegion(const Texture& texture, const Rect& r) {
  const auto x = static_cast<int>(r.origin.x), y = static_cast<int>(r.origin.y);
  return cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(texture.data()) +
                                                 static_cast<std::ptrdiff_t>(y) * texture.stride() +
                                                 static_cast<std::ptrdiff_t>(x) * 4,
                                             CAIRO_FORMAT_ARGB32, static_cast<int>(r.size.width),
                                             static_cast<int>(r.size.height), texture.stride());
}

}  // namespace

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
  if (d.texture == nullptr || d.opacity == 0) return;
  if (d.texture->width() <= 0 || d.texture->height() <= 0) return;
  if (!(d.size.width > 0 && d.size.height > 0 && d.source.size.width > 0 &&
        d.source.size.height > 0)) {
    return;
  }
  if (d.texture == &target_) return;  // reading and writing the same pixels

  const AffineTransform worldToDevice{scaleX_,  0, 0,
                                      -scaleY_, 0, static_cast<float>(target_.height())};
  const AffineTransform nodeToDevice = worldToDevice * world;
  if (!isUsable(nodeToDevice)) return;
  const Rect box = nodeToDevice.applyToRect({0, 0, d.size.width, d.size.height});
  if (!(std::abs(box.getMinX()) < kCoordinateLimit && std::abs(box.getMaxX()) < kCoordinateLimit &&
        std::abs(box.getMinY()) < kCoordinateLimit && std::abs(box.getMaxY()) < kCoordinateLimit)) {
    return;
  }
  if (box.getMaxX() <= 0 || box.getMaxY() <= 0 ||
      box.getMinX() >= static_cast<float>(target_.width()) ||
      box.getMinY() >= static_cast<float>(target_.height())) {
    return;
  }
  AffineTransform pictureToDevice = nodeToDevice * sourceToNode(d);
  if (!isUsable(pictureToDevice)) return;

  // An upright picture that runs right to left on the device is drawn from a mirrored copy (see
  // TintCache): the same pixels land in the same places, through pixman's fast scaling path.
  const bool upright = pictureToDevice.b == 0 && pictureToDevice.c == 0;
  const bool mirrored = upright && pictureToDevice.a < 0;
  Rect r = d.source;
  if (mirrored) {
    const auto w = static_cast<float>(d.texture->width());
    pictureToDevice = pictureToDevice * AffineTransform{-1, 0, 0, 1, w, 0};
    r.origin.x = w - r.getMaxX();
  }
  const Texture& source = d.tint == Color3B::white() && !mirrored
                              ? *d.texture
                              : tints_.tinted(*d.texture, d.tint, mirrored);
  const bool wholePixels =
      r.origin.x == std::floor(r.origin.x) && r.origin.y == std::floor(r.origin.y) &&
      r.size.width == std::floor(r.size.width) && r.size.height == std::floor(r.size.height);
  const bool inside = r.getMinX() >= 0 && r.getMinY() >= 0 &&
                      r.getMaxX() <= static_cast<float>(source.width()) &&
                      r.getMaxY() <= static_cast<float>(source.height());

  cairo_save(cr_);
  cairo_set_operator(cr_, operatorFor(d.blend));
  cairo_surface_t* picture = nullptr;
  const bool turned = !upright;
  // Copies for draws that sample through a scale or a turn; a move by whole pixels alone is
  // already a plain copy of pixels.
  const bool sampled = turned || pictureToDevice.a != 1 || pictureToDevice.d != 1 ||
                       pictureToDevice.tx != std::floor(pictureToDevice.tx) ||
                       pictureToDevice.ty != std::floor(pictureToDevice.ty);
  const PictureCopyCache::Copy* copy = nullptr;
  if (pictureCopies_ && d.blend == BlendMode::Normal && sampled &&
      (!turned || (wholePixels && inside)))
    copy = pictureCopy(d, source, r, mirrored, pictureToDevice);
  if (copy != nullptr) {
    // Drawn before and unchanged but for whole pixels: composite the copy without sampling.
    cairo_set_source_surface(cr_, copy->surface, copyOrigin_.x, copyOrigin_.y);
  } else if (turned && wholePixels && inside) {
    // A turned picture: a surface over just its region, painted unclipped with EXTEND_NONE, takes
    // pixman's direct transformed-composite path, several times faster than filling a clipped
    // shape (this is what every erasing stamp takes). Its edges fade over a pixel, as
    // antialiasing would make them anyway.
    picture = surfaceOverRegion(source, r);
    const cairo_matrix_t m =
        toCairo(pictureToDevice * AffineTransform::translation(r.origin.x, r.origin.y));
    cairo_set_matrix(cr_, &m);
    cairo_set_source_surface(cr_, picture, 0, 0);
  } else {
    // Upright pictures, and regions reaching past the picture or between pixels: clip to the
    // region and let the edge pixels pad up to it. For an upright picture the clip is a box, as
    // cheap as no clip, and its edges stay sharp: a background stretched over the whole screen
    // has no darkened rim.
    picture = surfaceOver(source);
    if (!turned) {
      // Snap an upright picture's edges to whole device pixels: two pictures that abut at a
      // fractional position (tiles of a scaled strip) then share the boundary exactly, instead of
      // both covering it partly and letting the clear colour show through as a seam.
      const Rect device = pictureToDevice.applyToRect(r);
      const double x0 = std::round(device.getMinX()), x1 = std::round(device.getMaxX());
      const double y0 = std::round(device.getMinY()), y1 = std::round(device.getMaxY());
      cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
      cairo_clip(cr_);
    }
    const cairo_matrix_t m = toCairo(pictureToDevice);
    cairo_set_matrix(cr_, &m);
    cairo_set_source_surface(cr_, picture, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    if (turned) {
      cairo_rectangle(cr_, r.origin.x, r.origin.y, r.size.width, r.size.height);
      cairo_clip(cr_);
    }
  }
  cairo_pattern_set_filter(cairo_get_source(cr_), d.filter == SamplingFilter::Nearest || copy
                                                      ? CAIRO_FILTER_NEAREST
                                                      : CAIRO_FILTER_BILINEAR);
  if (d.opacity == 255) {
    cairo_paint(cr_);
  } else {
    cairo_paint_with_alpha(cr_, d.opacity / 255.0);
  }
  cairo_restore(cr_);
  if (picture != nullptr) cairo_surface_destroy(picture);
  ++drawsIssued_;
  target_.markModified();

  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    // A context in error ignores every later call; start a fresh one so one bad draw costs one
    // picture, not the rest of the frame.
    log(std::string("canvas: drawing ") + d.texture->name() +
        " failed: " + cairo_status_to_string(cairo_status(cr_)));
    cairo_destroy(cr_);
    cr_ = cairo_create(surface_);
  }
}

void CairoCanvas::clear(Color4F color) {
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
  cairo_paint(cr_);
  cairo_restore(cr_);
  target_.markModified();
}

void CairoCanvas::flush() {
  cairo_surface_flush(surface_);
  target_.markModified();
}

void CairoCanvas::enablePictureCopies() {
  if (!pictureCopies_) pictureCopies_ = std::make_unique<PictureCopyCache>();
}

void CairoCanvas::nextFrame() {
  if (pictureCopies_) pictureCopies_->nextFrame();
}

const PictureCopyCache::Copy* CairoCanvas::pictureCopy(const TextureDraw& d, const Texture& source,
                                                       const Rect& r, bool mirrored,
                                                       const AffineTransform& pictureToDevice) {
  // The draw splits into a move by whole pixels and the rest, which the copy is made with: a still
  // picture comes with the very same transform every frame, so its copy matches its direct draw.
  const float wholeX = std::floor(pictureToDevice.tx), wholeY = std::floor(pictureToDevice.ty);
  AffineTransform local = pictureToDevice;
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
  key.mirrored = mirrored;
  key.nearest = d.filter == SamplingFilter::Nearest;

  // Where the copy's pixels lie: an upright picture covers its rectangle snapped to whole pixels
  // (as its direct draw is clipped), a turned one its bounding box with a pixel of fading edge.
  const AffineTransform regionToDevice =
      local * AffineTransform::translation(r.origin.x, r.origin.y);
  const Rect box = regionToDevice.applyToRect({0, 0, r.size.width, r.size.height});
  int x0, y0, x1, y1;
  if (upright) {
    x0 = static_cast<int>(std::round(box.getMinX()));
    y0 = static_cast<int>(std::round(box.getMinY()));
    x1 = static_cast<int>(std::round(box.getMaxX()));
    y1 = static_cast<int>(std::round(box.getMaxY()));
  } else {
    x0 = static_cast<int>(std::floor(box.getMinX())) - 1;
    y0 = static_cast<int>(std::floor(box.getMinY())) - 1;
    x1 = static_cast<int>(std::ceil(box.getMaxX())) + 1;
    y1 = static_cast<int>(std::ceil(box.getMaxY())) + 1;
  }
  if (x1 <= x0 || y1 <= y0) return nullptr;
  const std::size_t bytes =
      static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0) * 4;

  const PictureCopyCache::Copy* copy =
      pictureCopies_->find(key, bytes, [&]() -> PictureCopyCache::Copy {
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
          cairo_surface_destroy(surface);
          return {};
        }
        cairo_t* c = cairo_create(surface);
        const AffineTransform toCopy =
            AffineTransform::translation(static_cast<float>(-x0), static_cast<float>(-y0));
        cairo_surface_t* picture = nullptr;
        cairo_matrix_t m;
        if (upright) {
          // The whole picture, its edge pixels padded out to the snapped rectangle.
          picture = surfaceOver(source);
          m = toCairo(toCopy * local);
        } else {
          picture = surfaceOverRegion(source, r);
          m = toCairo(toCopy * regionToDevice);
        }
        cairo_set_matrix(c, &m);
        cairo_set_source_surface(c, picture, 0, 0);
        if (upright) cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(c),
                                 key.nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_paint(c);
        cairo_destroy(c);
        cairo_surface_destroy(picture);
        cairo_surface_flush(surface);
        return {surface, x0, y0};
      });
  if (copy == nullptr) return nullptr;
  copyOrigin_ = {wholeX + static_cast<float>(copy->offsetX),
                 wholeY + static_cast<float>(copy->offsetY)};
  return copy;
}

}  // namespace engine
