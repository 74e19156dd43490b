#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Tinted copies of pictures (every channel multiplied by the tint), for canvases that cannot
// multiply by a colour while compositing, optionally mirrored left to right: pixman composites a
// scaled picture with bilinear filtering several times faster when it runs left to right, so a
// mirrored upright picture (the city map's alternate tiles) is drawn from a mirrored copy. A
// silhouette drawn every frame is tinted once; particles whose colour changes every frame are
// small, so re-tinting them is cheap. The least recently used copies go once the cache holds more
// than its byte budget.
class TintCache {
 public:
  explicit TintCache(std::size_t byteBudget = 64u << 20) : budget_(byteBudget) {}

  // The tinted copy of `source` (made now if missing or stale). Valid until the next call.
  const Texture& tinted(const Texture& source, Color3B tint, bool mirrored = false);
  std::size_t entries() const { return entries_.size(); }

  static std::shared_ptr<Texture> makeTinted(const Texture& source, Color3B tint,
                                             bool mirrored = false);

 private:
  struct Entry {
    std::uint64_t key;
    std::uint64_t revision;
    std::shared_ptr<Texture> copy;
  };
  static std::uint64_t keyOf(const Texture& source, Color3B tint, bool mirrored);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recent first
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
};

}  // namespace engine
