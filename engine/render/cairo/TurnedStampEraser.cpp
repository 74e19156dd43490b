/*
 * Erases turned, nearest-filtered pictures from a texture by scaling its pixels with a cached
 * alpha mask instead of running cairo for each draw. erase() gets a stamp from prepare(), which
 * refuses unsuitable draws, finds the mask for this picture, region, turn, scale and opacity, and
 * rounds the centre to a whole pixel to place it. sample() runs cairo only when the cache holds no
 * such mask. apply() needs just the stamp and the target, so it can run long after prepare().
 */
#include "engine/render/cairo/TurnedStampEraser.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/render/cairo/PictureMapping.h"

namespace engine {
namespace {

// Stamps whose centre lies farther out than this are left to the canvas, which culls them (a
// picture parked at 999999 is never drawn), so that the whole-pixel arithmetic here cannot
// overflow.
constexpr float kCentreLimit = 1048576.0f;

// x · (255 − alpha) / 255, rounded as pixman's destination-out rounds it.
inline std::uint8_t keep(std::uint8_t x, unsigned inverse) {
  // Divides by 255 without a division: x = 200 and inverse = 127 give t = 25528, then (25528 + 99)
  // >> 8 = 100, where the exact value is 99.6. An inverse of 255 returns x unchanged.
  const unsigned t = x * inverse + 0x80u;
  return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

}  // namespace

bool TurnedStampEraser::erase(Texture& target, const TextureDraw& d, const AffineTransform& world) {
  const std::optional<Stamp> stamp = prepare(target, d, world);
  if (!stamp) return false;
  apply(target, *stamp);
  target.markModified();
  return true;
}

std::optional<TurnedStampEraser::Stamp> TurnedStampEraser::prepare(const Texture& target,
                                                                   const TextureDraw& d,
                                                                   const AffineTransform& world) {
  if (d.blend != BlendMode::Erase || d.filter != SamplingFilter::Nearest) return std::nullopt;
  if (d.texture == nullptr || d.texture == &target || d.opacity == 0) return std::nullopt;
  const Texture& source = *d.texture;
  if (source.width() <= 0 || source.height() <= 0) return std::nullopt;
  // Written as a negated test so that a NaN size is refused too.
  if (!(d.size.width > 0 && d.size.height > 0 && d.source.size.width > 0 &&
        d.source.size.height > 0)) {
    return std::nullopt;
  }
  // Flips y, since world rows count up and texture rows count down: in a target 100 high, y = 30
  // lands at 70.
  const AffineTransform worldToDevice{1, 0, 0, -1, 0, static_cast<float>(target.height())};
  const AffineTransform pictureToDevice = worldToDevice * world * sourceToNode(d);
  if (!isUsable(pictureToDevice)) return std::nullopt;
  if (pictureToDevice.b == 0 && pictureToDevice.c == 0) return std::nullopt;  // upright
  const Rect& r = d.source;
  // sample() hands cairo a pointer straight into the source's pixels, so the region must start and
  // end on whole pixels and stay inside the picture.
  const bool wholePixels =
      r.origin.x == std::floor(r.origin.x) && r.origin.y == std::floor(r.origin.y) &&
      r.size.width == std::floor(r.size.width) && r.size.height == std::floor(r.size.height);
  const bool inside = r.getMinX() >= 0 && r.getMinY() >= 0 &&
                      r.getMaxX() <= static_cast<float>(source.width()) &&
                      r.getMaxY() <= static_cast<float>(source.height());
  if (!wholePixels || !inside) return std::nullopt;

  const Vec2 centre{r.getMidX(), r.getMidY()};
  const Vec2 onDevice = pictureToDevice.apply(centre);
  if (!(std::abs(onDevice.x) < kCentreLimit && std::abs(onDevice.y) < kCentreLimit))
    return std::nullopt;

  // The turn and scale alone, with the centre on the device origin.
  AffineTransform linear = pictureToDevice;
  // Dropping the position lets draws of one brush at different places share a mask. The centre is
  // then carried through the turn and scale alone, and the result subtracted, which puts it on (0,
  // 0).
  linear.tx = 0;
  linear.ty = 0;
  const Vec2 shift = linear.apply(centre);
  linear.tx = -shift.x;
  linear.ty = -shift.y;

  // The translation is left out because the linear part and the region determine it. A changed
  // revision misses here, so the picture is sampled again.
  const Key key{source.id(), source.revision(), linear.a,     linear.b,      linear.c, linear.d,
                r.origin.x,  r.origin.y,        r.size.width, r.size.height, d.opacity};
  auto found = masks_.find(key);
  if (found == masks_.end()) {
    auto mask = std::make_shared<const Mask>(sample(source, r, linear, d.opacity));
    const std::size_t bytes = mask->alpha.size() + mask->spans.size() * sizeof(mask->spans[0]);
    // The cache is emptied before the new mask goes in, so a single mask larger than the budget is
    // still kept. Stamps already handed out own their masks and survive the clearing.
    if (bytes_ + bytes > kBudgetBytes) {
      masks_.clear();
      bytes_ = 0;
    }
    bytes_ += bytes;
    found = masks_.emplace(key, std::move(mask)).first;
  }
  const std::shared_ptr<const Mask>& mask = found->second;
  // With the centre at x = 100.4 and offsetX = -13, the stamp's left column is 100 - 13 = 87.
  return Stamp{mask, static_cast<int>(std::lround(onDevice.x)) + mask->offsetX,
               static_cast<int>(std::lround(onDevice.y)) + mask->offsetY};
}

void TurnedStampEraser::apply(Texture& target, const Stamp& stamp) {
  const Mask& mask = *stamp.mask;
  const int left = stamp.left;
  const int top = stamp.top;
  // Clips the mask to the target: left = -3 starts at mask column 3, and left = 95 on a target 100
  // wide ends at column 5. A stamp wholly outside leaves an empty range.
  const int firstColumn = std::max(0, -left);
  const int endColumn = std::min(mask.width, target.width() - left);
  const int firstRow = std::max(0, -top);
  const int endRow = std::min(mask.height, target.height() - top);
  std::uint8_t* pixels = target.data();
  const auto stride = static_cast<std::ptrdiff_t>(target.stride());
  for (int j = firstRow; j < endRow; ++j) {
    const int from = std::max(firstColumn, mask.spans[static_cast<std::size_t>(j)].first);
    const int to = std::min(endColumn, mask.spans[static_cast<std::size_t>(j)].second);
    if (from >= to) continue;
    const std::uint8_t* alpha =
        mask.alpha.data() + static_cast<std::ptrdiff_t>(j) * mask.width + from;
    std::uint8_t* out = pixels + static_cast<std::ptrdiff_t>(top + j) * stride +
                        static_cast<std::ptrdiff_t>(left + from) * 4;
    const int n = to - from;
    for (int i = 0; i < n; ++i) {
      // All four bytes shrink by the same factor, so premultiplied colour stays in step with its
      // alpha and the channel order does not matter.
      const unsigned inverse = 255u - alpha[i];
      out[4 * i + 0] = keep(out[4 * i + 0], inverse);
      out[4 * i + 1] = keep(out[4 * i + 1], inverse);
      out[4 * i + 2] = keep(out[4 * i + 2], inverse);
      out[4 * i + 3] = keep(out[4 * i + 3], inverse);
    }
  }
}

TurnedStampEraser::Mask TurnedStampEraser::sample(const Texture& source, const Rect& r,
                                                  const AffineTransform& linear,
                                                  std::uint8_t opacity) {
  // The region's own pixels carried to the device, with a pixel of fading edge all round, as the
  // canvas paints a turned picture: its region alone, unclipped, transparent beyond its edges.
  const AffineTransform regionToDevice =
      linear * AffineTransform::translation(r.origin.x, r.origin.y);
  const Rect box = regionToDevice.applyToRect({0, 0, r.size.width, r.size.height});
  Mask mask;
  // A 16x16 region turned 45 degrees reaches about 11.3 pixels from its centre, so the offset is
  // -12 - 1 = -13 and the width 13 + 13 = 26.
  mask.offsetX = static_cast<int>(std::floor(box.getMinX())) - 1;
  mask.offsetY = static_cast<int>(std::floor(box.getMinY())) - 1;
  mask.width = static_cast<int>(std::ceil(box.getMaxX())) + 1 - mask.offsetX;
  mask.height = static_cast<int>(std::ceil(box.getMaxY())) + 1 - mask.offsetY;

  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mask.width, mask.height);
  // Starting the surface at the region's first pixel, with the full picture's stride, keeps
  // neighbouring pixels out of the sampling.
  const auto x = static_cast<int>(r.origin.x), y = static_cast<int>(r.origin.y);
  // Cairo never writes to a source surface; the cast only satisfies its C signature.
  cairo_surface_t* picture = cairo_image_surface_create_for_data(
      const_cast<std::uint8_t*>(source.data()) + static_cast<std::ptrdiff_t>(y) * source.stride() +
          static_cast<std::ptrdiff_t>(x) * 4,
      CAIRO_FORMAT_ARGB32, static_cast<int>(r.size.width), static_cast<int>(r.size.height),
      source.stride());
  cairo_t* cr = cairo_create(surface);
  const AffineTransform toMask = AffineTransform::translation(static_cast<float>(-mask.offsetX),
                                                              static_cast<float>(-mask.offsetY)) *
                                 regionToDevice;
  cairo_matrix_t m;
  cairo_matrix_init(&m, toMask.a, toMask.b, toMask.c, toMask.d, toMask.tx, toMask.ty);
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, picture, 0, 0);
  // The filter belongs to the pattern that cairo_set_source_surface has just created, so it must
  // be set after that call.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  if (opacity == 255)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, opacity / 255.0);
  cairo_destroy(cr);
  cairo_surface_destroy(picture);
  // Cairo requires a flush before the surface's pixels are read directly.
  cairo_surface_flush(surface);

  const std::uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  mask.alpha.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
  mask.spans.assign(static_cast<std::size_t>(mask.height), {0, 0});
  // If cairo gives no pixels, the alphas stay zero and the spans empty, so the stamp erases
  // nothing.
  for (int j = 0; j < mask.height && data != nullptr; ++j) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{j} * stride);
    // These starting values leave a transparent row with last < first, and so with its empty span.
    // Alphas 0, 9, 0, 5, 0 give {1, 4}; the gap inside is harmless, as zero alpha changes nothing.
    int first = mask.width, last = -1;
    for (int i = 0; i < mask.width; ++i) {
      const auto a = static_cast<std::uint8_t>(row[i] >> 24);
      mask.alpha[static_cast<std::size_t>(j) * static_cast<std::size_t>(mask.width) +
                 static_cast<std::size_t>(i)] = a;
      if (a != 0) {
        first = std::min(first, i);
        last = i;
      }
    }
    if (last >= first) mask.spans[static_cast<std::size_t>(j)] = {first, last + 1};
  }
  cairo_surface_destroy(surface);
  return mask;
}

}  // namespace engine
