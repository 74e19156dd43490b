/*
 * Decides, draw by draw, whether a turned picture comes from a stored cairo surface or is drawn
 * directly. find() notes a new key in seen_ and calls `make` only when the key returns in the
 * following frame; the result then moves to copies_, which owns the surface. Both maps are timed
 * by frame_, so nextFrame() must run once per frame or no copy is ever made.
 */
#include "engine/render/TurnedPictureCache.h"

#include <bit>

namespace engine {

namespace {

// Copies unused for this many frames are dropped.
constexpr std::uint64_t kKeepFrames = 30;

void mix(std::size_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

}  // namespace

std::size_t TurnedPictureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = 0;
  mix(h, k.texture);
  mix(h, k.revision);
  for (float f : {k.a, k.b, k.c, k.d, k.source.origin.x, k.source.origin.y, k.source.size.width,
                  k.source.size.height})
    mix(h, std::bit_cast<std::uint32_t>(f));
  mix(h, static_cast<std::uint64_t>(k.subX * 64 + k.subY));
  mix(h, (static_cast<std::uint64_t>(k.tint.r) << 16) | (k.tint.g << 8) | k.tint.b);
  mix(h, k.nearest ? 1 : 0);
  return h;
}

TurnedPictureCache::~TurnedPictureCache() {
  for (auto& [key, entry] : copies_) cairo_surface_destroy(entry.copy.surface);
}

// Reads the entry before erasing it, as `it` is invalid afterwards. Pointers that find() returned
// for this copy dangle from here on.
void TurnedPictureCache::drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  bytes_ -= it->second.bytes;
  cairo_surface_destroy(it->second.copy.surface);
  copies_.erase(it);
}

const TurnedPictureCache::Copy* TurnedPictureCache::find(const Key& key,
                                                         const std::function<Copy()>& make) {
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.copy;
  }
  auto sighting = seen_.find(key);
  // Seen in frame 10 and asked for in 11, a key goes on to be copied; asked for next in 12, it
  // counts as new.
  if (sighting == seen_.end() || sighting->second + 1 < frame_) {
    seen_[key] = frame_;  // first sighting (or after a gap): draw directly
    return nullptr;
  }
  if (sighting->second == frame_) return nullptr;  // drawn twice in one frame: no sign it stays
  // Removed before make(), so a copy that fails or is not kept needs two more frames in a row
  // before the next try.
  seen_.erase(sighting);

  Copy copy = make();
  if (copy.surface == nullptr) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(copy.surface)) *
                            static_cast<std::size_t>(cairo_image_surface_get_height(copy.surface));
  // Make room, least recently used first; a copy larger than the whole budget is not kept.
  while (bytes_ + bytes > budget_ && !copies_.empty()) {
    // A linear search for the smallest lastUsed, run only when space is short.
    auto oldest = copies_.begin();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
      if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    drop(oldest);
  }
  if (bytes > budget_) {
    cairo_surface_destroy(copy.surface);
    return nullptr;
  }
  bytes_ += bytes;
  auto [it, inserted] = copies_.emplace(key, Entry{copy, frame_, bytes});
  // unordered_map keeps elements in place when it rehashes, so the pointer holds until this copy
  // is dropped.
  return &it->second.copy;
}

void TurnedPictureCache::nextFrame() {
  ++frame_;
  for (auto it = copies_.begin(); it != copies_.end();) {
    auto next = std::next(it);
    // A copy last used in frame 10 survives frame 40 and goes in frame 41.
    if (it->second.lastUsed + kKeepFrames < frame_) drop(it);
    it = next;
  }
  std::erase_if(seen_, [&](const auto& s) { return s.second + 1 < frame_; });
}

}  // namespace engine
