/*
 * Decides for each draw of a picture whether it comes from a pre-drawn cairo surface or is painted
 * directly, and weighs those surfaces against one byte budget. A draw asks moving() first, then
 * find(), and findMoving() only when find() gave nothing for a moving picture. nextFrame() must
 * run between frames, because rest, motion and age are all judged by comparing stored frame
 * numbers with the counter it raises. Still and moving copies sit in separate maps but count into
 * the same byte total.
 */
#include "engine/render/cairo/PictureCopyCache.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// Copies unused for this many frames are dropped.
constexpr std::uint64_t kCopyKeepFrames = 30;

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
  // Each tint channel gets its own bits: (255, 128, 0) becomes 0xFF8000.
  mix(h, (static_cast<std::uint64_t>(k.tint.r) << 16) | (k.tint.g << 8) | k.tint.b);
  mix(h, (k.mirrored ? 2u : 0u) | (k.nearest ? 1u : 0u));
  return h;
}

PictureCopyCache::~PictureCopyCache() {
  for (auto& [key, entry] : copies_) cairo_surface_destroy(entry.copy.surface);
  for (auto& [key, entry] : moving_) cairo_surface_destroy(entry.copy.surface);
}

// Draws at offsets 0.25 and 0.75 give one shape, which links a gliding picture's frames together.
PictureCopyCache::Key PictureCopyCache::shapeOf(const Key& key) {
  Key shape = key;
  shape.subX = shape.subY = 0;
  return shape;
}

// Takes off exactly what keep() added for this entry. Pointers handed out to this copy are dead
// afterwards.
void PictureCopyCache::drop(Entries& entries, Entries::iterator it) {
  bytes_ -= it->second.bytes;
  cairo_surface_destroy(it->second.copy.surface);
  entries.erase(it);
}

bool PictureCopyCache::makeRoom(std::size_t bytes) {
  if (bytes > budget_) return false;
  // Moving copies go even when used in this frame, so a pointer from findMoving() must not be held
  // across a later find().
  while (bytes_ + bytes > budget_ && !moving_.empty()) {
    auto oldest = std::min_element(
        moving_.begin(), moving_.end(),
        [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    drop(moving_, oldest);
  }
  while (bytes_ + bytes > budget_) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
      // In frame 10 a copy last used in 9 or 10 stays, and one from 8 may go.
      if (it->second.lastUsed + 1 >= frame_) continue;  // in use: this frame or the last
      if (oldest == copies_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (oldest == copies_.end()) return false;
    drop(copies_, oldest);
  }
  return true;
}

bool PictureCopyCache::makeRoomForMoving(std::size_t bytes) {
  if (bytes > budget_) return false;
  while (bytes_ + bytes > budget_) {
    auto oldest = moving_.end();
    for (auto it = moving_.begin(); it != moving_.end(); ++it) {
      if (it->second.lastUsed + 1 >= frame_) continue;  // in use: this frame or the last
      if (oldest == moving_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (oldest == moving_.end()) return false;
    drop(moving_, oldest);
  }
  return true;
}

const PictureCopyCache::Copy* PictureCopyCache::keep(Entries& entries, const Key& key,
                                                     const Copy& copy, std::size_t& madeThisFrame) {
  const std::size_t made =
      copy.bytes != kWholeSurface
          ? copy.bytes
          : static_cast<std::size_t>(cairo_image_surface_get_stride(copy.surface)) *
                static_cast<std::size_t>(cairo_image_surface_get_height(copy.surface));
  bytes_ += made;
  madeThisFrame += made;
  // emplace() does not replace an existing entry, so callers look the key up first; otherwise the
  // new surface would be counted but not stored.
  auto [it, inserted] = entries.emplace(key, Entry{copy, frame_, made});
  return &it->second.copy;
}

bool PictureCopyCache::moving(const Key& key) const {
  if (copies_.count(key) != 0) return false;
  if (auto sighting = seen_.find(key); sighting != seen_.end() && sighting->second + 1 >= frame_)
    return false;  // drawn at this very transform in the last frame (or already in this one)
  const auto shape = shapes_.find(shapeOf(key));
  if (shape == shapes_.end()) return false;
  // An earlier draw of this shape may already have set `last` to this frame; `before` then holds
  // the previous one. Drawn in frame 7 and at a new offset in 8, 7 + 1 == 8 means moving.
  const std::uint64_t before =
      shape->second.last == frame_ ? shape->second.before : shape->second.last;
  return before + 1 == frame_;
}

const PictureCopyCache::Copy* PictureCopyCache::find(const Key& key, std::size_t bytes,
                                                     const std::function<Copy()>& make) {
  // Recorded ahead of every return, so that a picture drawn from its copy also counts when
  // moving() asks in the next frame.
  Shape& shape = shapes_[shapeOf(key)];
  if (shape.last != frame_) {
    shape.before = shape.last;
    shape.last = frame_;
  }
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    stillCopyOf_[shapeOf(key)] = key;
    return &it->second.copy;
  }
  auto sighting = seen_.find(key);
  if (sighting == seen_.end() || sighting->second + 1 < frame_) {
    seen_[key] = frame_;  // first sighting (or after a gap): draw directly
    return nullptr;
  }
  if (sighting->second == frame_) return nullptr;  // drawn twice in one frame: no sign it stays
  // Set before the allowance and room checks so that a refused picture stays due: sighted in 9 and
  // refused in 10, it passes the gap test in 11.
  sighting->second = frame_;
  // Enough copies made in this frame already: this one waits for the next (it stays due).
  if (madeThisFrame_ > 0 && madeThisFrame_ + bytes > frameAllowance_) return nullptr;
  if (!makeRoom(bytes)) return nullptr;  // no room this frame; it may come later
  // If make() then yields no surface, the picture starts over and needs sightings in two
  // consecutive frames again.
  seen_.erase(sighting);

  Copy copy = make();
  if (copy.surface == nullptr) return nullptr;
  copy.madeAtX = key.subX;
  copy.madeAtY = key.subY;
  stillCopyOf_[shapeOf(key)] = key;
  return keep(copies_, key, copy, madeThisFrame_);
}

const PictureCopyCache::Copy* PictureCopyCache::findMoving(const Key& key, std::size_t bytes,
                                                           const std::function<Copy()>& make) {
  const Key shape = shapeOf(key);
  if (auto it = moving_.find(shape); it != moving_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.copy;
  }
  // A copy made while the picture was still (the usual start of a glide) serves as well. It is
  // not marked as used: whether it stays goes by the still pictures alone.
  if (auto still = stillCopyOf_.find(shape); still != stillCopyOf_.end()) {
    // makeRoom() may have dropped that copy since, and such links are cleared only in nextFrame(),
    // hence the second lookup.
    if (auto it = copies_.find(still->second); it != copies_.end()) return &it->second.copy;
  }
  if (movingMadeThisFrame_ > 0 && movingMadeThisFrame_ + bytes > frameAllowance_) return nullptr;
  if (!makeRoomForMoving(bytes)) return nullptr;
  Copy copy = make();
  if (copy.surface == nullptr) return nullptr;
  // The map key has its offsets zeroed, so the copy itself must carry the real ones.
  copy.madeAtX = key.subX;
  copy.madeAtY = key.subY;
  return keep(moving_, shape, copy, movingMadeThisFrame_);
}

void PictureCopyCache::nextFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  movingMadeThisFrame_ = 0;
  for (Entries* entries : {&copies_, &moving_}) {
    for (auto it = entries->begin(); it != entries->end();) {
      auto next = std::next(it);
      // A copy last used in frame 9 survives frame 39 and goes in 40.
      if (it->second.lastUsed + kCopyKeepFrames < frame_) drop(*entries, it);
      it = next;
    }
  }
  std::erase_if(seen_, [&](const auto& s) { return s.second + 1 < frame_; });
  std::erase_if(shapes_, [&](const auto& s) { return s.second.last + 1 < frame_; });
  // Must follow the drops above, so that links to copies just dropped go too.
  std::erase_if(stillCopyOf_, [&](const auto& s) { return copies_.count(s.second) == 0; });
}

}  // namespace engine
