#include "engine/render/gles/GlesCanvas.h"

#include <cmath>

#include "engine/render/cairo/PictureMapping.h"
#include "engine/render/gles/GlesDevice.h"

namespace engine {
namespace {

// Beyond this the float arithmetic of the corners loses whole pixels; such a draw (a picture
// parked at 999999) lies far off any target anyway.
constexpr double kCoordinateLimit = 4194304.0;

struct Point {
  double x, y;
};

// The inverse of an affine transform in double precision: picture pixels are found for device
// corners far from the origin without float's rounding.
struct Inverse {
  double a, b, c, d, tx, ty;
  explicit Inverse(const AffineTransform& t) {
    const double det = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
    a = t.d / det;
    b = -t.b / det;
    c = -t.c / det;
    d = t.a / det;
    tx = -(a * t.tx + c * t.ty);
    ty = -(b * t.tx + d * t.ty);
  }
  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
};

}  // namespace

GlesCanvas::GlesCanvas(Texture& target, float scaleX, float scaleY, bool snapTurnedErasers)
    : target_(target), scaleX_(scaleX), scaleY_(scaleY), snapTurnedErasers_(snapTurnedErasers) {}

GlesCanvas::~GlesCanvas() {
  flush();
}

void GlesCanvas::drawTexture(const TextureDraw& d, const AffineTransform& world) {
  reached_ = false;
  if (d.texture == nullptr || d.opacity == 0 || d.texture == &target_) return;
  if (d.texture->width() <= 0 || d.texture->height() <= 0) return;
  if (!GlesDevice::instance().canHold(*d.texture)) return;
  if (!(d.size.width > 0 && d.size.height > 0 && d.source.size.width > 0 &&
        d.source.size.height > 0)) {
    return;
  }
  const AffineTransform worldToDevice{scaleX_,  0, 0,
                                      -scaleY_, 0, static_cast<float>(target_.height())};
  AffineTransform pictureToDevice = worldToDevice * world * sourceToNode(d);
  if (!isUsable(pictureToDevice)) return;
  const Rect& r = d.source;
  const bool upright = pictureToDevice.b == 0 && pictureToDevice.c == 0;
  if (!upright && snapTurnedErasers_ && d.blend == BlendMode::Erase &&
      d.filter == SamplingFilter::Nearest) {
    const Vec2 centre = pictureToDevice.apply({r.getMidX(), r.getMidY()});
    if (std::abs(centre.x) < kCoordinateLimit && std::abs(centre.y) < kCoordinateLimit) {
      pictureToDevice.tx += std::round(centre.x) - centre.x;
      pictureToDevice.ty += std::round(centre.y) - centre.y;
    }
  }
  const Rect box = pictureToDevice.applyToRect(r);
  if (!(std::abs(box.getMinX()) < kCoordinateLimit && std::abs(box.getMaxX()) < kCoordinateLimit &&
        std::abs(box.getMinY()) < kCoordinateLimit && std::abs(box.getMaxY()) < kCoordinateLimit)) {
    return;
  }
  const auto w = static_cast<double>(target_.width()), h = static_cast<double>(target_.height());
  if (box.getMaxX() <= 0 || box.getMaxY() <= 0 || box.getMinX() >= w || box.getMinY() >= h) return;

  // The device pixels the quad covers, and the picture pixels it may show. Only pixels whose
  // sampling reaches the picture's content (its pixels that are not transparent, grown by the
  // pixel bilinear sampling reaches) are covered: a transparent source changes nothing under any
  // blend mode, and a window-sized layer with a few spots on it then costs the spots.
  const GlesDevice::Content content = GlesDevice::instance().contentOf(*d.texture);
  if (content.known && content.empty()) return;
  const auto tw = static_cast<float>(d.texture->width());
  const auto th = static_cast<float>(d.texture->height());
  double x0, y0, x1, y1;
  GlesDevice::Vertex corner{};
  if (upright) {
    x0 = std::round(box.getMinX());
    y0 = std::round(box.getMinY());
    x1 = std::round(box.getMaxX());
    y1 = std::round(box.getMaxY());
    if (x1 <= x0 || y1 <= y0) return;
    if (content.known) {
      // Beyond the picture its edge pixels repeat: content on an edge reaches as far as the region.
      const float left = content.x0 == 0
                             ? r.getMinX()
                             : std::max(r.getMinX(), static_cast<float>(content.x0) - 1.0f);
      const float top = content.y0 == 0
                            ? r.getMinY()
                            : std::max(r.getMinY(), static_cast<float>(content.y0) - 1.0f);
      const float right = content.x1 == d.texture->width()
                              ? r.getMaxX()
                              : std::min(r.getMaxX(), static_cast<float>(content.x1) + 1.0f);
      const float bottom = content.y1 == d.texture->height()
                               ? r.getMaxY()
                               : std::min(r.getMaxY(), static_cast<float>(content.y1) + 1.0f);
      if (right <= left || bottom <= top) return;
      const Rect reach = pictureToDevice.applyToRect({left, top, right - left, bottom - top});
      x0 = std::max(x0, std::floor(static_cast<double>(reach.getMinX())));
      y0 = std::max(y0, std::floor(static_cast<double>(reach.getMinY())));
      x1 = std::min(x1, std::ceil(static_cast<double>(reach.getMaxX())));
      y1 = std::min(y1, std::ceil(static_cast<double>(reach.getMaxY())));
    }
    // Beyond the region the whole picture's pixels, then its edge pixels repeated.
    corner.left = 0;
    corner.top = 0;
    corner.right = tw;
    corner.bottom = th;
    corner.fade = 0;
  } else {
    // The region fades out over half a picture pixel beyond its edges.
    float left = r.getMinX() - 1, top = r.getMinY() - 1, right = r.getMaxX() + 1,
          bottom = r.getMaxY() + 1;
    if (content.known) {
      left = std::max(left, static_cast<float>(content.x0) - 1.0f);
      top = std::max(top, static_cast<float>(content.y0) - 1.0f);
      right = std::min(right, static_cast<float>(content.x1) + 1.0f);
      bottom = std::min(bottom, static_cast<float>(content.y1) + 1.0f);
      if (right <= left || bottom <= top) return;
    }
    const Rect reach = pictureToDevice.applyToRect({left, top, right - left, bottom - top});
    x0 = std::floor(static_cast<double>(reach.getMinX())) - 1;
    y0 = std::floor(static_cast<double>(reach.getMinY())) - 1;
    x1 = std::ceil(static_cast<double>(reach.getMaxX())) + 1;
    y1 = std::ceil(static_cast<double>(reach.getMaxY())) + 1;
    corner.left = r.getMinX();
    corner.top = r.getMinY();
    corner.right = r.getMaxX();
    corner.bottom = r.getMaxY();
    corner.fade = 1;
  }
  // Nothing beyond the target: a huge picture keeps its quad (and its float corners) small.
  x0 = std::max(x0, 0.0);
  y0 = std::max(y0, 0.0);
  x1 = std::min(x1, w);
  y1 = std::min(y1, h);
  if (x1 <= x0 || y1 <= y0) return;

  corner.tintR = d.tint.r;
  corner.tintG = d.tint.g;
  corner.tintB = d.tint.b;
  corner.opacity = d.opacity;
  const Inverse toPicture(pictureToDevice);
  GlesDevice::Vertex corners[4];
  const Point places[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (int i = 0; i < 4; ++i) {
    const Point t = toPicture.apply(places[i].x, places[i].y);
    corners[i] = corner;
    corners[i].x = static_cast<float>(places[i].x);
    corners[i].y = static_cast<float>(places[i].y);
    corners[i].u = static_cast<float>(t.x);
    corners[i].v = static_cast<float>(t.y);
  }
  GlesDevice::instance().addQuad(target_, *d.texture, d.blend, d.filter, corners);
  reached_ = true;
}

void GlesCanvas::clear(Color4F color) {
  GlesDevice::instance().clear(target_, color);
}

void GlesCanvas::flush() {
  GlesDevice::instance().flush();
}

void GlesCanvas::submit() {
  GlesDevice::instance().submit();
}

}  // namespace engine
