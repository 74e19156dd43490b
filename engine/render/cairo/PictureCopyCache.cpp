#include "engine/render/cairo/PictureCopyCache.h"

#include <bit>

namespace engine {

namespace {

// Copies unused for this many frames are dropped.
constexpr std::uint64_t kKeepFrames = 30;

void mix(std::size_t& h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

}  // namespace

std::size_t PictureCopyCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = 0;
  mix(h, k.texture);
  mix(h, k.revision);
  for (float f : {k.a, k.b, k.c, k.d, k.subX, k.subY, k.source.origin.x, k.source.origin.y,
                  k.source.size.width, k.source.size.height})
    mix(h, std::bit_cast<std::uint32_t>(f));
  mix(h, (static_cast<std::uint64_t>(k.tint.r) << 16) | (k.tint.g << 8) | k.tint.b);
  mix(h, (k.mirrored ? 2u : 0u) | (k.nearest ? 1u : 0u));
  return h;
}

PictureCopyCache::~PictureCopyCache() {
  for (auto& [key, entry] : copies_) cairo_surface_destroy(entry.copy.surface);
}

void PictureCopyCache::drop(Entries::iterator it) {
  bytes_ -= it->second.bytes;
  cairo_surface_destroy(it->second.copy.surface);
  copies_.erase(it);
}

bool PictureCopyCache::makeRoom(std::size_t bytes) {
  if (bytes > budget_) return false;
  while (bytes_ + bytes > budget_) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
      if (it->second.lastUsed + 1 >= frame_) continue;  // in use: this frame or the last
      if (oldest == copies_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (oldest == copies_.end()) return false;
    drop(oldest);
  }
  return true;
}

const PictureCopyCache::Copy* PictureCopyCache::find(const Key& key, std::size_t bytes,
                                                     const std::function<Copy()>& make) {
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.copy;
  }
  auto sighting = seen_.find(key);
  if (sighting == seen_.end() || sighting->second + 1 < frame_) {
    seen_[key] = frame_;  // first sighting (or after a gap): draw directly
    return nullptr;
  }
  if (sighting->second == frame_) return nullptr;  // drawn twice in one frame: no sign it stays
  sighting->second = frame_;
  // Enough copies made in this frame already: this one waits for the next (it stays due).
  if (madeThisFrame_ > 0 && madeThisFrame_ + bytes > frameAllowance_) return nullptr;
  if (!makeRoom(bytes)) return nullptr;  // no room this frame; it may come later
  seen_.erase(sighting);

  Copy copy = make();
  if (copy.surface == nullptr) return nullptr;
  const std::size_t made =
      copy.bytes != kWholeSurface
          ? copy.bytes
          : static_cast<std::size_t>(cairo_image_surface_get_stride(copy.surface)) *
                static_cast<std::size_t>(cairo_image_surface_get_height(copy.surface));
  bytes_ += made;
  madeThisFrame_ += made;
  auto [it, inserted] = copies_.emplace(key, Entry{copy, frame_, made});
  return &it->second.copy;
}

void PictureCopyCache::nextFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  for (auto it = copies_.begin(); it != copies_.end();) {
    auto next = std::next(it);
    if (it->second.lastUsed + kKeepFrames < frame_) drop(it);
    it = next;
  }
  std::erase_if(seen_, [&](const auto& s) { return s.second + 1 < frame_; });
}

}  // namespace engine
