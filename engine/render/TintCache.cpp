#include "engine/render/TintCache.h"

#include <algorithm>
#include <iterator>

namespace engine {

std::uint64_t TintCache::keyOf(const Texture& source, Color3B tint, bool mirrored) {
  return (source.id() << 25) | (static_cast<std::uint64_t>(mirrored) << 24) |
         (static_cast<std::uint64_t>(tint.r) << 16) | (static_cast<std::uint64_t>(tint.g) << 8) |
         tint.b;
}

std::size_t TintCache::bytesOf(const Texture& t) {
  return static_cast<std::size_t>(t.stride()) * static_cast<std::size_t>(t.height());
}

void TintCache::tintInto(const Texture& source, Color3B tint, bool mirrored, std::uint32_t* out) {
  const auto rowLength = static_cast<std::size_t>(source.width());
  const auto rows = static_cast<std::size_t>(source.height());
  // The pictures' own pixel words, read row by row: a call per pixel made a window-sized
  // background's mirrored copy cost a good part of a frame whenever it was made again.
  const auto* from = reinterpret_cast<const std::uint32_t*>(source.data());
  if (tint == Color3B::white()) {
    // Mirrored alone: each row reversed.
    for (std::size_t i = 0; i < rowLength * rows; i += rowLength)
      std::reverse_copy(from + i, from + i + rowLength, out + i);
    return;
  }
  // Premultiplied channels stay premultiplied when multiplied by a factor in [0,1]: each channel
  // becomes c·f / 255 rounded to the nearest, (c·f + 127) / 255, which for c·f + 128 = t is
  // exactly (t + t / 256) / 256 (no division; a particle's copy is made anew every frame).
  const auto scale = [](std::uint32_t channel, std::uint32_t factor) {
    const std::uint32_t t = channel * factor + 128u;
    return (t + (t >> 8)) >> 8;
  };
  const std::uint32_t r = tint.r, g = tint.g, b = tint.b;
  for (std::size_t i = 0; i < rowLength * rows; i += rowLength) {
    const std::uint32_t* row = from + i;
    std::uint32_t* to = out + i;
    for (std::size_t x = 0; x < rowLength; ++x) {
      const std::uint32_t p = row[mirrored ? rowLength - 1 - x : x];
      to[x] = (p & 0xFF000000u) | (scale((p >> 16) & 0xFFu, r) << 16) |
              (scale((p >> 8) & 0xFFu, g) << 8) | scale(p & 0xFFu, b);
    }
  }
}

std::shared_ptr<Texture> TintCache::makeTinted(const Texture& source, Color3B tint, bool mirrored) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(source.width()) *
                                    static_cast<std::size_t>(source.height()));
  tintInto(source, tint, mirrored, pixels.data());
  return std::make_shared<Texture>(source.name(), source.width(), source.height(),
                                   std::move(pixels));
}

void TintCache::drop(std::list<Entry>::iterator entry) {
  bytes_ -= bytesOf(*entry->copy);
  index_.erase(entry->key);
  entries_.erase(entry);
}

const Texture& TintCache::tinted(const Texture& source, Color3B tint, bool mirrored) {
  return *tintedShared(source, tint, mirrored);  // the cache holds it until the next call
}

std::shared_ptr<const Texture> TintCache::tintedShared(const Texture& source, Color3B tint,
                                                       bool mirrored) {
  const std::uint64_t key = keyOf(source, tint, mirrored);
  if (auto found = index_.find(key); found != index_.end()) {
    auto entry = found->second;
    if (entry->revision == source.revision()) {
      entry->lastUsed = frame_;
      entries_.splice(entries_.begin(), entries_, entry);
      return entry->copy;
    }
    drop(entry);
  }
  // The copy made for the last ask that kept nothing serves again when the same is asked for next
  // (two draws of one mirrored background in a frame made it twice); else, when no one holds it
  // any more and it has the size, it takes the new pixels in place: particles, whose colours
  // change every frame, then tint into one buffer instead of a new picture each.
  std::shared_ptr<Texture> copy;
  if (lastUnkept_ && lastUnkeptKey_ == key && lastUnkeptRevision_ == source.revision()) {
    copy = std::move(lastUnkept_);
  } else if (lastUnkept_ && lastUnkept_.use_count() == 1 &&
             lastUnkept_->width() == source.width() && lastUnkept_->height() == source.height()) {
    copy = std::move(lastUnkept_);
    tintInto(source, tint, mirrored, reinterpret_cast<std::uint32_t*>(copy->data()));
    copy->markModified();
  } else {
    copy = makeTinted(source, tint, mirrored);
  }
  lastUnkept_.reset();
  auto asked = asked_.find(key);
  if (asked == asked_.end() || asked->second + 1 < frame_) {
    // First asked for (or not since the frame before last): no sign yet that it is asked again.
    asked_[key] = frame_;
    lastUnkept_ = std::move(copy);
    lastUnkeptKey_ = key;
    lastUnkeptRevision_ = source.revision();
    return lastUnkept_;
  }
  asked_.erase(asked);
  entries_.push_front({key, source.revision(), std::move(copy), frame_});
  index_[key] = entries_.begin();
  bytes_ += bytesOf(*entries_.front().copy);
  // Keep the newest entry even when it alone exceeds the budget: the caller draws it next.
  while (bytes_ > budget_ && entries_.size() > 1) drop(std::prev(entries_.end()));
  return entries_.front().copy;
}

void TintCache::keepUsing(const Texture& source, Color3B tint, bool mirrored) {
  const auto found = index_.find(keyOf(source, tint, mirrored));
  if (found == index_.end() || found->second->revision != source.revision()) return;
  found->second->lastUsed = frame_;
  entries_.splice(entries_.begin(), entries_, found->second);
}

void TintCache::nextFrame() {
  ++frame_;
  while (!entries_.empty() && entries_.back().lastUsed + kKeepFrames < frame_)
    drop(std::prev(entries_.end()));
  std::erase_if(asked_, [&](const auto& a) { return a.second + 1 < frame_; });
}

}  // namespace engine
