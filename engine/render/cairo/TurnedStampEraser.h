#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

// Erasing draws of turned pictures into a render texture, made cheap for strokes of stamps: the
// same brush drawn thousands of times at a few scales and whole-degree turns.
//
// The first draw of a (picture, turn and scale, opacity) samples the picture once, as the cairo
// canvas would (nearest filter, edges not extended), into an alpha mask with the picture's centre
// on a pixel corner; every such draw then multiplies the target's pixels under the mask by
// (1 − alpha) with the rounding pixman uses for destination-out. The only difference from a
// direct draw: the centre lands on the nearest whole pixel, at most half a pixel from where the
// direct draw would put it.
//
// A draw can be prepared now and erased later (prepare, then apply): the stamp holds its mask,
// sampled from the picture as it was when prepared, so erasing it later gives the pixels erasing
// it at once would have given, whatever happens to the picture or to the cache meanwhile.
class TurnedStampEraser {
 public:
  // Alpha bytes, `width` a row; row j covers the columns [spans[j].first, spans[j].second) that
  // are not fully transparent. (offsetX, offsetY) is the mask's top-left pixel relative to the
  // pixel corner the picture's centre is put on.
  struct Mask {
    int offsetX = 0, offsetY = 0, width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
    std::vector<std::pair<int, int>> spans;
  };
  // One erasing draw made ready: its mask and where the mask's top-left pixel lands on the target
  // (from the target's top-left pixel, y down; it may lie partly or wholly off the target).
  struct Stamp {
    std::shared_ptr<const Mask> mask;
    int left = 0, top = 0;
  };

  // Masks beyond this are all forgotten at once; it holds one brush at one scale in every
  // whole-degree turn, even at twice the size of the largest brush.
  static constexpr std::size_t kBudgetBytes = std::size_t{16} << 20;

  // Erases `draw` (world design units, one pixel per unit, y up) from `target` and returns true;
  // returns false, drawing nothing, for a draw it does not take: not erasing, not nearest-sampled,
  // upright, a region between pixels or past the picture, or far off the target.
  bool erase(Texture& target, const TextureDraw& draw, const AffineTransform& world);
  // The stamp `draw` would erase from a target of `target`'s size, nothing erased yet; nullopt for
  // a draw erase() does not take.
  std::optional<Stamp> prepare(const Texture& target, const TextureDraw& draw,
                               const AffineTransform& world);
  // Erases a prepared stamp from `target`, the texture it was prepared for. It does not mark the
  // texture changed: a caller erasing many at once marks it once.
  static void apply(Texture& target, const Stamp& stamp);

  std::size_t masks() const { return masks_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Key {
    std::uint64_t texture, revision;
    float a, b, c, d;
    float x, y, w, h;
    std::uint8_t opacity;
    friend bool operator<(const Key& l, const Key& r) {
      return std::tie(l.texture, l.revision, l.a, l.b, l.c, l.d, l.x, l.y, l.w, l.h, l.opacity) <
             std::tie(r.texture, r.revision, r.a, r.b, r.c, r.d, r.x, r.y, r.w, r.h, r.opacity);
    }
  };
  static Mask sample(const Texture& source, const Rect& region, const AffineTransform& linear,
                     std::uint8_t opacity);

  // Shared with the stamps prepared from them, which keep a mask past the cache's forgetting.
  std::map<Key, std::shared_ptr<const Mask>> masks_;
  std::size_t bytes_ = 0;
};

}  // namespace engine
