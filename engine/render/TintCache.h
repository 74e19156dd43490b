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
// mirrored upright picture (the city map's alternate tiles) is drawn from a mirrored copy.
//
// A copy asked for in two frames running (or twice in one) is kept, so a silhouette drawn every
// frame is tinted once; a copy asked for only once, like a particle's whose colour changes every
// frame, is made, given back and not kept, so that such copies never pile up. Kept copies that
// are not asked for in kKeepFrames frames go, and the least recently used go first once the
// cache holds more than its byte budget. A canvas that draws no frames (a render texture's) keeps
// nothing.
class TintCache {
 public:
  static constexpr std::uint64_t kKeepFrames = 30;

  explicit TintCache(std::size_t byteBudget = 32u << 20) : budget_(byteBudget) {}

  // The tinted copy of `source` (made now if missing or stale). Valid until the next call.
  const Texture& tinted(const Texture& source, Color3B tint, bool mirrored = false);
  // The same, shared: it stays alive as long as it is held, whatever the cache does meanwhile.
  std::shared_ptr<const Texture> tintedShared(const Texture& source, Color3B tint,
                                              bool mirrored = false);
  // Whether `copy` is the one made for an ask that kept nothing: the next ask may take its
  // pixels in place, unless someone else still holds it.
  bool rewrittenByNextAsk(const Texture& copy) const { return lastUnkept_.get() == &copy; }
  // Counts a kept copy as asked for without handing it out: a picture drawn from a copy made from
  // it (PictureCopyCache) needs it again as soon as it changes its scale or comes to rest.
  void keepUsing(const Texture& source, Color3B tint, bool mirrored = false);
  // Starts the next frame.
  void nextFrame();
  // Copies kept, and their bytes.
  std::size_t entries() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

  static std::shared_ptr<Texture> makeTinted(const Texture& source, Color3B tint,
                                             bool mirrored = false);

 private:
  struct Entry {
    std::uint64_t key;
    std::uint64_t revision;
    std::shared_ptr<Texture> copy;
    std::uint64_t lastUsed;
  };
  // Writes the tinted (and mirrored) pixels of `source` to `out`, its size.
  static void tintInto(const Texture& source, Color3B tint, bool mirrored, std::uint32_t* out);
  static std::uint64_t keyOf(const Texture& source, Color3B tint, bool mirrored);
  static std::size_t bytesOf(const Texture& t);
  void drop(std::list<Entry>::iterator entry);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::list<Entry> entries_;  // most recent first
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
  std::unordered_map<std::uint64_t, std::uint64_t> asked_;  // key -> frame of a copy not kept
  std::shared_ptr<Texture> lastUnkept_;                     // valid until the next call
  std::uint64_t lastUnkeptKey_ = 0, lastUnkeptRevision_ = 0;
};

}  // namespace engine
